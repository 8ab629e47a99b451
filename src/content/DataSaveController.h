#pragma once
// The save-slot screen and the slot bookkeeping every save and load uses.
#include "platform/GameObject.h"

#include <array>
#include <string>

namespace vh {

class DataSaveController : public Behaviour {
    VH_COMPONENT(DataSaveController)
public:
    static const std::array<std::string, 3> loadFileName;
    // File name of the slot in use; empty when none is chosen.
    static std::string loadFile;

    static bool loadFileExist();
    static bool loadFileOccupied();
    static void loadFileSave();
    static void clear();
};

} // namespace vh
