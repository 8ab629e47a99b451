/*
 * Checks the console's window on the game state: dotted paths that read fields, writes that change
 * them and writes that are refused. The fixture fills the static game state with known values, and
 * tables of paths and Json values then drive ConsolePaths. An accepted write is checked both in
 * the game's own variable and by reading the path back, while a refused one must leave the
 * complete dump unchanged. The last test sends commands as script text through Console, on top of
 * the same paths.
 */
#include "content/FrontendFixture.h"

#include "content/CameraFollow.h"
#include "platform/Console.h"
#include "platform/ConsolePaths.h"

#include <functional>
#include <sstream>

using namespace vh;
using vh::test::FrontendFixture;

namespace {

class FrontendConsole : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        // Level and skills belong together: skill 2 below already has level 3, which level 4
        // allows. The refused writes further down rely on this balance.
        BattleCache::level = 4;
        BattleCache::gold = 30;
        BattleCache::mission = {"1", "1-1"};
        BattleCache::skillLv.add(2, "1:3");
        BattleCache::skillLv.add(1, "-1:0");
        // The five numbers are uid, itemId, itemlv, position and itemStar. The uid repeats the
        // dictionary key, because the console shows the dictionary as an array without keys.
        BattleCache::current_item.add(7, {7, 5004, 2, 1, 3});
        BattleCache::package_list.add(9, {9, 5000, 1, 0, 1});
        BattleCache::player.limitHP = 2280;
        BattleCache::playerPosition = {1, 2, 3};
        HeroBaseVO wolf;
        wolf.id = 12;
        wolf.name = "Wolf";
        wolf.valueHP = 300;
        // The fighter is filed under its own id, which is why its path is enemies.12.
        BattleCache::setEnemies(wolf);
        BattleCache::buffGain.add(5004, {"PA:10"});
        PlayerSelectController::roleId = 2;
        DataSaveController::loadFile = "load_2.txt";
    }
    static Json get(const char* path) { return ConsolePaths::get(path); }
};

