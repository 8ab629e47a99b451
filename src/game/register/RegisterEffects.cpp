#include "game/register/Registration.h"

namespace vh {

void registerEffectsTypes() {}

} // namespace vh
