#pragma once
// Turns device input into the engine's own input, as a finger on the phone would give it:
//   - a pointer (the mouse or one finger) pressed on a button or toggle presses it when it is let go
//     over it; pressed on a joystick it drags that stick until let go; the primary pointer is also
//     the engine's pointer;
//   - the movement keys and a controller's left stick drive the left joystick (a finger on it wins),
//     the right stick the right joystick;
//   - the five action keys press the battle screen's buttons, when the screen shows them.
// Positions are design pixels from the top-left.
#include "Bindings.h"
#include "platform/WidgetLayout.h"

#include "platform/Ref.h"

#include <cstdint>
#include <functional>
#include <map>

namespace vh::client {

class InputRouter {
public:
    using CameraFn = std::function<const Camera*()>;
    InputRouter(Engine& engine, CameraFn camera, Vector2 design = {1280, 720});

    void pointerDown(int64_t id, Vector2 at, bool primary);
    void pointerMove(int64_t id, Vector2 at, bool primary);
    void pointerUp(int64_t id, Vector2 at, bool primary);
    // Lets go of everything held (pausing, losing focus).
    void releaseAll();

    // 0 up, 1 down, 2 left, 3 right.
    void setMoveKey(int direction, bool down);
    void setPadSticks(Vector2 left, Vector2 right);
    // Presses the screen's button for an action key; false when the screen does not show it.
    bool pressAction(Action action);

    // Before each game frame: moves the sticks as the keys and pads say and presses what waits.
    void beforeFrame();

    // The widget held down, drawn pressed.
    const GameObject* held() const;
    std::vector<Widget> widgets() const;
    bool empty() const { return pointers_.empty(); }
    bool isPrimary(int64_t id) const { return pointers_.empty() || pointers_.begin()->first == id; }

private:
    struct Pointer {
        Ref<GameObject> held;
        Ref<Joystick> joystick;
        Rect rect;
    };
    void queuePointer(Vector2 at, bool down);
    void moveStick(Joystick& stick, Vector2 value);
    void press(GameObject& object);
    bool fingerOn(int slot) const;

    Engine& engine_;
    CameraFn camera_;
    Vector2 design_;
    std::map<int64_t, Pointer> pointers_;
    std::vector<Ref<GameObject>> pendingPresses_;
    bool keys_[4] = {false, false, false, false};
    Vector2 padLeft_{0, 0}, padRight_{0, 0};
    Vector2 sent_[2] = {{0, 0}, {0, 0}};
};

} // namespace vh::client
