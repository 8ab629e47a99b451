#pragma once
// A screen image widget: a sprite tinted by a colour. No sprite draws a flat rectangle of the colour.
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace vh {

class Image final : public Behaviour {
    VH_COMPONENT(Image)
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();

    // Resource path of the sprite, empty for none (what the console and tests compare).
    std::string spritePath() const { return sprite ? sprite->path : std::string(); }
};

} // namespace vh
