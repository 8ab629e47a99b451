/*
 * Tests the static game state: building the player, starting and resuming games, saving to a slot,
 * the currency setters, the two clear calls and the enemy registry. Most save tests write a slot,
 * name it in DataSaveController::loadFile, call init and compare the fields, or go the other way
 * through save and decode the file. Since the state is static, a test sets the slot and the role
 * before init, and clears the state where it needs a blank one. Failure tests also check that the
 * slot's earlier content is still there.
 */
#include "support/FreshGame.h"

#include "items/ItemTransformUtil.h"
#include "platform/Animator.h"
#include "state/ExpUtil.h"

#include <functional>
#include <limits>
#include <optional>

using namespace vh;
using vh::test::FreshGame;

namespace {

class BattleCacheTest : public FreshGame {
protected:
    // A saved game of the Wizard at level 9 in chapter 3, with the Mistweaver series worn, two package
    // items and three learned gifts.
    static PlayerSaveVO wizardSave() {
        PlayerSaveVO s;
        s.level = 9;
        s.gold = 1200;
        s.diamond = 17;
        s.stone = 31;
        s.exp = 400;
        s.scenceId = 3;
        // An item's fields are uid, itemId, itemlv, position and itemStar, in the order the save
        // text writes them. The uids are deliberately out of order (4, 7, 2, 9, 5), so comparing
        // the lists after a resume also checks that their order is kept.
        s.current_item = {{4, 5021, 3, 0, 4},
                          {7, 5006, 2, 1, 4},
                          {2, 5010, 5, 2, 3},
                          {9, 5014, 1, 3, 3},
                          {5, 5030, 4, 4, 4}};
        s.package_list = {{1, 5004, 1, 1, 1}, {3, 10006, 2, 1, 3}};
        // Entries are split by semicolons. The first number is the key, and the last is the points
        // spent: here 2 + 3 + 1 = 6 of the 9 that level 9 gives.
        s.skillLv = "1:3:2;2:2:3;3:1:1";
        // A value that a float holds exactly, so it can be compared with plain equality after the
        // round trip through text.
        s.wordTimer = 1234.5f;
        s.mission = {"1", "2", "3", "1-1"};
        s.pickup_filter_list = {"Toggle_level_1"};
        s.roleId = 2;
        s.extraAdReward = 1;
        return s;
    }
};

// One row of expected results. Arthur's two rows pin the growth per level: health is 280 * level +
// 2000, giving 2280 at level 1 and 10400 at level 30.
struct HeroCase {
    int32_t role, level;
    const char* name;
    int32_t limitHP, phsicalOffense, magicalOffense, phsicalDeffense, magicalDeffense, recovery;
};

TEST_F(BattleCacheTest, SetPlayerBuildsEachHeroForItsLevel) {
    const HeroCase cases[] = {
        {1, 1, "Arthur", 2280, 162, 162, 20, 20, 0},
        {2, 5, "ZiMo", 2350, 210, 440, 16, 16, 20},
        {3, 10, "Flora", 2600, 310, 180, 26, 26, 0},
        {1, 30, "Arthur", 10400, 510, 510, 310, 310, 0},
    };
    for (const HeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a blank record, so nothing left by the previous hero can satisfy a check.
        BattleCache::player = HeroBaseVO{};
        BattleCache::player.timesDamageGain = 7; // bonuses from elsewhere stay
        PlayerSelectController::roleId = c.role;
        BattleCache::level = c.level;
        BattleCache::setPlayer();
        const HeroBaseVO& p = BattleCache::player;
        // The record's id is 1 for all three heroes, so it cannot tell them apart; roleId does
        // that.
        EXPECT_EQ(p.id, 1);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.speed, 8.0f);
        EXPECT_EQ(p.phsicalAttackInterval, 1.0f);
        EXPECT_EQ(p.limitHP, c.limitHP);
        // A newly built player starts with full health and empty energy.
        EXPECT_EQ(p.valueHP, c.limitHP);
        EXPECT_EQ(p.valueMP, 0);
        EXPECT_EQ(p.limitMP, 100);
        EXPECT_EQ(p.phsicalOffense, c.phsicalOffense);
        EXPECT_EQ(p.magicalOffense, c.magicalOffense);
        EXPECT_EQ(p.phsicalDeffense, c.phsicalDeffense);
        EXPECT_EQ(p.magicalDeffense, c.magicalDeffense);
        EXPECT_EQ(p.phsicalAttackMagicRecovery, c.recovery);
        // setPlayer writes its own fields into the existing record and does not replace it, so a
        // bonus set beforehand is still there.
        EXPECT_EQ(p.timesDamageGain, 7);
    }
}

