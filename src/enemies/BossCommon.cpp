/*
 * Backs the boss frame templates with lookups and side effects on the shared BattleCache. Hits go
 * through EnemyCommon's rules, and whether one landed is read from the damage markers on the boss.
 * Completing a mission and summoning both check the shared state first, so a repeated kill adds no
 * second entry and a living fighter is not summoned again.
 */
#include "enemies/BossCommon.h"

#include "activities/ExtraBossRewardAction.h"
#include "activities/IllustratedBook.h"
#include "enemies/EnemyCommon.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/BattleCache.h"
#include "state/HPMPLineUtil.h"
#include "world/ProduceEnemiesUitl.h"

#include <algorithm>

namespace vh {

// The result points at the shared record, or is null once it is gone, so bossframe looks it up
// afresh each frame.
HeroBaseVO* BossCommon::record(int32_t enemyId) {
    return BattleCache::enemiesDic.find(enemyId);
}

// A blow that gets through leaves its one-hit marker first; that is how we know it landed.
bool BossCommon::hitByContact(GameObject& self, int32_t enemyId, Animator& animator, float& hitedStunnedTime,
                              GameObject& other) {
    // Counting matters because a marker from an earlier blow may still be attached: going from 1
    // to 2 is a hit, staying at 1 is not.
    size_t before = self.getComponents<AddPhysicalDamage>().size();
    EnemyCommon::takeContactHit({&self, enemyId, &animator, &hitedStunnedTime}, other);
    return self.getComponents<AddPhysicalDamage>().size() > before;
}

bool BossCommon::hitByParticle(GameObject& self, int32_t enemyId, Animator& animator, float& hitedStunnedTime,
                               GameObject& other) {
    size_t before = self.getComponents<AddMagicalDamage>().size();
    EnemyCommon::takeSpellHit({&self, enemyId, &animator, &hitedStunnedTime}, other);
    return self.getComponents<AddMagicalDamage>().size() > before;
}

void BossCommon::drawBar(Transform* redHPLine, const HeroBaseVO& record) {
    HPMPLineUtil::drawLine(redHPLine, static_cast<float>(record.valueHP), static_cast<float>(record.limitHP));
}

void BossCommon::showPanel(GameObject* redHP) {
    if (redHP && !redHP->activeSelf()) redHP->setActive(true);
}

void BossCommon::hidePanel(GameObject* redHP) {
    if (redHP && redHP->activeSelf()) redHP->setActive(false);
}

bool BossCommon::hasMission(const std::string& code) {
    return std::find(BattleCache::mission.begin(), BattleCache::mission.end(), code) !=
           BattleCache::mission.end();
}

// An empty code counts as nothing to complete and also returns false.
bool BossCommon::completeMission(const std::string& code) {
    if (code.empty() || hasMission(code)) return false;
    BattleCache::mission.push_back(code);
    // The dot may belong to a screen that a scene change is tearing down; the next one lights its own.
    BattleCache::missionDotLit = true;
    if (GameObject* dot = BattleCache::redPoint_mission.get(); dot && !dot->activeSelf())
        dot->setActive(true);
    ExtraBossRewardAction::open(IllustratedBook::getBookId(code));
    return true;
}

// Several records can share one heroId, so a single one with health above zero is enough.
bool BossCommon::livingByHeroId(int32_t heroId) {
    bool alive = false;
    BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& r) {
        if (r.heroId == heroId && r.valueHP > 0) alive = true;
    });
    return alive;
}

std::vector<int32_t> BossCommon::summonMissing(const std::vector<int32_t>& heroIds, Transform& boss,
                                               bool isRemote) {
    // Every id is tested before anything is produced, so an id listed twice with none alive is
    // requested twice.
    std::vector<int32_t> missing;
    for (int32_t id : heroIds)
        if (!livingByHeroId(id)) missing.push_back(id);
    if (!missing.empty()) ProduceEnemiesUitl::produce(missing, &boss, isRemote);
    return missing;
}

} // namespace vh
