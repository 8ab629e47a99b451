#pragma once
// A dragon of the dragon valley. For now only its data: the boss area and the opening sequences set
// its fields (the opening sequence shortens the red dragon's flight); the flight, the landing and the
// ground fight come with the dragon bosses.
#include "platform/GameObject.h"

namespace vh {

class Animator;
class RectTransform;
class Text;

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
};

} // namespace vh
