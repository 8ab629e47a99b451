/*
 * Runs the package screen: a tap on a cell is decoded from the button's name into a selection, and
 * the info panel's buttons then act on that selection. Before equipping, upgrading or dismantling,
 * selectionInPackage compares the selection with BattleCache, so a stale choice changes nothing.
 * Each action updates BattleCache and has PackItemPool redraw the cells or slots concerned. The
 * advert upgrade finishes later in a callback, and therefore works from its own copy of the item
 * instead of the selection.
 */
#include "items/PackageAction.h"

#include "activities/NoticeUtil.h"
#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "items/ItemTransformUtil.h"
#include "items/PackItemPool.h"
#include "items/PackageUtil.h"
#include "items/StarDisplayUtil.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/StringUtil.h"
#include "platform/Toggle.h"
#include "state/BattleCache.h"


#include <algorithm>
#include <functional>

namespace vh {

namespace {

// The highest level that can still be raised: 14 becomes 15, and from 15 on the item counts as
// maxed.
constexpr int32_t kMaxUpgradeFrom = 14;

// Calls setActive only on a real change, which matters because update comes through here again and
// again. An unset reference is skipped.
void setShown(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get(); g && g->activeSelf() != shown) g->setActive(shown);
}

bool shown(const Ref<GameObject>& go) {
    GameObject* g = go.get();
    return g && g->activeSelf();
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

// The length test comes first because the subtraction is unsigned and would wrap round for a text
// shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The rewarded advert first, the rewarded interstitial as the fallback, else nothing; the reward
// arrives later, on the frame thread.
void showAdvert(std::function<void()> onReward) { RewardedAdsScript::show(std::move(onReward)); }

} // namespace

// Levels up to 6 stay plain, 7 to 10 are blue, 11 to 14 purple and 15 upwards red. The first three
// bands are also those of the stone upgrade's odds, so the colour tells the risk.
std::string PackageAction::getItemNameColorByLv(const std::string& name, int32_t itemLv) {
    if (itemLv < 7) return name;
    const char* colour = itemLv <= 10 ? "blue" : itemLv <= 14 ? "purple" : "red";
    return std::string("<color=\"") + colour + "\">" + name + "</color>";
}

// The widgets must be collected before anything is drawn, as both drawing calls go through the
// lists that init fills.
void PackageAction::start() {
    PackItemPool::init(gameObject());
    PackItemPool::initItemHero();
    PackItemPool::initItemPack(1);
    currentPage = 1;
    showCurrency();
    refreshDescribe();
}

void PackageAction::update() {
    // Evaluated on every update, so the button follows canShow while the panel stays open and
    // disappears with the panel.
    setShown(itemInfoAdBtn, shown(itemInfoObject) && RewardedAdsScript::canShow());
}

void PackageAction::showCurrency() {
    setText(diamond_text, std::to_string(BattleCache::diamond));
    setText(stone_text, std::to_string(BattleCache::stone));
}

// Builds the text from BattleCache::player as it stands, so equipping and taking off call it after
// ItemTransformUtil has run.
void PackageAction::refreshDescribe() {
    const HeroBaseVO& p = BattleCache::player;
    auto line = [](const std::string& label, const std::string& value) {
        return label + " : " + value + "\n";
    };
    setText(playerDescribe, line(Constant::LEVEL, std::to_string(BattleCache::level)) +
                                line(Constant::HP, std::to_string(p.limitHP)) +
                                line(Constant::PA, std::to_string(p.phsicalOffense)) +
                                line(Constant::MA, std::to_string(p.magicalOffense)) +
                                line(Constant::PD, std::to_string(p.phsicalDeffense)) +
                                line(Constant::MD, std::to_string(p.magicalDeffense)) +
                                line(Constant::MR, std::to_string(p.phsicalAttackMagicRecovery)) +
                                line(Constant::MDA, std::to_string(p.timesDamageGain) + "%") +
                                line(Constant::HPRA, std::to_string(p.recoveryGain) + "%"));
}

// Leaves selectedItem.id at 0, which makes selectionInPackage return null until the next
// successful tap.
void PackageAction::clearSelection() {
    selectedItem = {};
    selectedItemLoad = {};
    selectedItemIndex = -1;
}

// The uid alone does not identify the item, because a freed uid can be handed out again; id and
// level have to match too. The pointer leads into package_list, so it must not be used once the
// entry has been removed.
LoadItemVO* PackageAction::selectionInPackage() {
    // The tap handler stores the tapped id before it looks up the record. If that lookup fails,
    // the two ids can differ, and the mixed selection is rejected here.
    if (selectedItem.id <= 0 || selectedItem.id != selectedItemLoad.itemId) return nullptr;
    LoadItemVO* entry = BattleCache::package_list.find(selectedItemLoad.uid);
    if (!entry || entry->itemId != selectedItemLoad.itemId || entry->itemlv != selectedItemLoad.itemlv)
        return nullptr;
    return entry;
}

// The selection survives a change of page: its index counts over the whole package, and cellOf
// decides whether it is visible.
void PackageAction::itemPageChoice(int32_t pageNum) {
    if (pageNum < 1 || pageNum > PackItemPool::kPages) return;
    PackItemPool::initItemPack(pageNum);
    currentPage = pageNum;
}

void PackageAction::itemPackInfoClick() {
    setShown(itemInfoObject, true);
    GameObject* tapped = Input::currentSelected();
    if (!tapped) return;
    auto parts = StringUtil::split(tapped->name(), '_');
    // A filled cell's name has five parts, such as "Equip_12_3_7_20", while the name of an empty
    // cell has just one and stops here.
    if (parts.size() < 5) return;
    auto itemId = StringUtil::parseInt(parts[1]);
    auto itemlv = StringUtil::parseInt(parts[2]);
    auto uid = StringUtil::parseInt(parts[3]);
    auto index = StringUtil::parseInt(parts[4]);
    // All four numbers must parse before the selection is touched, so a malformed name cannot
    // leave it half written.
    if (!itemId || !itemlv || !uid || !index) return;
    selectedItemLoad.itemId = *itemId;
    selectedItemLoad.itemlv = *itemlv;
    selectedItemLoad.uid = *uid;
    selectedItemIndex = *index;
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(*itemId);
    if (!record || record->id <= 0) return;
    selectedItem = *record;
    // The button's name carries no star count, so the stars come from the record's level.
    selectedItemLoad.itemStar = record->level;
    if (!record->position.empty()) selectedItemLoad.position = record->position[0];
    fillInfo();
}

// Draws from the selection and not from the package entry, so setUpgradeLevel updates the
// selection before it calls this.
void PackageAction::fillInfo() {
    const int32_t lv = selectedItemLoad.itemlv;
    const bool max = lv > kMaxUpgradeFrom;
    setShown(itemInfoStoneBtn, !max);
    setShown(itemInfoDiamondBtn, !max);
    if (Image* image = itemInfoImage.get()) {
        image->sprite = EnemyTextModuleCache::getCommonSpriteByPath(PackItemPool::kItemSprite +
                                                                    std::to_string(selectedItem.id));
        image->color = Color::white();
        StarDisplayUtil::clear(&image->gameObject());
        StarDisplayUtil::display(selectedItem.level, &image->gameObject());
    }
    setText(itemInfoBasic, Constant::NAME + ": " + getItemNameColorByLv(selectedItem.name, lv) + "\n" +
                               Constant::LV + " +" + std::to_string(lv) + (max ? "(Max)" : "") + "\n");
    setText(itemInfoDescribe, ItemTransformUtil::gainDisplay(selectedItem.gain, lv) + selectedItem.ability);
    setText(itemInfoSeries, ItemTransformUtil::getSeriesDisplay(selectedItem.id));
}

void PackageAction::itemPackInfoEquip() {
    if (selectedItem.id == 0 || BattleCache::package_list.empty()) return;
    // Only the item that was chosen, still lying in the package: a cell left showing an item that is
    // gone would otherwise put on a second copy of it.
    if (!selectionInPackage() || BattleCache::current_item.contains(selectedItemLoad.uid)) return;
    // The new item is drawn over the old one first. That is why removeItem is then told it is a
    // replacement: otherwise it would empty the slot that has just been drawn.
    const int32_t slot =
        PackItemPool::equipItem(selectedItem, selectedItemLoad.itemlv, selectedItemLoad.itemStar);
    if (slot < 0) return;
    // The old item has to leave current_item before the new one is added, since removeItem
    // searches by slot and could otherwise pick the new one.
    removeItem(slot, true);

    const LoadItemVO& s = selectedItemLoad;
    BattleCache::current_item.add(s.uid, {s.uid, s.itemId, s.itemlv, slot, s.itemStar});
    ItemTransformUtil::addItem(selectedItem, s.itemlv);
    refreshDescribe();

    // Removed only after removeItem has run, so that this item's uid still counts as taken while a
    // uid is chosen for the old item.
    BattleCache::package_list.remove(s.uid);
    PackItemPool::initItemPackByListIndexByDel(currentPage, selectedItemIndex);
    setShown(itemDeleteObject, false);
    setShown(itemInfoObject, false);
    // Comes last, because s refers to selectedItemLoad and selectedItemIndex is needed for the
    // redraw above.
    clearSelection();
}

void PackageAction::itemPackRemoveItem(int32_t position) {
    removeItem(position, false);
}

void PackageAction::removeItem(int32_t position, bool isReplace) {
    if (BattleCache::current_item.empty()) return;
    std::optional<LoadItemVO> worn;
    // The worn items are keyed by uid, so the slot has to be searched for. A copy is kept because
    // the entry is removed before the item goes back into the package.
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& item) {
        if (!worn && item.position == position) worn = item;
    });
    if (!worn) return;
    if (!isReplace) PackItemPool::removeItem(position);

    BattleCache::current_item.remove(worn->uid);
    if (std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(worn->itemId))
        ItemTransformUtil::removeItem(*record);
    refreshDescribe();

    // Back into the package even when it is full: nothing may be lost by taking it off.
    worn->uid = PackageUtil::getPackageListIdleUid();
    // Must come before the redraw, which looks up the item's index in package_list by this new
    // uid.
    BattleCache::package_list.set(worn->uid, *worn);
    PackItemPool::initItemPackIndexByIdleLot(currentPage, *worn);
}

