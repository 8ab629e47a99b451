#pragma once
// What the bosses and the dragons add to the rules every enemy shares (EnemyCommon): the death
// animation's end, the boss panel, the mission a first kill completes and the summons.
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "state/HeroBaseVO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

class BossCommon {
public:
    // "Die" is current and has played through.
    static bool deathPlayed(const AnimatorStateInfo& state) {
        return state.name == "Die" && state.normalizedTime > 1;
    }

    // The enemy record under `enemyId`, or none.
    static HeroBaseVO* record(int32_t enemyId);

    // A blow by contact (the guard's attacks, the hero's sword, arrows and shield) and a hero spell's
    // particle, by the ordinary enemies' rules. True when the blow was let through to the damage rule.
    static bool hitByContact(GameObject& self, int32_t enemyId, Animator& animator, float& hitedStunnedTime,
                             GameObject& other);
    static bool hitByParticle(GameObject& self, int32_t enemyId, Animator& animator, float& hitedStunnedTime,
                              GameObject& other);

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
    // Summons the records of `heroIds` that are not alive around the hero, beside the boss. Returns
    // the record ids it asked for.
    static std::vector<int32_t> summonMissing(const std::vector<int32_t>& heroIds, Transform& boss,
                                              bool isRemote);
};

} // namespace vh
