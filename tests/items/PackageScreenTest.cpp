// The package screen on its shipped scene: the grid and its pages, the slots, the statistics, choosing,
// equipping and taking off, sorting, the pick-up filter and leaving. The package keeps its entries in
// the game state's dictionary order, which decides the grid.
#include "game/Game.h"
#include "items/ItemScreenFixture.h"

#include "items/ItemTransformUtil.h"
#include "items/PackageAction.h"
#include "items/PackageUtil.h"
#include "platform/Button.h"
#include "platform/Toggle.h"

#include <string>
#include <vector>

using namespace vh;
using vh::test::ItemScreen;

namespace {

// An empty grid cell falls back to this sprite. The equipment slots have a different empty sprite,
// kSlotSprite, so the two are not interchangeable in the checks.
constexpr const char* kCellSprite = "sprite/Gui_parts/Mini_background";
constexpr const char* kSlotSprite = "sprite/Gui_parts/Mini_frame1";
constexpr const char* kPressed = "sprite/FantasyWooden/normal_ui_set A/TextBTN_Medium_Pressed";
constexpr const char* kNormal = "sprite/FantasyWooden/normal_ui_set A/TextBTN_Medium";

// The tests fill BattleCache through put and wear before they open the scene, since opening is
// what fills the grid and the slots. A change made behind an open screen stays invisible in the
// cells until something refills them.
class PackageScreen : public ItemScreen {
protected:
    // The five fields are uid, item id, item level, slot and grade, so put(2, 5004) stores {2,
    // 5004, 1, 1, 1}. An item without a slot is stored with 0, the same number a helmet has.
    static void put(int32_t uid, int32_t itemId, int32_t itemlv = 1) {
        const ItemVO item = EnemyTextModuleCache::getCommonTextById(itemId).value();
        BattleCache::package_list.add(
            uid, {uid, itemId, itemlv, item.position.empty() ? 0 : item.position[0], item.level});
    }
    // Reads position[0] without a check, so the item must have a slot; put is the one that copes
    // with an item that has none.
    static void wear(int32_t uid, int32_t itemId, int32_t itemlv = 1) {
        const ItemVO item = EnemyTextModuleCache::getCommonTextById(itemId).value();
        BattleCache::current_item.add(uid, {uid, itemId, itemlv, item.position[0], item.level});
        // The entry alone would leave the player's statistics as they were. Taking the item off
        // subtracts its gain again, so the gain has to be added here for the sums to come out
        // even.
        ItemTransformUtil::addItem(item, itemlv);
    }
    // Gives null when the component found is not a PackageAction, so a scene has to be open before
    // the result is used.
    static PackageAction* screen() {
        return dynamic_cast<PackageAction*>(Engine::current().firstComponentOfType("PackageAction"));
    }
    // k counts from 0 while the cell names count from 1: cell(0) is lot01. An index past the grid
    // throws from at.
    static GameObject* cell(int k) { return &PackItemPool::lotList.at(static_cast<size_t>(k))->gameObject(); }
    // The name of a cell's button, and whether it shows.
    static GameObject* button(int k) {
        // Searches by component because the button is renamed with what the cell holds, so there
        // is no fixed name to look for.
        for (Transform* child : cell(k)->transform().children())
            if (child->gameObject().getComponent<Button>()) return &child->gameObject();
        return nullptr;
    }
    static std::string levelText(GameObject* image) {
        for (Transform* child : image->transform().children())
            if (child->gameObject().name().starts_with("num"))
                return child->gameObject().getComponent<Text>()->text;
        return "<none>";
    }
    // An emptied cell keeps its button, but hidden and renamed to plain "Equip", so no item data
    // from an earlier fill stays in the name.
    void expectEmpty(int k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell(k)->getComponent<Image>()->spritePath(), kCellSprite);
        EXPECT_EQ(button(k)->name(), "Equip");
        EXPECT_FALSE(button(k)->activeSelf());
        EXPECT_EQ(levelText(cell(k)), "");
        EXPECT_EQ(stars(*cell(k)), 0);
    }
    // The button name carries item id, item level, uid and index, in that order. Equip_5001_3_4_0
    // is item 5001 at level 3 with uid 4 in place 0.
    void expectShows(int k, const std::string& buttonName, int itemId, int itemlv, int grade) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell(k)->getComponent<Image>()->spritePath(), "sprite/item/item_" + std::to_string(itemId));
        EXPECT_EQ(button(k)->name(), buttonName);
        EXPECT_TRUE(button(k)->activeSelf());
        EXPECT_EQ(levelText(cell(k)), "+" + std::to_string(itemlv));
        EXPECT_EQ(stars(*cell(k)), grade);
    }
    // Taps by the button's current name, which is unique among filled cells because it ends in the
    // index. On an empty cell the name would be the shared "Equip".
    void choose(int k) { tap(button(k)->name()); }
    // Keys come in the dictionary's own order, so comparing them with a vector checks the order of
    // the grid as well as its contents.
    static std::vector<int32_t> packageUids() { return BattleCache::package_list.keys(); }
};

