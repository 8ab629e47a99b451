#pragma once
// The autoplay bot in the three menus opened from the battle screen: the package (wear better items,
// dismantle surplus ones), the skill tree (learn gifts) and the store (buy what beats what it has).
// Each visit does what there is to do and goes back.
#include "BotContext.h"

#include <cstdint>
#include <set>

namespace vh {
class GameObject;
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

private:
    GameObject* packageCell(int32_t uid) const;

    BotContext& ctx_;
    int menuSteps_ = 0;
    std::set<int> blockedSkills_;
    int32_t pendingItem_ = -1;  // the package uid, skill number or store item id being handled
    bool pendingDismantle_ = false;
    bool pendingDiamonds_ = false;
    int pageTries_ = 0;
    std::set<int32_t> storeRefused_;
};

} // namespace vh::autoplay
