/*
 * Drives the slot screen the way a player would and checks both what it shows and what it leaves
 * on disk. A test writes slot files, sets WelcomeAction::isResume to resume or overwrite, opens
 * SaveDataSelect and calls chooseFile. Lines on the screen count from 1 and chooseFile from 0, so
 * chooseFile(1) acts on Lot2 and load_2.txt. An accepted choice brings up Scene_1 on the next
 * frame; a refused one leaves the screen as it is.
 */
#include "content/FrontendFixture.h"

#include "content/Constant.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Text.h"

#include <atomic>

using namespace vh;
using vh::test::FrontendFixture;

namespace {

class FrontendSlots : public FrontendFixture {
protected:
    DataSaveController& screen() { return controller<DataSaveController>(); }
    // A copy of what one line shows, so it can still be compared after another scene has been
    // loaded. The avatar is the path of the sprite, not the picture.
    struct Line {
        std::string avatar, pro, level, choose;
        bool chooseShown;
    };
    // The slot counts from 1, as in "Canvas/Lot1". The values are returned in the order of the
    // fields, so the two must be changed together.
    Line line(int slot) {
        std::string base = "Canvas/Lot" + std::to_string(slot);
        auto text = [&](const std::string& path) { return object(base + path).getComponent<Text>()->text; };
        return {object(base).getComponent<Image>()->spritePath(), text("/Pro"), text("/Level"),
                text("/Choose/ChooseText"), object(base + "/Choose").activeSelf()};
    }
    // The picture of a line with no hero to show, for an empty slot and an unreadable one alike.
    static constexpr const char* kEmpty = "sprite/Gui_parts/Mini_background";
};

TEST_F(FrontendSlots, EachLineShowsItsHeroAndLevel) {
    for (bool resume : {true, false}) {
        SCOPED_TRACE(resume ? "resume" : "overwrite");
        const std::string& choose = resume ? Constant::LOAD_GAME : Constant::OVERWRITE;
        struct Case {
            int32_t role;
            const char* avatar;
            const std::string& pro;
        };
        // Roles 0 and 1 must give the same avatar and the same name.
        const Case roles[] = {
            {0, "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur", Constant::PRO_ARTHUR},
            {1, "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur", Constant::PRO_ARTHUR},
            {2, "sprite/wizard_avatar", Constant::PRO_ZIMO},
            {3, "sprite/stalker_avatar", Constant::PRO_FLORA},
        };
        for (const Case& c : roles) {
            SCOPED_TRACE(c.role);
            putSave("load.txt", save(c.role, 7));
            putSave("load_3.txt", save(2, 30));
            // Removing a file that is not there is no error, so this also holds on the first pass.
            std::filesystem::remove(slotPath("load_2.txt"));
            WelcomeAction::isResume = resume;
            open("SaveDataSelect");
            Line first = line(1);
            EXPECT_EQ(first.avatar, c.avatar);
            EXPECT_EQ(first.pro, c.pro);
            EXPECT_EQ(first.level, "Lv:7");
            EXPECT_EQ(first.choose, choose);
            EXPECT_TRUE(first.chooseShown);
            // Expected in both modes: an empty slot offers no button even for overwriting, while a
            // damaged one does.
            Line empty = line(2);
            EXPECT_EQ(empty.avatar, kEmpty);
            EXPECT_EQ(empty.pro, "");
            EXPECT_EQ(empty.level, "");
            EXPECT_FALSE(empty.chooseShown) << "an empty slot cannot be chosen here";
            EXPECT_EQ(line(3).level, "Lv:30");
        }
    }
}

TEST_F(FrontendSlots, ResumingASlotLoadsItsGame) {
    PlayerSaveVO s = save(3, 6, 11);
    s.gold = 420;
    s.mission = {"1"};
    s.skillLv = "1:2:3";
    putSave("load_2.txt", s);
    // A different game in the first slot, so that loading the wrong file would show in the values
    // below.
    putSave("load.txt", save(1, 2));
    std::string before = bytesOf(slotPath("load_2.txt"));
    WelcomeAction::isResume = true;
    open("SaveDataSelect");
    screen().chooseFile(1);
    // The text and the loaded state are there as soon as chooseFile returns; only the change of
    // scene waits for a frame.
    EXPECT_TRUE(object("Canvas/LoadText").activeSelf());
    EXPECT_EQ(DataSaveController::loadFile, "load_2.txt");
    EXPECT_EQ(PlayerSelectController::roleId, 3);
    EXPECT_EQ(BattleCache::level, 6);
    EXPECT_EQ(BattleCache::gold, 420);
    EXPECT_EQ(BattleCache::diamond, 11);
    EXPECT_EQ(BattleCache::mission, std::vector<std::string>{"1"});
    EXPECT_EQ(BattleCache::availableSkillPoints, 3);
    // At level 6 this is 480 + 1800 = 2280.
    EXPECT_EQ(BattleCache::player.limitHP, 80 * 6 + 1800);
    EXPECT_EQ(bytesOf(slotPath("load_2.txt")), before) << "resuming does not write the slot";
    frames(1);
    EXPECT_EQ(scene(), "Scene_1");
}

TEST_F(FrontendSlots, OverwritingASlotStartsANewGameThatKeepsItsDiamonds) {
    PlayerSaveVO s = save(2, 14, 25);
    s.gold = 900;
    s.extraAdReward = 1;
    // Every slot is filled, so the one chosen below certainly holds a game to replace.
    for (const auto& f : DataSaveController::loadFileName)
        putSave(f, s);
    WelcomeAction::isResume = false;
    // Differs from the role 2 in the slots, so the new save must take its hero from this choice
    // and not from the old game.
    PlayerSelectController::roleId = 1;
    open("SaveDataSelect");
    screen().chooseFile(2);
    PlayerSaveVO fresh;
    ASSERT_TRUE(JsonUtility::fromJson(plainOf("load_3.txt"), fresh));
    EXPECT_EQ(fresh.roleId, 1);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.gold, 0);
    // The diamonds and extraAdReward come over from the old save, while level and gold start
    // afresh.
    EXPECT_EQ(fresh.diamond, 25);
    EXPECT_EQ(fresh.extraAdReward, 1);
    EXPECT_EQ(BattleCache::player.limitHP, 2280);
    frames(1);
    EXPECT_EQ(scene(), "Scene_1");
}

