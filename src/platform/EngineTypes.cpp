/*
 * Registers the engine's component types by running one function per module, once per process
 * however often it is asked.
 */
#include "platform/EngineTypes.h"

#include "platform/Camera.h"
#include "platform/TypeRegistry.h"

namespace vh {

void registerCoreTypes() {
    TypeRegistry::add<Camera>()
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("isMain", &Camera::isMain);
}

void registerEngineTypes() {
    static bool done = false;
    if (done) return;
    // Set before the modules run, so a nested call returns at once.
    done = true;
    registerCoreTypes();
    registerPhysicsTypes();
    registerAnimationTypes();
    registerUiTypes();
}

} // namespace vh