std::string PackageAction::upgradeHeader() const {
    return "[<b><color=\"yellow\">" + Constant::LEVEL + " : " + std::to_string(selectedItemLoad.itemlv) +
           " " + Constant::NAME + " : " + selectedItem.name + "</color></b>] ";
}

// The text doubles as state: closing the notice checks how it ends, so the outcome's suffix has to
// stay at the end of the message.
void PackageAction::showUpgradeResult(const std::string& text) {
    setText(itemUpdateNoticeText, text);
    setShown(itemUpdateNoticeObject, true);
}

// Entry and selection must change level together, otherwise selectionInPackage would find a
// mismatch and refuse the next upgrade.
void PackageAction::setUpgradeLevel(LoadItemVO& entry, int32_t itemlv) {
    entry.itemlv = itemlv;
    if (selectedItemLoad.uid != entry.uid) return;
    selectedItemLoad.itemlv = itemlv;
    PackItemPool::updateItemButtonName(currentPage, selectedItemIndex, entry);
    fillInfo();
}

// A diamond always raises the level by one, while a stone is a gamble that grows harsher with the
// level.
void PackageAction::itemPackInfoDiamondActive(bool isDiamond) {
    LoadItemVO* entry = selectionInPackage();
    if (!entry || entry->itemlv > kMaxUpgradeFrom) return;
    // The price is a single unit, so one in hand is enough. It is tested here because the payment
    // itself comes after the outcome.
    if ((isDiamond ? BattleCache::diamond : BattleCache::stone) <= 0) return;
    // Built before the upgrade, because setUpgradeLevel overwrites the level that the header
    // names.
    const std::string header = upgradeHeader();
    const int32_t lv = entry->itemlv;
    std::string suffix = Constant::ITEM_UPGRADE_SUCCESS_SUFFIX;
    if (isDiamond) {
        setUpgradeLevel(*entry, lv + 1);
    } else {
        const float r = Random::value();
        // With r spread evenly from 0 to 1, levels up to 6 succeed half the time and lose nothing
        // on failure. Levels 7 to 10 succeed about 30% of the time and otherwise fall to 1: level
        // 8 with r = 0.65 ends at 1, with r = 0.75 at 9. Levels 11 to 14 succeed about 10% of the
        // time and are otherwise destroyed.
        if (lv <= 6) {
            if (r >= 0.5f)
                setUpgradeLevel(*entry, lv + 1);
            else
                suffix = Constant::ITEM_UPGRADE_FAILED_SUFFIX;
        } else if (lv <= 10) {
            // The comparison is made in double. The float nearest to 0.7 lies slightly below the
            // double 0.7, so that draw still counts as a failure.
            if (static_cast<double>(r) >= 0.7) {
                setUpgradeLevel(*entry, lv + 1);
            } else {
                setUpgradeLevel(*entry, 1);
                suffix = Constant::ITEM_RESET_INFO_SUFFIX;
            }
        } else if (static_cast<double>(r) >= 0.9) {
            setUpgradeLevel(*entry, lv + 1);
        } else {
            // From here on entry no longer points at a live item. The selection stays until the
            // notice is closed, but selectionInPackage no longer finds the uid, so the buttons
            // have no effect on it.
            BattleCache::package_list.remove(selectedItemLoad.uid);
            PackItemPool::initItemPackByListIndexByDel(currentPage, selectedItemIndex);
            suffix = Constant::ITEM_BROKEN_INFO_SUFFIX;
        }
    }
    // Paid after the outcome is in the package, so the save that the payment makes holds both.
    if (isDiamond)
        BattleCache::setDiamond(-1);
    else
        BattleCache::setStone(-1);
    showCurrency();
    showUpgradeResult(header + suffix);
}

