#pragma once
// Spawners of the effect objects of skills, projectiles and hits: each instantiates a model template,
// places and names it, hangs it into the scene and schedules its end.
#include <cstdint>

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
};

} // namespace vh