// Needs no scene, so it makes its own Engine and resets the static game state before and after,
// keeping its entries away from other tests.
TEST(PackageUids, TheSmallestUidFreeInBothThePackageAndTheEquipment) {
    Engine engine;
    resetGameState();
    EXPECT_EQ(PackageUtil::getPackageListIdleUid(), 1);
    BattleCache::package_list.add(1, {1, 5000, 1, 0, 1});
    BattleCache::package_list.add(3, {3, 5000, 1, 0, 1});
    BattleCache::current_item.add(2, {2, 5004, 1, 1, 1});
    // 1 and 3 are in the package and 2 is worn, so 4 is the first uid free in both.
    EXPECT_EQ(PackageUtil::getPackageListIdleUid(), 4);
    BattleCache::package_list.remove(1);
    EXPECT_EQ(PackageUtil::getPackageListIdleUid(), 1);
    // Takes the uids 1 to 200, leaving out 2 because it is already worn. With that whole range
    // used up the answer is 10000, not 201.
    for (int32_t uid = 1; uid <= 200; ++uid)
        if (!BattleCache::current_item.contains(uid))
            BattleCache::package_list.set(uid, {uid, 5000, 1, 0, 1});
    EXPECT_EQ(PackageUtil::getPackageListIdleUid(), 10000);
    resetGameState();
}

TEST_F(PackageScreen, OpeningShowsThePackageTheSlotsTheStatisticsAndTheCurrencies) {
    // Uid 4 goes in before uid 2, so the grid must show 4 first: the order is that of the
    // dictionary, not of the uids.
    put(4, 5001, 3);
    put(2, 5004);
    wear(7, 5002, 2);
    wear(8, 1);
    BattleCache::level = 6;
    BattleCache::diamond = 12;
    BattleCache::stone = 34;
    HeroBaseVO& p = BattleCache::player;
    // Set after wear, which adds the items' gains to the same player. The other way round, the
    // statistics text would not show these exact numbers.
    p.limitHP = 3000, p.phsicalOffense = 250, p.magicalOffense = 120, p.phsicalDeffense = 60;
    p.magicalDeffense = 50, p.phsicalAttackMagicRecovery = 7, p.timesDamageGain = 10, p.recoveryGain = 20;
    open("BattlePreparetion");

    ASSERT_EQ(PackItemPool::lotList.size(), 18u);
    EXPECT_EQ(cell(0)->name(), "lot01");
    EXPECT_EQ(cell(17)->name(), "lot18");
    expectShows(0, "Equip_5001_3_4_0", 5001, 3, 2);
    expectShows(1, "Equip_5004_1_2_1", 5004, 1, 1);
    for (int k = 2; k < 18; ++k)
        expectEmpty(k);

    EXPECT_EQ(sprite("HelmetValue"), "sprite/item/item_5002");
    EXPECT_EQ(levelText(object("HelmetValue")), "+2");
    EXPECT_EQ(stars(*object("HelmetValue")), 3);
    EXPECT_EQ(sprite("Weapon1Value"), "sprite/item/item_1");
    EXPECT_EQ(stars(*object("Weapon1Value")), 5);
    for (const char* empty : {"Weapon2Value", "ArmorValue", "AmuletValue"}) {
        EXPECT_EQ(sprite(empty), kSlotSprite) << empty;
        EXPECT_EQ(levelText(object(empty)), "") << empty;
    }
    EXPECT_EQ(sprite("Page1"), kPressed);
    EXPECT_EQ(sprite("Page2"), kNormal);
    EXPECT_EQ(text("DiamondText"), "12");
    EXPECT_EQ(text("StoneText"), "34");
    EXPECT_EQ(text("PlayerDescribe"), "Level : 6\nHP : 3000\nPA : 250\nMA : 120\nPD : 60\nMD : 50\nMR : 7\n"
                                      "MDA : 10%\nHPRA : 20%\n");
    EXPECT_EQ(screen()->currentPage, 1);
}

