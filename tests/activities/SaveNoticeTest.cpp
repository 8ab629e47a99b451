// A save that fails, whoever made it, is shown on the screen on show, once for saves that fail
// together, on the next screen when a scene change cuts it short; the game goes on and the next save
// tries again. A second program on the data folder is told so on the front-end screens and writes
// nothing. Shipped scenes, played through taps as a player's.
#include "items/ItemScreenFixture.h"

#include "activities/SaveNotice.h"
#include "content/Constant.h"
#include "platform/FileSystem.h"
#include "player/PlayerActionController.h"

#include <cerrno>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace vh;
using vh::test::ItemScreen;

namespace {

const std::string kDiskFull = "Could not save: No space left on device";

class SaveNoticeTest : public ItemScreen {
protected:
    void fillDisk() {
        engine->files().setFaultHook([](FileSystem::FailAt step, const std::filesystem::path&) {
            return step == FileSystem::FailAt::Write ? ENOSPC : 0;
        });
    }
    void mendDisk() { engine->files().setFaultHook(nullptr); }

    // Loads a chapter and lets the opening play out, so that its battle screen is up.
    void openChapter() {
        BattleCache::setPlayer(); // a living Arthur
        SceneManager::loadScene("Scene_1");
        frames(1);
        untilTheBattleScreenIsUp();
    }
    // The chapter's opening hides the battle screen for a while.
    void untilTheBattleScreenIsUp() {
        ASSERT_EQ(SceneManager::activeSceneName(), "Scene_1");
        for (int i = 0; i < 64 * 20 && !(battle() && battle()->gameObject().activeInHierarchy()); ++i)
            frames(1);
        ASSERT_NE(battle(), nullptr);
        ASSERT_TRUE(battle()->gameObject().activeInHierarchy());
    }
    static PlayerActionController* battle() {
        return dynamic_cast<PlayerActionController*>(
            Engine::current().firstComponentOfType("PlayerActionController"));
    }
    // What the player reads of failed saves on this screen: the battle screen's save notice, or the
    // notices of that name elsewhere.
    static std::vector<std::string> shownFailures() {
        if (PlayerActionController* screen = battle()) {
            Text* notice = screen->saveNotice();
            if (notice && notice->gameObject().activeInHierarchy() && notice->text.starts_with(SaveNotice::kFailedText))
                return {notice->text};
            return {};
        }
        return notices(SaveNotice::kObjectName);
    }
    // Every file below the data folder with its bytes.
    std::map<std::string, std::string> folderContent() {
        std::map<std::string, std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            out[entry.path().string()] =
                entry.is_regular_file() ? FileSystem::readFile(entry.path()).value_or("<unreadable>") : "<folder>";
        return out;
    }
};

// Saves from every screen that saves: the notice of that screen says why, once, for its time; mended,
// the same action saves.
TEST_F(SaveNoticeTest, AFailedSaveShowsOnTheScreenOnShowOnceAndTheNextSaveTriesAgain) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void()> act; // makes one or more saves
        const char* under;         // the panel the notice hangs under; none: the battle screen's own
    };
    const Case cases[] = {
        {"battle screen: diamonds paid at once", [this] { openChapter(); },
         [] { BattleCache::setDiamond(1); }, nullptr},
        {"store: a purchase, which saves twice",
         [this] {
             BattleCache::stone = 200;
             open("Store");
         },
         [this] {
             tap("Item_5004");
             tap("BuyStone");
         },
         "StoreScreen"},
        {"package: an upgrade paid in stones",
         [this] {
             BattleCache::stone = 5;
             open("BattlePreparetion");
         },
         [this] {
             BattleCache::package_list.clear();
             BattleCache::package_list.add(1, {1, 5000, 3, 0, 1});
             tap("Page1");
             tap("Equip_5000_3_1_0");
             engine->random().script({0.0f});
             tap("StoneUpdate");
         },
         "PackageScreen"},
        {"skill tree: a reset paid in diamonds",
         [this] {
             BattleCache::diamond = 3;
             open("SkillPreparetion");
         },
         [this] { tap("Reset"); }, "SkillScreen"},
        {"the ending: a reward that saves (a screen without notices of its own)",
         [this] { open("VictoryInTheEnd"); }, [] { BattleCache::setStone(1); }, "VictoryScreen"},
        {"title screen: a reward that saves, with no panel to hang it under",
         [this] { open("Welcome"); },
         [] {
             DataSaveController::loadFile = "load.txt";
             BattleCache::setStone(2);
         },
         "Canvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_TRUE(shownFailures().empty());
        fillDisk();
        c.act();
        SaveFiles::finish();
        frames(1);
        EXPECT_EQ(shownFailures(), std::vector<std::string>{kDiskFull});
        if (c.under) {
            GameObject* notice = object(SaveNotice::kObjectName);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->transform().parent()->gameObject().name(), c.under);
        }
        c.act(); // failing again while the notice is on show: still one notice
        SaveFiles::finish();
        frames(1);
        EXPECT_EQ(shownFailures(), std::vector<std::string>{kDiskFull});
        seconds(SaveNotice::kSeconds + 0.1f);
        EXPECT_TRUE(shownFailures().empty()) << "the notice has its time";

        mendDisk();
        c.act();
        SaveFiles::finish();
        frames(1);
        EXPECT_TRUE(shownFailures().empty());
        const PlayerSaveVO saved = decodeSlot("load.txt");
        EXPECT_EQ(saved.stone, BattleCache::stone) << "the next save went through";
        EXPECT_EQ(saved.diamond, BattleCache::diamond);
    }
}

