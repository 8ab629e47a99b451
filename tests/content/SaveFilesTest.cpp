/*
 * Checks how save slots are read, refused, converted, backed up and restored, by putting chosen
 * bytes into slot files and then running the game's own load and save calls on them.
 * SaveFiles::read judges one slot and returns a status and a reason, while BattleCache::init and
 * BattleCache::save act on the slot named in DataSaveController::loadFile. That name, the hero in
 * PlayerSelectController::roleId and the fields of BattleCache are global state, so a test sets
 * what it needs before it resumes or saves. Results are checked three ways: in the game state, in
 * the raw bytes of the slot and its ".bak" and ".broken" neighbours, and in the log.
 */
#include "support/FreshGame.h"

#include <atomic>

using namespace vh;
using vh::test::FreshGame;

namespace {

class SaveFilesTest : public FreshGame {
protected:
    // The values stay inside the limits that hostileFiles breaks: level 5 is below the refused 31,
    // hero 3 below the refused 4, and "1:2:1" spends one skill level where five are allowed. Keep
    // it that way when changing a number, or the tests that expect a readable save fail.
    static PlayerSaveVO goodSave(int32_t level = 5, int32_t diamond = 8) {
        PlayerSaveVO s;
        s.level = level;
        s.diamond = diamond;
        s.scenceId = 2;
        s.roleId = 3;
        s.current_item = {{1, 5004, 2, 1, 1}};
        s.package_list = {{2, 5000, 1, 0, 1}};
        s.skillLv = "1:2:1";
        return s;
    }
    static std::string goodPlain() { return JsonUtility::toJson(goodSave()); }
    // A good save with one field's JSON replaced.
    static std::string withField(const std::string& key, const std::string& json) {
        Json j = Json::parse(goodPlain());
        // The replacement is parsed as JSON, so "99" becomes the number 99, and a text value has
        // to bring its own quotes.
        j[key] = Json::parse(json);
        return j.dump();
    }
};

// One file that must be refused: `what` labels the failure trace, `bytes` is written to the slot
// as it stands, and `reason` must occur somewhere in SlotRead::error.
struct Hostile {
    const char* what;
    std::string bytes;
    const char* reason; // a fragment of the logged reason
};

// The rows go from bytes that are no save text, through JSON of the wrong shape or number type, to
// well-formed records that break a limit or a rule between fields. Most rows are plain JSON,
// because the reader takes plain files as well as scrambled ones and has to check both.
std::vector<Hostile> hostileFiles() {
    const std::string good = LoadFileUtil::convertMD5(JsonUtility::toJson(PlayerSaveVO{}));
    auto scrambled = [](const std::string& plain) { return LoadFileUtil::convertMD5(plain); };
    std::string garbled = "\x13\x37\x00\x42garbage \x7F\x01 not a save";
    garbled[2] = '\0';
    // Some reasons carry the offending number, so they also prove which check refused the file. In
    // "more skill levels than levels" the last numbers of "1:2:2;2:1:2" add up to 2 + 2 = 4, one
    // more than level 3 allows. The two nesting rows differ: a top-level array is no record at
    // all, while 100 brackets under a key are refused for their depth.
    return {
        {"empty", "", "empty"},
        {"blank", "  \n", "empty"},
        {"truncated scrambled", good.substr(0, good.size() / 2), "not a save record"},
        {"truncated plain", R"({"level":3,"gold":)", "not a save record"},
        {"garbled", garbled, "not a save record"},
        {"invalid UTF-8", "\xFF\xFE{\"level\":1}", "UTF-8"},
        {"overlong UTF-8", "{\"mission\":[\"\xC0\xAF\"]}", "UTF-8"},
        {"encoded surrogate", "{\"mission\":[\"\xED\xA0\x80\"]}", "UTF-8"},
        {"top-level array", "[1,2,3]", "not a save record"},
        {"wrong type", scrambled(R"({"level":"7"})"), "not a save record"},
        {"wrong list type", R"({"current_item":{"uid":1}})", "not a save record"},
        {"huge number", R"({"diamond":99999999999})", "not a save record"},
        {"float level", R"({"level":2.5})", "not a save record"},
        {"huge float", R"({"wordTimer":1e300})", "not a save record"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), "not a save record"},
        {"deep object", "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}", "nested"},
        {"negative level", R"({"level":-1})", "level -1"},
        {"level above 30", R"({"level":31})", "level 31"},
        {"unknown hero", R"({"level":2,"roleId":4})", "hero 4"},
        {"unknown chapter", R"({"level":2,"scenceId":7})", "chapter 7"},
        {"negative diamonds", R"({"level":2,"diamond":-5})", "diamonds -5"},
        {"negative stones", R"({"level":2,"stone":-1})", "stones -1"},
        {"item level 16", R"({"package_list":[{"uid":1,"itemId":5000,"itemlv":16}]})", "upgrade level 16"},
        {"slot 5", R"({"current_item":[{"uid":1,"itemId":5000,"position":5}]})", "slot 5"},
        {"duplicate uid",
         R"({"current_item":[{"uid":3,"itemId":5000}],"package_list":[{"uid":3,"itemId":5004}]})",
         "used twice"},
        {"no uid", R"({"package_list":[{"itemId":5000}]})", "uid must be"},
        {"skill number", R"({"skillLv":"x:1:1"})", "skill number"},
        {"skill gift", R"({"skillLv":"1:9:1"})", "gift"},
        {"skill level", R"({"skillLv":"1:2:-3"})", "level must be"},
        {"more skill levels than levels", R"({"level":3,"skillLv":"1:2:2;2:1:2"})", "add up to 4"},
        {"too large", "{\"mission\":[\"" + std::string(17 * 1024 * 1024, 'a') + "\"]}", "too large"},
    };
}

