#include "game/register/Registration.h"

namespace vh {

void registerContentTypes() {}

} // namespace vh
