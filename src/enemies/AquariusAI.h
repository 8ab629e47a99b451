#pragma once
// The town's Night Watchers (records 38, 39, 40, one per phase of the boss area).
#include "enemies/BossFall.h"
#include "platform/GameObject.h"

#include <string>

namespace vh {

class Animator;
class Text;

class AquariusAI : public Behaviour {
    VH_COMPONENT(AquariusAI)
public:
    Ref<Transform> target;
    Ref<GameObject> redHP;
    Ref<Transform> redHPLine;
    Ref<Text> bossName;
    int32_t enemyId = 0;
    int32_t enemyHeroId = 0;
    Ref<Animator> animator;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 4;
    float speed = -1;
    bool isExped = false;
    float checkTargetCD = 0;
    std::string missionId;
    int32_t preHpValue = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;

    // Set by the shared frame once the boss is down.
    BossFall fall_;
};

} // namespace vh