TEST_F(SaveFilesTest, HostileSlotFilesAreRefusedAndLeftAsTheyWere) {
    PlayerSelectController::roleId = 2;
    for (const Hostile& h : hostileFiles()) {
        SCOPED_TRACE(h.what);
        // Every round expects the same "cannot resume" line, so without this the first file's
        // message would satisfy all the later rounds.
        engine->log().clear();
        putSlot("load.txt", h.bytes);
        SlotRead read = SaveFiles::read("load.txt");
        EXPECT_EQ(read.status, SlotRead::Status::Unreadable);
        EXPECT_NE(read.error.find(h.reason), std::string::npos) << read.error;

        // Named again in each round, because a refused resume empties it.
        DataSaveController::loadFile = "load.txt";
        BattleCache::clearCommonParam();
        EXPECT_FALSE(BattleCache::init(true));
        EXPECT_TRUE(DataSaveController::loadFile.empty()); // no later save can reach the slot
        // With no slot name left the save has to fail, which is what keeps the refused bytes on
        // disk.
        EXPECT_FALSE(BattleCache::save());
        // Compared inside EXPECT_TRUE so that a failure does not print the 17 MiB file.
        EXPECT_TRUE(slotBytes("load.txt") == h.bytes);
        EXPECT_TRUE(logged("cannot resume save slot \"load.txt\""));
        // Level 1 is the blank state, so nothing from the refused record, such as its level 31,
        // has reached the game.
        EXPECT_EQ(BattleCache::level, 1);
        EXPECT_FALSE(std::filesystem::exists(sidePath("load.txt", ".bak")));
    }
}

// These variations do not make a save unreadable. An empty object passes because absent fields
// keep their defaults, whereas an empty file is refused in the test above. Only the status is
// checked here, not the values read.
TEST_F(SaveFilesTest, GoodSavesOfEveryShapeAreRead) {
    const std::string plain = goodPlain();
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"scrambled", LoadFileUtil::convertMD5(plain)},
        {"plain", plain},
        {"plain with a byte-order mark", "\xEF\xBB\xBF" + plain},
        {"plain, pretty and with unknown keys", "\n{ \"level\": 5, \"diamond\": 8, \"future\": [1] }\r\n"},
        {"missing keys keep defaults", "{}"},
        {"nulls count as absent", R"({"level":5,"mission":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putSlot("load_2.txt", c.bytes);
        SlotRead read = SaveFiles::read("load_2.txt");
        ASSERT_EQ(read.status, SlotRead::Status::Ok) << read.error;
    }
}

