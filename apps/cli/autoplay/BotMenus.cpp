#include "BotMenus.h"

#include "BotView.h"
#include "ItemValue.h"
#include "content/EnemyTextModuleCache.h"
#include "items/StoreAction.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

#include <cstdlib>

namespace vh::autoplay {

namespace {

constexpr int kMenuStepLimit = 400;  // decisions in one menu screen before the bot backs out
constexpr int32_t kKeepDiamonds = 3; // kept for revives

// Skills are raised lowest level first; among equals, the one listed first. Sprint's first gift adds
// maximum health, which keeps a lone hero standing longest.
constexpr int kSkillOrder[] = {2, 3, 1, 4};

} // namespace

void BotMenus::sceneChanged() {
    menuSteps_ = 0;
    blockedSkills_.clear();
    pendingItem_ = -1;
    pageTries_ = 0;
    storeRefused_.clear();
}

GameObject* BotMenus::packageCell(int32_t uid) const {
    const LoadItemVO* it = BattleCache::package_list.find(uid);
    if (!it) return nullptr;
    const std::string prefix = fmt::format("Equip_{}_{}_{}_", it->itemId, it->itemlv, it->uid);
    for (GameObject* go : ctx_.engine.liveObjects())
        if (go->activeInHierarchy() && startsWith(go->name(), prefix)) return go;
    return nullptr;
}

void BotMenus::package() {
    ctx_.doing = "in the package";
    if (++menuSteps_ > kMenuStepLimit) {
        ctx_.tapIfActive("Back");
        return;
    }
    if (active("UpdateNotice")) {
        ctx_.tapIfActive("UpdateConfirm");
        return;
    }
    if (active("DismantleConfirm")) {
        ctx_.tapIfActive(pendingDismantle_ ? "DismantleSure" : "DismantleCancel");
        pendingItem_ = -1;
        return;
    }
    if (active("ItemInfo")) {
        if (pendingItem_ >= 0 && BattleCache::package_list.contains(pendingItem_)) {
            if (pendingDismantle_)
                ctx_.tapIfActive("ItemDismantle");
            else
                ctx_.tapIfActive("ItemEquip");
            if (!pendingDismantle_) pendingItem_ = -1;
        } else {
            ctx_.tapIfActive("ItemInfoClose");
            pendingItem_ = -1;
        }
        return;
    }
    int32_t uid = ItemValue::betterPackageItem();
    pendingDismantle_ = false;
    if (uid < 0 && BattleCache::package_list.size() >= static_cast<size_t>(kDismantleFrom)) {
        uid = ItemValue::surplusPackageItem();
        pendingDismantle_ = true;
    }
    if (uid < 0) {
        ctx_.tapIfActive("Back");
        return;
    }
    if (GameObject* cell = packageCell(uid)) {
        pendingItem_ = uid;
        pageTries_ = 0;
        ctx_.tap(cell->name());
        return;
    }
    // Not on this page: turn the pages, and give up on it after a full round.
    if (++pageTries_ > 3) {
        ctx_.tapIfActive("Back");
        return;
    }
    ctx_.tapIfActive("Page" + std::to_string(pageTries_));
}

void BotMenus::skills() {
    ctx_.doing = "in the skill tree";
    if (++menuSteps_ > kMenuStepLimit || BattleCache::availableSkillPoints <= 0) {
        if (active("SkillInfo")) ctx_.tapIfActive("SkillInfoClose");
        ctx_.tapIfActive("Back");
        return;
    }
    int pick = -1, pickLv = 11;
    for (int p : kSkillOrder) {
        if (blockedSkills_.count(p)) continue;
        int lv = 0;
        if (const std::string* e = BattleCache::skillLv.find(p)) {
            size_t colon = e->find(':');
            lv = colon == std::string::npos ? 10 : std::atoi(e->c_str() + colon + 1);
        }
        if (lv < 10 && lv < pickLv) pick = p, pickLv = lv;
    }
    if (pick < 0) {
        blockedSkills_ = {1, 2, 3, 4};
        ctx_.tapIfActive("Back");
        return;
    }
    // The Stalker takes the sword dance on skill 3: three swords a throw that fly through every
    // enemy on their way, where the thunder sword waits on the ground for one to touch it.
    std::string gift = ctx_.hero == 3 && pick == 3 ? "2" : "1";
    if (const std::string* e = BattleCache::skillLv.find(pick)) gift = e->substr(0, e->find(':'));
    const std::string learn = std::to_string(pick) + "_" + gift;
    if (active("SkillInfo") && active(learn)) {
        ctx_.tap(learn);
        return;
    }
    if (active("SkillInfo") && pendingItem_ == pick) {
        // The panel opened on this gift but offers no learning: leave the skill be.
        blockedSkills_.insert(pick);
        pendingItem_ = -1;
        ctx_.tapIfActive("SkillInfoClose");
        return;
    }
    if (!ctx_.tapIfActive("Equip_" + std::to_string(pick) + "-" + gift)) {
        blockedSkills_.insert(pick);
        return;
    }
    pendingItem_ = pick;
}

void BotMenus::store() {
    ctx_.doing = "in the store";
    if (++menuSteps_ > kMenuStepLimit) {
        ctx_.tapIfActive("Exit");
        return;
    }
    // The catalogue item that most improves a slot and that the bot can pay for.
    auto choose = [&](bool& withDiamonds) {
        std::string best;
        double gain = 0;
        for (GameObject* go : ctx_.engine.liveObjects()) {
            if (!go->activeInHierarchy() || !startsWith(go->name(), "Item_")) continue;
            int32_t id = std::atoi(go->name().c_str() + 5);
            if (storeRefused_.count(id)) continue;
            std::optional<ItemVO> rec = EnemyTextModuleCache::getCommonTextById(id);
            if (!rec || rec->position.empty()) continue;
            const bool stoneGrade = rec->level <= 4;
            bool diamonds;
            if (stoneGrade && BattleCache::stone >= StoreAction::kStonePrice)
                diamonds = false;
            else if (BattleCache::diamond >= (stoneGrade ? StoreAction::kDiamondPrice : StoreAction::kTopGradeDiamondPrice) + kKeepDiamonds)
                diamonds = true;
            else
                continue;
            // Worth it only over both what is worn and what waits in the package.
            int slot = rec->position[0];
            double have = ItemValue::equippedScore(slot);
            BattleCache::package_list.forEach([&](int32_t, const LoadItemVO& it) {
                if (it.position == slot) have = std::max(have, ItemValue::score(it.itemId, it.itemlv));
            });
            double g = ItemValue::score(id, 1) - have;
            if (g > gain) gain = g, best = go->name(), withDiamonds = diamonds;
        }
        return best;
    };
    bool withDiamonds = false;
    std::string pick = choose(withDiamonds);
    if (active("ItemInfo")) {
        if (pendingItem_ >= 0) {
            // Bought or refused: either way this item is done for the visit.
            storeRefused_.insert(pendingItem_);
            ctx_.tapIfActive(pendingDiamonds_ || !active("BuyStone") ? "BuyDiamond" : "BuyStone");
            pendingItem_ = -1;
        } else {
            ctx_.tapIfActive("BuyCancel");
        }
        return;
    }
    if (pick.empty()) {
        ctx_.tapIfActive("Exit");
        return;
    }
    pendingItem_ = std::atoi(pick.c_str() + 5);
    pendingDiamonds_ = withDiamonds;
    ctx_.tap(pick);
}

} // namespace vh::autoplay