// Roles run from 1 to 3. The values just outside that range, and a negative one, must leave the
// blank record untouched.
TEST_F(BattleCacheTest, SetPlayerWithoutAHeroChangesNothing) {
    for (int32_t role : {0, 4, -1}) {
        BattleCache::clearCommonParam();
        PlayerSelectController::roleId = role;
        BattleCache::setPlayer();
        EXPECT_EQ(BattleCache::player, HeroBaseVO{});
    }
}

// init(true) asks for a resume. With no file in the slot it falls back to a new game for the role
// already chosen, reports success and writes the slot at once.
TEST_F(BattleCacheTest, ResumingAMissingSlotStartsANewGameAndWritesIt) {
    PlayerSelectController::roleId = 3;
    DataSaveController::loadFile = "load_2.txt";
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::level, 1);
    EXPECT_EQ(BattleCache::scenceId, 1);
    EXPECT_EQ(BattleCache::gold, 0);
    EXPECT_EQ(BattleCache::stone, 0);
    // A point per level less the points spent: level 1 with nothing learned leaves 1.
    EXPECT_EQ(BattleCache::availableSkillPoints, 1);
    EXPECT_EQ(BattleCache::player.limitHP, 1880);
    PlayerSaveVO written = decodeSlot("load_2.txt");
    EXPECT_EQ(written.level, 1);
    EXPECT_EQ(written.roleId, 3);
}

// init(false) starts a new game but first reads the occupied slot. Diamonds and extraAdReward are
// carried over, and the rest of the old progress is dropped.
TEST_F(BattleCacheTest, NewGameOverAnOccupiedSlotKeepsItsDiamondsAndWelcomeBonus) {
    putSave("load.txt", wizardSave());
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 1;
    ASSERT_TRUE(BattleCache::init(false));
    EXPECT_EQ(BattleCache::diamond, 17);
    EXPECT_EQ(BattleCache::extraAdReward, 1);
    EXPECT_EQ(BattleCache::level, 1);
    EXPECT_EQ(BattleCache::gold, 0);
    EXPECT_EQ(BattleCache::stone, 0);
    EXPECT_EQ(BattleCache::exp, 0);
    EXPECT_EQ(BattleCache::scenceId, 1);
    EXPECT_TRUE(BattleCache::mission.empty());
    EXPECT_TRUE(BattleCache::current_item.empty());
    EXPECT_TRUE(BattleCache::package_list.empty());
    EXPECT_TRUE(BattleCache::skillLv.empty());
    // Health of Arthur at level 1: the role comes from the player's choice, not from the Wizard in
    // the old save.
    EXPECT_EQ(BattleCache::player.limitHP, 2280);
    // The slot on disk is replaced at once, so the old game cannot be resumed after this.
    PlayerSaveVO written = decodeSlot("load.txt");
    EXPECT_EQ(written.diamond, 17);
    EXPECT_EQ(written.level, 1);
    EXPECT_TRUE(written.package_list.empty());
}

TEST_F(BattleCacheTest, SavedRoleOfOneOrLessResumesAsArthur) {
    for (auto [saved, resumed] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}}) {
        PlayerSaveVO s;
        s.level = 4;
        s.roleId = saved;
        putSave("load.txt", s);
        DataSaveController::loadFile = "load.txt";
        // Wiped before the resume, so the role checked below can only come from the save.
        PlayerSelectController::roleId = 0;
        ASSERT_TRUE(BattleCache::init(true));
        EXPECT_EQ(PlayerSelectController::roleId, resumed);
        // With no valid role setPlayer does nothing and health would stay 0. A positive limit
        // shows that the role was settled before the player was built.
        EXPECT_GT(BattleCache::player.limitHP, 0);
    }
}

