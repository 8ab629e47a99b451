/*
 * Draws the package grid, the five equipment slots and the page buttons from the items held in
 * BattleCache, which it reads but does not change. init has to run first: it fills the static
 * widget lists through which the other calls find their cells and slots, and a missing widget is
 * simply skipped. The grid is redrawn a page at a time, or one cell is touched up after a single
 * change. Callers change BattleCache themselves and use these functions to bring the picture into
 * line.
 */
#include "items/PackItemPool.h"

#include "content/EnemyTextModuleCache.h"
#include "items/StarDisplayUtil.h"
#include "platform/Button.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <string_view>

namespace vh {

std::vector<Ref<Image>> PackItemPool::lotList;
std::array<Ref<Image>, 5> PackItemPool::itemHeroList;
std::vector<Ref<Image>> PackItemPool::pageList;
VH_RESET_STATICS(PackItemPool::lotList, PackItemPool::itemHeroList, PackItemPool::pageList);

namespace {

// The place in this list is the slot number: "HelmetValue" is slot 0 and "AmuletValue" slot 4. An
// item's position indexes itemHeroList the same way, so reordering the names would move worn items
// to other widgets.
constexpr std::array<std::string_view, 5> kSlotNames = {"HelmetValue", "Weapon1Value", "Weapon2Value",
                                                        "ArmorValue", "AmuletValue"};

const Sprite* sprite(const std::string& path) {
    return EnemyTextModuleCache::getCommonSpriteByPath(path);
}

// Searches direct children only. A "num" child without a Text is passed over, and with no match
// the callers leave the level undrawn.
Text* levelText(GameObject& cell) {
    for (Transform* child : cell.transform().children())
        if (child->gameObject().name().starts_with("num"))
            if (auto* text = child->gameObject().getComponent<Text>()) return text;
    return nullptr;
}

// Found by its component and not by its name, because fillCell and emptyCell rename the button.
GameObject* cellButton(GameObject& cell) {
    for (Transform* child : cell.transform().children())
        if (child->gameObject().getComponent<Button>()) return &child->gameObject();
    return nullptr;
}

// Accepts the -1 that cellOf returns and answers null, so callers can chain the two and test once.
// The upper bound covers a screen with fewer cells than a page has.
Image* cellAt(int32_t cell) {
    if (cell < 0 || static_cast<size_t>(cell) >= PackItemPool::lotList.size()) return nullptr;
    return PackItemPool::lotList[static_cast<size_t>(cell)].get();
}

// The cell of a package index on a page, or -1 when the index lies on another page.
int32_t cellOf(int32_t pageNum, int32_t itemIndex) {
    // Pages count from 1. Index 20 on page 2 gives 20 - 18 = cell 2; on page 1 it gives 20, past
    // the last cell 17, hence -1.
    const int32_t cell = itemIndex - (pageNum - 1) * PackItemPool::kPageCells;
    return cell >= 0 && cell < PackItemPool::kPageCells ? cell : -1;
}

// Widgets are reused from item to item, so the stars of the previous one are cleared before the
// new ones are displayed.
void showItem(Image& image, int32_t itemId, int32_t itemlv, int32_t itemStar) {
    image.sprite = sprite(PackItemPool::kItemSprite + std::to_string(itemId));
    PackItemPool::itemLvDisplay(&image.gameObject(), itemlv);
    StarDisplayUtil::clear(&image.gameObject());
    StarDisplayUtil::display(itemStar, &image.gameObject());
}

// The button's name is what a tap is decoded from, so it has to be rewritten together with the
// picture.
void fillCell(Image& cell, const LoadItemVO& item, int32_t packageIndex) {
    showItem(cell, item.itemId, item.itemlv, item.itemStar);
    if (GameObject* button = cellButton(cell.gameObject())) {
        button->setName(PackItemPool::buttonName(item, packageIndex));
        button->setActive(true);
    }
}

// The sprite set here also marks the cell as free: initItemPackIndexByIdleLot looks for exactly
// this path.
void emptyCell(Image& cell) {
    cell.sprite = sprite(PackItemPool::kEmptyCell);
    PackItemPool::itemLvClear(&cell.gameObject());
    StarDisplayUtil::clear(&cell.gameObject());
    if (GameObject* button = cellButton(cell.gameObject())) {
        button->setName(PackItemPool::kHiddenButton);
        button->setActive(false);
    }
}

void emptySlot(Image& slot) {
    slot.sprite = sprite(PackItemPool::kEmptySlot);
    PackItemPool::itemLvClear(&slot.gameObject());
    StarDisplayUtil::clear(&slot.gameObject());
}

} // namespace

void PackItemPool::init(GameObject& screen) {
    lotList.clear();
    pageList.clear();
    itemHeroList = {};
    // Names are compared character by character, so cell numbers need their leading zero: "lot2"
    // would sort after "lot10".
    std::vector<Image*> lots;
    for (Image* image : screen.getComponentsInChildren<Image>(true)) {
        const std::string& name = image->gameObject().name();
        if (name.starts_with("lot")) lots.push_back(image);
        if (name.starts_with("Page")) pageList.emplace_back(image);
        for (size_t slot = 0; slot < kSlotNames.size(); ++slot)
            if (name == kSlotNames[slot]) itemHeroList[slot] = image;
    }
    // Ordinal order of the names: "lot01" .. "lot18".
    std::stable_sort(lots.begin(), lots.end(),
                     [](Image* a, Image* b) { return a->gameObject().name() < b->gameObject().name(); });
    // From here on the place in lotList is the cell number that cellOf computes.
    for (Image* image : lots)
        lotList.emplace_back(image);
}

// Slots are emptied before the worn items are drawn, otherwise a slot whose item is gone would
// keep its old picture.
void PackItemPool::initItemHero() {
    for (const Ref<Image>& ref : itemHeroList)
        if (Image* slot = ref.get(); slot && slot->spritePath() != kEmptySlot) emptySlot(*slot);
    BattleCache::current_item.forEach([](int32_t, const LoadItemVO& item) {
        if (item.position < 0 || item.position >= static_cast<int32_t>(itemHeroList.size())) return;
        if (Image* slot = itemHeroList[static_cast<size_t>(item.position)].get())
            showItem(*slot, item.itemId, item.itemlv, item.itemStar);
    });
}

void PackItemPool::initItemPack(int32_t pageNum) {
    if (pageNum < 1 || pageNum > kPages) return;
    const std::string current = "Page" + std::to_string(pageNum);
    for (const Ref<Image>& ref : pageList)
        if (Image* page = ref.get())
            page->sprite = sprite(page->gameObject().name() == current ? kPagePressed : kPageNormal);

    const std::vector<LoadItemVO> items = BattleCache::package_list.values();
    // With 25 items, page 2 has first = 18 and end = min(36, 25) = 25, so cells 0 to 6 are filled
    // and the rest emptied. When first is already past the last item, the loop does not run and
    // the whole page is emptied.
    const int32_t first = (pageNum - 1) * kPageCells;
    const int32_t end = std::min(pageNum * kPageCells, static_cast<int32_t>(items.size()));
    int32_t cell = 0;
    for (int32_t index = first; index < end; ++index, ++cell)
        if (Image* image = cellAt(cell)) fillCell(*image, items[static_cast<size_t>(index)], index);
    // Carries on from the cell where filling stopped, which wipes what the previous page left
    // there.
    for (; cell < static_cast<int32_t>(lotList.size()); ++cell)
        if (Image* image = cellAt(cell)) emptyCell(*image);
}

// The item must already be in package_list, since its index is looked up there. Nothing is drawn
// when that index belongs to another page.
void PackItemPool::initItemPackIndexByIdleLot(int32_t pageNum, const LoadItemVO& originalItem) {
    const int32_t index = packageIndexOf(originalItem.uid);
    if (index < 0 || cellOf(pageNum, index) < 0) return;
    for (const Ref<Image>& ref : lotList)
        if (Image* image = ref.get(); image && image->spritePath() == kEmptyCell) {
            fillCell(*image, originalItem, index);
            return;
        }
}

// Changes the picture only; the caller removes the entry from package_list. An index on another
// page leaves the grid untouched.
void PackItemPool::initItemPackByListIndexByDel(int32_t pageNum, int32_t itemIndex) {
    if (Image* image = cellAt(cellOf(pageNum, itemIndex))) emptyCell(*image);
}

// The level is part of the button's name, so a new level needs a new name, or the next tap would
// select the item at its old level.
void PackItemPool::updateItemButtonName(int32_t pageNum, int32_t itemIndex, const LoadItemVO& originalItem) {
    Image* image = cellAt(cellOf(pageNum, itemIndex));
    if (!image) return;
    if (GameObject* button = cellButton(image->gameObject()))
        button->setName(buttonName(originalItem, itemIndex));
    itemLvDisplay(&image->gameObject(), originalItem.itemlv);
}

void PackItemPool::removeItem(int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(itemHeroList.size())) return;
    if (Image* slot = itemHeroList[static_cast<size_t>(position)].get()) emptySlot(*slot);
}

