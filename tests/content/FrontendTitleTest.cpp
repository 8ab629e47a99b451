/*
 * Exercises the title scene: opening it resets the static game state, and a save on disk decides
 * whether it waits for a button or goes straight to hero choice. Tests put save files and stale
 * values in place, open "Welcome", queue taps and tick frames. A tap is handled in the next frame,
 * and a scene change shows one frame later.
 */
#include "content/FrontendFixture.h"

#include "content/Constant.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Text.h"

using namespace vh;
using vh::test::FrontendFixture;

namespace {

using FrontendTitle = FrontendFixture;

TEST_F(FrontendTitle, WithoutAnySaveTheTitleOpensHeroChoice) {
    open("Welcome");
    EXPECT_FALSE(WelcomeAction::isResume);
    EXPECT_TRUE(object("Canvas/LoadText").activeSelf());
    frames(1);
    EXPECT_EQ(scene(), "HeroSelect");
}

TEST_F(FrontendTitle, OpeningTheTitleWipesTheGameAndWaits) {
    putSave("load_2.txt", save(2, 9, 40));
    // These statics get values that differ from the expected ones, so a field that the reset
    // misses is noticed. isResume starts out false for the same reason: the save in slot 2 must
    // turn it true.
    BattleCache::level = 12;
    BattleCache::gold = 500;
    BattleCache::mission = {"1"};
    BattleCache::player.limitHP = 4000;
    BattleCache::playerPosition = {1, 2, 3};
    PlayerSelectController::roleId = 3;
    DataSaveController::loadFile = "load_2.txt";
    WelcomeAction::isResume = false;

    open("Welcome");
    // Several frames show that the title stays put when a save exists.
    frames(3);
    EXPECT_EQ(scene(), "Welcome");
    EXPECT_TRUE(WelcomeAction::isResume);
    EXPECT_EQ(DataSaveController::loadFile, "");
    EXPECT_EQ(PlayerSelectController::roleId, 0);
    EXPECT_EQ(BattleCache::level, 1);
    EXPECT_EQ(BattleCache::gold, 0);
    EXPECT_TRUE(BattleCache::mission.empty());
    EXPECT_EQ(BattleCache::player.limitHP, 0);
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition);
    EXPECT_FALSE(object("Canvas/LoadText").activeSelf());
}

TEST_F(FrontendTitle, ButtonsLeadToHeroChoiceOrTheSlots) {
    struct Case {
        const char* button;
        bool saveAtClick;
        const char* scene;
        bool isResume;
    };
    const Case cases[] = {
        {"NewGame", true, "HeroSelect", false},
        {"ResumeGame", true, "SaveDataSelect", true},
        // The only save went away while the title was open: resuming starts a new game.
        {"ResumeGame", false, "HeroSelect", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.saveAtClick ? " with a save" : " without a save"));
        putSave("load_3.txt", save(1, 4));
        open("Welcome");
        // The file goes away after the scene has opened, so the title is already waiting with
        // isResume true. The click has to look at the disk again to end up in "HeroSelect".
        if (!c.saveAtClick) std::filesystem::remove(slotPath("load_3.txt"));
        engine->input().queueTap(c.button);
        // The first frame handles the tap, showing the load text and settling isResume; the scene
        // is replaced in the second.
        frames(1);
        EXPECT_TRUE(object("Canvas/LoadText").activeSelf());
        EXPECT_EQ(WelcomeAction::isResume, c.isResume);
        frames(1);
        EXPECT_EQ(scene(), c.scene);
    }
}

TEST_F(FrontendTitle, SureQuitsOnlyWhileTheExitPanelIsShown) {
    putSave("load.txt", save(1, 1));
    open("Welcome");
    auto& title = controller<WelcomeAction>();
    GameObject& panel = object("Canvas/ConfirmPanel");

    // With the panel hidden, neither handler may have an effect when called directly: no quit
    // request, and no panel appearing.
    title.confirm();
    EXPECT_FALSE(engine->application().quitRequested());
    title.concel();
    EXPECT_FALSE(panel.activeSelf());

    engine->input().queueTap("ExitGame");
    frames(1);
    ASSERT_TRUE(panel.activeSelf());
    EXPECT_EQ(object("Canvas/ConfirmPanel/ConfirmText").getComponent<Text>()->text, Constant::EXIT_GAME);
    engine->input().queueTap("Cancel");
    frames(1);
    EXPECT_FALSE(panel.activeSelf());
    // Cancelling must also disarm the confirmation, so the same call is tried again after the
    // panel was opened and closed.
    title.confirm();
    EXPECT_FALSE(engine->application().quitRequested());

    // Opens the panel by the handler this time; only now may "Sure" get through.
    title.exit();
    engine->input().queueTap("Sure");
    frames(1);
    EXPECT_TRUE(engine->application().quitRequested());
}

} // namespace