TEST_F(SaveFilesTest, APlainSaveIsAcceptedAndStoredScrambled) {
    const std::string plain = goodPlain();
    putSlot("load.txt", plain);
    DataSaveController::loadFile = "load.txt";
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::level, 5);
    // load returns the readable text even though the next line finds scrambled bytes on disk.
    EXPECT_EQ(LoadFileUtil::load(LoadFileUtil::kSaveDir, "load.txt"), plain);
    EXPECT_EQ(slotBytes("load.txt"), LoadFileUtil::convertMD5(plain));
    EXPECT_EQ(bytesOf(sidePath("load.txt", ".bak")), plain); // the hand-written copy is kept
}

// Level 99 is above the limit of 30. load still hands back the text, but the file is not converted
// to the scrambled form, so a hand-edited file with a mistake stays editable.
TEST_F(SaveFilesTest, APlainFileThatIsNoGoodSaveIsNotRewritten) {
    const std::string plain = withField("level", "99");
    putSlot("load.txt", plain);
    EXPECT_EQ(LoadFileUtil::load(LoadFileUtil::kSaveDir, "load.txt"), plain);
    EXPECT_EQ(SaveFiles::read("load.txt").status, SlotRead::Status::Unreadable);
    EXPECT_EQ(slotBytes("load.txt"), plain);
}

TEST_F(SaveFilesTest, EachSaveKeepsThePreviousGoodCopy) {
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 1;
    BattleCache::clearCommonParam();
    ASSERT_TRUE(BattleCache::save());
    const std::string first = slotBytes("load.txt");
    // The first save had no earlier file to keep, so there is no backup yet.
    EXPECT_FALSE(std::filesystem::exists(sidePath("load.txt", ".bak")));
    // Changes the record. With the same content the second save would move nothing, as the third
    // one shows.
    BattleCache::gold = 50;
    ASSERT_TRUE(BattleCache::save());
    const std::string second = slotBytes("load.txt");
    EXPECT_EQ(bytesOf(sidePath("load.txt", ".bak")), first);
    ASSERT_TRUE(BattleCache::save()); // unchanged: nothing moves
    EXPECT_EQ(bytesOf(sidePath("load.txt", ".bak")), first);
    EXPECT_EQ(slotBytes("load.txt"), second);
}

// Follows one slot through damage and repair: resume at level 6, save with 70 gold, cut the file
// short, resume again. The second resume has to come from the backup, which is one save older.
TEST_F(SaveFilesTest, AnUnreadableSlotIsRestoredFromItsBackup) {
    putSave("load.txt", goodSave(4, 3));
    putSave("load.txt", goodSave(6, 9)); // not through the game: no backup yet
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 3;
    ASSERT_TRUE(BattleCache::init(true));
    BattleCache::gold = 70;
    ASSERT_TRUE(BattleCache::save()); // the level-6 save becomes the backup
    putSlot("load.txt", "{\"level\":");

    // Blanks the state first, so the level and diamonds below can only come from the restored
    // file.
    BattleCache::clearCommonParam();
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::level, 6);
    EXPECT_EQ(BattleCache::diamond, 9);
    // The 70 gold was only in the damaged file; the backup was taken before it was saved.
    EXPECT_EQ(BattleCache::gold, 0);
    EXPECT_TRUE(logged("restored from its backup"));
    // The slot file itself is repaired, not just the game state.
    EXPECT_EQ(SaveFiles::read("load.txt").status, SlotRead::Status::Ok);
    EXPECT_EQ(bytesOf(sidePath("load.txt", ".broken")), "{\"level\":"); // the damaged file is kept
}