// 36 entries fill two pages exactly. Odd uids hold item 5004 and even ones 5000, so neighbouring
// cells differ and a shifted page would show.
TEST_F(PackageScreen, EachPageShowsEighteenEntriesInPackageOrder) {
    for (int32_t uid = 1; uid <= 36; ++uid)
        put(uid, 5000 + (uid % 2) * 4);
    open("BattlePreparetion");
    tap("Page2");
    EXPECT_EQ(screen()->currentPage, 2);
    for (int k = 0; k < 18; ++k) {
        // Cell k of the second page shows package index 18 + k, which holds uid 19 + k. For k = 0
        // that is uid 19, odd, so item 5004 and the name Equip_5004_1_19_18.
        const int32_t uid = 19 + k, itemId = 5000 + (uid % 2) * 4;
        expectShows(
            k, "Equip_" + std::to_string(itemId) + "_1_" + std::to_string(uid) + "_" + std::to_string(18 + k),
            itemId, 1, 1);
    }
    EXPECT_EQ(sprite("Page1"), kNormal);
    EXPECT_EQ(sprite("Page2"), kPressed);
    // Nothing is left for the third page, so the cells filled by page two must be cleared rather
    // than keep their old items.
    tap("Page3");
    for (int k = 0; k < 18; ++k)
        expectEmpty(k);
    // There are three pages. A request for a fourth is ignored, and the current page and its
    // pressed button stay.
    screen()->itemPageChoice(4);
    EXPECT_EQ(screen()->currentPage, 3);
    EXPECT_EQ(sprite("Page3"), kPressed);
}

TEST_F(PackageScreen, ChoosingAnItemFillsTheInfoPanelForItsLevel) {
    struct Case {
        int32_t itemlv;
        std::string name;
        std::string suffix;
    };
    // The levels sit on both sides of each colour change: 6 and 7, 10 and 11, 14 and 15. Level 15
    // is the top one and adds "(Max)" after the number.
    const Case cases[] = {
        {6, "Sunfire Crown", ""},
        {7, "<color=\"blue\">Sunfire Crown</color>", ""},
        {10, "<color=\"blue\">Sunfire Crown</color>", ""},
        {11, "<color=\"purple\">Sunfire Crown</color>", ""},
        {14, "<color=\"purple\">Sunfire Crown</color>", ""},
        {15, "<color=\"red\">Sunfire Crown</color>", "(Max)"},
    };
    put(1, 5000);
    wear(2, 5022);
    open("BattlePreparetion");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemlv);
        // Replaces the entry under the same uid, which the open grid does not notice. Tapping
        // Page1 refills the cells, so the button name carries the new level before it is chosen.
        BattleCache::package_list.at(1) = {1, 5002, c.itemlv, 0, 3};
        tap("Page1");
        choose(0);
        EXPECT_TRUE(shown("ItemInfo"));
        EXPECT_EQ(text("ItemInfoBasic"),
                  "Name: " + c.name + "\nLv: +" + std::to_string(c.itemlv) + c.suffix + "\n");
        const ItemVO crown = EnemyTextModuleCache::getCommonTextById(5002).value();
        EXPECT_EQ(text("ItemInfoDescribe"),
                  ItemTransformUtil::gainDisplay(crown.gain, c.itemlv) + crown.ability);
        EXPECT_EQ(text("ItemInfoSeries"), ItemTransformUtil::getSeriesDisplay(5002));
        EXPECT_EQ(sprite("ItemInfoImage"), "sprite/item/item_5002");
        EXPECT_EQ(stars(*object("ItemInfoImage")), 3);
        // At level 15 there is nothing left to raise, so both update buttons are hidden; 14 is the
        // last level that shows them.
        EXPECT_EQ(shown("StoneUpdate"), c.itemlv <= 14);
        EXPECT_EQ(shown("DiamondUpdate"), c.itemlv <= 14);
        EXPECT_EQ(screen()->selectedItemLoad, (LoadItemVO{1, 5002, c.itemlv, 0, 3}));
        EXPECT_EQ(screen()->selectedItemIndex, 0);
        tap("ItemInfoClose");
        EXPECT_FALSE(shown("ItemInfo"));
        EXPECT_EQ(screen()->selectedItemIndex, -1);
    }
    EXPECT_NE(text("ItemInfoSeries").find("1/4"), std::string::npos);
}

