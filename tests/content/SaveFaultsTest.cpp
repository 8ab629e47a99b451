// Slot files under faults: every step of every file write failing in turn, reads failing for a moment,
// links planted at temporary names, two programs on one data folder, and saving processes killed at
// random moments (writing on the frame thread, on the writer thread, two at once). After each trial
// the slot must hold the old or the new game, never a torn one, and the backup must still hold a good
// game.
#include "content/SaveCodec.h"
#include "content/SaveSlots.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vh;
namespace fs = std::filesystem;

namespace {

using Step = FileSystem::FailAt;

std::string gameWithGold(int32_t gold) {
    PlayerSaveVO s;
    s.level = 3;
    s.gold = gold;
    s.roleId = 2;
    s.scenceId = 1;
    s.package_list = {{1, 5000, 1, 0, 1}};
    s.mission = {std::string(300, 'm')}; // a few hundred bytes, so a torn file is plainly torn
    return SaveCodec::encode(s).value();
}

// The gold of the good game in a file; -1 when the file is missing or holds no good game.
int32_t goldIn(const fs::path& p) {
    auto bytes = FileSystem::readFile(p);
    PlayerSaveVO s;
    if (!bytes || !SaveCodec::decode(*bytes, s)) return -1;
    return s.gold;
}

class SaveFaults : public ::testing::Test {
public:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vh-save-faults-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(folder());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path folder() const { return dir / "data" / "load"; }
    fs::path slot(std::string_view suffix = "") const {
        fs::path p = folder() / "load.txt";
        p += std::string(suffix);
        return p;
    }
    void put(const fs::path& p, const std::string& bytes) {
        FileSystem plain(dir.string());
        ASSERT_TRUE(plain.writeFileAtomic(p, bytes));
    }
    std::vector<fs::path> leftovers() const {
        std::vector<fs::path> tmp;
        for (const auto& e : fs::directory_iterator(folder()))
            if (e.path().extension() == ".tmp") tmp.push_back(e.path());
        return tmp;
    }

    fs::path dir;
};

TEST_F(SaveFaults, EveryStepOfASlotWriteFailingInTurnLosesNothing) {
    const std::string damaged = "{\"level\":3,\"gold\":";
    struct Start {
        const char* what;
        std::string slot, backup;
    } starts[] = {
        {"a good slot and a good backup", gameWithGold(10), gameWithGold(5)},
        {"a good slot and no backup", gameWithGold(10), ""},
        {"a damaged slot and a good backup", damaged, gameWithGold(5)},
    };
    const std::string next = gameWithGold(20);
    int trials = 0;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        auto reset = [&] {
            fs::remove_all(folder());
            fs::create_directories(folder());
            put(slot(), start.slot);
            if (!start.backup.empty()) put(slot(".bak"), start.backup);
        };
        // Count the steps of one clean write.
        reset();
        const int32_t oldGold = goldIn(slot()), oldBackup = goldIn(slot(".bak"));
        FileSystem files(dir.string());
        std::vector<std::pair<Step, fs::path>> steps;
        files.setFaultHook([&](Step s, const fs::path& target) {
            steps.emplace_back(s, target);
            return 0;
        });
        ASSERT_TRUE(SaveSlots(files, folder()).write("load.txt", next));
        ASSERT_GE(steps.size(), 5u);

        for (size_t failing = 0; failing < steps.size(); ++failing) {
            for (int err : {EIO, ENOSPC}) {
                SCOPED_TRACE("step " + std::to_string(failing) + " of " + steps[failing].second.string());
                ++trials;
                reset();
                size_t seen = 0;
                files.setFaultHook([&](Step, const fs::path&) { return seen++ == failing ? err : 0; });
                std::string error;
                const bool ok = SaveSlots(files, folder()).write("load.txt", next, &error);
                files.setFaultHook(nullptr);

                const int32_t gold = goldIn(slot());
                if (ok) {
                    EXPECT_EQ(gold, 20) << "a write reported as done did not land";
                }
                else EXPECT_FALSE(error.empty());
                if (oldGold >= 0) {
                    EXPECT_TRUE(gold == oldGold || gold == 20) << "slot holds " << gold;
                } else {
                    // The damaged file is never the only copy lost.
                    EXPECT_TRUE(gold == 20 || FileSystem::readFile(slot()).value_or("") == damaged);
                    if (gold == 20) {
                        EXPECT_EQ(FileSystem::readFile(slot(".broken")).value_or(""), damaged);
                    }
                }
                const int32_t backup = goldIn(slot(".bak"));
                if (oldBackup >= 0 || oldGold >= 0) {
                    EXPECT_TRUE(backup == oldBackup || backup == oldGold) << "backup holds " << backup;
                }
                EXPECT_TRUE(leftovers().empty());
                // And the slot, read as the game reads it, gives a game.
                SlotRead read = SaveSlots(files, folder()).read("load.txt");
                EXPECT_TRUE(read.usable()) << read.error;
            }
        }
    }
    RecordProperty("trials", trials);
    std::printf("%d fault trials\n", trials);
}

