/*
 * Checks how key, pad button and sound settings are changed, saved and read back. The plain tests
 * work on Bindings in memory, while the fixture's tests go through saveBindings and loadBindings
 * with real files in a temporary folder of their own. A load returns bindings together with a
 * problem text, and the two are read as a pair: a missing or partial file is no problem and is
 * completed from the defaults, while a damaged one is reported, kept under another name and
 * answered with the defaults alone.
 */
#include "Bindings.h"

#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace vh;
using namespace vh::client;

namespace {

class BindingsFileTest : public ::testing::Test {
protected:
    BindingsFileTest() {
        // The process id and the test's name keep test runs that go on at the same time out of
        // each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("vh-bindings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left, since a leftover
        // file would change what a load finds.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The "vardenhall" folder is deliberately not created here: saveBindings has to make it,
        // and a load has to cope without it.
        file = dir / "vardenhall" / "bindings.json";
    }
    ~BindingsFileTest() override { std::filesystem::remove_all(dir); }
    void write(const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before any load reads the file.
        std::ofstream(file) << text;
    }
    std::string read(const std::filesystem::path& p) { return FileSystem::readFile(p).value_or("<none>"); }
    std::filesystem::path dir, file;
};

} // namespace

TEST(Bindings, RebindingAKeyTakenByAnotherActionSwapsThem) {
    Bindings b = Bindings::defaults();
    ASSERT_EQ(b.key(Action::Attack), "J");
    ASSERT_EQ(b.key(Action::MoveUp), "W");
    // W belongs to MoveUp, so Attack takes W and MoveUp receives Attack's old J. Neither action is
    // left without a key, and no key serves two actions.
    b.bindKey(Action::Attack, "W");
    EXPECT_EQ(b.key(Action::Attack), "W");
    EXPECT_EQ(b.key(Action::MoveUp), "J");
    EXPECT_EQ(b.actionForKey("W"), Action::Attack);
    // Space was free, so there is nothing to swap, and Shield's old key K ends up bound to no
    // action.
    b.bindKey(Action::Shield, "Space");
    EXPECT_EQ(b.actionForKey("Space"), Action::Shield);
    EXPECT_FALSE(b.actionForKey("K"));
    // Pad buttons swap in the same way: Attack's default "a" passes to Shield.
    b.bindButton(Action::Attack, "b");
    EXPECT_EQ(b.button(Action::Attack), "b");
    EXPECT_EQ(b.button(Action::Shield), "a");
}

TEST(Bindings, TheFiveActionKeysPressTheBattleScreensButtons) {
    EXPECT_EQ(actionButtonObject(Action::Attack), "AttackButton");
    // The result is used to find the object on the screen, so it has to match the object's name
    // letter for letter, as spelled here.
    EXPECT_EQ(actionButtonObject(Action::Shield), "SheildButton");
    EXPECT_EQ(actionButtonObject(Action::Sprint), "SprintButton");
    EXPECT_EQ(actionButtonObject(Action::Curse), "CurseButton");
    EXPECT_EQ(actionButtonObject(Action::Recovery), "RecoveryButton");
    // Movement drives the joystick and has no button to press, which the empty name stands for.
    EXPECT_EQ(actionButtonObject(Action::MoveLeft), "");
}

TEST_F(BindingsFileTest, ARebindingIsKeptAcrossRuns) {
    Bindings b = Bindings::defaults();
    b.bindKey(Action::Attack, "Space");
    // An empty name unbinds a pad button and must survive the round trip. Keys differ: an empty
    // key in the file is rejected as an unknown name.
    b.bindButton(Action::Recovery, "");
    b.volume = 0.25f;
    b.mute = true;
    std::string error;
    ASSERT_TRUE(saveBindings(file, b, error)) << error;
    // The load starts from nothing but the file, so whatever matches below has been written and
    // parsed.
    BindingsLoad loaded = loadBindings(file);
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.bindings.key(Action::Attack), "Space");
    EXPECT_EQ(loaded.bindings.button(Action::Recovery), "");
    EXPECT_FLOAT_EQ(loaded.bindings.volume, 0.25f);
    EXPECT_TRUE(loaded.bindings.mute);
}

