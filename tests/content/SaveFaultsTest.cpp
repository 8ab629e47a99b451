// Slot writes under faults: every step of every file write failing in turn, and a saving process
// killed at random moments. After each trial the slot must hold the old or the new game, never a
// torn one, and the backup must still hold a good game.
#include "content/SaveCodec.h"
#include "content/SaveSlots.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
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
protected:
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
                if (ok) EXPECT_EQ(gold, 20) << "a write reported as done did not land";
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

// A child saves over and over, each save one more gold, and is killed at a random moment. The slot
// must then hold the game of the last save that finished or of the one under way, and the backup a
// good game no newer than the slot; the next child goes on from what it finds.
TEST_F(SaveFaults, AProcessKilledWhileSavingLeavesTheOldOrTheNewGame) {
    put(slot(), gameWithGold(1));
    constexpr int kTrials = 1000;
    std::mt19937 random(1234);
    int32_t lastSlot = 1, lastBackup = -1;
    int torn = 0, killedMidSave = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            FileSystem files(dir.string());
            SaveSlots slots(files, folder());
            SlotRead read = slots.read("load.txt");
            int32_t gold = read.usable() ? read.save.gold : 1000000;
            (void)!::write(ready[1], "x", 1);
            for (;;)
                slots.write("load.txt", gameWithGold(++gold));
        }
        ::close(ready[1]);
        char c;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int32_t gold = goldIn(slot()), backup = goldIn(slot(".bak"));
        if (gold < 0) ++torn;
        EXPECT_GE(gold, lastSlot) << "trial " << trial;
        EXPECT_LT(gold, 1000000) << "the slot was unreadable to the child in trial " << trial;
        if (lastBackup >= 0 || gold > 1) {
            EXPECT_GE(backup, std::max(lastBackup, 1)) << "trial " << trial;
            EXPECT_LE(backup, gold) << "trial " << trial;
        }
        if (!leftovers().empty()) ++killedMidSave;
        lastSlot = gold;
        lastBackup = backup;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_GT(lastSlot, 1 + kTrials / 10) << "the children hardly saved: the trials prove little";
    std::printf("%d kills, %d of them in the middle of a file write, last save %d\n", kTrials, killedMidSave,
                lastSlot);
}

} // namespace
