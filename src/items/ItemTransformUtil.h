#pragma once
// Item gains on the player's record: applying and taking off an item's gains (scaled by its upgrade
// level and recorded in the bonus ledger BattleCache::buffGain, so removal takes off exactly what was
// put on), the three four-piece series, the on-hit abilities of equipped items, and the texts that
// describe gains and series.
#include "items/ItemVO.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vh {

class GameObject;

class ItemTransformUtil {
public:
    static const std::vector<int32_t> series1;
    static const std::vector<int32_t> series2;
    static const std::vector<int32_t> series3;
    // Ledger keys of the series bonuses, and the bonus entry of each series.
    static constexpr int32_t kSeriesId1 = 30000, kSeriesId2 = 30001, kSeriesId3 = 30002;
    static const std::string seriesGain1; // "TDG:50"
    static const std::string seriesGain2; // "MR:10"
    static const std::string seriesGain3; // "RG:100"

    // factor 1 applies `gain` ("PA:120") scaled by `itemLv` and records it under `itemId`; factor -1
    // takes off a recorded entry as written.
    static void gainMapping(const std::string& gain, int32_t factor, int32_t itemLv, int32_t itemId);
    // b + L^1.5 * b / 10, in single precision, truncated; 0 for a value that is not a decimal integer.
    static int32_t getItemPropertitesByLv(const std::string& basicPro, int32_t itemLv);
    // Call after the item's instance was put into current_item.
    static void addItem(const ItemVO& item, int32_t itemLv);
    // Call after the item's instance was taken out of current_item.
    static void removeItem(const ItemVO& item);
    // Adds the on-hit effect components of the equipped ability items to the player's object.
    static void itemAbilityAssemble(GameObject& playerObject);
    static std::string gainDisplay(const std::vector<std::string>& gainList, int32_t itemLv);
    static std::string getSeriesDisplay(int32_t itemId);
    static std::string seriesMatch(const std::vector<int32_t>& comboList);
};

} // namespace vh
