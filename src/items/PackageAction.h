#pragma once
// The package screen: the grid of owned items, the equipment slots and the hero's statistics; an item
// chosen in the grid opens the info panel, from which it is equipped, upgraded (stone, diamond or
// advert) or dismantled. The screen also sorts the package, takes off equipment and edits the pick-up
// filter. The game state holds everything that matters; the screen only holds the selection.
#include "items/ItemVO.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/LoadItemVO.h"

#include <cstdint>
#include <string>

namespace vh {

class PackageAction : public Behaviour {
    VH_COMPONENT(PackageAction)
public:
    // The item info panel and its widgets.
    Ref<GameObject> itemInfoObject;
    Ref<Image> itemInfoImage;
    Ref<Text> itemInfoBasic;
    Ref<Text> itemInfoDescribe;
    Ref<Text> itemInfoSeries;
    Ref<GameObject> itemInfoStoneBtn;
    Ref<GameObject> itemInfoDiamondBtn;
    Ref<GameObject> itemInfoAdBtn;
    // The dismantle confirmation, the upgrade result notice and the pick-up filter panel.
    Ref<GameObject> itemDeleteObject;
    Ref<Text> itemDeleteText;
    Ref<GameObject> itemUpdateNoticeObject;
    Ref<Text> itemUpdateNoticeText;
    Ref<GameObject> pickUpFilterObject;
    // The hero's statistics and the currency counts.
    Ref<Text> playerDescribe;
    Ref<Text> diamond_text;
    Ref<Text> stone_text;
    const Font* font = nullptr;

    ItemVO selectedItem;
    LoadItemVO selectedItemLoad;
    int32_t selectedItemIndex = -1;
    int32_t currentPage = 1;

    void start() override;
    void update() override;

    // Button handlers.
    void itemPageChoice(int32_t pageNum);
    void itemPackInfoClick();
    void itemPackInfoEquip();
    void itemPackRemoveItem(int32_t position);
    void itemPackInfoDiamondActive(bool isDiamond);
    void itemPackInfoAdActive();
    void itemPackInfoDiamondActiveConfirmCancel();
    void itemPackInfoConcel();
    void itemDeleteConfirm();
    void itemDeleteConfirmConcel();
    void itemDeleteConfirmSure();
    void sortItemsClick();
    void pickUpFilterClick();
    void pickUpFilterConfirmChoice(bool change);
    void pickUpFilterCancel();
    void backClick();

    // Takes the item off `position` and returns it to the package; with isReplace the slot keeps
    // showing what is being put on instead.
    void removeItem(int32_t position, bool isReplace);
    void refreshDescribe();

    static std::string getItemNameColorByLv(const std::string& name, int32_t itemLv);

private:
    void clearSelection();
    // The package's entry for the selection while it still is the item that was chosen.
    LoadItemVO* selectionInPackage();
    void fillInfo();
    void showCurrency();
    // The start of every upgrade message, naming the item and the level it had when chosen.
    std::string upgradeHeader() const;
    void showUpgradeResult(const std::string& text);
    // Writes a new upgrade level into the package entry, the selection, its cell and the info panel.
    void setUpgradeLevel(LoadItemVO& entry, int32_t itemlv);
    void rewardAdvertUpgrade(const LoadItemVO& captured, int32_t itemIndex);
};

} // namespace vh