void PackageAction::itemPackInfoAdActive() {
    LoadItemVO* entry = selectionInPackage();
    if (!entry || entry->itemlv > kMaxUpgradeFrom) return;
    // The callback runs later, when the entry may have gone and the player may have chosen
    // something else, so it takes a copy of the item and its index instead of the pointer.
    const LoadItemVO captured = *entry;
    const int32_t index = selectedItemIndex;
    Ref<PackageAction> self(this);
    showAdvert([self, captured, index] {
        // The reward goes to the item that was chosen, if it is still there as it was: it may have
        // been dismantled or upgraded while the advert played.
        LoadItemVO* now = BattleCache::package_list.find(captured.uid);
        if (!now || now->itemId != captured.itemId || now->itemlv != captured.itemlv) return;
        // The reward does not depend on the screen: if that has gone, only the package entry is
        // raised and there is nothing to redraw.
        if (PackageAction* screen = self.get())
            screen->rewardAdvertUpgrade(captured, index);
        else
            now->itemlv = captured.itemlv + 1;
    });
}

void PackageAction::rewardAdvertUpgrade(const LoadItemVO& captured, int32_t itemIndex) {
    LoadItemVO* entry = BattleCache::package_list.find(captured.uid);
    if (!entry) return;
    // The name is read from the record, since the selection may by now be a different item.
    std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(captured.itemId);
    const std::string header = "[<b><color=\"yellow\">" + Constant::LEVEL + " : " +
                               std::to_string(captured.itemlv) + " " + Constant::NAME + " : " +
                               (record ? record->name : std::string()) + "</color></b>] ";
    entry->itemlv = captured.itemlv + 1;
    // If the item is still selected, the selection and the info panel must follow the new level.
    // Otherwise only its cell is refreshed, so that the panel of another item is left alone.
    if (selectedItemLoad.uid == captured.uid && selectedItemLoad.itemId == captured.itemId) {
        setUpgradeLevel(*entry, entry->itemlv);
    } else {
        PackItemPool::updateItemButtonName(currentPage, itemIndex, *entry);
    }
    showUpgradeResult(header + Constant::ITEM_UPGRADE_SUCCESS_SUFFIX);
}

