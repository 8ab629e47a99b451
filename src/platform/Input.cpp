#include "platform/Input.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"

namespace vh {

void Input::queueTap(std::string objectName) { taps_.push_back(std::move(objectName)); }

void Input::queueStick(int, float, float) {}

void Input::process() {
    (void)engine_;
    auto taps = std::move(taps_);
    taps_.clear();
    for (auto& name : taps) {
        lastTapFailed_ = GameObject::find(name) == nullptr;
        if (lastTapFailed_) Debug::logError("tap: no active object named \"" + name + "\"");
    }
}

} // namespace vh
