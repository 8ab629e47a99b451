#pragma once
// A screen button bound to a handler ("Type.method" with its optional argument, as scene data binds
// it). Taps reach it through the input phase, which selects the button's object first.
#include "platform/GameObject.h"
#include "platform/Handlers.h"

namespace vh {

class Button final : public Behaviour {
    VH_COMPONENT(Button)
public:
    HandlerBinding onClick;
    bool interactable = true;

    // True when a press would reach it: interactable, enabled and on an active object.
    bool canBePressed() const { return interactable && isActiveAndEnabled(); }
    // Presses the button: runs its binding through the handler registry. False when it cannot be
    // pressed, has no binding, or the handler did not run (the registry logs why).
    bool click();
};

} // namespace vh
