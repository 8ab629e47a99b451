#pragma once
// The store screen: a catalogue of item buttons ("<anything>_<itemId>") opens the item panel with the
// item's picture, stars, gains and price; buying puts a new level-1 instance into the package.
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/LoadItemVO.h"

#include <cstdint>
#include <string>

namespace vh {

class StoreAction : public Behaviour {
    VH_COMPONENT(StoreAction)
public:
    static constexpr int32_t kStonePrice = 65;
    static constexpr int32_t kDiamondPrice = 3;
    static constexpr int32_t kTopGradeDiamondPrice = 6;
    // Grades above this are sold for diamonds only.
    static constexpr int32_t kStoneGradeLimit = 4;

    Ref<GameObject> itemInfoObject;
    Ref<Image> itemInfoImage;
    Ref<Text> itemInfoBasic;
    Ref<Text> itemInfoDescribe;
    Ref<Text> diamond_text;
    Ref<Text> stone_text;
    const Font* font = nullptr;
    Ref<GameObject> itemInfoBuyStone;
    Ref<Text> itemInfoBuyDiamondBtnText;
    // The item on offer: its id, grade and slot; blank when nothing is chosen.
    LoadItemVO selectedItemLoad;

    void start() override;

    // Button handlers.
    void buyItemClick();
    void buyItemConfirm(bool isDiamond);
    void buyItemCancel();
    void exhibition();
    void exit();

    void resetSelectItem();
    void notice(const std::string& content);

private:
    void showCurrency();
};

} // namespace vh
