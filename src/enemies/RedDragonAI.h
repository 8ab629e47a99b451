#pragma once
// A dragon of the dragon valley: it circles the hero for its flight time (cut short when the dragon
// before it falls), flies in, lands and fights on the ground like a boss. The four share one boss
// panel, owned by the dragon hit or approached last. The opening sequences place dragons without a
// record; those stay idle.
#include "enemies/BossFall.h"
#include "platform/GameObject.h"

namespace vh {

class Animator;
class RectTransform;
class Text;
struct AnimatorStateInfo;
struct HeroBaseVO;

class RedDragonAI final : public Behaviour {
    VH_COMPONENT(RedDragonAI)
public:
    Ref<Animator> animator;
    Ref<Transform> target;
    Ref<GameObject> redHP;
    Ref<Transform> redHPLine;
    Ref<Text> bossName;
    bool isFireShoot = false;
    Ref<Transform> upperMouth01;
    float flyTime = 30;
    int32_t enemyId = 0;
    int32_t produceHeroId = 0;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 55;
    float speed = 1;
    bool isExped = false;
    float checkTargetCD = 0;
    int32_t previousEnemyId = 0;
    int32_t preHpValue = 0;

    // The panel names this dragon and shows its health.
    void setLineAndName();

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;

private:
    bool ownsPanel(const HeroBaseVO& record) const;
    void fly(const HeroBaseVO& record);
    void fightOnGround(const HeroBaseVO& record, const AnimatorStateInfo& state);
    void die(const HeroBaseVO& record, const AnimatorStateInfo& state);
    void payKill(int32_t level);

    BossFall fall_;
    void contact(Collider& other);
};

} // namespace vh
