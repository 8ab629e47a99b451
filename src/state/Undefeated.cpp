/*
 * Hangs an aura on the fighter at start and destroys it with the component; if the template is not
 * found, the buff runs without one.
 */
#include "state/Undefeated.h"

#include "content/EnemyTextModuleCache.h"

namespace vh {

void Undefeated::start() {
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(kAuraPath);
    if (!tmpl) return;
    GameObject* go =
        Object::instantiate(*tmpl, transform().position() + Vector3{0, 2, 0}, Quat::euler(0, -90, 0));
    go->setName("Undefeated");
    go->transform().setParent(&transform());
    aura = go;
}

void Undefeated::onDestroy() {
    Object::destroy(aura);
}

} // namespace vh