// Children save over and over, each save one more gold, and are killed at a random moment. The slot
// must then hold the game of the last save that finished or of the one under way, and the backup a
// good game no newer than the slot; the next children go on from what they find. With two children
// on the folder at once only the one holding it writes. Temporary files a kill leaves behind are
// removed by the next program that takes the folder.
struct KillTrials {
    int trials;
    bool writerThread; // the saves are handed to the writer thread, as the game hands them
    int children;
};

void killTrials(SaveFaults& t, const KillTrials& k) {
    t.put(t.slot(), gameWithGold(1));
    // Kills land within a few writes' time: on a slow or busy disk that is longer.
    std::vector<int64_t> writeUs;
    {
        FileSystem files(t.dir.string());
        SaveSlots slots(files, t.folder());
        for (int i = 0; i < 3; ++i) {
            auto start = std::chrono::steady_clock::now();
            slots.write("load.txt", gameWithGold(2 + i % 2));
            writeUs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count());
        }
        t.put(t.slot(), gameWithGold(1));
        fs::remove(t.slot(".bak"));
    }
    std::sort(writeUs.begin(), writeUs.end());
    const int64_t killWithinUs = std::clamp<int64_t>(3 * writeUs[1], 3000, 20000);
    std::mt19937 random(1234);
    int32_t lastSlot = 1, lastBackup = -1;
    int torn = 0, killedMidSave = 0;
    for (int trial = 0; trial < k.trials; ++trial) {
        std::vector<pid_t> children;
        for (int c = 0; c < k.children; ++c) {
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                FileSystem files(t.dir.string(), k.writerThread ? WriteQueue::Mode::Background
                                                                : WriteQueue::Mode::Immediate);
                const fs::path folder = t.folder();
                SlotRead read = SaveSlots(files, folder).read("load.txt");
                int32_t gold = read.usable() ? read.save.gold : 1000000;
                (void)!::write(ready[1], "x", 1);
                for (;;) {
                    std::string bytes = gameWithGold(++gold);
                    files.writes().submit("load.txt", [&files, folder, bytes] {
                        WriteQueue::Result r;
                        r.ok = SaveSlots(files, folder).write("load.txt", bytes, &r.error);
                        return r;
                    });
                    files.writes().deliver();
                }
            }
            ::close(ready[1]);
            char c1;
            ASSERT_EQ(::read(ready[0], &c1, 1), 1);
            ::close(ready[0]);
            children.push_back(child);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % killWithinUs));
        for (pid_t child : children)
            ::kill(child, SIGKILL);
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
        }

        const int32_t gold = goldIn(t.slot()), backup = goldIn(t.slot(".bak"));
        if (gold < 0) ++torn;
        EXPECT_GE(gold, lastSlot) << "trial " << trial;
        EXPECT_LT(gold, 1000000) << "the slot was unreadable to a child in trial " << trial;
        if (lastBackup >= 0 || gold > 1) {
            EXPECT_GE(backup, std::max(lastBackup, 1)) << "trial " << trial;
            EXPECT_LE(backup, gold) << "trial " << trial;
        }
        if (!t.leftovers().empty()) ++killedMidSave;
        lastSlot = gold;
        lastBackup = backup;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_GT(lastSlot, 1 + k.trials / 10) << "the children hardly saved: the trials prove little";
    FileSystem files(t.dir.string());
    SaveSlots(files, t.folder()).sweepStale();
    EXPECT_TRUE(t.leftovers().empty());
    std::printf("%d kills within %lld us, %d of them in the middle of a file write, last save %d\n", k.trials,
                static_cast<long long>(killWithinUs), killedMidSave, lastSlot);
}

TEST_F(SaveFaults, AProcessKilledWhileSavingLeavesTheOldOrTheNewGame) {
    killTrials(*this, {1000, false, 1});
}

TEST_F(SaveFaults, AProcessKilledWhileItsWriterThreadSavesLeavesTheOldOrTheNewGame) {
    killTrials(*this, {300, true, 1});
}

TEST_F(SaveFaults, TwoProcessesSavingOneSlotNeverEmptyIt) {
    killTrials(*this, {300, true, 2});
}

