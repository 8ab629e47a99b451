// Upgrading and dismantling in the package: stone upgrades by level and draw, diamond and advert
// upgrades, the refusals that show nothing, and the stones a dismantled item gives by its grade.
#include "items/ItemScreenFixture.h"

#include "content/Constant.h"
#include "items/PackageAction.h"
#include "platform/AdsSdk.h"
#include "platform/Button.h"

#include <string>
#include <vector>

using namespace vh;
using vh::test::ItemScreen;

namespace {

// Builds the opening of an upgrade notice, to which the tests append the outcome's suffix. The
// level is the one before the upgrade: raising Iron Helm from 14 to 15 is announced with
// header(14, "Iron Helm").
std::string header(int32_t level, const std::string& name) {
    return "[<b><color=\"yellow\">Level : " + std::to_string(level) + " Name : " + name + "</color></b>] ";
}

class PackageUpgrade : public ItemScreen {
protected:
    void SetUp() override {
        ItemScreen::SetUp();
        open("BattlePreparetion");
    }
    // One item in the package's first place, chosen in the grid.
    void choose(int32_t itemId, int32_t itemlv) {
        // The list is emptied because the tests call this in loops. The new item takes uid 1
        // again, which levelOf(1) and package_list.at(1) count on.
        BattleCache::package_list.clear();
        const ItemVO item = EnemyTextModuleCache::getCommonTextById(itemId).value();
        // The fields are uid, item id, upgrade level, position and grade. The grade comes from the
        // item's own level field, not to be mixed up with itemlv.
        BattleCache::package_list.add(1, {1, itemId, itemlv, item.position.at(0), item.level});
        // The list was changed directly, so the page is tapped before the cell. The cell's button
        // name holds the item id and level, for example Equip_5002_6_1_0, and has to match the new
        // item.
        tap("Page1");
        tap("Equip_" + std::to_string(itemId) + "_" + std::to_string(itemlv) + "_1_0");
    }
    static PackageAction* screen() {
        return dynamic_cast<PackageAction*>(Engine::current().firstComponentOfType("PackageAction"));
    }
    // Gives -1 when the uid is no longer in the package, a value that no item level in these tests
    // takes.
    static int32_t levelOf(int32_t uid) {
        const LoadItemVO* item = BattleCache::package_list.find(uid);
        return item ? item->itemlv : -1;
    }
    static GameObject* firstCell() { return &PackItemPool::lotList.at(0)->gameObject(); }
    static std::string firstCellButton() {
        for (Transform* child : firstCell()->transform().children())
            if (child->gameObject().getComponent<Button>()) return child->gameObject().name();
        return "<none>";
    }
    // Puts a loaded advert in the static slot that RewardedAdsScript reads. A failed ASSERT here
    // leaves this helper but not the test that called it.
    void loadRewardedAdvert() {
        engine->ads().load(AdKind::Rewarded, "test-unit", [](std::shared_ptr<Ad> ad, const AdError*) {
            RewardedAdsScript::rewardedAd = std::move(ad);
        });
        // The advert is handed over through the callback, so simulated time has to pass before
        // readiness is checked.
        seconds(1);
        ASSERT_TRUE(RewardedAdsScript::canShowReward());
    }
    void closeNotices() { seconds(1.1f); }
};

TEST_F(PackageUpgrade, AStoneUpgradeDependsOnTheLevelAndOneDraw) {
    constexpr int32_t kBroken = -1;
    // One upgrade attempt: the starting level, the scripted draw, the level expected afterwards
    // (kBroken if the item is destroyed) and the ending of the notice.
    struct Case {
        int32_t level;
        float r;
        int32_t after;
        const std::string& suffix;
    };
    const auto& ok = Constant::ITEM_UPGRADE_SUCCESS_SUFFIX;
    // The cases sit close to the thresholds. At level 6 a draw of 0.49 costs the stone and leaves
    // the level, while 0.5 gives level 7. From 7 to 10 a low draw resets the item to 1, and from
    // 11 on it destroys it.
    const Case cases[] = {
        {1, 0.5f, 2, ok},
        {6, 0.49f, 6, Constant::ITEM_UPGRADE_FAILED_SUFFIX},
        {6, 0.5f, 7, ok},
        {7, 0.69f, 1, Constant::ITEM_RESET_INFO_SUFFIX},
        {10, 0.7f, 1, Constant::ITEM_RESET_INFO_SUFFIX}, // the float nearest 0.7 is below it
        {8, 0.71f, 9, ok},
        {11, 0.9f, kBroken, Constant::ITEM_BROKEN_INFO_SUFFIX}, // likewise below 0.9
        {12, 0.95f, 13, ok},
        {14, 0.95f, 15, ok},
        {14, 0.5f, kBroken, Constant::ITEM_BROKEN_INFO_SUFFIX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " r " << c.r);
        BattleCache::stone = 3;
        choose(5002, c.level);
        // The draw has to be scripted before the tap, since the upgrade takes it at once. That
        // scripted() is false afterwards proves the value was used.
        engine->random().script({c.r});
        tap("StoneUpdate");
        EXPECT_FALSE(engine->random().scripted());

        // The stone is spent whatever the outcome, so 3 becomes 2 for a failure, a reset and a
        // broken item too.
        EXPECT_EQ(BattleCache::stone, 2);
        EXPECT_EQ(text("StoneText"), "2");
        EXPECT_TRUE(shown("UpdateNotice"));
        EXPECT_EQ(text("UpdateNoticeText"), header(c.level, "Sunfire Crown") + c.suffix);
        // The save is read while the notice is still open: the outcome and the spent stone must be
        // stored before the player confirms anything.
        const PlayerSaveVO saved = decodeSlot("load.txt");
        EXPECT_EQ(saved.stone, 2);
        // A broken item leaves both the package and the save, and confirming the notice also
        // closes the item panel. An index of -1 stands for no selection.
        if (c.after == kBroken) {
            EXPECT_TRUE(BattleCache::package_list.empty());
            EXPECT_TRUE(saved.package_list.empty());
            EXPECT_EQ(firstCellButton(), "Equip");
            tap("UpdateConfirm");
            EXPECT_FALSE(shown("UpdateNotice"));
            EXPECT_FALSE(shown("ItemInfo"));
            EXPECT_EQ(screen()->selectedItemIndex, -1);
            continue;
        }
        EXPECT_EQ(levelOf(1), c.after);
        ASSERT_EQ(saved.package_list.size(), 1u);
        EXPECT_EQ(saved.package_list[0].itemlv, c.after);
        // The screen keeps its own record of the chosen item, which has to follow the new level.
        // An upgrade is refused when that record and the package differ.
        EXPECT_EQ(screen()->selectedItemLoad.itemlv, c.after);
        EXPECT_EQ(firstCellButton(), "Equip_5002_" + std::to_string(c.after) + "_1_0");
        // Level 15 is the top. The case from 14 with 0.95 reaches it, which adds "(Max)" to the
        // text and hides both upgrade buttons.
        const bool max = c.after == 15;
        // The closing line break keeps a short number from matching a longer one: "Lv: +1\n" is
        // not found in "Lv: +13\n".
        EXPECT_NE(text("ItemInfoBasic").find("Lv: +" + std::to_string(c.after) + (max ? "(Max)" : "") + "\n"),
                  std::string::npos);
        EXPECT_EQ(shown("StoneUpdate"), !max);
        EXPECT_EQ(shown("DiamondUpdate"), !max);
        tap("UpdateConfirm");
        EXPECT_FALSE(shown("UpdateNotice"));
        EXPECT_TRUE(shown("ItemInfo"));
        tap("ItemInfoClose");
    }
}

TEST_F(PackageUpgrade, ADiamondUpgradeAlwaysSucceedsAndSaves) {
    BattleCache::diamond = 2;
    choose(5001, 14);
    // The count of draws is compared before and after, which shows that a diamond upgrade involves
    // no chance, even at level 14 where a stone could destroy the item.
    const uint64_t draws = engine->random().drawCount();
    tap("DiamondUpdate");
    EXPECT_EQ(engine->random().drawCount(), draws);
    EXPECT_EQ(levelOf(1), 15);
    EXPECT_EQ(BattleCache::diamond, 1);
    EXPECT_EQ(text("DiamondText"), "1");
    EXPECT_EQ(text("UpdateNoticeText"), header(14, "Iron Helm") + "up level SUCCESS");
    EXPECT_NE(text("ItemInfoBasic").find("<color=\"red\">Iron Helm</color>\nLv: +15(Max)\n"),
              std::string::npos);
    const PlayerSaveVO saved = decodeSlot("load.txt");
    EXPECT_EQ(saved.diamond, 1);
    EXPECT_EQ(saved.package_list.at(0).itemlv, 15);
}

TEST_F(PackageUpgrade, NothingHappensWithoutCurrencyAtTheTopOrForAnItemThatChanged) {
    struct Case {
        const char* what;
        int32_t diamond, stone, level;
        bool isDiamond;
        bool changeAfterChoosing;
    };
    // Each case has one reason to be refused. The two "changed" cases have plenty of both
    // currencies and a level below the top, so the mismatch alone must stop them.
    const Case cases[] = {
        {"no diamonds", 0, 5, 3, true, false},         {"no stones", 5, 0, 3, false, false},
        {"top level, diamond", 5, 5, 15, true, false}, {"top level, stone", 5, 5, 15, false, false},
        {"changed since chosen", 5, 5, 3, true, true}, {"changed since chosen, stone", 5, 5, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleCache::diamond = c.diamond;
        BattleCache::stone = c.stone;
        choose(5000, c.level);
        // The package now says 9 while the screen still remembers 3. The level must stay 9,
        // neither raised to 10 nor overwritten from the remembered 3.
        if (c.changeAfterChoosing) BattleCache::package_list.at(1).itemlv = 9;
        const uint64_t draws = engine->random().drawCount();
        // The handler is called directly because the panel hides both upgrade buttons at level 15.
        screen()->itemPackInfoDiamondActive(c.isDiamond);
        frames(1);
        EXPECT_EQ(levelOf(1), c.changeAfterChoosing ? 9 : c.level);
        EXPECT_EQ(BattleCache::diamond, c.diamond);
        EXPECT_EQ(BattleCache::stone, c.stone);
        EXPECT_EQ(engine->random().drawCount(), draws);
        EXPECT_FALSE(shown("UpdateNotice"));
        tap("ItemInfoClose");
    }
}

TEST_F(PackageUpgrade, TheAdvertButtonShowsWhileThePanelIsOpenAndAnAdvertIsReady) {
    choose(5000, 2);
    frames(1);
    EXPECT_FALSE(shown("AdUpdate"));
    // The panel is already open when the advert arrives, so the button has to appear without the
    // item being chosen again.
    loadRewardedAdvert();
    EXPECT_TRUE(shown("AdUpdate"));
    tap("ItemInfoClose");
    frames(1);
    EXPECT_FALSE(shown("AdUpdate"));
}

TEST_F(PackageUpgrade, AWatchedAdvertRaisesTheChosenItemOneLevelForFree) {
    BattleCache::diamond = 4;
    BattleCache::stone = 6;
    loadRewardedAdvert();
    choose(5003, 7);
    frames(1);
    tap("AdUpdate");
    EXPECT_EQ(levelOf(1), 7); // not before the reward
    // The reward comes some time after the tap, once the advert has run.
    seconds(3);
    EXPECT_EQ(levelOf(1), 8);
    EXPECT_EQ(firstCellButton(), "Equip_5003_8_1_0");
    EXPECT_EQ(screen()->selectedItemLoad.itemlv, 8);
    EXPECT_TRUE(shown("UpdateNotice"));
    EXPECT_EQ(text("UpdateNoticeText"), header(7, "Dragonbone Helm") + "up level SUCCESS");
    EXPECT_EQ(BattleCache::diamond, 4);
    EXPECT_EQ(BattleCache::stone, 6);
}

TEST_F(PackageUpgrade, AnAdvertRewardForAnItemGoneMeanwhileChangesNothing) {
    loadRewardedAdvert();
    choose(5002, 7);
    frames(1);
    tap("AdUpdate");
    // The draw is scripted for the dismantling that follows while the advert is still running.
    // When the reward arrives, its item has gone and there is nothing to raise.
    engine->random().script({0.9f}); // no stone from the grade-3 item
    tap("ItemDismantle");
    tap("DismantleSure");
    seconds(3);
    EXPECT_TRUE(BattleCache::package_list.empty());
    EXPECT_FALSE(shown("UpdateNotice"));
}

TEST_F(PackageUpgrade, DismantlingGivesStonesByGrade) {
    struct Case {
        int32_t itemId; // grades 1, 2, 3, 4, 5
        float r;
        int32_t stones;
    };
    // Grades 1 to 3 give one stone below a limit that grows with the grade, and otherwise none.
    // Grade 4 gives 1 or 2 and grade 5 gives 1 to 3, so even a draw of 0 yields a stone there.
    const Case cases[] = {
        {5000, 0.1f, 1},  {5000, 0.15f, 0},                   // the float nearest 0.15 is above it
        {5001, 0.2f, 1},  {5001, 0.25f, 0}, {5002, 0.35f, 1}, // the float nearest 0.35 is below it
        {5002, 0.36f, 0}, {5003, 0, 1},     {5003, 0.99f, 2}, {1, 0, 1}, {1, 0.5f, 2}, {1, 0.99f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.itemId << " r " << c.r);
        BattleCache::stone = 5;
        choose(c.itemId, 3);
        tap("ItemDismantle");
        EXPECT_TRUE(shown("DismantleConfirm"));
        // Scripted after the confirmation has opened, because the draw belongs to DismantleSure
        // and not to ItemDismantle.
        engine->random().script({c.r});
        tap("DismantleSure");
        EXPECT_FALSE(engine->random().scripted());
        EXPECT_TRUE(BattleCache::package_list.empty());
        EXPECT_EQ(firstCellButton(), "Equip");
        EXPECT_EQ(BattleCache::stone, 5 + c.stones);
        if (c.stones > 0) {
            EXPECT_EQ(text("StoneText"), std::to_string(5 + c.stones));
        }
        // With no stones gained the list must be empty: the item goes without a notice.
        const std::vector<std::string> expected =
            c.stones > 0
                ? std::vector<std::string>{"Congratulations! Kaer‘s stone +" + std::to_string(c.stones)}
                : std::vector<std::string>{};
        EXPECT_EQ(notices("dismantal_notice"), expected);
        EXPECT_FALSE(shown("DismantleConfirm"));
        EXPECT_FALSE(shown("ItemInfo"));
        EXPECT_EQ(screen()->selectedItemIndex, -1);
        EXPECT_EQ(screen()->selectedItem.id, 0);
        // Lets this case's notice fade, or the next pass would find it among its own.
        closeNotices();
    }
}

TEST_F(PackageUpgrade, TheDismantleConfirmationNamesTheItem) {
    choose(5000, 4);
    tap("ItemDismantle");
    // The text is spelled out because header() ends in a space, which this message does not have.
    EXPECT_EQ(text("DismantleText"),
              Constant::ITEM_DIS_NOTICE + " [<b><color=\"yellow\">Level : 4 Name : Leather Cap</color></b>]");
    tap("DismantleCancel");
    EXPECT_FALSE(shown("DismantleConfirm"));
    EXPECT_TRUE(shown("ItemInfo"));
    EXPECT_EQ(BattleCache::package_list.size(), 1u);
}

TEST_F(PackageUpgrade, ABrokenItemCannotBeDismantledForStones) {
    BattleCache::stone = 5;
    choose(1, 11);
    // At level 11 a draw of 0.5 is below 0.9 and destroys the item, taking the stones from 5 to 4.
    engine->random().script({0.5f});
    tap("StoneUpdate");
    ASSERT_TRUE(BattleCache::package_list.empty());
    // Counted after the upgrade's own draw, so any later change would come from the dismantling.
    // The notice has not been confirmed yet when the dismantle buttons are tapped.
    const uint64_t draws = engine->random().drawCount();
    tap("ItemDismantle");
    tap("DismantleSure");
    EXPECT_EQ(BattleCache::stone, 4);
    EXPECT_EQ(engine->random().drawCount(), draws);
    EXPECT_TRUE(notices("dismantal_notice").empty());
}

} // namespace