// Only draws; recording the item as worn is up to the caller. The slot number is returned even
// when its widget is missing, as -1 is kept for items without a valid slot.
int32_t PackItemPool::equipItem(const ItemVO& item, int32_t itemLv, int32_t itemStar) {
    if (item.position.empty()) return -1;
    const int32_t position = item.position[0];
    if (position < 0 || position >= static_cast<int32_t>(itemHeroList.size())) return -1;
    if (Image* slot = itemHeroList[static_cast<size_t>(position)].get())
        showItem(*slot, item.id, itemLv, itemStar);
    return position;
}

void PackItemPool::itemLvDisplay(GameObject* lotObject, int32_t itemlv) {
    if (!lotObject) return;
    if (Text* text = levelText(*lotObject)) text->text = "+" + std::to_string(itemlv);
}

void PackItemPool::itemLvClear(GameObject* lotObject) {
    if (!lotObject) return;
    if (Text* text = levelText(*lotObject)) text->text.clear();
}

// Counts entries in visiting order, which has to match the order of values(), from which
// initItemPack takes its indexes. The walk runs to the end, so the match is kept in found.
int32_t PackItemPool::packageIndexOf(int32_t uid) {
    int32_t index = 0, found = -1;
    BattleCache::package_list.forEach([&](int32_t key, const LoadItemVO&) {
        if (key == uid) found = index;
        ++index;
    });
    return found;
}

// Item 12 at level 3 with uid 7 at index 20 becomes "Equip_12_3_7_20".
// PackageAction::itemPackInfoClick splits this at the underscores, so order and separator must
// stay the same in both places.
std::string PackItemPool::buttonName(const LoadItemVO& item, int32_t packageIndex) {
    return "Equip_" + std::to_string(item.itemId) + "_" + std::to_string(item.itemlv) + "_" +
           std::to_string(item.uid) + "_" + std::to_string(packageIndex);
}

} // namespace vh
