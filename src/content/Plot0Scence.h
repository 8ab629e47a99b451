#pragma once
// The chapter title: a fading message at this object naming the chapter, white or red by chapter.
#include "platform/GameObject.h"

#include <string>

namespace vh {

struct Font;

class Plot0Scence final : public Behaviour {
    VH_COMPONENT(Plot0Scence)
public:
    const Font* font = nullptr;

    // The title of a chapter, empty for any other number.
    static std::string title(int32_t scenceId);

    void awake() override;
};

} // namespace vh
