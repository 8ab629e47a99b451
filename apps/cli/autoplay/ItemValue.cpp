/*
 * Scores items as a single number per hero, then ranks what is worn against the package. value()
 * adds a flat ability bonus to the weighted gains of the item's record, and the other rankings are
 * built on it. Worn items come from BattleCache::current_item and spare ones from package_list;
 * both are only read, and the chosen uid is handed back for the caller to act on. Scores are
 * recomputed on each call, so an upgrade or swap shows at once.
 */
#include "ItemValue.h"

#include "content/EnemyTextModuleCache.h"
#include "items/ItemTransformUtil.h"
#include "platform/StringUtil.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <limits>

namespace vh::autoplay::ItemValue {

namespace {

// Worth of one point of each gain, by hero (1 Knight, 2 Wizard, 3 Stalker).
double weight(int hero, const std::string& key) {
    const bool wizard = hero == 2;
    if (key == "PA") return wizard ? 0.25 : 1.0;
    if (key == "MA") return wizard ? 1.0 : hero == 1 ? 0.2 : 0.1;
    if (key == "PD") return 0.6;
    if (key == "MD") return 0.5;
    if (key == "HP") return 0.05; // a third of the entry goes to health
    if (key == "MR") return 6;    // energy each second: shields and curses
    if (key == "TDG") return 2;   // percent on multiplied hits
    if (key == "RG") return 1;    // percent on heals
    if (key == "SD") return 20;
    // A gain key with no weight here adds nothing to the score.
    return 0;
}

// Items that add an effect to every hit while worn.
double abilityWorth(int hero, int32_t itemId) {
    // These bonuses are flat: they do not grow with the item's upgrade level.
    switch (itemId) {
    case 8: return hero == 2 ? 40 : 150; // hits that ignore defence
    case 7: case 9: case 10005: case 10006: return 80;
    case 10001: case 10007: return 50;
    default: return 0;
    }
}

} // namespace

int slotOf(const LoadItemVO& item) {
    if (item.position >= 0 && item.position <= 4) return item.position;
    return -1;
}

double value(int hero, int32_t itemId, int32_t itemlv) {
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(itemId);
    // An unknown item is worth 0, which still ranks above the -1 of an empty slot.
    if (!record) return 0;
    double sum = abilityWorth(hero, itemId);
    for (const std::string& g : record->gain) {
        const size_t colon = g.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = g.substr(0, colon);
        // These four gains are read as plain integers and ignore the upgrade level: "MR:5" adds 5
        // * 6 = 30 at level 0 and at level 15. Text that is not a number counts as 0.
        const bool scaled = key != "MR" && key != "SD" && key != "RG" && key != "TDG";
        const std::string number = g.substr(colon + 1);
        const double v = scaled ? ItemTransformUtil::getItemPropertitesByLv(number, itemlv)
                                : StringUtil::parseInt(number).value_or(0);
        sum += v * weight(hero, key);
    }
    return sum;
}

double worn(int hero, int slot) {
    // Starting below zero keeps an empty slot distinct from one holding a worthless item.
    double best = -1;
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& it) {
        if (it.position == slot) best = std::max(best, value(hero, it.itemId, it.itemlv));
    });
    return best;
}

double bestOwned(int hero, int slot) {
    double best = worn(hero, slot);
    BattleCache::package_list.forEach([&](int32_t, const LoadItemVO& it) {
        if (it.position == slot) best = std::max(best, value(hero, it.itemId, it.itemlv));
    });
    return best;
}

int32_t betterPackageItem(int hero, int skipSlot) {
    int32_t uid = -1;
    double gain = 0;
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        const int slot = slotOf(it);
        // The default skipSlot of -1 leaves nothing extra out, since items without a slot are
        // already dropped.
        if (slot < 0 || slot == skipSlot) return;
        const double g = value(hero, it.itemId, it.itemlv) - worn(hero, slot);
        // The strict comparison means an equal item is never offered, so two equal items cannot be
        // swapped back and forth. Against an empty slot even an item worth 0 gains 0 - (-1) = 1.
        if (g > gain) gain = g, uid = id;
    });
    return uid;
}

int32_t surplusPackageItem(int hero) {
    int32_t uid = -1;
    double worst = std::numeric_limits<double>::max();
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        const int slot = slotOf(it);
        const double s = value(hero, it.itemId, it.itemlv);
        // Only an item strictly better than the worn one is spared; equal ones and those without a
        // slot stay candidates, and the lowest score is picked.
        if (slot >= 0 && s > worn(hero, slot)) return;
        if (s < worst) worst = s, uid = id;
    });
    return uid;
}

int32_t targetLevel(int slot, int investment) {
    static constexpr int32_t kPerStep[5] = {3, 4, 3, 3, 2}; // helmet, weapon, shield, armour, amulet
    if (slot < 0 || slot > 4) return 0;
    // For the weapon, an investment of 2 aims at 4 * 2 = 8, and 4 would give 16 but is capped at
    // 15.
    return std::min(kTopLevel, kPerStep[slot] * investment);
}

} // namespace vh::autoplay::ItemValue
