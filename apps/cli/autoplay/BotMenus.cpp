#include "BotMenus.h"

#include "BotView.h"
#include "ItemValue.h"
#include "content/EnemyTextModuleCache.h"
#include "items/ItemTransformUtil.h"
#include "items/StoreAction.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/StringUtil.h"
#include "state/BattleCache.h"

#include <fmt/format.h>


namespace vh::autoplay {

namespace {

constexpr int kMenuStepLimit = 400;  // decisions in one menu screen before the bot backs out
constexpr double kAdvertSeconds = 2.6; // an advertisement's watch time, and a little
// Upgrades go to the weapon first, then armour, helmet, shield and amulet.
constexpr int kUpgradeOrder[] = {1, 3, 0, 2, 4};
const char* const kRemoveButton[5] = {"RmHelmet", "RmWeapon", "RmSheild", "RmArmor", "RmAmulet"};

// Skills are raised lowest level first; among equals, the one listed first. Sprint's first gift adds
// maximum health, which keeps a lone hero standing longest.
constexpr int kSkillOrder[] = {2, 3, 1, 4};

// The item id of a store catalogue button ("Item_5011").
std::optional<int32_t> catalogueId(const std::string& button) {
    const std::optional<std::string_view> id = StringUtil::afterPrefix(button, "Item_");
    return id ? StringUtil::parseInt(*id) : std::nullopt;
}

const LoadItemVO* wornIn(int slot) {
    const LoadItemVO* found = nullptr;
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& it) {
        if (it.position == slot) found = &it;
    });
    return found;
}

// The health an item adds while worn: taking it off takes as much off the hero's health.
int32_t healthFrom(const LoadItemVO& item) {
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(item.itemId);
    if (!record) return 0;
    int32_t sum = 0;
    for (const std::string& g : record->gain)
        if (const std::optional<std::string_view> v = StringUtil::afterPrefix(g, "HP:"))
            sum += ItemTransformUtil::getItemPropertitesByLv(std::string(*v), item.itemlv) / 3;
    return sum;
}

} // namespace

void BotMenus::sceneChanged() {
    menuSteps_ = 0;
    blockedSkills_.clear();
    pendingItem_ = -1;
    pageTries_ = 0;
    storeRefused_.clear();
    upgradeSlot_ = -1;
    selectedUid_ = -1;
    advertEndsAt_ = -1;
    advertMissingSince_ = -1;
    skippedSlots_.clear();
}

GameObject* BotMenus::packageCell(int32_t uid) const {
    const LoadItemVO* it = BattleCache::package_list.find(uid);
    if (!it) return nullptr;
    const std::string prefix = fmt::format("Equip_{}_{}_{}_", it->itemId, it->itemlv, it->uid);
    for (GameObject* go : ctx_.engine.liveObjects())
        if (go->activeInHierarchy() && startsWith(go->name(), prefix)) return go;
    return nullptr;
}

bool BotMenus::selectCell(int32_t uid) {
    if (GameObject* cell = packageCell(uid)) {
        pageTries_ = 0;
        selectedUid_ = uid;
        ctx_.tap(cell->name());
        return true;
    }
    // Not on this page: turn the pages, and give up on it after a full round.
    if (++pageTries_ > 3) return false;
    ctx_.tapIfActive("Page" + std::to_string(pageTries_));
    return true;
}

BotMenus::Pay BotMenus::upgradePayment(int slot, int32_t itemlv) const {
    if (itemlv >= ItemValue::kTopLevel) return Pay::None;
    if (itemlv < ItemValue::kSafeStoneLevel && BattleCache::stone >= 1) return Pay::Stone;
    if (itemlv >= ItemValue::targetLevel(slot, ctx_.investment)) return Pay::None;
    if (BattleCache::diamond > ctx_.diamondReserve()) return Pay::Diamond;
    return Pay::Advert;
}

bool BotMenus::upgradeWanted() const {
    for (int slot : kUpgradeOrder)
        if (const LoadItemVO* it = wornIn(slot); it && upgradePayment(slot, it->itemlv) != Pay::None) return true;
    return false;
}

bool BotMenus::upgrade() {
    if (upgradeSlot_ < 0) {
        for (int slot : kUpgradeOrder) {
            const LoadItemVO* it = wornIn(slot);
            if (!it || skippedSlots_.count(slot) || upgradePayment(slot, it->itemlv) == Pay::None) continue;
            // Taking off a health item takes its health off the hero: not while that would be all.
            if (BattleCache::player.valueHP - healthFrom(*it) < BattleCache::player.limitHP / 4) continue;
            upgradeSlot_ = slot;
            upgradeItemId_ = it->itemId;
            break;
        }
        if (upgradeSlot_ < 0) return false;
    }
    const int slot = upgradeSlot_;
    auto done = [&] {
        upgradeSlot_ = -1;
        selectedUid_ = -1;
    };
    // Upgrades work on items in the package: the worn one comes off first.
    if (const LoadItemVO* it = wornIn(slot); it && it->itemId == upgradeItemId_) {
        if (active("ItemInfo")) {
            ctx_.tapIfActive("ItemInfoClose");
            return true;
        }
        ctx_.doing = "taking off an item to upgrade it";
        if (!ctx_.tapIfActive(kRemoveButton[slot])) done();
        return true;
    }
    // The item, now in the package: the one of its kind at the highest level.
    int32_t uid = -1, level = -1;
    BattleCache::package_list.forEach([&](int32_t id, const LoadItemVO& it) {
        if (it.itemId == upgradeItemId_ && it.position == slot && it.itemlv > level) uid = id, level = it.itemlv;
    });
    if (uid < 0) {
        done();
        return false;
    }
    if (!active("ItemInfo") || selectedUid_ != uid) {
        if (active("ItemInfo")) {
            ctx_.tapIfActive("ItemInfoClose");
            return true;
        }
        if (!selectCell(uid)) done();
        return true;
    }
    ctx_.doing = "upgrading an item";
    switch (upgradePayment(slot, level)) {
    case Pay::Stone:
        if (ctx_.tapIfActive("StoneUpdate")) return true;
        break;
    case Pay::Diamond:
        if (ctx_.tapIfActive("DiamondUpdate")) return true;
        break;
    case Pay::Advert:
        if (ctx_.watchAdvert("AdUpdate", "PackageAction.itemPackInfoAdActive")) {
            ctx_.doing = "watching an advertisement to upgrade an item";
            advertEndsAt_ = ctx_.now + kAdvertSeconds;
            advertMissingSince_ = -1;
            return true;
        }
        // The next advertisement is still loading: wait for it a little.
        if (advertMissingSince_ < 0) advertMissingSince_ = ctx_.now;
        if (ctx_.now - advertMissingSince_ < kAdvertSeconds) return true;
        advertMissingSince_ = -1;
        skippedSlots_.insert(slot);
        break;
    case Pay::None: break;
    }
    // High enough, or nothing left to pay with: on again.
    ctx_.tapIfActive("ItemEquip");
    done();
    return true;
}

