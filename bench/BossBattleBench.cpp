// A busy fight in the Dragon Valley, stepped headless on the shipped data: the four dragon lords (the
// first landed and fighting, the others circling), the hero, the knight's guard and N ordinary enemies
// in their cycle around the hero, with every effect they cast. One iteration is one 1/60 s frame.
//
// The battle is timed once it holds steady (see warmUp). Counters: `frame_us` is the whole tick in
// thread CPU time (preemption on a shared machine does not enter) and `wall_us` the same in wall time;
// `floor_us` the floor kernel (bench/floor) measured right after, and `over_floor` the frame as a
// multiple of it; `per_object_ns` the tick over the engine's objects (every fighter's model parts,
// pivots, effects and the templates count), `objects` how many there were; `trigger_pairs` the
// touching trigger pairs and `particle_contacts` the particle contacts per physics step; `*_us` the
// tick split by engine phase, in thread CPU time. Compare `frame_us` of 500 with 50 enemies for the
// 10x ratio, crowded and spread.
#include "content/CameraFollow.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "game/Game.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"
#include "world/AreaTriggerBoss.h"
#include "world/ProduceEnemiesUitl.h"

#include "FloorKernel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace vh;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Battle {
    // `spread`: the packs of 50 stand in their own areas, 150 apart across the valley, instead of
    // all crowding the hero.
    Battle(int enemies, bool spread) {
        registerGame();
        resetGameState();
        EngineConfig config;
        config.seed = 7;
        config.dataDir =
            (std::filesystem::temp_directory_path() / ("vh-bench-" + std::to_string(::getpid()))).string();
        engine = std::make_unique<Engine>(config);
        BattleCache::scenceId = 4;
        BattleCache::level = 20;
        BattleCache::player.id = 1;
        BattleCache::player.limitHP = BattleCache::player.valueHP = 1 << 30;
        BattleCache::player.phsicalOffense = BattleCache::player.magicalOffense = 500;
        GameObject* world = GameObject::create("World");
        hero = GameObject::create("Player");
        hero->transform().setParent(&world->transform());
        hero->addComponent<Rigidbody>()->useGravity = false;
        hero->addComponent<BoxCollider>()->size = {1, 2, 1};
        PlayerSelectController::player = &hero->transform();

        GameObject* lair = GameObject::create("AreaTriggerBoss_1");
        lair->transform().setParent(&world->transform());
        lair->transform().setPosition({0, 0, 25});
        auto* area = lair->addComponent<AreaTriggerBoss>();
        engine->tick(kFrame);
        area->onTriggerEnter(*hero->getComponent<BoxCollider>());
        ProduceEnemiesUitl::produceGuard(&hero->transform(), 1, 500);

        // Ten to an area, on rings around the hero; melee and ranged records of the valley and town.
        const int32_t records[] = {6, 7, 8, 9, 12, 13, 14, 15, 16, 18};
        for (int a = 0; a * 10 < enemies; ++a) {
            GameObject* spot = GameObject::create("AreaTrigger_" + std::to_string(a + 1));
            spot->transform().setParent(&world->transform());
            const int pack = spread ? a / 5 : 0;
            const int inPack = spread ? a % 5 : a;
            float angle = static_cast<float>(inPack) * 2.39996f;
            float radius = 12 + 2 * std::sqrt(static_cast<float>(inPack));
            Vector3 packCenter{150.0f * static_cast<float>(pack), 0, 0};
            spot->transform().setPosition(packCenter +
                                          Vector3{radius * std::cos(angle), 0, radius * std::sin(angle)});
            std::vector<int32_t> ids(records, records + std::min(10, enemies - a * 10));
            ProduceEnemiesUitl::produceArea(ids, *spot, a + 1, packs);
        }
        // Four seconds in: the red dragon has landed, the other three circle.
        for (int i = 0; i < 240; ++i)
            engine->tick(kFrame);
    }
    ~Battle() {
        engine.reset();
        resetGameState();
    }
    std::unique_ptr<Engine> engine;
    GameObject* hero = nullptr;
    ProduceEnemiesUitl::ProduceList packs;
};