void PackageAction::itemPackInfoDiamondActiveConfirmCancel() {
    setShown(itemUpdateNoticeObject, false);
    const Text* text = itemUpdateNoticeText.get();
    // The ending of the message tells whether the item was destroyed. Only then are the panel and
    // the selection dropped; after other outcomes they stay, ready for another try.
    if (text && endsWith(text->text, Constant::ITEM_BROKEN_INFO_SUFFIX)) {
        setShown(itemInfoObject, false);
        clearSelection();
    }
}

void PackageAction::itemPackInfoConcel() {
    clearSelection();
    setShown(itemInfoObject, false);
}

void PackageAction::itemDeleteConfirm() {
    setShown(itemDeleteObject, true);
    // Without a valid selection the question keeps its earlier text. itemDeleteConfirmSure checks
    // the selection again, so confirming then removes nothing.
    if (!selectionInPackage()) return;
    setText(itemDeleteText, Constant::ITEM_DIS_NOTICE + " [<b><color=\"yellow\">" + Constant::LEVEL + " : " +
                                std::to_string(selectedItemLoad.itemlv) + " " + Constant::NAME + " : " +
                                selectedItem.name + "</color></b>]");
}

void PackageAction::itemDeleteConfirmConcel() {
    setShown(itemDeleteObject, false);
}

