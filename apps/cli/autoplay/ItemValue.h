#pragma once
// How the autoplay bot values items for its hero: what an item gives at its upgrade level, weighed
// by what the hero fights with (the Knight and the Stalker strike with physical attack, the Wizard
// with magic), defence and health for everyone, and a little for the on-hit abilities. Which package
// item beats what is worn, which is surplus when the package fills up, and what to upgrade next.
#include <cstdint>

namespace vh {
struct LoadItemVO;
} // namespace vh

namespace vh::autoplay::ItemValue {

// The highest upgrade level.
constexpr int32_t kTopLevel = 15;
// Stone upgrades from this level on can reset the item (and later break it): stones stop below it.
constexpr int32_t kSafeStoneLevel = 7;

// The slot an item would go to; -1 for none.
int slotOf(const LoadItemVO& item);
// What an item is worth to the hero at an upgrade level.
double value(int hero, int32_t itemId, int32_t itemlv);
// The worth of what is worn in a slot; -1 for nothing.
double worn(int hero, int slot);
// The worth of the best item owned for a slot, worn or in the package; -1 for none.
double bestOwned(int hero, int slot);
// The best package item that beats what is worn in its slot (uid, or -1); a slot given as `skipSlot`
// is left out.
int32_t betterPackageItem(int hero, int skipSlot = -1);
// A worse-than-worn package item to dismantle when the package fills up (uid, or -1).
int32_t surplusPackageItem(int hero);
// The upgrade level the bot aims at for a worn item of a slot, by how much it has invested so far
// (see BotContext::investment): the weapon first, then armour and helmet, shield, amulet.
int32_t targetLevel(int slot, int investment);

} // namespace vh::autoplay::ItemValue
