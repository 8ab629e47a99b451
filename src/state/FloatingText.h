#pragma once
// The label rule shared by floating combat texts and status labels: a 100 × 20 bold, centred label
// over a fighter, placed through the main camera, plus the rise and growth steps of the moving texts.
#include "platform/Gui.h"
#include "platform/Transform.h"

#include <string_view>

namespace vh {

class Camera;

class FloatingText {
public:
    // The battle camera when the camera rig has one, else the scene's main camera; none without either.
    static Camera* camera();
    // The label's rectangle for a fighter at `world`, lifted by `height` pixels.
    static Rect labelRect(const Camera& camera, Vector3 world, float height);
    // Draws `text` over `anchor`; draws nothing when there is no camera.
    static void draw(Gui& gui, const Transform& anchor, std::string_view text, int fontSize, Color color,
                     float height = 0);
    // One frame of rising at `speed` pixels per second.
    static void rise(float& height, float speed);
    // One frame of growth: the font grows 125 points per second, by 50 at most in one frame.
    static void grow(int32_t& size);
};

} // namespace vh
