#pragma once
// Turns device input into the engine's own input, as a finger on the phone would give it:
//   - a pointer (the mouse or one finger) pressed on a button or toggle presses it when it is let go
//     over it; pressed on a joystick it drags that stick until let go; the primary pointer is also
//     the engine's pointer;
//   - the movement keys and a controller's left stick drive the left joystick (a finger on it wins),
//     the right stick the right joystick;
//   - the action keys, and the focus of the pad and keyboard menus, press the screen's buttons.
// Positions are design pixels from the top-left.
//
// Everything the game hears is sent just before a game frame (beforeFrame), in a fixed order: the
// joysticks that changed, then at most one press, as a tap by a name that reaches exactly the pressed
// widget (its own name, or a path of names such as "Lot2/Choose"). A second press waits for the next
// frame. What was sent is returned, so that a recording can write it as a console script.
#include "Bindings.h"

#include "platform/Ref.h"
#include "platform/WidgetLayout.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vh::client {

// The game input of one frame.
struct FrameInput {
    std::optional<Vector2> leftStick; // the left joystick moved to this value
    std::string tap;                  // the name tapped, empty for none
    bool unnamedPress = false;        // a widget no tap name reaches was pressed directly
};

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
    // Presses a widget, as a finger let go over it would (at the next frame).
    void press(GameObject& object);
    // Told of every press as it is asked for (the screen shows why a skill will not answer).
    std::function<void(GameObject&)> onPress;

    // Before each game frame: moves the sticks as the fingers, keys and pads say and presses what
    // waits; returns what it sent.
    FrameInput beforeFrame();

    // The shortest tap name that reaches exactly this widget now, or empty when none does.
    std::string tapName(const GameObject& object) const;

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
        Vector2 value{0, 0}; // where the finger holds its stick
    };
    void queuePointer(Vector2 at, bool down);
    std::optional<Vector2> fingerOn(int slot) const;

    Engine& engine_;
    CameraFn camera_;
    Vector2 design_;
    std::map<int64_t, Pointer> pointers_;
    std::deque<Ref<GameObject>> pendingPresses_;
    bool keys_[4] = {false, false, false, false};
    Vector2 padLeft_{0, 0}, padRight_{0, 0};
    Vector2 sent_[2] = {{0, 0}, {0, 0}};
};

} // namespace vh::client