TEST_F(BattleCacheTest, SkillTextIsReadBackIntoTheTreeAndItsPoints) {
    PlayerSaveVO s;
    s.level = 7;
    s.roleId = 1;
    // Untidy text on purpose: empty entries are skipped, a bare key (4) becomes an unlearned
    // "-1:0", and the second entry for key 1 is ignored. Had the later entry won, 5 points would
    // be spent instead of 2.
    s.skillLv = ";1:3:2;;2:-1:0;4;1:1:5";
    putSave("load.txt", s);
    DataSaveController::loadFile = "load.txt";
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::skillLv.size(), 3u);
    EXPECT_EQ(BattleCache::skillLv.at(1), "3:2");
    EXPECT_EQ(BattleCache::skillLv.at(2), "-1:0");
    EXPECT_EQ(BattleCache::skillLv.at(4), "-1:0");
    // Level 7 less the 2 points of the first entry; the two unlearned entries cost nothing.
    EXPECT_EQ(BattleCache::availableSkillPoints, 5);
}

TEST_F(BattleCacheTest, SavedGiftsChangeThePlayerRecordOnResume) {
    PlayerSaveVO s;
    s.level = 5;
    s.roleId = 1;
    s.skillLv = "2:1:3";
    putSave("load.txt", s);
    DataSaveController::loadFile = "load.txt";
    ASSERT_TRUE(BattleCache::init(true));
    // 280 * 5 + 2000 = 3400 from the level, then 600 from the learned gift. Gifts are applied
    // after the player is built and raise current health along with the limit, so the game resumes
    // at full health.
    EXPECT_EQ(BattleCache::player.limitHP, 280 * 5 + 2000 + 600);
    EXPECT_EQ(BattleCache::player.valueHP, BattleCache::player.limitHP);
    EXPECT_EQ(BattleCache::availableSkillPoints, 2);

    s.roleId = 2;
    s.skillLv = "1:3:2";
    putSave("load.txt", s);
    // Resumes over the running game with no clear in between. The role, the skill text and the
    // player are all taken anew from the slot.
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::player.phsicalOffense, 210 + 42); // the gift adds 20 % of attack
}

TEST_F(BattleCacheTest, ResumingGivesTheStateThatWasSaved) {
    putSave("load_3.txt", wizardSave());
    DataSaveController::loadFile = "load_3.txt";
    ASSERT_TRUE(BattleCache::init(true));
    const PlayerSaveVO saved = wizardSave();
    EXPECT_EQ(BattleCache::level, saved.level);
    EXPECT_EQ(BattleCache::gold, saved.gold);
    EXPECT_EQ(BattleCache::diamond, saved.diamond);
    EXPECT_EQ(BattleCache::stone, saved.stone);
    EXPECT_EQ(BattleCache::exp, saved.exp);
    EXPECT_EQ(BattleCache::scenceId, saved.scenceId);
    EXPECT_EQ(BattleCache::wordTimer, saved.wordTimer);
    EXPECT_EQ(BattleCache::mission, saved.mission);
    EXPECT_EQ(BattleCache::pickup_filter_list, saved.pickup_filter_list);
    EXPECT_EQ(BattleCache::extraAdReward, 1);
    EXPECT_EQ(BattleCache::current_item.values(), saved.current_item);
    EXPECT_EQ(BattleCache::package_list.values(), saved.package_list);
    // Points are not stored in the save; they are worked out again from the level and the 2 + 3 +
    // 1 points in the skill text.
    EXPECT_EQ(BattleCache::availableSkillPoints, 9 - 6);
    // The save has no field for buffs, so resuming must rebuild the series bonus from the worn
    // items.
    EXPECT_TRUE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2)); // the series bonus is back
    const std::string firstBytes = slotBytes("load_3.txt");
    const HeroBaseVO firstPlayer = BattleCache::player;

    // Save, go back to the title, resume: the same state and the same bytes.
    ASSERT_TRUE(BattleCache::save());
    // Saving a resumed game gives back the same file, byte for byte. A field that was lost,
    // reordered or formatted differently would show here.
    EXPECT_EQ(slotBytes("load_3.txt"), firstBytes);
    // A return to the title takes three clears, because the role and the Wizard's skill gain are
    // held outside BattleCache. A gain left behind could be counted again on the next resume.
    BattleCache::clearCommonParam();
    PlayerSelectController::clear();
    SkillUpdate::clearWizardSKill13Cache();
    ASSERT_TRUE(BattleCache::init(true));
    // Compares the whole record, so a bonus applied twice on the second resume would fail here.
    EXPECT_EQ(BattleCache::player, firstPlayer);
    ASSERT_TRUE(BattleCache::save());
    EXPECT_EQ(slotBytes("load_3.txt"), firstBytes);
}