// A read that fails this time (too many open files, a disk error, no permission, a call interrupted
// for good) is no damaged slot: the slot and its backup stay exactly as they are, and nothing is
// written over them until the slot can be read again. An interruption that passes is no failure.
TEST_F(SaveFaults, APassingReadFailureLeavesTheSlotAndItsBackupAsTheyAre) {
    struct Case {
        const char* what;
        Step step;
        int err;
        bool passes; // the fault lasts one call only
    } cases[] = {
        {"too many open files", Step::ReadOpen, EMFILE, false},
        {"a disk error", Step::Read, EIO, false},
        {"no permission", Step::ReadOpen, EACCES, false},
        {"interrupted for good", Step::Read, EINTR, false},
        {"interrupted once", Step::ReadOpen, EINTR, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder());
        fs::create_directories(folder());
        put(slot(), gameWithGold(20));
        put(slot(".bak"), gameWithGold(10));
        FileSystem files(dir.string());
        bool failing = true;
        files.setFaultHook([&](Step step, const fs::path& target) {
            if (!failing || step != c.step || target.filename() != "load.txt") return 0;
            if (c.passes) failing = false;
            return c.err;
        });
        SaveSlots slots(files, folder());
        SlotRead read = slots.read("load.txt");
        if (c.passes) {
            EXPECT_EQ(read.status, SlotRead::Status::Ok) << read.error;
            EXPECT_EQ(read.save.gold, 20);
            continue;
        }
        EXPECT_EQ(read.status, SlotRead::Status::CannotRead);
        EXPECT_NE(read.error.find(std::strerror(c.err)), std::string::npos) << read.error;
        ASSERT_EQ(slots.notes().size(), 1u);
        EXPECT_EQ(slots.notes()[0].text.rfind("could not read slot 1: ", 0), 0u) << slots.notes()[0].text;
        std::string error;
        EXPECT_FALSE(slots.write("load.txt", gameWithGold(30), &error));
        EXPECT_EQ(error.rfind("could not read slot 1 before replacing it: ", 0), 0u) << error;
        EXPECT_EQ(goldIn(slot()), 20);
        EXPECT_EQ(goldIn(slot(".bak")), 10);
        EXPECT_FALSE(fs::exists(slot(".broken")));

        failing = false;
        read = slots.read("load.txt");
        EXPECT_EQ(read.status, SlotRead::Status::Ok);
        EXPECT_EQ(read.save.gold, 20);
    }
}

// A link planted at any name a write might use, the fixed temporary names of earlier versions
// included, is never followed: what it points to stays as it was.
TEST_F(SaveFaults, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
    const fs::path victim = dir / "victim.txt";
    put(victim, "keep me");
    put(slot(), "{\"level\":"); // damaged: the next write keeps it as ".broken"
    for (std::string_view side : {"", ".bak", ".broken"}) {
        fs::create_symlink(victim, slot(std::string(side) + ".tmp"));
        for (uint64_t n : {1, 2})
            fs::create_symlink(victim, FileSystem::temporaryPath(slot(side), n));
    }
    FileSystem files(dir.string());
    SaveSlots slots(files, folder());
    ASSERT_TRUE(slots.write("load.txt", gameWithGold(5)));
    ASSERT_TRUE(slots.write("load.txt", gameWithGold(6))); // and a backup
    EXPECT_EQ(goldIn(slot()), 6);
    EXPECT_EQ(goldIn(slot(".bak")), 5);
    EXPECT_EQ(FileSystem::readFile(slot(".broken")).value_or(""), "{\"level\":");
    EXPECT_EQ(FileSystem::readFile(victim).value_or(""), "keep me");
    // The links were ours to remove (the writer took the folder), never to follow.
    EXPECT_TRUE(leftovers().empty());
}

// While one program has the data folder, a second one may read the slots and writes nothing; it is
// told who has it. Once the first is gone the second may save.
TEST_F(SaveFaults, ASecondProgramOnTheFolderReadsAndDoesNotWrite) {
    int ready[2], quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileSystem files(dir.string());
        bool ok = SaveSlots(files, folder()).write("load.txt", gameWithGold(7));
        (void)!::write(ready[1], ok ? "y" : "n", 1);
        char c;
        (void)!::read(quit[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    FileSystem files(dir.string());
    SaveSlots slots(files, folder());
    SlotRead read = slots.read("load.txt");
    EXPECT_EQ(read.status, SlotRead::Status::Ok);
    EXPECT_EQ(read.save.gold, 7);
    std::string error;
    EXPECT_FALSE(slots.write("load.txt", gameWithGold(8), &error));
    EXPECT_EQ(error, "the data folder is in use by another program (process " + std::to_string(child) + ")");
    EXPECT_EQ(goldIn(slot()), 7);

    (void)!::write(quit[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(slots.write("load.txt", gameWithGold(8), &error)) << error;
    EXPECT_EQ(goldIn(slot()), 8);
}

} // namespace