void BotMenus::package() {
    ctx_.doing = "in the package";
    // An advertisement for an upgrade plays; its reward shows the result notice.
    if (ctx_.now < advertEndsAt_ && !active("UpdateNotice")) return;
    if (++menuSteps_ > kMenuStepLimit) {
        ctx_.tapIfActive("Back");
        return;
    }
    if (active("UpdateNotice")) {
        ctx_.tapIfActive("UpdateConfirm");
        advertEndsAt_ = -1;
        return;
    }
    if (active("DismantleConfirm")) {
        ctx_.tapIfActive(pendingDismantle_ ? "DismantleSure" : "DismantleCancel");
        pendingItem_ = -1;
        return;
    }
    if (upgradeSlot_ >= 0 && upgrade()) return;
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
    int32_t uid = ItemValue::betterPackageItem(ctx_.hero);
    pendingDismantle_ = false;
    if (uid < 0 && upgrade()) return;
    if (uid < 0 && BattleCache::package_list.size() >= static_cast<size_t>(kDismantleFrom)) {
        uid = ItemValue::surplusPackageItem(ctx_.hero);
        pendingDismantle_ = true;
    }
    if (uid < 0) {
        ctx_.tapIfActive("Back");
        return;
    }
    pendingItem_ = uid;
    if (!selectCell(uid)) ctx_.tapIfActive("Back");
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
            lv = colon == std::string::npos ? 10 : StringUtil::parseInt(e->substr(colon + 1)).value_or(10);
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

std::string BotMenus::purchase(bool& diamonds, int32_t& shortBy) const {
    std::string best;
    double gain = 0;
    shortBy = 0;
    for (GameObject* go : ctx_.engine.liveObjects()) {
        if (!go->activeInHierarchy() || !startsWith(go->name(), "Item_")) continue;
        const std::optional<int32_t> parsed = catalogueId(go->name());
        if (!parsed) continue;
        const int32_t id = *parsed;
        if (storeRefused_.count(id)) continue;
        std::optional<ItemVO> rec = EnemyTextModuleCache::getCommonTextById(id);
        if (!rec || rec->position.empty()) continue;
        // Worth it only over both what is worn and what waits in the package.
        const double have = ItemValue::bestOwned(ctx_.hero, rec->position[0]);
        const double g = ItemValue::value(ctx_.hero, id, 1) - have;
        if (g <= 0) continue;
        const bool stoneGrade = rec->level <= 4;
        const int32_t price = stoneGrade ? StoreAction::kDiamondPrice : StoreAction::kTopGradeDiamondPrice;
        // Diamonds go on items that are clearly better, or on anything better once the bot invests.
        const bool worthDiamonds = ctx_.investment > 0 || g > 0.3 * std::max(have, 1.0);
        bool withDiamonds;
        int32_t missing = 0;
        if (stoneGrade && BattleCache::stone >= StoreAction::kStonePrice)
            withDiamonds = false;
        else if (worthDiamonds && BattleCache::diamond >= price + ctx_.diamondReserve())
            withDiamonds = true;
        else if (worthDiamonds && ctx_.investment > 0)
            withDiamonds = true, missing = price + ctx_.diamondReserve() - BattleCache::diamond;
        else
            continue;
        if (g > gain) gain = g, best = go->name(), diamonds = withDiamonds, shortBy = missing;
    }
    return best;
}

void BotMenus::store() {
    ctx_.doing = "in the store";
    if (ctx_.now < advertEndsAt_) return;
    if (++menuSteps_ > kMenuStepLimit) {
        ctx_.tapIfActive("Exit");
        return;
    }
    bool withDiamonds = false;
    int32_t shortBy = 0;
    const std::string pick = purchase(withDiamonds, shortBy);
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
    if (shortBy > 0) {
        // Diamonds for it from the store's own advertisement button.
        if (ctx_.watchAdvert("GetDiamonds", "RewardedAdsButton.ShowRewardedVideo")) {
            ctx_.doing = "watching an advertisement for diamonds to buy an item";
            advertEndsAt_ = ctx_.now + kAdvertSeconds;
        } else {
            ctx_.tapIfActive("Exit");
        }
        return;
    }
    pendingItem_ = catalogueId(pick).value_or(-1);
    pendingDiamonds_ = withDiamonds;
    ctx_.tap(pick);
}

} // namespace vh::autoplay