TEST_F(FrontendConsole, ReadsTheGameState) {
    struct Case {
        const char* path;
        Json value;
    };
    // A path part can be a field name, a dictionary key or an array position: mission.1 is the
    // second entry and enemies.12 the fighter with id 12, but package_list.0 is the first item
    // although its key is 9.
    const Case cases[] = {
        {"level", 4},
        {"gold", 30},
        {"mission", {"1", "1-1"}},
        {"mission.1", "1-1"},
        {"skillLv", Json{{"2", "1:3"}, {"1", "-1:0"}}},
        {"current_item",
         Json::array({Json{{"uid", 7}, {"itemId", 5004}, {"itemlv", 2}, {"position", 1}, {"itemStar", 3}}})},
        {"package_list.0.itemId", 5000},
        {"player.limitHP", 2280},
        {"playerPosition", Json{{"x", 1}, {"y", 2}, {"z", 3}}},
        {"playerRotation.w", 0},
        {"enemies.12.name", "Wolf"},
        {"guards", Json::object()},
        {"buffGain", Json{{"5004", {"PA:10"}}}},
        {"roleId", 2},
        {"slot", "load_2.txt"},
        {"isResume", true},
        {"plotNum", -1},
        {"isInFight", false},
        {"wordTimer", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(get(c.path), c.value);
    }
    Json all = ConsolePaths::dumpAll();
    // The fixture gives these fields no value, yet they have to appear in the full dump.
    for (const char* path : {"availableSkillPoints", "extraAdReward", "diamond", "stone", "exp", "scenceId",
                             "pickup_filter_list", "refreshTimePot_list", "reservedItems_list"})
        EXPECT_TRUE(all.contains(path)) << path;
}

TEST_F(FrontendConsole, WritesChangeTheirField) {
    struct Case {
        const char* path;
        Json value;
        std::function<bool()> took;
    };
    // The cases run in order on one state, so the skill writes happen with the level already at
    // 30. Writing one field must spare its neighbours: player.limitHP is still 2280 after valueHP
    // has changed.
    const Case cases[] = {
        {"level", 30, [] { return BattleCache::level == 30; }},
        {"diamond", 12, [] { return BattleCache::diamond == 12; }},
        {"scenceId", 6, [] { return BattleCache::scenceId == 6; }},
        {"wordTimer", 2.5, [] { return BattleCache::wordTimer == 2.5f; }},
        {"mission",
         {"1", "2"},
         [] {
             return BattleCache::mission == std::vector<std::string>{"1", "2"};
         }},
        {"player.valueHP", 10,
         [] { return BattleCache::player.valueHP == 10 && BattleCache::player.limitHP == 2280; }},
        {"playerPosition.z", -99999, [] { return BattleCache::playerPosition == Vector3(1, 2, -99999); }},
        {"skillLv.2", "3:1", [] { return *BattleCache::skillLv.find(2) == "3:1"; }},
        {"skillLv", Json{{"3", "2:4"}},
         [] { return BattleCache::skillLv.size() == 1 && *BattleCache::skillLv.find(3) == "2:4"; }},
        {"current_item",
         Json::array({Json{{"uid", 3}, {"itemId", 5001}, {"itemlv", 4}, {"position", 2}, {"itemStar", 1}}}),
         [] {
             // An array write replaces the whole dictionary and takes the key from uid: item 7 is
             // gone and the new one is found under 3.
             return BattleCache::current_item.size() == 1 &&
                    BattleCache::current_item.find(3)->itemId == 5001;
         }},
        {"enemies.12.valueHP", 0, [] { return BattleCache::enemiesDic.find(12)->valueHP == 0; }},
        {"roleId", 3, [] { return PlayerSelectController::roleId == 3; }},
        {"slot", "", [] { return DataSaveController::loadFile.empty(); }},
        {"isResume", false, [] { return !WelcomeAction::isResume; }},
        {"plotNum", 1, [] { return CameraFollow::plotNum == 1; }},
        {"isInFight", true, [] { return BattleCache::isInFight; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ConsolePaths::set(c.path, c.value);
        EXPECT_TRUE(c.took());
        EXPECT_EQ(get(c.path), c.value);
    }
}

TEST_F(FrontendConsole, WritesThatWouldBreakTheSaveAreRejectedWhole) {
    struct Case {
        const char* path;
        Json value;
        const char* why;
    };
    // The last column is just a fragment of the expected message. One case breaks a rule between
    // fields: skill levels 3 and 2 add up to 5, more than player level 4 permits.
    const Case cases[] = {
        {"level", 31, "outside 0..30"},
        {"level", "5", "expected an integer"},
        {"gold", -1, "negative"},
        {"scenceId", 7, "outside 0..6"},
        {"roleId", 4, "outside 0..3"},
        {"extraAdReward", 2, "outside 0..1"},
        {"wordTimer", -1, "negative"},
        {"slot", "../load.txt", "is not a slot"},
        {"package_list", Json::array({Json{{"uid", 7}, {"itemId", 5000}}}), "uid"},
        {"current_item", Json::object(), "expected an array"},
        {"skillLv", Json{{"1", "9:2"}}, "gift"},
        {"skillLv", Json{{"5", "1:1"}}, "skill number"},
        {"skillLv", Json{{"1", "1:3"}, {"2", "2:2"}}, "above level 4"},
        {"level", 2, "above level 2"}, // the skills already learnt need three points
        {"skillLv", Json{{"1", "2"}}, "gift:level"},
        {"mission", Json::array({1}), "string"},
        {"isResume", 1, "boolean"},
        {"enemies", Json{{"13", Json::object()}}, "no fighter 13"},
        {"buffGain", Json::object(), "read-only"},
        {"playerPosition", 5, "expected an object"},
    };
    // Taken once, before the loop. Since each case is compared with it, a half-done write shows up
    // at the case that caused it.
    Json before = ConsolePaths::dumpAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " = " + c.value.dump());
        try {
            ConsolePaths::set(c.path, c.value);
            // Reached only when set did not throw. An exception of another type is not caught here
            // and ends the test as failed.
            ADD_FAILURE() << "accepted";
        } catch (const ConsolePathError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        EXPECT_EQ(ConsolePaths::dumpAll(), before);
    }
}

TEST_F(FrontendConsole, AScriptReadsAndWritesThroughTheConsole) {
    // Separate streams, so that the error text can be searched without the normal output in
    // between.
    std::ostringstream out, err;
    Console console(*engine, out, err);
    // One command per line, with strings in quotes and numbers bare. Status Ok means that the
    // expect lines held too, not just that the script was understood.
    ASSERT_EQ(console.runScript("set gold 75\nexpect gold == 75\nexpect player.limitHP == 2280\n"
                                "set player.name \"Ned\"\nexpect player.name == \"Ned\"\n"),
              ConsoleStatus::Ok)
        << err.str();
    EXPECT_EQ(BattleCache::gold, 75);
    EXPECT_EQ(console.runScript("set level 99\n"), ConsoleStatus::ScriptError);
    EXPECT_NE(err.str().find("set level rejected: level 99 is outside 0..30"), std::string::npos)
        << err.str();
    // The refused 99 must not reach the game, so the level is still the fixture's 4.
    EXPECT_EQ(BattleCache::level, 4);
}

} // namespace
