#include "game/register/Registration.h"

namespace vh {

void registerActivitiesTypes() {}

} // namespace vh
