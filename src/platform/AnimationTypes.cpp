#include "platform/EngineTypes.h"

#include "platform/TypeRegistry.h"

namespace vh {

void registerAnimationTypes() {}

} // namespace vh
