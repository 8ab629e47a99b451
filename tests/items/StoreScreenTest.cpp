// The store on its shipped scene: the item panel of a catalogue entry, prices by grade, purchases and
// their refusals, the display figure and leaving.
#include "items/ItemScreenFixture.h"

#include "content/Constant.h"
#include "items/ExhibitionPlayerScript.h"
#include "items/ItemTransformUtil.h"
#include "items/StoreAction.h"
#include "platform/Animator.h"
#include "platform/Button.h"

#include <string>
#include <vector>

using namespace vh;
using vh::test::ItemScreen;

namespace {

class StoreScreen : public ItemScreen {
protected:
    void SetUp() override {
        ItemScreen::SetUp();
        open("Store");
    }
    static StoreAction* screen() {
        return dynamic_cast<StoreAction*>(Engine::current().firstComponentOfType("StoreAction"));
    }
    // Fills the package with n level 1 Leather Caps under the uids 1 to n.
    void fillPackage(int32_t n) {
        for (int32_t uid = 1; uid <= n; ++uid)
            BattleCache::package_list.add(uid, {uid, 5000, 1, 0, 1});
    }
    std::string lastNotice() {
        auto all = notices("buy_notice");
        seconds(1.1f); // let it fade, so the next one is alone
        return all.empty() ? "<none>" : all.back();
    }
};

TEST_F(StoreScreen, ACatalogueEntryShowsTheItemAndItsPriceByGrade) {
    BattleCache::diamond = 9;
    BattleCache::stone = 70;
    // SetUp has already opened the store with other balances, so it is opened again to show the
    // ones just set.
    open("Store");
    EXPECT_EQ(text("DiamondText"), "9");
    EXPECT_EQ(text("StoneText"), "70");

    tap("Item_5003"); // grade 4
    EXPECT_TRUE(shown("ItemInfo"));
    // A catalogue entry is not an owned item, so its uid and itemlv are 0. The last two fields are
    // position and grade. The panel still shows "Lv: +1", the level a bought item starts at.
    EXPECT_EQ(screen()->selectedItemLoad, (LoadItemVO{0, 5003, 0, 0, 4}));
    EXPECT_EQ(text("ItemInfoBasic"), "Name: Dragonbone Helm\nLv: +1\n");
    const ItemVO helm = EnemyTextModuleCache::getCommonTextById(5003).value();
    EXPECT_EQ(text("ItemInfoDescribe"), ItemTransformUtil::gainDisplay(helm.gain, 0) + helm.ability);
    EXPECT_NE(text("ItemInfoDescribe").find("HP +500\n"), std::string::npos); // 1500 / 3, unscaled
    EXPECT_EQ(sprite("ItemInfoImage"), "sprite/item/item_5003");
    EXPECT_EQ(stars(*object("ItemInfoImage")), 4);
    EXPECT_TRUE(shown("BuyStone"));
    EXPECT_EQ(screen()->itemInfoBuyDiamondBtnText->text, "-3");

    // Choosing another entry while the panel is open must replace the whole choice, including the
    // stone button left visible by the grade 4 item.
    tap("Item_7"); // grade 5: diamonds only
    EXPECT_EQ(screen()->selectedItemLoad, (LoadItemVO{0, 7, 0, 1, 5}));
    EXPECT_FALSE(shown("BuyStone"));
    EXPECT_EQ(screen()->itemInfoBuyDiamondBtnText->text, "-6");
    EXPECT_EQ(stars(*object("ItemInfoImage")), 5);
}

TEST_F(StoreScreen, AnEntryWithoutAnItemLeavesNothingChosen) {
    // A real item is chosen first, so that the bad entries have something to clear.
    tap("Item_5003");
    // The three names cover a missing id, an id that no item has, and an id that is not a number.
    for (const char* name : {"Item", "Item_4242", "Item_x"}) {
        SCOPED_TRACE(name);
        GameObject* fake = GameObject::create(name);
        // The handler is bound by name, so the made-up entry takes the same path as a real one and
        // differs only in its object name.
        fake->addComponent<Button>()->onClick.method = "StoreAction.buyItemClick";
        tap(name);
        EXPECT_TRUE(shown("ItemInfo"));
        EXPECT_EQ(screen()->selectedItemLoad, LoadItemVO{});
        EXPECT_FALSE(shown("BuyStone"));
        EXPECT_EQ(screen()->itemInfoBuyDiamondBtnText->text, "");
        Object::destroyImmediate(fake);
    }
    // Ten diamonds would pay for any item tested here, so the refusal can only come from the
    // missing choice.
    BattleCache::diamond = 10;
    tap("BuyDiamond");
    EXPECT_TRUE(BattleCache::package_list.empty());
    EXPECT_EQ(BattleCache::diamond, 10);
}

TEST_F(StoreScreen, PurchasesPayByGradeAndWayOrAreRefusedWithANotice) {
    struct Case {
        const char* entry;
        const char* button;
        int32_t diamond, stone;
        int32_t diamondAfter, stoneAfter;
        std::string notice;
    };
    // Each price is tried exactly met and one short: 65 stones buy the grade 4 item and leave 0,
    // while 64 are refused and kept. The 9 diamonds in that refused case must not be used in place
    // of stones.
    const Case cases[] = {
        {"Item_5003", "BuyStone", 0, 65, 0, 0, Constant::STORE_BUY_SUCCESS},
        {"Item_5003", "BuyStone", 9, 64, 9, 64, "Purchase failed, need Karl‘s Stone：65"},
        {"Item_5003", "BuyDiamond", 3, 100, 0, 100, Constant::STORE_BUY_SUCCESS},
        {"Item_5003", "BuyDiamond", 2, 100, 2, 100, "Purchase failed, need diamonds:3"},
        {"Item_7", "BuyDiamond", 6, 100, 0, 100, Constant::STORE_BUY_SUCCESS},
        {"Item_7", "BuyDiamond", 5, 100, 5, 100, "Purchase failed, need diamonds:6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.button << " " << c.diamond << "/" << c.stone);
        BattleCache::package_list.clear();
        BattleCache::diamond = c.diamond;
        BattleCache::stone = c.stone;
        tap(c.entry);
        tap(c.button);
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ(BattleCache::diamond, c.diamondAfter);
        EXPECT_EQ(BattleCache::stone, c.stoneAfter);
        // The notice has just been compared, so it can decide whether the item and the new
        // balances are expected.
        const bool bought = c.notice == Constant::STORE_BUY_SUCCESS;
        EXPECT_EQ(BattleCache::package_list.size(), bought ? 1u : 0u);
        if (bought) {
            EXPECT_EQ(text("DiamondText"), std::to_string(c.diamondAfter));
            EXPECT_EQ(text("StoneText"), std::to_string(c.stoneAfter));
        }
    }
    // A grade-5 item costs 6 diamonds whichever button is pressed.
    BattleCache::diamond = 6;
    BattleCache::stone = 100;
    tap("Item_7");
    // Called directly with the stone choice, because BuyStone is hidden for grade 5. The 100
    // stones must stay untouched.
    screen()->buyItemConfirm(false);
    EXPECT_EQ(BattleCache::diamond, 0);
    EXPECT_EQ(BattleCache::stone, 100);
}

TEST_F(StoreScreen, ABoughtItemIsALevelOneInstanceInThePackageAndTheGameIsSaved) {
    // One item lies in the package as uid 1 and one is worn as uid 2. The purchases must get 3 and
    // 4: counting the package alone would give out 2 a second time.
    BattleCache::package_list.add(1, {1, 5000, 3, 0, 1});
    BattleCache::current_item.add(2, {2, 5004, 1, 1, 1});
    BattleCache::diamond = 20;
    tap("Item_5011");
    tap("BuyDiamond");
    tap("BuyDiamond"); // the choice stays: bought again at once
    EXPECT_EQ(BattleCache::package_list.values(),
              (std::vector<LoadItemVO>{{1, 5000, 3, 0, 1}, {3, 5011, 1, 2, 4}, {4, 5011, 1, 2, 4}}));
    const PlayerSaveVO saved = decodeSlot("load.txt");
    // Two purchases at 3 diamonds take 20 down to 14, and the save must already include the second
    // one.
    EXPECT_EQ(saved.diamond, 14);
    EXPECT_EQ(saved.package_list, BattleCache::package_list.values());
}

TEST_F(StoreScreen, AFullPackageRefusesAPurchaseAndKeepsTheCurrencies) {
    // One place short of full: the first purchase makes 54 and the second is refused. Only one is
    // paid for, so 10 diamonds become 7.
    fillPackage(53);
    BattleCache::diamond = 10;
    tap("Item_5000");
    tap("BuyDiamond");
    EXPECT_EQ(lastNotice(), Constant::STORE_BUY_SUCCESS);
    tap("BuyDiamond");
    EXPECT_EQ(lastNotice(), "Package is full, delete some first");
    EXPECT_EQ(BattleCache::package_list.size(), 54u);
    EXPECT_EQ(BattleCache::diamond, 7);
}

TEST_F(StoreScreen, NothingIsBoughtWithThePanelClosed) {
    BattleCache::diamond = 10;
    tap("Item_5000");
    tap("BuyCancel");
    EXPECT_FALSE(shown("ItemInfo"));
    EXPECT_EQ(screen()->selectedItemLoad, LoadItemVO{});
    // With the panel closed the confirmation is called directly. The diamonds would be enough, so
    // the cleared choice is what prevents the purchase.
    screen()->buyItemConfirm(true);
    EXPECT_TRUE(BattleCache::package_list.empty());
    EXPECT_EQ(BattleCache::diamond, 10);
    EXPECT_TRUE(notices("buy_notice").empty());
}

TEST_F(StoreScreen, TheDisplayFigureHoldsTwoItemsAndReplaysItsAttackOnRequest) {
    GameObject* figure = object("ExhibitionPlayer");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_NE(figure->transform().find("Sword/Player_Camelot Blade"), nullptr);
    EXPECT_NE(figure->transform().find("Sheild/Player_Camelot Aegis"), nullptr);

    Animator* animator = ExhibitionPlayerScript::animator.get();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo().name, "arthur_attack_01");
    frames(8);
    // Remembers how far the attack has got. A restart would fall back below this mark, while an
    // attack left alone moves past it.
    const float playing = animator->getCurrentAnimatorStateInfo().normalizedTime;
    tap("ShowAgain"); // still playing: left alone
    EXPECT_GT(animator->getCurrentAnimatorStateInfo().normalizedTime, playing);
    // Long enough for the attack to end, after which the same button must start it again from the
    // beginning.
    seconds(3);
    EXPECT_NE(animator->getCurrentAnimatorStateInfo().name, "arthur_attack_01");
    tap("ShowAgain");
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo().name, "arthur_attack_01");
    EXPECT_LT(animator->getCurrentAnimatorStateInfo().normalizedTime, playing);
}

TEST_F(StoreScreen, ExitReturnsToTheChapter) {
    // The chapter number becomes part of the scene name, so 3 leads to "Scene_3".
    BattleCache::scenceId = 3;
    tap("Exit");
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_3");
}

} // namespace
