#pragma once
// What the bosses and the dragons share: reading their animation states, their reach, facing and
// walking, the blows they take from the hero and the guard, the boss panel, summons and the book
// page a first kill opens.
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "state/HeroBaseVO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

class Text;

class BossCommon {
public:
    // The state is the current one and has not played through yet.
    static bool playing(const AnimatorStateInfo& state, const char* name) {
        return state.name == name && state.normalizedTime <= 1;
    }
    // One of the three attack states is playing.
    static bool attacking(const AnimatorStateInfo& state);
    // "Die" is current and has played through.
    static bool deathPlayed(const AnimatorStateInfo& state) {
        return state.name == "Die" && state.normalizedTime > 1;
    }

    // Reach from the hit collider nearest the hero: the box factor times the box's ground diagonal,
    // else the mesh factor times the length of its bounds' world maximum corner on the ground, else
    // `fallback`.
    static float reachFromHitColliders(const GameObject& self, float boxFactor, float meshFactor, float fallback);

    static void faceYaw(Transform& self, Vector3 target);
    static void walkToward(Transform& self, Vector3 target, float speed);
    static void setWalk(Animator& animator, bool walk);

    // The enemy record under `enemyId`, or none.
    static HeroBaseVO* record(int32_t enemyId);

    // A blow by contact: the guard's attacks and the hero's sword, arrows and shield. Returns true when
    // it dealt damage.
    static bool hitByContact(GameObject& self, int32_t enemyId, Animator& animator, float& hitedStunnedTime,
                             const GameObject& other);
    // A hero spell's particle; true when it dealt damage.
    static bool hitByParticle(GameObject& self, int32_t enemyId, const GameObject& other);
    // Heavy attacks are not interrupted, nor is an unbreakable fighter.
    static void flinch(GameObject& self, Animator& animator, float& hitedStunnedTime);

    // The boss panel.
    static void drawBar(Transform* redHPLine, const HeroBaseVO& record);
    static void showPanel(GameObject* redHP);
    static void hidePanel(GameObject* redHP);

    // A code the kill completes: appended once to the missions, with the mission dot and the book
    // pages it unlocks. False when it was there already.
    static bool completeMission(const std::string& code);
    static bool hasMission(const std::string& code);

    // Living fighters of a record are found by `heroId`.
    static bool livingByHeroId(int32_t heroId);
    // Summons the records of `heroIds` that are not alive, around the hero, under the pivot of
    // `boss`. Returns the ids summoned.
    static std::vector<int32_t> summonMissing(const std::vector<int32_t>& heroIds, Transform& boss, bool isRemote);

    // Where summons are produced. The game's production by default; tests may watch it instead.
    using Summoner = void (*)(const std::vector<int32_t>&, Transform*, bool);
    static Summoner summoner;
    static void resetForTests();
};

} // namespace vh
