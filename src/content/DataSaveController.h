#pragma once
// The save-slot screen and the slot bookkeeping every save and load uses.
#include "platform/GameObject.h"

#include <array>
#include <string>

namespace vh {

class Image;
class Text;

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

    // What a slot line says of a save file that is damaged, and of one the system could not read
    // this time (it is neither resumed nor overwritten; the screen reads it again when it opens).
    static const std::string kUnreadableText;
    static const std::string kCannotReadText;

    // The three slot lines, in slot order.
    Ref<Image> lot1;
    Ref<Image> lot2;
    Ref<Image> lot3;
    Ref<Text> loadText;

    void start() override;

    void chooseFile(int fileNum);
    void exit();
};

} // namespace vh
