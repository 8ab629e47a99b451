/*
 * Stores the value first and then invokes the bound handler, so the handler already sees the new
 * state.
 */
#include "platform/Toggle.h"

#include "platform/Debug.h"

namespace vh {

void Toggle::setIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    if (onValueChanged.empty()) return;
    GameObject* target = onValueChanged.target.get();
    // A target that was never set is passed on as null; one that was set and has gone stops the
    // call.
    if (!onValueChanged.target.isNull() && !target) {
        Debug::logError("toggle \"" + gameObject().name() + "\": the receiver of " + onValueChanged.method +
                        " is gone");
        return;
    }
    bool hasOwnArg = !std::holds_alternative<std::monostate>(onValueChanged.arg);
    Handlers::invoke(onValueChanged.method, hasOwnArg ? onValueChanged.arg : HandlerArg(value), target);
}

bool Toggle::press() {
    if (!canBePressed()) return false;
    setIsOn(!isOn);
    return true;
}

} // namespace vh
