#pragma once
// Queries over the buffs on a fighter, the debuffs a hit puts on its target, and the two hit
// pipelines every physical hit and every magic hit of the hero go through.
#include "platform/GameObject.h"

#include <cstdint>

namespace vh {

class BuffCheck {
public:
    // True when the object has a component of kind T and the first one attached is running.
    template <class T> static bool firstRunning(const Transform* transform) {
        if (!transform) return false;
        std::vector<T*> all = transform->gameObject().getComponents<T>();
        return !all.empty() && all.front()->isActiveAndEnabled();
    }
    // Whether a buff with this chance takes part in a hit: always at 1 (no draw), else one draw.
    static bool rolls(float active_rate);

    static bool protectSheildCheck(const Transform* transform);
    static bool crushMoveCheck(const Transform* transform);
    static bool undefeatedCheck(const Transform* transform);
    static bool fireShootChannelingCheck(const Transform* transform);
    static bool swordDanceCheck(const Transform* transform);
    static bool dragonKnightCheck(const Transform* transform);

    static float bloodSwordCheck(const Transform* transform, bool isMagic);
    static float timesAttackCheck(const Transform* transform);
    static bool pureAttackCheck(const Transform* transform);
    static int32_t stealHealthCheck(const Transform* transform, int32_t damage);
    // What is left of `damage` after the magic-shield balls on and below the object took their part.
    static int32_t magicSheildCheck(const Transform* transform, int32_t damage);

    static bool stunningAttackCheck(const Transform* transform, GameObject* targetObject);
    static bool poisonAttackCheck(const Transform* transform, GameObject* targetObject,
                                  int32_t targetEnemyId);
    static bool reduceArmorAttackCheck(const Transform* transform, GameObject* targetObject,
                                       int32_t targetEnemyId);
    static bool reduceSpeedPhyCDAttackCheck(const Transform* transform, GameObject* targetObject,
                                            int32_t targetEnemyId);

    static void stepBackCheck(const Transform* costTr, Transform* targetTr);
    static void fireShootChannelingCheckAndDestory(const Transform* transform);

    // A physical hit of the fighter on `fromTr` (id `fromId`) against fighter `enemyId` on `targetGa`.
    static void totalBuffCheck(Transform* fromTr, GameObject* targetGa, int32_t fromId, int32_t enemyId);
    static void totalBuffCheck(Transform* fromTr, GameObject* targetGa, int32_t enemyId) {
        totalBuffCheck(fromTr, targetGa, 1, enemyId);
    }
    // A magic hit of the hero; the skill's own factor is added to the damage factor.
    static void magicAttackBuffCheck(Transform* fromTr, GameObject* targetGa, int32_t enemyId,
                                     float magciDamageFactor);

private:
    static void onHitEffects(Transform* fromTr, GameObject* targetGa, int32_t fromId, int32_t enemyId,
                             int32_t dealt);
};

} // namespace vh
