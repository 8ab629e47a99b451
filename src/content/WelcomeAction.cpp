#include "content/WelcomeAction.h"

namespace vh {

bool WelcomeAction::isResume = true;

} // namespace vh
