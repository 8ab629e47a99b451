// Cost of one engine tick with N live objects, each with a box collider and a trivial behaviour, laid
// out on a grid of constant density so that every object has a few neighbours whatever N is. A
// quarter of them are trigger areas, a quarter are bodies moved from `update`, a quarter are bodies
// moved by their velocity, a quarter are scenery; the moving ones sway into their neighbours, so
// pairs enter, stay and exit all the time.
//
// Counters: `per_object_ns` is the whole tick per object and `tick_us` the tick, in thread CPU time;
// `floor_us` the floor kernel (bench/floor) measured right after and `over_floor` the tick as a
// multiple of it (compare 10,000 with 1,000 objects for growth); `physics_per_object_ns` the physics step per
// object and `physics_per_nlogn_ns` over N log2 N; `update_per_object_ns` the engine's update phase
// per object, a plain linear pass over the same objects, and `physics_over_update` the ratio of the
// two. Beyond a thousand objects the working set leaves the caches and every pass, linear or not,
// costs more per object; a ratio that stays flat or falls says the step scales like a linear pass on
// that machine, well within N log N. `pairs` counts the trigger pairs touching per step.
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"

#include "FloorKernel.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace vh;

namespace {

class Tally : public Behaviour {
    VH_COMPONENT(Tally)
public:
    void update() override { ++frames; }
    void onTriggerEnter(Collider&) override { ++contacts; }
    int64_t frames = 0;
    int64_t contacts = 0;
};

// Sways its body along x through movePosition, as the game moves the hero.
class Sway : public Behaviour {
    VH_COMPONENT(Sway)
public:
    Vector3 home{};
    float phase = 0;
    Rigidbody* body = nullptr;
    void update() override {
        float t = Time::time() + phase;
        body->movePosition(home + Vector3(0.6f * std::sin(t * 3.0f), 0, 0));
    }
};

// Turns its velocity around every half second, so integration keeps it near home.
class Pace : public Behaviour {
    VH_COMPONENT(Pace)
public:
    Rigidbody* body = nullptr;
    float left = 0.25f;
    void fixedUpdate() override {
        left -= Time::deltaTime();
        if (left <= 0) {
            left += 0.5f;
            body->velocity = -body->velocity;
        }
    }
};

void buildScene(int n) {
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    constexpr float kSpacing = 1.5f; // unit boxes with half a unit between neighbours
    for (int i = 0; i < n; ++i) {
        Vector3 home{static_cast<float>(i % side) * kSpacing, 0, static_cast<float>(i / side) * kSpacing};
        GameObject* go = GameObject::create("Object");
        go->transform().setPosition(home);
        go->addComponent<Tally>();
        auto* box = go->addComponent<BoxCollider>();
        switch (i % 4) {
        case 0:
            box->isTrigger = true;
            break;
        case 1: {
            auto* rb = go->addComponent<Rigidbody>();
            rb->useGravity = false;
            rb->isKinematic = true;
            auto* sway = go->addComponent<Sway>();
            sway->home = home;
            sway->phase = static_cast<float>(i % 7);
            sway->body = rb;
            break;
        }
        case 2: {
            auto* rb = go->addComponent<Rigidbody>();
            rb->useGravity = false;
            rb->velocity = {0, 0, 2.4f}; // 0.6 units each way
            go->addComponent<Pace>()->body = rb;
            break;
        }
        default:
            break;
        }
    }
}

void BM_Tick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    engine.setProfileClock(ProfileClock::Wall);
    buildScene(n);
    for (int i = 0; i < 10; ++i)
        engine.tick(Time::kFixedDeltaTime);

    double tickUs = 0, physicsUs = 0, updateUs = 0;
    double pairs = 0;
    for (auto _ : state) {
        const double cpu0 = kernel::threadCpuUs();
        engine.tick(Time::kFixedDeltaTime); // exactly one fixed step
        tickUs += kernel::threadCpuUs() - cpu0;
        physicsUs += engine.profile().physicsUs;
        updateUs += engine.profile().updateUs;
        pairs += static_cast<double>(engine.physics().triggerPairCount());
    }
    const kernel::KernelResult floorRun = kernel::run(300);
    const double ticks = static_cast<double>(state.iterations());
    const double nd = static_cast<double>(n);
    state.counters["per_object_ns"] = tickUs * 1000.0 / ticks / nd;
    state.counters["tick_us"] = tickUs / ticks;
    state.counters["floor_us"] = floorRun.frameUs;
    state.counters["over_floor"] = tickUs / ticks / floorRun.frameUs;
    state.counters["physics_us"] = physicsUs / ticks;
    state.counters["physics_per_object_ns"] = physicsUs * 1000.0 / ticks / nd;
    state.counters["physics_per_nlogn_ns"] = physicsUs * 1000.0 / ticks / (nd * std::log2(nd));
    state.counters["update_per_object_ns"] = updateUs * 1000.0 / ticks / nd;
    state.counters["physics_over_update"] = physicsUs / updateUs;
    state.counters["pairs"] = pairs / ticks;
}

} // namespace

// The machine may be busy: repeat and read the medians.
BENCHMARK(BM_Tick)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
