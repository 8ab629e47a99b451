/*
 * Moves its object to the pointer on each frame while isMouseDown holds, and tests the drop on
 * release. It relies on start having recorded the position to return to.
 */
#include "player/DragActionUil.h"

#include "content/CameraFollow.h"
#include "platform/Input.h"

namespace vh {

namespace {
bool inside(float value, float low, float high) {
    return value > low && value < high;
}
} // namespace

void DragActionUil::start() {
    startPosition = transform().position();
}

void DragActionUil::update() {
    Camera* camera = CameraFollow::mainCamera.get();
    if (!camera) return;
    Input& input = Input::current();
    Vector3 pointer = camera->screenToWorldPoint(input.mousePosition());
    // Handled before the follow step, so the drop is judged where the previous frame left the
    // object.
    if (input.getMouseButtonUp(0) && isMouseDown) {
        isMouseDown = false;
        Vector3 p = transform().position();
        if (!inside(p.x, 82.89999f, 96.79999f) || !inside(p.y, 57.8f, 64.8f))
            transform().setPosition(startPosition);
    }
    if (isMouseDown) transform().setPosition({pointer.x, transform().position().y, pointer.y});
}

} // namespace vh
