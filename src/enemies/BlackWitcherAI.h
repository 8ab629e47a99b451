#pragma once
// The Misty Woods' lord, the black witch.
#include "enemies/BossFall.h"
#include "platform/GameObject.h"

namespace vh {

class Animator;
class Text;
struct HeroBaseVO;

class BlackWitcherAI : public Behaviour {
    VH_COMPONENT(BlackWitcherAI)
public:
    Ref<Transform> target;
    Ref<GameObject> redHP;
    Ref<Transform> redHPLine;
    Ref<Text> bossName;
    int32_t enemyId = 0;
    int32_t currentPharse = 1;
    Ref<Animator> animator;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 4;
    float speed = -1;
    bool isExped = false;
    float checkTargetCD = 0;
    int32_t preHpValue = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;

    // Set by the shared frame once the boss is down.
    BossFall fall_;

private:
    // Her second phase begins at half health and lasts: a longer reach, fireballs on her basic
    // attacks and drakes at her side.
    void evaluatePhase(const HeroBaseVO& record);
};

} // namespace vh