TEST_F(PackageScreen, AControlWithoutTheFivePartsOpensThePanelAndKeepsTheSelection) {
    put(1, 5001, 4);
    open("BattlePreparetion");
    choose(0);
    tap("ItemInfoClose");
    choose(0);
    // The first name has four parts instead of five. The second has five, but its item id is not a
    // number. Neither may replace the selection made from the real cell.
    for (const char* name : {"Equip_5000_1_9", "Equip_x_1_9_0"}) {
        GameObject* fake = GameObject::create(name);
        // Uses the same handler as the real cells, so the tap hands it the fake's name to take
        // apart.
        fake->addComponent<Button>()->onClick.method = "PackageAction.itemPackInfoClick";
        tap(name);
        EXPECT_TRUE(shown("ItemInfo"));
        EXPECT_EQ(screen()->selectedItemLoad, (LoadItemVO{1, 5001, 4, 0, 2})) << name;
        EXPECT_EQ(screen()->selectedItemIndex, 0);
    }
}

TEST_F(PackageScreen, EquippingOverAWornItemReturnsItWithTheSmallestFreeUid) {
    put(1, 5000);
    put(3, 5001, 2);
    wear(5, 5002, 4);
    // wear has already added the old helmet's defence, \"40\" at level 4, so it is subtracted to
    // get the value without any helmet.
    const int32_t baseDefense =
        BattleCache::player.phsicalDeffense - ItemTransformUtil::getItemPropertitesByLv("40", 4);
    open("BattlePreparetion");
    choose(1);
    tap("ItemEquip");

    // The new helmet keeps its uid; the old one came back as uid 2, at the end, shown in the first
    // empty cell, and the new one's cell is emptied.
    ASSERT_EQ(BattleCache::current_item.size(), 1u);
    EXPECT_EQ(BattleCache::current_item.at(3), (LoadItemVO{3, 5001, 2, 0, 2}));
    EXPECT_EQ(packageUids(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(BattleCache::package_list.at(2), (LoadItemVO{2, 5002, 4, 0, 3}));
    expectShows(0, "Equip_5000_1_1_0", 5000, 1, 1);
    expectEmpty(1);
    // The index in the name is 2, the cell it was put in, although uid 2 is now the second of just
    // two entries. The cells are not packed together after equipping.
    expectShows(2, "Equip_5002_4_2_2", 5002, 4, 3);
    EXPECT_EQ(sprite("HelmetValue"), "sprite/item/item_5001");
    EXPECT_EQ(levelText(object("HelmetValue")), "+2");
    EXPECT_EQ(BattleCache::player.phsicalDeffense,
              baseDefense + ItemTransformUtil::getItemPropertitesByLv("25", 2));
    EXPECT_NE(
        text("PlayerDescribe").find("PD : " + std::to_string(BattleCache::player.phsicalDeffense) + "\n"),
        std::string::npos);
    EXPECT_FALSE(shown("ItemInfo"));
    EXPECT_EQ(screen()->selectedItemIndex, -1);
    EXPECT_EQ(screen()->selectedItem.id, 0);

    // Taken off again it fills the place freed last, so it is listed where the new helmet was.
    tap("RmHelmet");
    // This order shows that equipping adds the old helmet before it removes the new one. Removing
    // first would have put uid 2 in the freed middle place, and uid 3 would now come last.
    EXPECT_EQ(packageUids(), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_TRUE(BattleCache::current_item.empty());
    EXPECT_EQ(sprite("HelmetValue"), kSlotSprite);
    EXPECT_EQ(BattleCache::player.phsicalDeffense, baseDefense);
    expectShows(1, "Equip_5001_2_3_1", 5001, 2, 2);
}

// Three pages of 18 make 54 places. Taking off does not stop at that number, so a worn item is not
// lost when the package is full.
TEST_F(PackageScreen, TakingOffWithAFullPackageGoesPastTheLimit) {
    for (int32_t uid = 1; uid <= 54; ++uid)
        put(uid, 5000);
    wear(60, 5004);
    open("BattlePreparetion");
    tap("RmWeapon");
    EXPECT_EQ(BattleCache::package_list.size(), 55u);
    // The weapon was worn as uid 60 and comes back as 55, the smallest uid free once 1 to 54 are
    // taken.
    EXPECT_EQ(BattleCache::package_list.at(55), (LoadItemVO{55, 5004, 1, 1, 1}));
    EXPECT_EQ(sprite("Weapon1Value"), kSlotSprite);
    expectShows(17, "Equip_5000_1_18_17", 5000, 1, 1); // index 54 lies beyond the three pages
    tap("RmWeapon");                                   // nothing worn there any more
    EXPECT_EQ(BattleCache::package_list.size(), 55u);
}

TEST_F(PackageScreen, OnlyAnItemWithASlotThatIsStillInThePackageIsPutOn) {
    // put stores slot 0 for it, which is also the helmet's number. The stored entry alone
    // therefore cannot tell that this item has no slot.
    put(1, 20000); // no slot
    put(3, 5004);
    open("BattlePreparetion");
    choose(0);
    tap("ItemEquip");
    EXPECT_TRUE(BattleCache::current_item.empty());
    EXPECT_EQ(BattleCache::package_list.size(), 2u);
    EXPECT_TRUE(shown("ItemInfo"));

    // A cell still showing an item that was put on meanwhile puts on nothing: taking the worn one off
    // would hand it a smaller free uid and leave a second copy in the package.
    choose(1);
    // Moves the entry from package to equipment without the screen knowing, so cell 1 still offers
    // uid 3. The smaller free uid would be 2, as 1 is in the package.
    BattleCache::package_list.remove(3);
    BattleCache::current_item.add(3, {3, 5004, 1, 1, 1});
    tap("ItemEquip");
    EXPECT_EQ(BattleCache::current_item.size(), 1u);
    EXPECT_EQ(BattleCache::package_list.size(), 1u);
}

TEST_F(PackageScreen, SortingPutsSlotsInOrderThenHigherGradesIdsLevelsAndUids) {
    put(1, 5004, 3); // weapon, grade 1
    put(2, 5000, 1); // helmet, grade 1
    put(3, 5003, 2); // helmet, grade 4
    put(4, 5000, 5); // helmet, grade 1, higher level
    put(5, 5001, 1); // helmet, grade 2
    put(6, 5000, 5); // as uid 4
    put(7, 1, 1);    // weapon, grade 5
    put(8, 5002, 1); // helmet, grade 3
    // Leaves a free place inside the dictionary, which the last check needs: if sorting kept that
    // place, the refill would land there instead of at the end.
    BattleCache::package_list.remove(2);
    open("BattlePreparetion");
    tap("SortItems");
    // Helmets come first by falling grade: 3, 8, 5. Uids 6 and 4 tie on grade, id and level, so
    // the higher uid leads. Among the weapons item 1 precedes 5004, as grade ranks above id.
    EXPECT_EQ(packageUids(), (std::vector<int32_t>{3, 8, 5, 6, 4, 7, 1}));
    expectShows(0, "Equip_5003_2_3_0", 5003, 2, 4);
    expectShows(6, "Equip_5004_3_1_6", 5004, 3, 1);
    expectEmpty(7);
    // A refill after the sort goes to the end: clearing the dictionary dropped its free places.
    put(2, 5000);
    EXPECT_EQ(packageUids().back(), 2);
}

TEST_F(PackageScreen, ThePickUpFilterShowsAndEditsTheFilterList) {
    BattleCache::pickup_filter_list = {"Toggle_level_2", "Toggle_position_4"};
    open("BattlePreparetion");
    EXPECT_FALSE(shown("PickupFilter"));
    tap("PickupFilterButton");
    ASSERT_TRUE(shown("PickupFilter"));
    // The list holds the names of the toggles that are on, so exactly one grade and one slot may
    // show as on here.
    for (int g = 1; g <= 5; ++g)
        EXPECT_EQ(object("Toggle_level_" + std::to_string(g))->getComponent<Toggle>()->isOn, g == 2) << g;
    for (int s = 0; s <= 4; ++s)
        EXPECT_EQ(object("Toggle_position_" + std::to_string(s))->getComponent<Toggle>()->isOn, s == 4) << s;
    EXPECT_EQ(BattleCache::pickup_filter_list.size(), 2u); // showing them changed nothing

    tap("Toggle_position_3");
    tap("Toggle_level_2");
    tap("Toggle_level_5");
    // Switching a toggle off removes its name and switching one on appends it, so
    // Toggle_position_4 moves to the front once Toggle_level_2 is gone.
    EXPECT_EQ(BattleCache::pickup_filter_list,
              (std::vector<std::string>{"Toggle_position_4", "Toggle_position_3", "Toggle_level_5"}));
    tap("PickupCancel");
    EXPECT_FALSE(shown("PickupFilter"));
}

TEST_F(PackageScreen, LeavingClearsTheSelectionAndReturnsToTheChapter) {
    BattleCache::scenceId = 2;
    put(1, 5000);
    open("BattlePreparetion");
    choose(0);
    tap("Back");
    // The new scene is looked for after a frame has run, not straight after the tap. Its name is
    // built from scenceId, so 2 gives Scene_2.
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_2");
}

} // namespace