// Item 4242 has no record in the item data. Resuming drops it and keeps the known item, and the
// next save makes the loss permanent, since it writes only what is in memory.
TEST_F(BattleCacheTest, AnEquippedItemWithoutRecordIsLeftOut) {
    PlayerSaveVO s;
    s.level = 3;
    s.roleId = 1;
    s.current_item = {{1, 5004, 1, 1, 1}, {2, 4242, 1, 0, 1}};
    putSave("load.txt", s);
    DataSaveController::loadFile = "load.txt";
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::current_item.keys(), std::vector<int32_t>{1});
    BattleCache::save();
    EXPECT_EQ(decodeSlot("load.txt").current_item.size(), 1u);
}

TEST_F(BattleCacheTest, SaveWritesCompactScrambledJsonInFieldOrder) {
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 2;
    // Clearing after the role is set is fine: clearCommonParam leaves roleId alone, as the 2 in
    // the expected text shows.
    BattleCache::clearCommonParam();
    BattleCache::level = 3;
    BattleCache::diamond = 4;
    BattleCache::wordTimer = 2.5f;
    BattleCache::mission = {"1"};
    BattleCache::package_list.add(8, {8, 5000, 1, 0, 1});
    BattleCache::skillLv.add(1, "2:3");
    BattleCache::skillLv.add(3, "-1:0");
    BattleCache::playerPosition = {4, 5, 6}; // a stored pose is never saved
    ASSERT_TRUE(BattleCache::save());
    const std::string bytes = slotBytes("load.txt");
    // In spite of its name, convertMD5 gives no digest here: run over the file's bytes, it returns
    // the readable text. Field order, the lack of spaces and the ".0" on whole floats are all part
    // of the format, so a change to any of them breaks this check. The stored pose appears as
    // zeros.
    EXPECT_EQ(
        LoadFileUtil::convertMD5(bytes),
        R"({"level":3,"gold":0,"diamond":4,"stone":0,"valueHP":0,"valueMP":0,"exp":0,"scenceId":1,)"
        R"("current_item":[],"package_list":[{"uid":8,"itemId":5000,"itemlv":1,"position":0,"itemStar":1}],)"
        R"("skillLv":"1:2:3;3:-1:0","wordTimer":2.5,"playerPosition":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("playerRotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"mission":["1"],"pickup_filter_list":[],)"
        R"("roleId":2,"extraAdReward":0})");
    EXPECT_EQ(bytes.front(), 'd'); // "{" scrambled: the file is no longer plain JSON
    // No UTF-8 byte order mark is written in front of the text.
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // An unchanged state must give the same bytes again, so nothing that varies from one save to
    // the next may enter the file.
    ASSERT_TRUE(BattleCache::save());
    EXPECT_EQ(slotBytes("load.txt"), bytes);
}

TEST_F(BattleCacheTest, AnEmptySkillTreeSavesAnEmptyTextAndResumesWithEveryPoint) {
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 1;
    BattleCache::clearCommonParam();
    BattleCache::level = 6;
    ASSERT_TRUE(BattleCache::save());
    EXPECT_EQ(decodeSlot("load.txt").skillLv, "");
    ASSERT_TRUE(BattleCache::init(true));
    // An empty text must produce no entry at all, which leaves all 6 points of level 6 to spend.
    EXPECT_EQ(BattleCache::availableSkillPoints, 6);
}