void PackageAction::itemDeleteConfirmSure() {
    // Stones only for an item that was really taken apart.
    if (selectionInPackage()) {
        BattleCache::package_list.remove(selectedItemLoad.uid);
        PackItemPool::initItemPackByListIndexByDel(currentPage, selectedItemIndex);
        // Read from the selection's own copy of the record, which is still intact although the
        // package entry has just been removed.
        const int32_t grade = selectedItem.level;
        int32_t stones = 0;
        if (grade >= 1 && grade <= 3) {
            static constexpr double kChance[] = {0.15, 0.25, 0.35};
            // The chance is indexed by grade minus one: grade 2 uses 0.25, so a draw of 0.2 gives
            // one stone and 0.3 gives none.
            if (static_cast<double>(Random::value()) < kChance[grade - 1]) stones = 1;
        } else if (grade == 4) {
            stones = Random::range(1, 3);
        } else if (grade >= 5) {
            stones = Random::range(1, 4);
        }
        // Without stones there is no notice; the item is gone all the same and the panels close.
        if (stones > 0) {
            BattleCache::setStone(stones);
            showCurrency();
            GameObject* panel = itemInfoObject.get();
            // The notice is given the panel's parent, because the panel itself is hidden right
            // afterwards.
            NoticeUtil::notice("dismantal_notice", Constant::ITEM_DIS_SUCCESS_NOTICE + std::to_string(stones),
                               font, panel ? panel->transform().parent() : nullptr);
        }
    }
    setShown(itemDeleteObject, false);
    setShown(itemInfoObject, false);
    clearSelection();
}

void PackageAction::sortItemsClick() {
    std::vector<LoadItemVO> items = BattleCache::package_list.values();
    // Slots ascend, while stars, id, level and uid descend within a slot: a three-star helmet
    // comes before a one-star helmet, and both before a five-star weapon. Ending on the uid gives
    // items that are otherwise equal a fixed order.
    std::sort(items.begin(), items.end(), [](const LoadItemVO& a, const LoadItemVO& b) {
        if (a.position != b.position) return a.position < b.position;
        if (a.itemStar != b.itemStar) return a.itemStar > b.itemStar;
        if (a.itemId != b.itemId) return a.itemId > b.itemId;
        if (a.itemlv != b.itemlv) return a.itemlv > b.itemlv;
        return a.uid > b.uid;
    });
    // The package is emptied and refilled under the same uids, so the sorting depends on
    // package_list keeping the order in which entries are added.
    BattleCache::package_list.clear();
    for (const LoadItemVO& item : items)
        BattleCache::package_list.add(item.uid, item);
    // A full redraw of the page is needed, since the button names contain package indexes and
    // these have just changed.
    PackItemPool::initItemPack(currentPage);
}

void PackageAction::pickUpFilterClick() {
    setShown(pickUpFilterObject, true);
    GameObject* panel = pickUpFilterObject.get();
    if (!panel) return;
    const auto& list = BattleCache::pickup_filter_list;
    // Without notifying: showing the stored choice changes nothing.
    for (Toggle* toggle : panel->getComponentsInChildren<Toggle>(true))
        toggle->setIsOnWithoutNotify(std::find(list.begin(), list.end(), toggle->gameObject().name()) !=
                                     list.end());
}

// The toggle is identified as the currently selected object, and change is the state wanted for
// it. Testing for the name first keeps repeated calls from adding it twice or erasing an entry
// that is not there.
void PackageAction::pickUpFilterConfirmChoice(bool change) {
    GameObject* tapped = Input::currentSelected();
    if (!tapped || !tapped->getComponent<Toggle>()) return;
    const std::string& name = tapped->name();
    auto& list = BattleCache::pickup_filter_list;
    auto at = std::find(list.begin(), list.end(), name);
    if (change && at == list.end())
        list.push_back(name);
    else if (!change && at != list.end())
        list.erase(at);
}

void PackageAction::pickUpFilterCancel() {
    setShown(pickUpFilterObject, false);
}

void PackageAction::backClick() {
    clearSelection();
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

} // namespace vh