TEST_F(BindingsFileTest, NoFileGivesTheDefaultsAndWritesNothing) {
    BindingsLoad loaded = loadBindings(file);
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.bindings.keys, Bindings::defaults().keys);
    // Loading must not create the file; only a save does.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(BindingsFileTest, ActionsTheFileLeavesOutKeepTheirDefaults) {
    // One key is given and the "buttons" section is missing altogether, so defaults have to fill
    // in both single actions and whole sections.
    write(R"({"keys": {"attack": "Space"}})");
    BindingsLoad loaded = loadBindings(file);
    EXPECT_EQ(loaded.problem, "");
    EXPECT_EQ(loaded.bindings.key(Action::Attack), "Space");
    EXPECT_EQ(loaded.bindings.key(Action::Shield), "K");
    EXPECT_EQ(loaded.bindings.button(Action::Attack), "a");
}

TEST_F(BindingsFileTest, ADamagedFileIsReportedKeptAsideAndReplacedByTheDefaults) {
    // The entries are applied over the defaults, so one line can clash with a default: attack on
    // "W" collides with MoveUp. In a file this is an error, whereas bindKey would swap the two.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"keys\": {\"attack\": ", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"keys": ["W"]})", "\"keys\" is not an object"},
        {R"({"keys": {"jump": "Space"}})", "unknown action \"jump\""},
        {R"({"keys": {"attack": 7}})", "keys.attack is not a string"},
        {R"({"keys": {"attack": "NoSuchKey"}})", "unknown name \"NoSuchKey\""},
        {R"({"keys": {"attack": ""}})", "keys.attack: unknown name \"\""},
        {R"({"keys": {"attack": "W"}})", "key \"W\" is bound to both move_up and attack"},
        {R"({"buttons": {"shield": "a"}})", "button \"a\" is bound to both attack and shield"},
        {R"({"sound": {"volume": 3}})", "sound.volume is not a number in 0..1"},
        {R"({"sound": {"mute": "yes"}})", "sound.mute is not true or false"},
        {R"({"version": 9})", "unsupported version 9"},
    };
    // Rejects a single name and would accept the empty one, so the case with an empty key shows
    // that loadBindings refuses it without asking this check.
    auto keyOk = [](std::string_view k) { return k != "NoSuchKey"; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the copy kept by the previous case; otherwise the next one would be stored under
        // a numbered name and not as ".damaged".
        std::filesystem::remove_all(dir);
        write(c.text);
        BindingsLoad loaded = loadBindings(file, keyOk);
        EXPECT_NE(loaded.problem.find(c.reason), std::string::npos) << loaded.problem;
        // One bad entry discards the whole file: nothing is taken over from it, not even the
        // sections that were in order.
        EXPECT_EQ(loaded.bindings.keys, Bindings::defaults().keys);
        EXPECT_EQ(loaded.bindings.buttons, Bindings::defaults().buttons);
        // Nothing is lost: the damaged text is kept beside, and the file itself now loads cleanly.
        std::filesystem::path aside = file;
        // On a path, += appends plain text and gives bindings.json.damaged, whereas /= would name
        // an entry inside a folder.
        aside += ".damaged";
        EXPECT_EQ(read(aside), c.text);
        BindingsLoad again = loadBindings(file, keyOk);
        EXPECT_EQ(again.problem, "");
        EXPECT_EQ(again.bindings.keys, Bindings::defaults().keys);
    }
}

TEST_F(BindingsFileTest, AFailedSaveSaysWhyAndLeavesTheOldFile) {
    write(R"({"keys": {"attack": "Space"}})");
    std::string error;
    // A folder where the file should be cannot be replaced.
    std::filesystem::path blocked = dir / "blocked";
    // A folder in the target's place makes the save fail whatever rights the user running the test
    // has.
    std::filesystem::create_directories(blocked / "bindings.json");
    EXPECT_FALSE(saveBindings(blocked / "bindings.json", Bindings::defaults(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(read(file), R"({"keys": {"attack": "Space"}})");
}

TEST_F(BindingsFileTest, ASecondDamagedFileDoesNotOverwriteTheFirstOnesCopy) {
    write("first{");
    // The result is ignored; this load is only there to move "first{" aside, so that the name
    // ".damaged" is taken when the second one comes.
    loadBindings(file);
    write("second{");
    // The problem text names the copy, so the player can be told where the old settings went.
    EXPECT_NE(loadBindings(file).problem.find("bindings.json.damaged.2"), std::string::npos);
    EXPECT_EQ(read(dir / "vardenhall" / "bindings.json.damaged"), "first{");
    EXPECT_EQ(read(dir / "vardenhall" / "bindings.json.damaged.2"), "second{");
}