// A slot file that could not be read this time is no damaged one: the resume starts nothing, the slot
// is not restored from its older backup, and nothing is written until it can be read.
TEST_F(SaveFilesTest, AResumeThatCannotReadTheSlotChangesNothing) {
    putSave("load.txt", goodSave(4, 3));
    // The backup holds level 2 and the slot level 4, so the level at the end tells which of them
    // was loaded.
    putSave("load.txt.bak", goodSave(2, 1));
    const std::string slot = slotBytes("load.txt"), backup = bytesOf(sidePath("load.txt", ".bak"));
    std::atomic<bool> failing = true; // the hook may be asked on the writer thread
    // A returned errno value makes that step fail, and 0 lets it go on. The name is matched
    // exactly, so only reads of the slot itself fail and its ".bak" stays readable; a wrong
    // restore would therefore succeed and be noticed.
    engine->files().setFaultHook([&](FileSystem::FailAt step, const std::filesystem::path& target) {
        return failing && step == FileSystem::FailAt::Read && target.filename() == "load.txt" ? EIO : 0;
    });
    DataSaveController::loadFile = "load.txt";
    PlayerSelectController::roleId = 3;
    EXPECT_FALSE(BattleCache::init(true));
    EXPECT_TRUE(logged("could not read slot 1: cannot read"));
    EXPECT_TRUE(logged("Input/output error; the file is left as it is and no game is started"));
    EXPECT_FALSE(logged("restored"));
    EXPECT_EQ(slotBytes("load.txt"), slot);
    EXPECT_EQ(bytesOf(sidePath("load.txt", ".bak")), backup);
    EXPECT_FALSE(std::filesystem::exists(sidePath("load.txt", ".broken")));

    failing = false;
    // Names the slot again, so the second try does not depend on what the failed one left there.
    DataSaveController::loadFile = "load.txt";
    ASSERT_TRUE(BattleCache::init(true));
    EXPECT_EQ(BattleCache::level, 4);
}

// Temporary files of our own naming that a killed program left are removed on the first read of the
// slots, unless another program has the folder; links among them are removed, not followed; files
// of other names stay.
TEST_F(SaveFilesTest, TemporaryFilesLeftByAKilledProgramAreRemovedOnTheFirstRead) {
    const std::filesystem::path folder = SaveFiles::path("load.txt").parent_path();
    const std::filesystem::path victim = dir / "victim.txt";
    putSlot("load_3.txt", "x"); // makes the folder
    ASSERT_TRUE(engine->files().writeFileAtomic(victim, "keep me"));
    // A name counts as ours when it is one of the three slot files, optionally with ".bak" or
    // ".broken", followed by ".tmp" or by two numbers and ".tmp".
    const std::vector<std::string> ours = {"load.txt.999999.3.tmp", "load.txt.bak.12.1.tmp", "load_2.txt.tmp",
                                           "load_3.txt.broken.5.5.tmp"};
    // Near misses that must stay: no slot name, a word where the numbers belong, and a fourth slot
    // that does not exist.
    const std::vector<std::string> theirs = {"notes.tmp", "load.txt.mine.tmp", "load_4.txt.1.1.tmp"};
    for (const std::string& name : ours)
        if (name == "load_3.txt.broken.5.5.tmp")
            std::filesystem::create_symlink(victim, folder / name);
        else
            ASSERT_TRUE(engine->files().writeFileAtomic(folder / name, "half a save"));
    for (const std::string& name : theirs)
        ASSERT_TRUE(engine->files().writeFileAtomic(folder / name, "not ours"));
    // symlink_status looks at the link itself, so a link counts as present whatever becomes of its
    // target.
    auto present = [&](const std::string& name) {
        return std::filesystem::exists(std::filesystem::symlink_status(folder / name));
    };
    // Starts another engine on the same data folder, so that its exists call is that engine's
    // first look at the slots.
    auto firstRead = [&] {
        Engine next([&] {
            EngineConfig c;
            c.dataDir = dir.string();
            return c;
        }());
        SaveFiles::exists("load.txt");
    };
    {
        // Holds the folder's lock only until this block ends; the firstRead after the block runs
        // without it.
        FileSystem other(dir.string()); // another program has the folder
        ASSERT_TRUE(other.lockDataDir());
        firstRead();
        for (const std::string& name : ours)
            EXPECT_TRUE(present(name)) << name;
    }
    firstRead();
    for (const std::string& name : ours)
        EXPECT_FALSE(present(name)) << name;
    for (const std::string& name : theirs)
        EXPECT_TRUE(present(name)) << name;
    // Had the link been followed, this file would be gone or changed.
    EXPECT_EQ(bytesOf(victim), "keep me");
}

