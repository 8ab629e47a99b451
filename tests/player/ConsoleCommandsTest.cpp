/*
 * Drives console scripts against a battle scene and checks the teleport command, its argument
 * checks and the rules for registering commands. A script goes through run(), which returns the
 * status and leaves that run's messages in out and err. Tests that need a hero call loadBattle()
 * first.
 */
#include "BattleFixture.h"

#include "platform/Console.h"

#include <sstream>

using namespace vh;
using namespace vh::test;

namespace {

class HeroConsole : public BattleScene {
protected:
    ConsoleStatus run(const std::string& script) {
        // Both streams are emptied first, so a test that calls run() again reads the last script's
        // messages alone.
        out.str("");
        err.str("");
        Console console(*engine, out, err, ConsoleOptions{kFrame});
        return console.runScript(script);
    }
    std::ostringstream out, err;
};

TEST_F(HeroConsole, TeleportPlacesTheHeroAndTheStickWalksIt) {
    loadBattle();
    hero()->transform().setRotation(Quat::euler(0, 30, 0));
    ASSERT_EQ(run("teleport 12.5 -3\n"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(hero()->transform().position(), Vector3(12.5f, 0.2f, -3));
    EXPECT_NEAR(hero()->transform().eulerAngles().y, 30, 1e-3f) << "the hero keeps facing where it faced";

    // The hero walks 8 units a second, so one second from x = 12.5 ends at 20.5.
    ASSERT_EQ(run("stick 1 0\nwait 1\nstick 0 0\nframes 1\n"), ConsoleStatus::Ok) << err.str();
    EXPECT_FLOAT_EQ(hero()->transform().position().x, 20.5f);
    EXPECT_NEAR(hero()->transform().eulerAngles().y, 90, 1e-3f);
}

TEST_F(HeroConsole, TeleportArgumentsAreCheckedBeforeAnythingRuns) {
    loadBattle();
    for (const char* line :
         {"teleport", "teleport 1", "teleport 1 2 3", "teleport x 2", "teleport 1 nan", "teleport 1 1e99"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(std::string("teleport 5 5\n") + line + "\n"), ConsoleStatus::ScriptError);
        EXPECT_NE(err.str().find("line 2: teleport"), std::string::npos) << err.str();
        EXPECT_EQ(hero()->transform().position(), Vector3(0, 0, 0)) << "the first line did not run";
    }
}

TEST_F(HeroConsole, TeleportWithoutAHeroFailsTheRun) {
    // Without loadBattle() the line parses but cannot be carried out, hence Failed and not
    // ScriptError; the echo after it is not reached.
    EXPECT_EQ(run("teleport 1 2\necho after\n"), ConsoleStatus::Failed);
    EXPECT_NE(err.str().find("line 1: teleport: there is no hero in this scene"), std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST(GameCommands, BuiltInAndMalformedNamesAreRefused) {
    registerGame();
    auto ok = [](std::string_view, std::string&) { return true; };
    for (const char* name : {"", "stick", "echo", "two words", "a#b"})
        EXPECT_FALSE(Console::registerCommand(name, {ok, ok})) << name;
    EXPECT_FALSE(Console::registerCommand("nothing_to_run", {ok, nullptr}));
    EXPECT_TRUE(Console::hasCommand("teleport"));
}

} // namespace
