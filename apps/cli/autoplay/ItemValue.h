#pragma once
// How the autoplay bot values items: grade first, then what an item gives at its upgrade level;
// which package item beats what is worn, and which is surplus when the package fills up.
#include <cstdint>

namespace vh {
struct LoadItemVO;
} // namespace vh

namespace vh::autoplay::ItemValue {

// The slot an item would go to; -1 for none.
int slotOf(const LoadItemVO& item);
// What an item is worth at an upgrade level.
double score(int32_t itemId, int32_t itemlv);
// The worth of what is worn in a slot; -1 for nothing.
double equippedScore(int slot);
// The best package item that beats what is worn in its slot (uid, or -1).
int32_t betterPackageItem();
// A worse-than-worn package item to dismantle when the package fills up (uid, or -1).
int32_t surplusPackageItem();

} // namespace vh::autoplay::ItemValue
