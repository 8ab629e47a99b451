#pragma once
// A boss fireball: it closes on the spot where its target stood at the launch, explodes on the first
// thing it touches and may leave a patch of fire there.
#include "platform/GameObject.h"

namespace vh {

class FireBallScript final : public Behaviour {
    VH_COMPONENT(FireBallScript)
public:
    // Share of the remaining gap closed per second.
    static constexpr float kClosingRate = 3;

    Ref<GameObject> target;
    int32_t enemyId = 0;
    Ref<Transform> redDragon;
    bool withFireWall = true;
    float fireBallExpiredTime = 30;
    bool isTouched = false;
    Vector3 tmpPosition{0, 0, 0};

    void start() override;
    void update() override;
    void onParticleCollision(GameObject& other) override;
};

} // namespace vh
