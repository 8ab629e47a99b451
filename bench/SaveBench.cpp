// Cost of one save on the frame thread: building the save record from the game state, encoding it
// (with the reader's checks) and handing it to the writer thread, for a late game with a full package
// (every uid taken). Each save changes the gold, so each one is a real write. `frame_thread` is what a
// frame pays; the writer thread, meanwhile, replaces queued saves by newer ones and writes in turn
// (`written` counts the slot files it put down). `on_the_frame_thread` is the same save written at
// once, fsync and all, as the frame paid before the writer thread: the time the frame no longer waits.
#include "content/DataSaveController.h"
#include "content/PlayerSelectController.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "state/BattleCache.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace vh;

namespace {

// A knight at level 24 in the dragon valley: five items worn, the package full, the skill tree
// learned, most missions done.
void lateGame() {
    resetGameState();
    PlayerSelectController::roleId = 1;
    BattleCache::level = 24;
    BattleCache::gold = 51234;
    BattleCache::diamond = 87;
    BattleCache::stone = 412;
    BattleCache::exp = 3100;
    BattleCache::scenceId = 4;
    BattleCache::wordTimer = 18342;
    BattleCache::mission = {"1", "1-1", "2", "2-1", "3", "3-1", "4"};
    BattleCache::pickup_filter_list = {"Toggle_level_1", "Toggle_level_2"};
    BattleCache::skillLv.add(1, "2:5");
    BattleCache::skillLv.add(2, "1:6");
    BattleCache::skillLv.add(3, "3:4");
    BattleCache::skillLv.add(4, "2:5");
    for (int32_t uid = 1; uid <= 200; ++uid) {
        LoadItemVO item{uid, 5000 + uid % 40, 1 + uid % 15, uid % 5, 1 + uid % 5};
        if (uid <= 5)
            BattleCache::current_item.add(uid, item);
        else
            BattleCache::package_list.add(uid, item);
    }
}

struct Folder {
    std::filesystem::path dir;
    explicit Folder(const char* name)
        : dir(std::filesystem::temp_directory_path() / ("vh-bench-save-" + std::to_string(::getpid()) + name)) {
        std::filesystem::remove_all(dir);
    }
    ~Folder() { std::filesystem::remove_all(dir); }
};

void run(benchmark::State& state, bool background) {
    Folder folder(background ? "-writer" : "-frame");
    EngineConfig config;
    config.dataDir = folder.dir.string();
    config.backgroundWrites = background;
    Engine engine(config);
    lateGame();
    DataSaveController::loadFile = "load.txt";
    // Counts the slot files the writer puts down (the step before each one lands).
    std::atomic<int64_t> written{0};
    engine.files().setFaultHook([&written](FileSystem::FailAt step, const std::filesystem::path& target) {
        if (step == FileSystem::FailAt::Rename && target.filename() == "load.txt") ++written;
        return 0;
    });
    BattleCache::save();
    engine.files().writes().drain();
    written = 0;
    for (auto _ : state) {
        ++BattleCache::gold;
        benchmark::DoNotOptimize(BattleCache::save());
        engine.files().writes().deliver(); // as the frame does
    }
    engine.files().writes().drain();
    state.counters["written"] = static_cast<double>(written.load());
    engine.files().setFaultHook(nullptr);
    resetGameState();
}

void BM_Save_frame_thread(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_Save_frame_thread)->Unit(benchmark::kMicrosecond);

void BM_Save_on_the_frame_thread(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_Save_on_the_frame_thread)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
