#pragma once
// The autoplay bot in the three menus opened from the battle screen: the package (wear better items,
// upgrade what is worn, dismantle surplus items), the skill tree (learn gifts) and the store (buy
// what beats what it has). Each visit does what there is to do and goes back.
#include "BotContext.h"

#include <cstdint>
#include <set>

namespace vh {
class GameObject;
struct LoadItemVO;
} // namespace vh

namespace vh::autoplay {

class BotMenus {
public:
    // Package size from which worse items are dismantled.
    static constexpr int kDismantleFrom = 36;

    explicit BotMenus(BotContext& ctx) : ctx_(ctx) {}

    // A new scene has come up: what was pending in the last menu is forgotten.
    void sceneChanged();
    void package();
    void skills();
    void store();

    // No skill could be raised on the last visit of the skill tree.
    bool allSkillsBlocked() const { return blockedSkills_.size() >= 4; }
    // A worn item the package can upgrade now, with stones, spare diamonds or an advertisement.
    bool upgradeWanted() const;

private:
    enum class Pay { None, Stone, Diamond, Advert };
    // How the next level of an item at `itemlv` in `slot` would be paid, or None when it is high
    // enough for now.
    Pay upgradePayment(int slot, int32_t itemlv) const;
    // Takes the next step of an upgrade in the package; false when there is none to take.
    bool upgrade();
    // The store item to buy next (its button name), or empty; `diamonds` tells how to pay and
    // `short_` how many diamonds are missing.
    std::string purchase(bool& diamonds, int32_t& shortBy) const;
    GameObject* packageCell(int32_t uid) const;
    // Taps the item's cell, turning the pages to find it; false after a full round without it.
    bool selectCell(int32_t uid);

    BotContext& ctx_;
    int menuSteps_ = 0;
    std::set<int> blockedSkills_;
    int32_t pendingItem_ = -1;  // the package uid, skill number or store item id being handled
    bool pendingDismantle_ = false;
    bool pendingDiamonds_ = false;
    int pageTries_ = 0;
    std::set<int32_t> storeRefused_;
    // The slot whose item is being upgraded (-1 for none), and the item.
    int upgradeSlot_ = -1;
    int32_t upgradeItemId_ = 0;
    int32_t selectedUid_ = -1;
    double advertEndsAt_ = -1; // an advertisement plays until then
    double advertMissingSince_ = -1;
    std::set<int> skippedSlots_; // slots given up on for this visit
};

} // namespace vh::autoplay
