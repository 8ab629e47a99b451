#include "platform/Button.h"

#include "platform/Debug.h"

namespace vh {

bool Button::click() {
    if (!canBePressed() || onClick.empty()) return false;
    GameObject* target = onClick.target.get();
    if (!onClick.target.isNull() && !target) {
        // A binding to a destroyed receiver must not fall back to some other live component.
        Debug::logError("button \"" + gameObject().name() + "\": the receiver of " + onClick.method +
                        " is gone");
        return false;
    }
    return Handlers::invoke(onClick.method, onClick.arg, target);
}

} // namespace vh
