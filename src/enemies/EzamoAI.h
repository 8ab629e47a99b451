#pragma once
// The Sun Desert's lord, Ezamo, with his lizards and falling balls.
#include "enemies/BossFall.h"
#include "platform/GameObject.h"

namespace vh {

class Animator;
class Text;

class EzamoAI : public Behaviour {
    VH_COMPONENT(EzamoAI)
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
    float range = 30;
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

    // Lizards 27, 28 and 29 alive in the registry.
    static int32_t livingLizards();
    // Summons the lizards that are not alive.
    void checkLizard();

private:
    void fury();
};

} // namespace vh
