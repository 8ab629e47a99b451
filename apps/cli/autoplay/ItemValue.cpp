#include "ItemValue.h"

#include "content/EnemyTextModuleCache.h"
#include "items/ItemTransformUtil.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <limits>

namespace vh::autoplay::ItemValue {

int slotOf(const LoadItemVO& item) {
    if (item.position >= 0 && item.position <= 4) return item.position;
    return -1;
}

double score(int32_t itemId, int32_t itemlv) {
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(itemId);
    if (!record) return 0;
    // Grade first, then the sum of what the item gives at its upgrade level.
    double sum = 0;
    for (const std::string& g : record->gain) {
        size_t colon = g.find(':');
        if (colon == std::string::npos) continue;
        sum += ItemTransformUtil::getItemPropertitesByLv(g.substr(colon + 1), itemlv);
    }
    return record->level * 100000.0 + sum;
}

double equippedScore(int slot) {
    double best = -1;
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& it) {
        if (it.position == slot) best = std::max(best, score(it.itemId, it.itemlv));
    });
    return best;
}

int32_t betterPackageItem() {
    int32_t uid = -1;
    double gain = 0;
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        int slot = slotOf(it);
        if (slot < 0) return;
        double g = score(it.itemId, it.itemlv) - equippedScore(slot);
        if (g > gain) gain = g, uid = id;
    });
    return uid;
}

int32_t surplusPackageItem() {
    int32_t uid = -1;
    double worst = std::numeric_limits<double>::max();
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        int slot = slotOf(it);
        double s = score(it.itemId, it.itemlv);
        if (slot >= 0 && s > equippedScore(slot)) return;
        if (s < worst) worst = s, uid = id;
    });
    return uid;
}

} // namespace vh::autoplay::ItemValue
