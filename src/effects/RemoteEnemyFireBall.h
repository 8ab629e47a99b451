#pragma once
// The bolt of a ranged enemy: it flies straight ahead in the direction the caster faced when it threw
// it, and fizzles half a second after it reaches the hero or the guard. It hurts by its name.
#include "platform/GameObject.h"

namespace vh {

class RemoteEnemyFireBall final : public Behaviour {
    VH_COMPONENT(RemoteEnemyFireBall)
public:
    Ref<Transform> fromTr;
    int32_t enemyId = 0;
    float speed = 8;
    // The caster's pose at the throw; the bolt flies in its axes.
    Ref<GameObject> fromOriginal;

    void start() override;
    void update() override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;
};

} // namespace vh