TEST_F(FrontendSlots, AnUnreadableSlotIsNeverShownAsAHeroNorLost) {
    const std::string garbage = "\x01\x02 this is no save \xff";
    putBytes("load_2.txt", garbage);
    putSave("load.txt", save(2, 3));

    WelcomeAction::isResume = true;
    open("SaveDataSelect");
    Line damaged = line(2);
    EXPECT_EQ(damaged.pro, DataSaveController::kUnreadableText);
    EXPECT_EQ(damaged.avatar, kEmpty);
    EXPECT_EQ(damaged.level, "");
    EXPECT_FALSE(damaged.chooseShown) << "it cannot be resumed";
    // Called directly although the button is hidden, so the refusal has to come from chooseFile
    // itself.
    screen().chooseFile(1);
    // An accepted choice changes the scene after one frame; a second one leaves room for a late
    // change to show.
    frames(2);
    EXPECT_EQ(scene(), "SaveDataSelect");
    EXPECT_FALSE(object("Canvas/LoadText").activeSelf());
    EXPECT_EQ(DataSaveController::loadFile, "");
    EXPECT_EQ(bytesOf(slotPath("load_2.txt")), garbage);

    // The same damaged file again, now with a new game waiting to be saved.
    WelcomeAction::isResume = false;
    PlayerSelectController::roleId = 2;
    open("SaveDataSelect");
    damaged = line(2);
    EXPECT_EQ(damaged.pro, DataSaveController::kUnreadableText);
    EXPECT_TRUE(damaged.chooseShown) << "a new game may replace it";
    EXPECT_EQ(damaged.choose, Constant::OVERWRITE);
    screen().chooseFile(1);
    // += adds to the file name without a separator, which gives "load_2.txt.broken".
    EXPECT_EQ(bytesOf(slotPath("load_2.txt") += ".broken"), garbage)
        << "the old file is kept beside the slot";
    PlayerSaveVO fresh;
    ASSERT_TRUE(JsonUtility::fromJson(plainOf("load_2.txt"), fresh));
    EXPECT_EQ(fresh.roleId, 2);
    frames(1);
    EXPECT_EQ(scene(), "Scene_1");
}

// A slot the system could not read this time is neither resumed nor overwritten; the screen reads it
// again when it opens, and then it is the game it was.
TEST_F(FrontendSlots, ASlotThatCannotBeReadNowIsLeftForLater) {
    putSave("load.txt", save(3, 8));
    std::atomic<bool> failing = true; // the hook may be asked on the writer thread
    // The hook answers with an error number, and 0 lets the step go on. Only opening load.txt for
    // reading fails; other files and other steps work.
    engine->files().setFaultHook([&](FileSystem::FailAt step, const std::filesystem::path& target) {
        return failing && step == FileSystem::FailAt::ReadOpen && target.filename() == "load.txt" ? EIO : 0;
    });
    // bytesOf reads through a static function and not through the engine's own FileSystem, where
    // the hook is set, so it still sees the real bytes.
    const std::string before = bytesOf(slotPath("load.txt"));
    for (bool resume : {true, false}) {
        WelcomeAction::isResume = resume;
        open("SaveDataSelect");
        Line blocked = line(1);
        EXPECT_EQ(blocked.pro, DataSaveController::kCannotReadText);
        EXPECT_FALSE(blocked.chooseShown);
        screen().chooseFile(0);
        frames(2);
        EXPECT_EQ(scene(), "SaveDataSelect");
        EXPECT_EQ(bytesOf(slotPath("load.txt")), before);
        // A failed read does not prove damage, so the file must not be set aside as a damaged one
        // would be.
        EXPECT_FALSE(std::filesystem::exists(slotPath("load.txt") += ".broken"));
    }
    // The log counts slots from 1, so index 0 appears as slot 1.
    EXPECT_TRUE(engine->log().contains("could not read slot 1: cannot open"));
    failing = false;
    WelcomeAction::isResume = true;
    open("SaveDataSelect");
    EXPECT_EQ(line(1).level, Constant::LV + "8");
}

TEST_F(FrontendSlots, BackReturnsToTheTitleAndStraySlotNumbersDoNothing) {
    putSave("load.txt", save(1, 1));
    open("SaveDataSelect");
    // The valid indexes are 0 to 2: one just below, one just above and one far outside.
    for (int bad : {-1, 3, 99})
        screen().chooseFile(bad);
    EXPECT_EQ(DataSaveController::loadFile, "");
    EXPECT_FALSE(object("Canvas/LoadText").activeSelf());
    // The tap is only queued, so the frames that follow must first deliver it and then change the
    // scene.
    engine->input().queueTap("Back");
    frames(2);
    EXPECT_EQ(scene(), "Welcome");
}

} // namespace
