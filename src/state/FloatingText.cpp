/*
 * Places labels by projecting a world position through the camera. Callers own the height and font
 * size, step them once per frame with rise and grow, and pass them back to draw.
 */
#include "state/FloatingText.h"

#include "content/CameraFollow.h"
#include "platform/Camera.h"
#include "platform/Time.h"

#include <algorithm>

namespace vh {

Camera* FloatingText::camera() {
    if (Camera* c = CameraFollow::mainCamera.get()) return c;
    return Camera::main();
}

// Screen depth also lowers the y value: x 300, depth 20 and height 10 give a left edge of 255 and
// a top of 700 - 260 - 10 = 430.
Rect FloatingText::labelRect(const Camera& camera, Vector3 world, float height) {
    Vector3 screen = camera.worldToScreenPoint(world);
    return Rect{screen.x - 45, 700 - 13 * screen.z - height, 100, 20};
}

void FloatingText::draw(Gui& gui, const Transform& anchor, std::string_view text, int fontSize, Color color,
                        float height) {
    Camera* cam = camera();
    if (!cam) return;
    GuiStyle style;
    style.fontSize = fontSize;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = color;
    gui.label(labelRect(*cam, anchor.position(), height), text, style);
}

void FloatingText::rise(float& height, float speed) {
    height += speed * Time::deltaTime();
}

// Growth is cut to whole points per frame, so 0.02 seconds adds 2, not 2.5.
void FloatingText::grow(int32_t& size) {
    size += std::min(50, static_cast<int32_t>(Time::deltaTime() * 125));
}

} // namespace vh