TEST_F(BattleCacheTest, CurrencyChangesSaveAtOnceExceptAZeroChange) {
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 1;
    BattleCache::clearCommonParam();
    // A change of zero returns without saving, so the slot file is not even created.
    BattleCache::setDiamond(0);
    BattleCache::setStone(0);
    EXPECT_FALSE(SaveFiles::exists("load.txt"));
    BattleCache::setDiamond(5);
    EXPECT_EQ(decodeSlot("load.txt").diamond, 5);
    BattleCache::setStone(3);
    // The argument is a change and not a new balance: 5 - 2 leaves 3.
    BattleCache::setDiamond(-2);
    EXPECT_EQ(decodeSlot("load.txt").diamond, 3);
    EXPECT_EQ(decodeSlot("load.txt").stone, 3);
    // No lower bound here (spenders test the balance first), but a negative balance is no game the
    // slot screen could load: that save fails and the slot keeps the last good one.
    BattleCache::setStone(-4);
    // 3 - 4 = -1 stays in memory although the save was refused, so from here the state and the
    // slot differ.
    EXPECT_EQ(BattleCache::stone, -1);
    EXPECT_TRUE(logged("could not save to \"load.txt\": the game state cannot be written as a save: "
                       "stones -1 are negative"));
    EXPECT_EQ(decodeSlot("load.txt").stone, 3);
}

