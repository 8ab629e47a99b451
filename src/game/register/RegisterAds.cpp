#include "game/register/Registration.h"

namespace vh {

void registerAdsTypes() {}

} // namespace vh
