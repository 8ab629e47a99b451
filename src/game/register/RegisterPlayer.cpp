#include "game/register/Registration.h"

namespace vh {

void registerPlayerTypes() {}

} // namespace vh
