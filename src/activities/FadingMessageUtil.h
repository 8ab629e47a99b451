#pragma once
// One larger message shown at a scene object that fades out over six seconds (the chapter titles).
// Its user adds it and sets the content, colour, font and anchor before it starts.
#include "platform/GameObject.h"

#include <string>

namespace vh {

struct Font;

class FadingMessageUtil final : public Behaviour {
    VH_COMPONENT(FadingMessageUtil)
public:
    float DURATION = 6;
    std::string content;
    Ref<Transform> targetTransform;
    const Font* font = nullptr;
    Color content_color = Color::white();
    Ref<GameObject> displayObject;

    void start() override;
    void update() override;

private:
    // Engine time when the message appeared: the fade runs from there, whenever that is in the game.
    float shownAt_ = 0;
};

} // namespace vh
