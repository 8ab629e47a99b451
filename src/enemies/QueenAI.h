#pragma once
// The Void's queen: four phases by health, the last one ending in a blast after 60 s.
#include "enemies/BossFall.h"
#include "platform/GameObject.h"

namespace vh {

class Animator;
class Halo;
class Text;
struct HeroBaseVO;

class QueenAI : public Behaviour {
    VH_COMPONENT(QueenAI)
public:
    Ref<Transform> target;
    Ref<GameObject> redHP;
    Ref<Transform> redHPLine;
    Ref<Text> bossName;
    int32_t enemyId = 0;
    int32_t currentPharse = 1;
    Ref<Animator> animator;
    Ref<Halo> halo;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 4;
    float speed = -1;
    bool isExped = false;
    float pharse4ExplosionTime = -1;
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

    // Summons the little dragons 6 to 9 that are not alive.
    void checkLittleDragon();

private:
    void posture();
    void evaluatePhase(const HeroBaseVO& record);
    void enterPhase3();
};

} // namespace vh
