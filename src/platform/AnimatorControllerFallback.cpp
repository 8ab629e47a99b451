// Stands in for the animator controller reader until the animation module provides it; its own
// definition replaces this weak one at link time.
#include "platform/AnimatorController.h"

namespace vh {

[[gnu::weak]] std::shared_ptr<const AnimatorController>
AnimatorController::fromJson(const Json&, const std::string&, std::string* error) {
    if (error) *error = "animator controllers cannot be read in this build";
    return nullptr;
}

} // namespace vh
