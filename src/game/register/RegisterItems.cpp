#include "game/register/Registration.h"

namespace vh {

void registerItemsTypes() {}

} // namespace vh
