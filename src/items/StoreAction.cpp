/*
 * Runs the store's purchases in two steps that meet in selectedItemLoad. A tap on a catalogue
 * button looks up the item's record, fills the panel and stores the item's id, grade and slot.
 * Confirming reads those fields back, checks space and balance, takes the payment from BattleCache
 * and adds the item to package_list. Both steps work out the price from the item's grade, so the
 * amount shown and the amount taken must be changed together.
 */
#include "items/StoreAction.h"

#include "activities/NoticeUtil.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "items/ExhibitionPlayerScript.h"
#include "items/ItemTransformUtil.h"
#include "items/PackItemPool.h"
#include "items/PackageUtil.h"
#include "items/StarDisplayUtil.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/StringUtil.h"
#include "state/BattleCache.h"

namespace vh {

namespace {

// An unset reference is skipped, and setActive is called only when the state would really change.
void setShown(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get(); g && g->activeSelf() != shown) g->setActive(shown);
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

} // namespace

void StoreAction::start() {
    showCurrency();
}

void StoreAction::showCurrency() {
    setText(diamond_text, std::to_string(BattleCache::diamond));
    setText(stone_text, std::to_string(BattleCache::stone));
}

void StoreAction::resetSelectItem() {
    selectedItemLoad = {};
    setShown(itemInfoBuyStone, false);
    setText(itemInfoBuyDiamondBtnText, "");
}

void StoreAction::notice(const std::string& content) {
    GameObject* panel = itemInfoObject.get();
    NoticeUtil::notice("buy_notice", content, font, panel ? panel->transform().parent() : nullptr);
}

void StoreAction::buyItemClick() {
    setShown(itemInfoObject, true);
    // Cleared before the lookups: a tap that fails one of them leaves no item selected, so
    // buyItemConfirm cannot sell the one tapped before.
    resetSelectItem();
    GameObject* tapped = Input::currentSelected();
    if (!tapped) return;
    auto parts = StringUtil::split(tapped->name(), '_');
    if (parts.size() < 2) return;
    // A button named "store_12" splits into "store" and "12", which gives item id 12.
    std::optional<int32_t> id = StringUtil::parseInt(parts[1]);
    if (!id) return;
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(*id);
    if (!record || record->id <= 0) return;

    selectedItemLoad.itemId = record->id;
    selectedItemLoad.itemStar = record->level;
    if (!record->position.empty()) selectedItemLoad.position = record->position[0];

    if (Image* image = itemInfoImage.get()) {
        image->sprite = EnemyTextModuleCache::getCommonSpriteByPath(PackItemPool::kItemSprite +
                                                                    std::to_string(record->id));
        image->color = Color::white();
        // The icons of the item shown before have to go first, or the new item's stars would be
        // added to them.
        StarDisplayUtil::clear(&image->gameObject());
        StarDisplayUtil::display(record->level, &image->gameObject());
    }
    setText(itemInfoBasic, Constant::NAME + ": " + record->name + "\n" + Constant::LV + " +1\n");
    // The record's base values, as at upgrade level 0, although the bought item comes at level 1.
    setText(itemInfoDescribe, ItemTransformUtil::gainDisplay(record->gain, 0) + record->ability);
    // Grade 4 shows the stone button and "-3"; grade 5 shows "-6" and leaves the stone button
    // hidden, as resetSelectItem set it.
    if (record->level <= kStoneGradeLimit) {
        setShown(itemInfoBuyStone, true);
        setText(itemInfoBuyDiamondBtnText, "-" + std::to_string(kDiamondPrice));
    } else {
        setText(itemInfoBuyDiamondBtnText, "-" + std::to_string(kTopGradeDiamondPrice));
    }
}

void StoreAction::buyItemConfirm(bool isDiamond) {
    GameObject* panel = itemInfoObject.get();
    if (!panel || !panel->activeSelf() || selectedItemLoad.itemId <= 0) return;
    if (BattleCache::package_list.size() >= Constant::PACK_FULL_NUM) {
        notice(Constant::PACK_FULL_NOTICE);
        return;
    }
    const bool stoneGrade = selectedItemLoad.itemStar <= kStoneGradeLimit;
    // A grade 5 item takes the diamond branch even if isDiamond is false, since it has no stone
    // price.
    if (stoneGrade && !isDiamond) {
        if (BattleCache::stone < kStonePrice) {
            notice(Constant::STORE_BUY_FAIL_FOR_STONE + std::to_string(kStonePrice));
            return;
        }
        // Passes the change, not the new balance; the check above has already returned if the
        // player has too little.
        BattleCache::setStone(-kStonePrice);
    } else {
        const int32_t price = stoneGrade ? kDiamondPrice : kTopGradeDiamondPrice;
        if (BattleCache::diamond < price) {
            notice(Constant::STORE_BUY_FAIL_FOR_DIAMOND + std::to_string(price));
            return;
        }
        BattleCache::setDiamond(-price);
    }
    showCurrency();

    const int32_t uid = PackageUtil::getPackageListIdleUid();
    BattleCache::package_list.set(
        uid, {uid, selectedItemLoad.itemId, 1, selectedItemLoad.position, selectedItemLoad.itemStar});
    notice(Constant::STORE_BUY_SUCCESS);
    // Saved last, so that the payment and the new item go into the same save.
    BattleCache::save();
}

void StoreAction::buyItemCancel() {
    resetSelectItem();
    setShown(itemInfoObject, false);
}

void StoreAction::exhibition() {
    ExhibitionPlayerScript::show();
}

void StoreAction::exit() {
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

} // namespace vh
