#pragma once
// A screen image widget: a picture tinted by `color`. The picture is the sprite; an image without a
// sprite shows a flat fill in the colour its data gives it. When such an image first comes alive its
// colour becomes the fill and the tint starts white, so a tint the game writes later (white for
// ready, grey for not ready) multiplies the fill as it would a sprite, instead of replacing it.
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace vh {

class Image final : public Behaviour {
    VH_COMPONENT(Image)
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();

    void awake() override {
        if (fillTaken_) return;
        fillTaken_ = true;
        if (!sprite) {
            fill_ = color;
            color = Color::white();
        }
    }

    // The flat fill shown without a sprite.
    Color fill() const { return fill_; }
    // The colour drawn: the sprite's (or the fill's) times the tint.
    Color drawnColor() const {
        Color base = sprite ? sprite->color : fill_;
        return {base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
    }

    // Resource path of the sprite, empty for none (what the console and tests compare).
    std::string spritePath() const { return sprite ? sprite->path : std::string(); }

private:
    Color fill_ = Color::white();
    bool fillTaken_ = false;
};

} // namespace vh
