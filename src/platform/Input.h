#pragma once
// Queued input, applied in the frame's input phase (before update), in the order it was queued:
//   - a tap names an object: the first active object of that name, in hierarchy order, that carries an
//     interactable, enabled Button or Toggle becomes the event system's selected object and is then
//     pressed (a toggle flips first, then notifies). A widget its panel's mask hides entirely is passed
//     over, as no finger can reach it (WidgetLayout.h). A tap that finds none logs an error and is
//     reported by lastTapFailed() until the next tap is processed. A name with slashes is a path of
//     names ending at the object, "Lot2/Choose" being the "Choose" whose parent is "Lot2".
//   - a stick move sets every enabled joystick of that slot, which tells its touch subscribers when
//     the stick is taken or let go.
//   - pointer events move the pointer and press or release the primary button. Positions are pixels
//     from the bottom-left of the screen. The button's down and up flags hold for the frame whose
//     input phase saw the change.
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>
#include <variant>
#include <vector>

namespace vh {

class Component;
class Engine;
class GameObject;
class Joystick;

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // The running engine's input.
    static Input& current();
    // The running engine's event system selection (none when nothing is selected or it is gone).
    static GameObject* currentSelected();

    void queueTap(std::string objectName);
    // The Button or Toggle a tap by this name would press now, or none (with the reason in `why`).
    Component* tapTarget(const std::string& objectName, std::string* why = nullptr) const;
    void queueStick(int slot, float x, float y);
    void queuePointer(Vector2 screenPos, bool down);
    void process();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* go);

    bool lastTapFailed() const { return lastTapFailed_; }
    const std::string& lastTapError() const { return lastTapError_; }

    Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
    // Only button 0 (the primary pointer) exists.
    bool getMouseButton(int button) const { return button == 0 && held_; }
    bool getMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
    bool getMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }

    // Joysticks register themselves while enabled.
    void addJoystick(Joystick& joystick);
    void removeJoystick(Joystick& joystick);
    const std::vector<Joystick*>& joysticks() const { return joysticks_; }

private:
    struct Tap {
        std::string name;
    };
    struct Stick {
        int slot;
        Vector2 value;
    };
    struct Pointer {
        Vector2 position;
        bool down;
    };
    using Event = std::variant<Tap, Stick, Pointer>;

    void tap(const std::string& name);
    void stick(int slot, Vector2 value);
    void pointer(const Pointer& p);

    Engine& engine_;
    std::vector<Event> queue_;
    std::vector<Joystick*> joysticks_;
    Ref<GameObject> selected_;
    bool lastTapFailed_ = false;
    std::string lastTapError_;
    Vector2 pointer_{0, 0};
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
};

} // namespace vh