// Both copies are bad in different ways: the slot is no record, and the backup is a record with
// level -4. The read must report that and leave the slot alone instead of restoring a bad backup
// over it.
TEST_F(SaveFilesTest, ABrokenBackupDoesNotHelp) {
    putSlot("load.txt", "garbage");
    putSlot("load.txt.bak", LoadFileUtil::convertMD5(R"({"level":-4})"));
    SlotRead read = SaveFiles::read("load.txt");
    EXPECT_EQ(read.status, SlotRead::Status::Unreadable);
    EXPECT_TRUE(logged("backup of save slot \"load.txt\" is unreadable too"));
    EXPECT_EQ(slotBytes("load.txt"), "garbage");
}

TEST_F(SaveFilesTest, ANewGameOverAnUnreadableSlotKeepsTheDamagedFileAside) {
    // One file fails on its encoding, the other on its size. Both rounds use the same slot, so the
    // second ".broken" file has to replace the first.
    for (const std::string& damaged : {std::string("\xFF\xFF"), std::string(17 * 1024 * 1024, '{')}) {
        putSlot("load_3.txt", damaged);
        DataSaveController::loadFile = "load_3.txt";
        PlayerSelectController::roleId = 1;
        ASSERT_TRUE(BattleCache::init(false));
        // Nothing could be taken over from the old save, so the new game starts without diamonds.
        EXPECT_EQ(BattleCache::diamond, 0);
        EXPECT_TRUE(logged("cannot be carried over"));
        EXPECT_EQ(SaveFiles::read("load_3.txt").status, SlotRead::Status::Ok);
        EXPECT_TRUE(bytesOf(sidePath("load_3.txt", ".broken")) == damaged);
    }
}

// Walks through how loadFileSave picks a slot: the first free one, or, when all three are taken,
// the one already chosen, or else the last.
TEST_F(SaveFilesTest, SlotBookkeeping) {
    EXPECT_FALSE(DataSaveController::loadFileExist());
    DataSaveController::loadFileSave();
    EXPECT_EQ(DataSaveController::loadFile, "load.txt");

    putSave("load.txt", goodSave());
    putSave("load_3.txt", goodSave());
    EXPECT_TRUE(DataSaveController::loadFileExist());
    EXPECT_FALSE(DataSaveController::loadFileOccupied());
    // Slots 1 and 3 are taken now, so the choice moves from load.txt to the gap at load_2.txt.
    DataSaveController::loadFileSave();
    EXPECT_EQ(DataSaveController::loadFile, "load_2.txt");

    putSave("load_2.txt", goodSave());
    EXPECT_TRUE(DataSaveController::loadFileOccupied());
    DataSaveController::loadFileSave();
    EXPECT_EQ(DataSaveController::loadFile, "load_2.txt"); // a slot already chosen stays
    // Forgets the chosen slot; with all three full the next choice falls to load_3.txt.
    DataSaveController::clear();
    DataSaveController::loadFileSave();
    EXPECT_EQ(DataSaveController::loadFile, "load_3.txt");
}

TEST_F(SaveFilesTest, SaveFolderIsDataLoadUnderTheUserDataFolder) {
    EXPECT_EQ(SaveFiles::path("load.txt"), dir / "data" / "load" / "load.txt");
    // A name that would leave the folder gives an empty path instead of one outside it.
    EXPECT_TRUE(SaveFiles::path("../load.txt").empty());
    EXPECT_FALSE(LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, ".."));
    LoadFileUtil::saveByJson(R"({"level":2})", LoadFileUtil::kSaveDir, "load_2.txt");
    EXPECT_EQ(slotBytes("load_2.txt"), LoadFileUtil::convertMD5(R"({"level":2})"));
    // A folder other than the save folder is ignored: nothing is written and the folder is not
    // created.
    LoadFileUtil::saveByJson(R"({"level":2})", "enemy/", "load_2.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "enemy"));
}

} // namespace
