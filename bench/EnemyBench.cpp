// Ordinary enemies in their cycle around the hero, 50 and 500 of them, stepped headless.
//
// Each enemy is built as the spawner builds it: a pivot, the model with its animator, solid box,
// kinematic body and two hit colliders named after its id, its record and animator registered, and
// its behaviour. "Chasing" keeps them walking in (slowly, so the scene stays as laid out); "Fighting"
// gives them all reach, so they run the attack cycle (cooldown, the six steps, facing).
//
// Counters, per enemy per frame, in thread CPU time: `cycle_ns` is the engine's update phase (the
// behaviours' frame), `animate_ns` the animators' advance, `tick_ns` the whole tick (physics
// contacts, labels and all; with the phases' own clock readings). `frame_us` is the tick, `floor_us`
// the floor kernel (bench/floor) measured right after and `over_floor` the frame as a multiple of it.
// `own_ns` and `cycle_allocs` are the behaviours' frame alone, called outside the engine's dispatch:
// its time and its heap allocations per enemy per frame (the latter should read 0).
#include "content/CameraFollow.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "enemies/EnemyKnightAI.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"

#include "FloorKernel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// Heap allocations so far (AllocationCounter.cpp).
int64_t allocationCount();

using namespace vh;

namespace {

constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const AnimatorController> fighterController() {
    static const char* json = R"({
      "defaultState": "Idle",
      "states": [
        {"name": "Idle", "length": 2, "loop": true},
        {"name": "Walking", "length": 1, "loop": true},
        {"name": "Basic Attack", "length": 0.7, "next": "Idle"},
        {"name": "Claw Attack", "length": 0.8, "next": "Idle"},
        {"name": "Flame Attack", "length": 0.85, "next": "Idle"},
        {"name": "Defend", "length": 0.3, "next": "Idle"},
        {"name": "Die", "length": 1.2}
      ],
      "parameters": [{"name": "Walk"}, {"name": "Die"}],
      "transitions": [
        {"from": "Any", "to": "Die", "conditions": [{"parameter": "Die"}]},
        {"from": "Idle", "to": "Walking", "conditions": [{"parameter": "Walk"}], "duration": 0.1},
        {"from": "Walking", "to": "Idle", "conditions": [{"parameter": "Walk", "value": false}], "duration": 0.1}
      ]
    })";
    std::string error;
    return AnimatorController::fromJson(Json::parse(json), "Animators/Creatures/Enemy", &error);
}

void resetStatics() {
    resetGameState();
}

void boxOn(GameObject& go, Vector3 size, Vector3 center, bool trigger) {
    auto* box = go.addComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = trigger;
}

GameObject* buildEnemy(Engine& engine, int32_t id, Vector3 at,
                       const std::shared_ptr<const AnimatorController>& c) {
    HeroBaseVO r;
    r.id = id;
    r.heroId = 12;
    r.name = "Ghoul";
    r.valueHP = r.limitHP = 1 << 30;
    r.limitMP = 100;
    r.speed = 0.01f; // walks in, but the scene keeps its layout over the run
    r.phsicalAttackInterval = 2;
    r.phsicalOffense = 80;
    r.phsicalDeffense = 14;
    r.level = 2;
    BattleCache::setEnemies(r);
    const std::string suffix = std::to_string(id);
    GameObject* pivot = engine.createGameObject("Case4rotation_AreaTrigger1_" + suffix);
    GameObject* go = engine.createGameObject("Enemy_AreaTrigger1_" + suffix);
    go->transform().setParent(&pivot->transform());
    go->transform().setPosition(at);
    go->addComponent<Animator>()->setController(c);
    boxOn(*go, {1, 1.8f, 1}, {0, 0.9f, 0}, false);
    auto* body = go->addComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    GameObject* head = engine.createGameObject("HeadCollider_" + suffix);
    head->transform().setParent(&go->transform(), false);
    head->transform().setLocalPosition({0, 1, 0.9f});
    boxOn(*head, {0.6f, 1.2f, 1.4f}, {0, 0, 0}, true);
    GameObject* torso = engine.createGameObject("BodyCollider_" + suffix);
    torso->transform().setParent(&go->transform(), false);
    torso->transform().setLocalPosition({0, 0.9f, 0});
    boxOn(*torso, {1, 1.8f, 1}, {0, 0, 0}, true);
    BattleCache::setAnimatorList(id, go->getComponent<Animator>());
    go->addComponent<EnemyKnightAI>()->enemyId = id;
    return go;
}

