#include "game/register/Registration.h"

namespace vh {

void registerEnemiesTypes() {}

} // namespace vh
