#pragma once
// Spawners of the effect objects of skills, projectiles and hits: each instantiates a model template,
// places and names it, hangs it into the scene and schedules its end.
#include "platform/Math.h"

#include <cstdint>
#include <string>

namespace vh {

class GameObject;
class Transform;

class CommonParticleUtil {
public:
    // Blood pouring from a fallen hero for 2.5 s.
    static GameObject* produceHitBloodParticle(Transform* bloodTransform, int32_t enemyId);
    // The sprint burst on a fighter, with its sound.
    static GameObject* produceCrushParticle(Transform* targetTransform, int32_t enemyId, float activeTime);
    // The blood spray on the blood sword, with its sound.
    static GameObject* produceBloodSwordParticle(Transform* swordTransform, int32_t enemyId,
                                                 float activeTime);
    // The wizard's magic shield: a red and a blue ball circling the caster in opposite directions,
    // each taking up to 260 per gift level of the hits on the hero.
    static void produceMagicSheildParticle(int32_t giftlv, Transform* costTransform, float activeTime);

    // Visuals.
    static GameObject* produceRecoveryParticle(Transform* targetTransform, int32_t enemyId, float activeTime);

    // Flames and fire.
    static GameObject* produceFireShootParticle(Transform* costTransform, int32_t enemyId, float activeTime);
    static GameObject* produceFireShootParticle(Transform* costTransform, int32_t enemyId, float activeTime,
                                                const std::string& magicName);
    static GameObject* produceDragonBreath(Transform* costTransform, float damageFactor);
    static GameObject* produceFireBallParticle(Transform* costTransform, Transform* targetTransform,
                                               int32_t enemyId, const std::string& path, float activeTime);
    static GameObject* produceFireBallParticle(Transform* costTransform, Transform* targetTransform,
                                               int32_t enemyId, const std::string& path, float activeTime,
                                               bool withFireWall);
    static GameObject* produceRemoteEnemyAttackParticle(Transform* costTransform, int32_t enemyId,
                                                        float activeTime);
    static GameObject* produceBigExplosionParticle(Transform* costTransform, Transform* targetTransform,
                                                   int32_t enemyId, float activeTime);
    static GameObject* produceBigExplosionParticle(const std::string& name, Transform* costTransform,
                                                   Transform* targetTransform, float activeTime);
    static GameObject* produceBigExplosionParticle(const std::string& name, Transform* costTransform,
                                                   Vector3 targetTranformPositon, float activeTime);
    static GameObject* produceFlameParticle(Transform* costTransform, Transform* targetTransform,
                                            int32_t enemyId, float activeTime);
    static GameObject* produceFlameParticle(const std::string& name, Transform* costTransform,
                                            Vector3 targetTranformPositon, float activeTime);
    static void produceFireBallRotatorParticle(Transform* costTransform, Transform* targetTransform,
                                               int32_t enemyId);
    static void produceDiffusionFireParticle(Transform* costTransform, const std::string& path, int32_t enemyId,
                                             float activeTime);

    // The wizard's spells.
    static GameObject* produceWizardAttackParticle(Transform* costTransform, float activeTime);
    static void produceWyrmflameParticle(int32_t giftLv, float giftfactor, Transform* costTransform,
                                         const std::string& path, float activeTime);
    static GameObject* produceIceTrickParticle(const std::string& name, Transform* costTransform,
                                               const std::string& path, float activeTime);
    static GameObject* produceIceExplosion(float damageFactor, Transform* costTransform, float activeTime);
    static GameObject* produceWizardMeleeAttackParticle(Transform* costTr, float activeTime);
    static GameObject* produceMagicExplosionParticle(Transform* costTransform, Transform* targetTransform,
                                                     float activeTime);
    static GameObject* produceMagicExplosionParticle(Transform* costTransform, Vector3 targetTransformPosition,
                                                     float activeTime);

    // The stalker's swords: the ones that need a sword charge return whether one was available.
    static bool produceStalkerAttackParticle(Transform* swordTransform, float activeTime, bool isFireInHole);
    static bool produceStalkerAttackParticle(Transform* swordTransform, float activeTime);
    static bool produceStalkerWindSwordParticle(int32_t giftLv, Transform* swordTransform, float activeTime);
    static bool produceStalkerThunderSwordParticle(int32_t giftLv, Transform* swordTransform, float activeTime);
    static bool produceStalkerEmberSwordParticle(int32_t giftlv, Transform* swordTransform, float activeTime);
    static bool produceStalkerFinalEmberSwordParticle(int32_t giftlv, Transform* swordTransform,
                                                      float activeTime);
    static void produceStalkerRefreshSwordParticle(int32_t giftLv, Transform* swordTransform);
    static bool produceSwordDanceBuff(int32_t giftLv, Transform* playerTransform, Transform* swordTransform);
    static bool produceSwordDanceParticle(Transform* swordTransform, float activeTime);

    // Companions and the dragon form.
    static GameObject* produceGuradAttackParticle(Transform* costTr, int32_t costerId, float activeTime);
    static GameObject* produceDragonKnightAttackParticle(Transform* costTransform, float activeTime);

    // Hazards on the ground.
    static GameObject* produceFallingTarget(Transform* costTransform, Vector3 targetPo, float activeTime);
    static GameObject* produceFallingBall(Transform* costTransform, Vector3 targetPo, int32_t enemyId,
                                          float activeTime);
    static GameObject* produceHealthSphere(Transform* costTransform, float activeTime);
    static GameObject* producePosionPool(Transform* lizardTransform, float activeTime);
};

} // namespace vh
