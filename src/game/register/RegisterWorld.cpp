#include "game/register/Registration.h"

namespace vh {

void registerWorldTypes() {}

} // namespace vh