// Earning past the largest int32 holds the count there, and the game it saves loads back.
TEST_F(BattleCacheTest, CountsStopAtTheLargestValueAndTheSaveStillLoads) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        std::function<void()> earn;
        // Names the saved field that a case must fill, so one loop can check stones, diamonds and
        // experience.
        int32_t PlayerSaveVO::*saved;
    } cases[] = {
        {"stones from dismantling", [] { BattleCache::setStone(3); }, &PlayerSaveVO::stone},
        {"diamonds from an advert", [] { BattleCache::setDiamond(12); }, &PlayerSaveVO::diamond},
        {"the largest diamond reward", [] { BattleCache::setDiamond(kMax); }, &PlayerSaveVO::diamond},
        {"experience from a kill",
         [] {
             // Gaining experience is followed by a save here, while the currency setters in the
             // other cases save by themselves.
             ExpUtil::getExp(kMax);
             BattleCache::save();
         },
         &PlayerSaveVO::exp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSaveController::loadFile = "load.txt";
        PlayerSelectController::roleId = 1;
        BattleCache::clearCommonParam();
        // One below the limit, so even the smallest gain passes it: adding 3 would give the
        // maximum plus 2, which a plain int32 sum cannot hold.
        BattleCache::stone = BattleCache::diamond = kMax - 1;
        BattleCache::level = 30 - 1;
        BattleCache::exp = kMax - 1;
        BattleCache::player.valueHP = 1;
        c.earn();
        PlayerSaveVO saved = decodeSlot("load.txt");
        EXPECT_EQ(saved.*c.saved, kMax);
        BattleCache::clearCommonParam();
        // Loading back matters as much as the value: a sum that wrapped around would be negative,
        // and a save with a negative balance is refused.
        ASSERT_TRUE(BattleCache::init(true)) << "the game it saved does not load";
    }
    EXPECT_EQ(BattleCache::saturatingAdd(std::numeric_limits<int32_t>::min(), -1), std::numeric_limits<int32_t>::min());
    // The second argument is 64 bits wide. This sum, and the one with the int64 minimum below,
    // would overflow even in int64, so the limits have to be tested without simply adding first.
    EXPECT_EQ(BattleCache::saturatingAdd(kMax, std::numeric_limits<int64_t>::max()), kMax);
    EXPECT_EQ(BattleCache::saturatingAdd(-5, std::numeric_limits<int64_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(BattleCache::saturatingAdd(7, -3), 4);
}

TEST_F(BattleCacheTest, AFailedSaveReportsItAndKeepsThePreviousFile) {
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 1;
    BattleCache::clearCommonParam();
    ASSERT_TRUE(BattleCache::save());
    const std::string before = slotBytes("load.txt");
    // Fails the save at four stages, from opening the file to the final rename. At none of them
    // may the slot lose its earlier content.
    for (auto step : {FileSystem::FailAt::Open, FileSystem::FailAt::Write, FileSystem::FailAt::Flush,
                      FileSystem::FailAt::Rename}) {
        // Gold grows by 10 in each of the four rounds and is never rolled back, which gives the 40
        // found by the last check.
        BattleCache::gold += 10;
        // Only the slot file itself fails; its backup is written first and may land.
        SaveFiles::finish();
        // The hook returns an errno value to make a step fail, or 0 to let it through. Matching
        // the file name as well as the step keeps the fault away from the backup.
        engine->files().setFaultHook([step](FileSystem::FailAt at, const std::filesystem::path& target) {
            return at == step && target.filename() == "load.txt" ? EIO : 0;
        });
        // Stays empty until the callback runs, which tells a callback that never came from one
        // that reported failure. SaveFiles::finish() is called before it is read, so that the
        // result has arrived.
        std::optional<std::pair<bool, std::string>> heard;
        BattleCache::save([&heard](bool ok, const std::string& error) { heard.emplace(ok, error); });
        SaveFiles::finish();
        ASSERT_TRUE(heard.has_value());
        EXPECT_FALSE(heard->first);
        // The system's text for EIO must reach the caller, so that the report names the real
        // cause.
        EXPECT_NE(heard->second.find("Input/output error"), std::string::npos) << heard->second;
        EXPECT_EQ(slotBytes("load.txt"), before);
    }
    // The hook has to go before the final save, which must succeed.
    engine->files().setFaultHook(nullptr);
    EXPECT_TRUE(logged("could not save to \"load.txt\": "));
    EXPECT_TRUE(BattleCache::save());
    EXPECT_EQ(decodeSlot("load.txt").gold, 40);
}

// A state whose slot the reader would refuse is never written over a good slot.
TEST_F(BattleCacheTest, AStateTheGameCouldNotLoadIsNotSavedAndTheOldSlotStays) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* reason;
    } cases[] = {
        {"above the reader's size limit",
         [] { BattleCache::mission.push_back(std::string(SaveCodec::kMaxTextBytes, 'm')); }, "too large"},
        {"a level the reader refuses", [] { BattleCache::level = 31; }, "level 31 is outside 0..30"},
        {"an item the reader refuses",
         [] { BattleCache::package_list.add(9, LoadItemVO{9, 5000, 16, 0, 1}); }, "upgrade level 16"},
    };
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 1;
    BattleCache::clearCommonParam();
    BattleCache::gold = 5;
    ASSERT_TRUE(BattleCache::save());
    const std::string good = slotBytes("load.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the good slot, so one spoiled state cannot cause the failure
        // of the next.
        BattleCache::clearCommonParam();
        ASSERT_TRUE(BattleCache::init(true));
        c.spoil();
        std::string heard;
        // On success the text would be "ok", which contains none of the reasons, so a save that
        // wrongly went through fails the next check too.
        EXPECT_FALSE(BattleCache::save([&heard](bool ok, const std::string& error) { heard = ok ? "ok" : error; }));
        EXPECT_NE(heard.find(c.reason), std::string::npos) << heard;
        EXPECT_TRUE(logged(c.reason));
        EXPECT_EQ(slotBytes("load.txt"), good);
    }
    // Nor through the old door for raw text.
    LoadFileUtil::saveByJson(R"({"level":99})", LoadFileUtil::kSaveDir, "load.txt");
    // saveByJson applies the same test as the reader, so raw text with level 99 does not replace
    // the file either.
    EXPECT_EQ(slotBytes("load.txt"), good);
    EXPECT_TRUE(logged("the game would not read this save back: level 99"));
}