// A failure of another cause while a notice is on show takes its place: one notice, the newest cause.
TEST_F(SaveNoticeTest, AnotherCauseTakesTheNoticesPlace) {
    for (const char* screen : {"Scene_1", "Store"}) {
        SCOPED_TRACE(screen);
        if (std::string(screen) == "Scene_1")
            openChapter();
        else
            open(screen);
        fillDisk();
        BattleCache::setStone(1);
        SaveFiles::finish();
        engine->files().setFaultHook([](FileSystem::FailAt step, const std::filesystem::path&) {
            return step == FileSystem::FailAt::Open ? EACCES : 0;
        });
        BattleCache::setStone(1);
        SaveFiles::finish();
        frames(1);
        EXPECT_EQ(shownFailures(), std::vector<std::string>{"Could not save: Permission denied"});
        mendDisk();
        seconds(SaveNotice::kSeconds);
    }
}

// The exit button saves on its way to the title, a new game on its way to the chapter: the notice is
// not lost with the screen it was shown on, and the next screen shows it for what is left of its time.
TEST_F(SaveNoticeTest, ANoticeCutShortByASceneChangeGoesOnOnTheNextScreen) {
    openChapter();
    BattleCache::save(); // a saved game keeps the title up
    fillDisk();
    tap("ExitButton");
    tap("ExitLeaveButton");
    frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "Welcome");
    EXPECT_EQ(notices(SaveNotice::kObjectName), std::vector<std::string>{kDiskFull});
    seconds(SaveNotice::kSeconds);
    EXPECT_TRUE(notices(SaveNotice::kObjectName).empty());

    // A new game whose first save fails: the chapter's battle screen shows it.
    open("HeroSelect");
    tap("ArthurButton");
    seconds(1.2f);
    tap("Confirm");
    frames(1);
    untilTheBattleScreenIsUp();
    EXPECT_EQ(shownFailures(), std::vector<std::string>{kDiskFull});
    seconds(SaveNotice::kSeconds);
    EXPECT_TRUE(shownFailures().empty());
    ASSERT_NE(PlayerSelectController::player.get(), nullptr) << "the game goes on";

    mendDisk();
    BattleCache::gold = 9;
    tap("SaveButton");
    SaveFiles::finish();
    EXPECT_EQ(battle()->saveNotice()->text, Constant::MENU_SCENE_1_SAVENOTICE);
    EXPECT_EQ(decodeSlot(DataSaveController::loadFile).gold, 9);
}

// A second program finds the data folder in use: the title, hero choice and slot screens say that
// nothing will be saved, it may read the slots, and a game played there writes nothing. Once the
// first program is gone the folder is free again.
TEST_F(SaveNoticeTest, ASecondProgramOnTheFolderIsToldOnScreenAndWritesNothing) {
    PlayerSaveVO kept;
    kept.level = 4;
    kept.roleId = 1;
    kept.scenceId = 1;
    putSave("load.txt", kept);
    SaveFiles::finish();

    int ready[2], quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) { // the first program, which has a game open in the folder
        FileSystem files(dir.string(), WriteQueue::Mode::Immediate);
        const bool held = files.lockDataDir();
        (void)!::write(ready[1], held ? "y" : "n", 1);
        char c;
        (void)!::read(quit[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    const auto before = folderContent();
    const std::string inUse = SaveNotice::kFolderInUseText;

    open("Welcome");
    EXPECT_EQ(notices(SaveNotice::kFolderObjectName), std::vector<std::string>{inUse});
    tap("ResumeGame");
    frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "SaveDataSelect");
    EXPECT_EQ(notices(SaveNotice::kFolderObjectName), std::vector<std::string>{inUse});
    EXPECT_EQ(text("Level"), Constant::LV + "4") << "reading stays allowed";
    tap("Back");
    frames(1);
    tap("NewGame");
    frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "HeroSelect");
    EXPECT_EQ(notices(SaveNotice::kFolderObjectName), std::vector<std::string>{inUse});

    tap("ArthurButton");
    seconds(1.2f);
    tap("Confirm"); // a new game in the free slot 2
    frames(1);
    // The chapter's opening hides the battle screen for ten seconds: the notice of the new game's save
    // waits for it.
    untilTheBattleScreenIsUp();
    EXPECT_EQ(shownFailures(), std::vector<std::string>{"Could not save: the data folder is in use by another "
                                                        "program (process " + std::to_string(first) + ")"});
    tap("SaveButton");
    BattleCache::setDiamond(3);
    SaveFiles::finish();
    EXPECT_EQ(folderContent(), before) << "nothing is written";

    (void)!::write(quit[1], "x", 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    open("Welcome");
    EXPECT_TRUE(notices(SaveNotice::kFolderObjectName).empty()) << "the folder is free";
}

} // namespace
