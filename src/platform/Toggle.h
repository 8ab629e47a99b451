#pragma once
// A screen toggle. Setting it through setIsOn, as a tap does, runs its onValueChanged binding when the
// value changes; the argument is the binding's own argument if it has one, else the new value. The
// `isOn` field itself is the stored value (what scene data sets); writing it directly notifies no one.
#include "platform/GameObject.h"
#include "platform/Handlers.h"

namespace vh {

class Toggle final : public Behaviour {
    VH_COMPONENT(Toggle)
public:
    bool isOn = false;
    bool interactable = true;
    HandlerBinding onValueChanged;

    bool canBePressed() const { return interactable && isActiveAndEnabled(); }
    void setIsOn(bool value);
    void setIsOnWithoutNotify(bool value) { isOn = value; }
    // What a tap does: flips the value (and notifies). False when it cannot be pressed.
    bool press();
};

} // namespace vh