// A slot must be a plain file name. A name with a directory part is refused and not shortened to
// its last part, which would otherwise create load.txt.
TEST_F(BattleCacheTest, SavingWithoutASlotWritesNothing) {
    PlayerSelectController::roleId = 1;
    for (const char* slot : {"", "../load.txt", "data/load.txt"}) {
        DataSaveController::loadFile = slot;
        EXPECT_FALSE(BattleCache::save()) << slot;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "load.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "load.txt"));
}

TEST_F(BattleCacheTest, ClearCommonParamWipesTheGameButNotTheRegistries) {
    BattleCache::level = 12;
    BattleCache::extraAdReward = 1;
    BattleCache::gold = BattleCache::diamond = BattleCache::stone = BattleCache::exp = 9;
    BattleCache::scenceId = 4;
    BattleCache::wordTimer = 77;
    BattleCache::mission = {"1"};
    BattleCache::pickup_filter_list = {"Toggle_level_2"};
    BattleCache::current_item.add(1, {1, 5000, 1, 0, 1});
    BattleCache::package_list.add(2, {2, 5004, 1, 1, 1});
    BattleCache::skillLv.add(1, "1:1");
    BattleCache::buffGain[5000].push_back("PD:15");
    BattleCache::availableSkillPoints = 3;
    BattleCache::player.limitHP = 999;
    // Items reserved for an area belong to the game and not to the scene: this call wipes them,
    // while clear() leaves them in place.
    BattleCache::reservedItems_list["Area_1"].push_back({});
    BattleCache::isInFight = true;
    BattleCache::playerPosition = {1, 2, 3};
    BattleCache::enemiesDic.add(310, HeroBaseVO{});
    BattleCache::guardDic.add(100000, HeroBaseVO{});
    // The advert flags live in another class but belong to the running game, so they are wiped
    // with it.
    RewardedAdsScript::adShownScenes.insert("Scene_2");
    RewardedAdsScript::isAdback = true;

    BattleCache::clearCommonParam();
    EXPECT_EQ(BattleCache::level, 1);
    EXPECT_EQ(BattleCache::extraAdReward, 0);
    // Each of the four was set to 9 above, so one sum covers them all.
    EXPECT_EQ(BattleCache::gold + BattleCache::diamond + BattleCache::stone + BattleCache::exp, 0);
    EXPECT_EQ(BattleCache::scenceId, 1);
    EXPECT_EQ(BattleCache::wordTimer, 0);
    EXPECT_TRUE(BattleCache::mission.empty() && BattleCache::pickup_filter_list.empty());
    EXPECT_TRUE(BattleCache::current_item.empty() && BattleCache::package_list.empty());
    EXPECT_TRUE(BattleCache::skillLv.empty() && BattleCache::buffGain.empty());
    EXPECT_EQ(BattleCache::availableSkillPoints, 0);
    EXPECT_EQ(BattleCache::player, HeroBaseVO{});
    EXPECT_TRUE(BattleCache::reservedItems_list.empty());
    EXPECT_FALSE(BattleCache::isInFight);
    // The absence of a stored pose is marked in z alone, so callers must test z against this
    // constant and not look for a zero position.
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition);
    EXPECT_TRUE(RewardedAdsScript::adShownScenes.empty());
    EXPECT_FALSE(RewardedAdsScript::isAdback);
    // Fighters are left in place here, because removing them is the task of clear(), tested next.
    EXPECT_TRUE(BattleCache::enemiesDic.contains(310));
    EXPECT_TRUE(BattleCache::guardDic.contains(100000));
}

