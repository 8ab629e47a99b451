/*
 * Budgets experience so that the hero stays at or below a level limit until the last boss. room()
 * takes what has been gathered and what the remaining bosses will give from ceiling(), and
 * areaFits() compares an area's yield with the result. That yield is counted from the living pack
 * when one is out, and otherwise estimated from the chapter's enemy table. Everything is worked
 * out afresh from BattleCache on each call, so nothing needs resetting between chapters.
 */
#include "ExpPlan.h"

#include "BotView.h"
#include "content/EnemyTextModuleCache.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/StringUtil.h"
#include "state/BattleCache.h"
#include "world/ScenceTrigger.h"

#include <algorithm>
#include <limits>

namespace vh::autoplay::ExpPlan {

namespace {

constexpr int32_t kExpPerEnemyLevel = 25; // a kill gives 25 experience for each level of the enemy
constexpr int32_t kBonusFreeLevel = 10;   // bosses come out as written up to this level of the hero

// A record that cannot be found counts as 0. The level is widened before multiplying, so the
// product is 64-bit.
int64_t killExperience(int32_t recordId) {
    std::optional<HeroBaseVO> record = EnemyTextModuleCache::getEnemyTextById(recordId);
    return record ? static_cast<int64_t>(record->level) * kExpPerEnemyLevel : 0;
}

const std::string* areaTable(int32_t scene) {
    switch (scene) {
    case 1: return &ScenceTrigger::scence1;
    case 2: return &ScenceTrigger::scence2;
    case 3: return &ScenceTrigger::scence3;
    case 4: return &ScenceTrigger::scence4;
    case 5: return &ScenceTrigger::scence5;
    default: return nullptr;
    }
}

// The largest pack an ordinary area of the chapter spawns.
int32_t largestPack(int32_t scene, int32_t area) {
    const bool low = area >= 1 && area <= 10;
    switch (scene) {
    case 1: return low ? 2 : area <= 20 ? 5 : 7;
    // Here area 11 falls outside both ranges and gets 7, where chapter 1 gives it 5.
    case 3: return low ? 2 : area >= 12 && area <= 20 ? 5 : 7;
    case 5: return low ? 2 : 5;
    default: return 5;
    }
}

} // namespace

// Level 1 takes 1 + 100 + 130 = 231, level 2 takes 334 and level 10 takes 1230.
int64_t need(int32_t level) { return static_cast<int64_t>(level) * level + 100 * level + 130; }

int64_t gathered() {
    // The bar holds only the current level's share, so the levels already left are added: level 3
    // with 50 on the bar is 50 + 231 + 334 = 615.
    int64_t sum = BattleCache::exp;
    for (int32_t l = 1; l < BattleCache::level; ++l) sum += need(l);
    return sum;
}

int64_t ceiling() {
    int64_t sum = 0;
    for (int32_t l = 1; l <= kBonusFreeLevel; ++l) sum += need(l);
    // Levels 1 to 10 need 7185 in all, and reaching that would make level 11, so the limit is
    // 7184.
    return sum - 1;
}

int64_t bossExperienceAhead() {
    // The story's bosses before the queen, by the mission their kill completes.
    static const struct {
        const char* mission;
        int32_t record;
    } kBosses[] = {{"1", 38},     {"2", 39},     {"3", 40},     {"1-1", 11},   {"2-1", 43},
                   {"3-1-2", 2},  {"3-1-3", 3},  {"3-1-4", 4},  {"3-1-5", 5}};
    int64_t sum = 0;
    for (const auto& b : kBosses)
        if (!hasMission(b.mission)) sum += killExperience(b.record);
    return sum;
}

int64_t room() {
    // A quarter of the type's maximum dwarfs real yields and still leaves headroom for adding to
    // it.
    if (hasMission("4")) return std::numeric_limits<int64_t>::max() / 4;
    return ceiling() - gathered() - bossExperienceAhead();
}

int64_t mostFromArea(const std::string& areaName) {
    const std::optional<std::string_view> number = StringUtil::afterPrefix(areaName, "AreaTrigger_");
    const std::optional<int32_t> area = number ? StringUtil::parseInt(*number) : std::nullopt;
    const std::string* text = areaTable(BattleCache::scenceId);
    if (!area || !text) return 0;
    // An upper bound: the whole chapter's groups are searched, not just this area's, and the pack
    // is taken to consist of the strongest enemy. With a best level of 4 and a pack of 5 that is 4
    // * 25 * 5 = 500.
    int64_t strongest = 0;
    for (const ScenceEnemyVO& group : ScenceTrigger::table(*text).enemy)
        for (const auto* list : {&group.primary, &group.elite})
            if (*list)
                for (int32_t id : **list) strongest = std::max(strongest, killExperience(id));
    return strongest * largestPack(BattleCache::scenceId, *area);
}

int64_t fromLivePack(const std::string& areaName, bool& spawned) {
    int64_t sum = 0;
    spawned = false;
    BattleCache::enemiesAnimator.forEach([&](int32_t id, const Ref<Animator>& ani) {
        const HeroBaseVO* e = BattleCache::enemiesDic.find(id);
        const Animator* a = ani.get();
        if (!e || !a) return;
        const GameObject* area = ordinaryAreaOf(*a);
        if (!area || area->name() != areaName) return;
        // Set before the health test, so a pack whose enemies are all dead but still listed
        // reports spawned with a sum of 0, and areaFits does not price a fresh pack instead.
        spawned = true;
        if (e->valueHP > 0) sum += static_cast<int64_t>(e->level) * kExpPerEnemyLevel;
    });
    return sum;
}

bool areaFits(const std::string& areaName) {
    bool spawned = false;
    const int64_t live = fromLivePack(areaName, spawned);
    return (spawned ? live : mostFromArea(areaName)) <= room();
}

} // namespace vh::autoplay::ExpPlan