void runBattle(benchmark::State& state, bool fighting) {
    const int n = static_cast<int>(state.range(0));
    resetStatics();
    {
        EngineConfig config;
        config.seed = 1;
        Engine engine(config);
        BattleCache::player.id = 1;
        BattleCache::player.valueHP = BattleCache::player.limitHP = 1 << 30;
        BattleCache::player.phsicalDeffense = 20;
        engine.createGameObject("Main Camera")->addComponent<Camera>();
        GameObject* hero = engine.createGameObject("Player");
        hero->transform().setPosition({0, 0, 0});
        boxOn(*hero, {1, 2, 1}, {0, 1, 0}, false);
        hero->addComponent<Rigidbody>()->isKinematic = true;
        PlayerSelectController::player = &hero->transform();

        // A few stand at the hero; the rest on a grid around him, 3 units apart, as a pack spreads.
        auto controller = fighterController();
        std::vector<EnemyKnightAI*> enemies;
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        for (int i = 0; i < n; ++i) {
            Vector3 at;
            if (i < 6) {
                float a = static_cast<float>(i) * 1.0472f;
                at = {1.8f * std::cos(a), 0.2f, 1.8f * std::sin(a)};
            } else {
                at = {3.0f * static_cast<float>(i % side - side / 2) + 1.5f, 0.2f,
                      3.0f * static_cast<float>(i / side) + 6};
            }
            enemies.push_back(buildEnemy(engine, 1000 + i, at, controller)->getComponent<EnemyKnightAI>());
        }
        engine.tick(kFrame);
        if (fighting)
            for (EnemyKnightAI* e : enemies)
                e->range = 1e6f;
        for (int i = 0; i < 120; ++i)
            engine.tick(kFrame);

        double cycleUs = 0, animateUs = 0, tickUs = 0;
        int64_t frames = 0;
        engine.setProfileClock(ProfileClock::ThreadCpu);
        for (auto _ : state) {
            const double cpu0 = kernel::threadCpuUs();
            engine.tick(kFrame);
            tickUs += kernel::threadCpuUs() - cpu0;
            const FrameProfile& p = engine.profile();
            cycleUs += p.updateUs;
            animateUs += p.animateUs;
            ++frames;
        }
        const kernel::KernelResult floorRun = kernel::run(300);
        // The behaviours' frame alone, outside the engine's dispatch, counting heap allocations.
        const int64_t before = allocationCount();
        constexpr int kRounds = 60;
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRounds; ++r)
            for (EnemyKnightAI* e : enemies)
                e->update();
        const double ownNs =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
            (kRounds * n);
        const double allocs = static_cast<double>(allocationCount() - before) / (kRounds * n);

        const double perEnemyFrame = 1000.0 / (static_cast<double>(frames) * n);
        state.counters["cycle_ns"] = cycleUs * perEnemyFrame;
        state.counters["animate_ns"] = animateUs * perEnemyFrame;
        state.counters["tick_ns"] = tickUs * perEnemyFrame;
        state.counters["frame_us"] = tickUs / static_cast<double>(frames);
        state.counters["floor_us"] = floorRun.frameUs;
        state.counters["over_floor"] = tickUs / static_cast<double>(frames) / floorRun.frameUs;
        state.counters["own_ns"] = ownNs;
        state.counters["cycle_allocs"] = allocs;
    }
    resetStatics();
}

void Chasing(benchmark::State& state) {
    runBattle(state, false);
}
void Fighting(benchmark::State& state) {
    runBattle(state, true);
}

} // namespace

BENCHMARK(Chasing)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(Fighting)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