// The counterpart of clearCommonParam: it empties the enemy and guard lists and the refresh timers
// that belong to one scene. Reserved items stay.
TEST_F(BattleCacheTest, ClearEmptiesThePerSceneRegistries) {
    BattleCache::enemiesDic.add(310, HeroBaseVO{});
    BattleCache::enemiesAnimator.add(310, Ref<Animator>{});
    BattleCache::enemiesMiniTarget.add(310, Ref<GameObject>{});
    BattleCache::guardDic.add(100000, HeroBaseVO{});
    BattleCache::guardAnimator.add(100000, Ref<Animator>{});
    BattleCache::refreshTimePot_list.add("1_Area_3", 12);
    BattleCache::reservedItems_list["Area_3"].push_back({});
    BattleCache::clear();
    EXPECT_TRUE(BattleCache::enemiesDic.empty() && BattleCache::enemiesAnimator.empty());
    EXPECT_TRUE(BattleCache::enemiesMiniTarget.empty());
    EXPECT_TRUE(BattleCache::guardDic.empty() && BattleCache::guardAnimator.empty());
    EXPECT_TRUE(BattleCache::refreshTimePot_list.empty());
    EXPECT_FALSE(BattleCache::reservedItems_list.empty());
}

// --- the enemy registry ---

HeroBaseVO enemy(int32_t id, int32_t hp) {
    HeroBaseVO r;
    r.id = id;
    r.valueHP = hp;
    r.limitHP = 100;
    return r;
}

TEST_F(BattleCacheTest, AreaTestsOverTheListedEnemies) {
    BattleCache::setEnemies(enemy(310, 50));
    BattleCache::setEnemies(enemy(311, 0));
    Dictionary<int32_t, Ref<GameObject>> none, alive, dead, mixed, unknown;
    alive.add(310, {});
    dead.add(311, {});
    mixed.add(310, {});
    mixed.add(311, {});
    unknown.add(999, {});
    // cleanOut means that no listed enemy is alive. allAlive means that the list has entries and
    // none of them is dead, so a missing or empty list gives false. An id without a record counts
    // as neither living nor dead, which is why that case gives true for both.
    struct Case {
        const char* what;
        const Dictionary<int32_t, Ref<GameObject>>* list;
        bool cleanOut, allAlive;
    } cases[] = {
        {"absent", nullptr, true, false}, {"empty", &none, true, false},
        {"alive", &alive, false, true},   {"dead", &dead, true, false},
        {"mixed", &mixed, false, false},  {"unregistered", &unknown, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleCache::isCleanOutEnemies(c.list), c.cleanOut) << c.what;
        EXPECT_EQ(BattleCache::isAllAliveEnemies(c.list), c.allAlive) << c.what;
    }
    // Registering an id twice throws, so the old record must be cleared before the id can be used
    // again.
    EXPECT_THROW(BattleCache::setEnemies(enemy(310, 1)), std::invalid_argument);
}

// An enemy holds up the clearing of the scene only if its record is alive and its animator still
// exists. Otherwise an enemy whose object has vanished would block progress for good.
TEST_F(BattleCacheTest, ALivingEnemyWithoutAControllerCountsAsCleared) {
    EXPECT_TRUE(BattleCache::isCleanOutAllEnemies());
    BattleCache::setEnemies(enemy(310, 50));
    BattleCache::setAnimatorList(310, Ref<Animator>{}); // its object is gone
    BattleCache::setEnemies(enemy(311, 50));            // never got a controller
    EXPECT_TRUE(BattleCache::isCleanOutAllEnemies());
}

TEST_F(BattleCacheTest, ClearingAnEnemyRemovesItsRecordControllerAndMarker) {
    GameObject* marker = GameObject::create("MiniTarget_310");
    BattleCache::setEnemies(enemy(310, 50));
    BattleCache::setAnimatorList(310, Ref<Animator>{});
    BattleCache::enemiesMiniTarget.add(310, Ref<GameObject>(marker));
    // A second reference, kept because clearing removes the one in the dictionary and the marker's
    // end could no longer be observed.
    Ref<GameObject> markerRef(marker);
    BattleCache::clearByEnemyId(310);
    BattleCache::clearByEnemyId(310); // twice is harmless
    EXPECT_FALSE(BattleCache::existEnemies(310));
    EXPECT_FALSE(BattleCache::existAnimator(310));
    EXPECT_FALSE(BattleCache::enemiesMiniTarget.contains(310));
    // Destruction takes effect by the end of a tick, so the marker is checked only after one.
    engine->tick(1.0f / 60);
    EXPECT_FALSE(markerRef);
}

} // namespace
