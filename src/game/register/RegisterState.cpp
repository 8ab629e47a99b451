#include "game/register/Registration.h"

namespace vh {

void registerStateTypes() {}

} // namespace vh