// Warm-up until the scene holds steady: at first the ranged enemies' bolts pile up, then as many end
// as are thrown. Steady means the live objects, averaged over a second, change by under 2 % for three
// seconds in a row (at most a minute of game time).
void warmUp(Engine& engine) {
    double last = -1;
    int steadySeconds = 0;
    for (int second = 0; second < 60 && steadySeconds < 3; ++second) {
        double objects = 0;
        for (int f = 0; f < 60; ++f) {
            engine.tick(kFrame);
            objects += static_cast<double>(engine.objectCount());
        }
        objects /= 60;
        steadySeconds = last > 0 && std::fabs(objects - last) <= 0.02 * last ? steadySeconds + 1 : 0;
        last = objects;
    }
}

void BM_BusyBattle(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), state.range(1) != 0);
    Engine& engine = *battle.engine;
    warmUp(engine);
    double cpu = 0, wall = 0;
    size_t objects = 0, pairs = 0, contacts = 0, steps = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double cpu0 = kernel::threadCpuUs(), wall0 = kernel::wallUs();
        engine.tick(kFrame);
        cpu += kernel::threadCpuUs() - cpu0;
        wall += kernel::wallUs() - wall0;
        objects += engine.objectCount();
        if (engine.profile().fixedSteps > 0) {
            pairs += engine.physics().triggerPairCount();
            contacts += engine.physics().particleContactCount();
            ++steps;
        }
        ++frames;
    }
    // Where the time goes, by engine phase, in a second pass: timing the phases in thread CPU time
    // costs a system call at each end of each, which would weigh on the frame above.
    engine.setProfileClock(ProfileClock::ThreadCpu);
    FrameProfile sum;
    constexpr int kPhaseFrames = 300;
    for (int f = 0; f < kPhaseFrames; ++f) {
        engine.tick(kFrame);
        const FrameProfile& p = engine.profile();
        sum.sceneUs += p.sceneUs;
        sum.startUs += p.startUs;
        sum.fixedUs += p.fixedUs;
        sum.physicsUs += p.physicsUs;
        sum.inputUs += p.inputUs;
        sum.updateUs += p.updateUs;
        sum.animateUs += p.animateUs;
        sum.destroyUs += p.destroyUs;
        sum.guiUs += p.guiUs;
    }
    const kernel::KernelResult floorRun = kernel::run(300);

    const double n = static_cast<double>(frames);
    const double perFrameObjects = static_cast<double>(objects) / n;
    const double stepCount = static_cast<double>(std::max<size_t>(steps, 1));
    state.counters["frame_us"] = cpu / n;
    state.counters["wall_us"] = wall / n;
    state.counters["floor_us"] = floorRun.frameUs;
    state.counters["over_floor"] = cpu / n / floorRun.frameUs;
    state.counters["objects"] = perFrameObjects;
    state.counters["per_object_ns"] = 1000.0 * cpu / n / perFrameObjects;
    state.counters["trigger_pairs"] = static_cast<double>(pairs) / stepCount;
    state.counters["particle_contacts"] = static_cast<double>(contacts) / stepCount;
    state.counters["live_enemies"] = static_cast<double>(BattleCache::enemiesDic.size());
    // physics: detection and the trigger and particle callbacks it delivers; fixed: fixedUpdate.
    const double pn = kPhaseFrames;
    state.counters["physics_us"] = sum.physicsUs / pn;
    state.counters["fixed_us"] = sum.fixedUs / pn;
    state.counters["update_us"] = sum.updateUs / pn;
    state.counters["animate_us"] = sum.animateUs / pn;
    state.counters["start_us"] = sum.startUs / pn;
    state.counters["destroy_us"] = sum.destroyUs / pn;
    state.counters["gui_us"] = sum.guiUs / pn;
    state.counters["other_us"] = (sum.sceneUs + sum.inputUs) / pn;
}
// {enemies, spread}: the scene of 50; ten times the enemies crowding the hero (their models overlap
// one another, but the layer matrix drops enemy-enemy pairs before any test); ten times the enemies
// as ten packs in their own areas.
BENCHMARK(BM_BusyBattle)
    ->Args({50, 0})
    ->Args({500, 0})
    ->Args({500, 1})
    ->ArgNames({"enemies", "spread"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

} // namespace

BENCHMARK_MAIN();
