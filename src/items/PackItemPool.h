#pragma once
// The package screen's grid of item cells, its equipment slots and page buttons: which widget shows
// what. The widgets are collected by name when the screen is created; a cell's button carries the
// item it shows in its name ("Equip_" itemId "_" itemlv "_" uid "_" package index).
#include "items/ItemVO.h"
#include "platform/Image.h"
#include "state/LoadItemVO.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vh {

class PackItemPool {
public:
    static constexpr int32_t kPageCells = 18;
    static constexpr int32_t kPages = 3;
    static constexpr const char* kEmptyCell = "sprite/Gui_parts/Mini_background";
    static constexpr const char* kEmptySlot = "sprite/Gui_parts/Mini_frame1";
    static constexpr const char* kPagePressed = "sprite/FantasyWooden/normal_ui_set A/TextBTN_Medium_Pressed";
    static constexpr const char* kPageNormal = "sprite/FantasyWooden/normal_ui_set A/TextBTN_Medium";
    static constexpr const char* kItemSprite = "sprite/item/item_";
    static constexpr const char* kHiddenButton = "Equip";

    // The grid cells ("lot..." in ordinal name order), the slots by slot number, the page buttons.
    static std::vector<Ref<Image>> lotList;
    static std::array<Ref<Image>, 5> itemHeroList;
    static std::vector<Ref<Image>> pageList;

    // Collects the widgets from the images under the screen's object.
    static void init(GameObject& screen);

    static void initItemHero();
    static void initItemPack(int32_t pageNum);
    static void initItemPackIndexByIdleLot(int32_t pageNum, const LoadItemVO& originalItem);
    static void initItemPackByListIndexByDel(int32_t pageNum, int32_t itemIndex);
    static void updateItemButtonName(int32_t pageNum, int32_t itemIndex, const LoadItemVO& originalItem);
    static void removeItem(int32_t position);
    // Shows the item in its slot; the slot, or -1 when the item has none.
    static int32_t equipItem(const ItemVO& item, int32_t itemLv, int32_t itemStar);
    static void itemLvDisplay(GameObject* lotObject, int32_t itemlv);
    static void itemLvClear(GameObject* lotObject);

    // The place of `uid` in the package's order, or -1.
    static int32_t packageIndexOf(int32_t uid);
    static std::string buttonName(const LoadItemVO& item, int32_t packageIndex);
};

} // namespace vh
