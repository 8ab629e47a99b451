#include "effects/CommonParticleUtil.h"

#include "content/EnemyTextModuleCache.h"
#include "effects/AudioUtil.h"
#include "effects/MagicSheildBall.h"
#include "platform/GameObject.h"

#include <string>

namespace vh {

namespace {
// A copy of the template at `path` at `position`, named, under `parent` with its world pose kept and
// destroyed after `lifetime`; none when the template is missing.
GameObject* spawn(const char* path, Vector3 position, const Quaternion* rotation, std::string name,
                  Transform* parent, float lifetime) {
    const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(path);
    if (!tmpl) return nullptr;
    GameObject* go = Object::instantiate(*tmpl);
    go->transform().setPosition(position);
    if (rotation) go->transform().setRotation(*rotation);
    go->setName(std::move(name));
    go->transform().setParent(parent);
    Object::destroy(go, lifetime);
    return go;
}
} // namespace

GameObject* CommonParticleUtil::produceHitBloodParticle(Transform* bloodTransform, int32_t enemyId) {
    if (!bloodTransform) return nullptr;
    return spawn("Prefabs/Decal/BloodStreamEffect", bloodTransform->position() + Vector3{0, 0.5f, 0}, nullptr,
                 "Blood_Stream_" + std::to_string(enemyId), bloodTransform, 2.5f);
}

GameObject* CommonParticleUtil::produceCrushParticle(Transform* targetTransform, int32_t enemyId,
                                                     float activeTime) {
    if (!targetTransform) return nullptr;
    GameObject* go = spawn("Prefabs/Decal/PlasmaExplosionEffect", targetTransform->position(), nullptr,
                           "Crush_" + std::to_string(enemyId), targetTransform, activeTime);
    if (go) AudioUtil::sprintAudio(&go->transform(), enemyId, activeTime);
    return go;
}

GameObject* CommonParticleUtil::produceBloodSwordParticle(Transform* swordTransform, int32_t enemyId,
                                                          float activeTime) {
    if (!swordTransform) return nullptr;
    Quaternion turned = Quat::euler(0, 90, 0);
    GameObject* go = spawn("Prefabs/Decal/BloodSprayEffect", swordTransform->position(), &turned,
                           "Blood_Sword_" + std::to_string(enemyId), swordTransform, activeTime);
    if (go) AudioUtil::bSwordAudio(&go->transform(), enemyId, activeTime);
    return go;
}

void CommonParticleUtil::produceMagicSheildParticle(int32_t giftlv, Transform* costTransform,
                                                    float activeTime) {
    if (!costTransform) return;
    struct Ball {
        const char* path;
        float dx;
        const char* name;
        int32_t clockwise;
    };
    static constexpr Ball kBalls[] = {
        {"Prefabs/FireBall/Magic fire pro red", 2, "Player_magic-8_0.2_1", 1},
        {"Prefabs/FireBall/Magic fire pro blue", -2, "Player_magic-9_0.2_1", -1},
    };
    for (const Ball& b : kBalls) {
        GameObject* go = spawn(b.path, costTransform->position() + Vector3{b.dx, 2, 0}, nullptr, b.name,
                               costTransform, activeTime);
        if (!go) continue;
        auto* ball = go->addComponent<MagicSheildBall>();
        ball->fromTr = costTransform;
        ball->clockwise = b.clockwise;
        ball->totalDamageCount = 260 * giftlv;
    }
}

} // namespace vh
