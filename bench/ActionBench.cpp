// Cost of one press of each action button, per hero: the handler and everything it spawns (effect
// objects instantiated from their templates, components added to the hero, the dragon swap). The
// battle scene is the shipped Scene_1 after its opening. Between presses, untimed, the cooldowns,
// energy and swing are put back and what the press left in the scene is removed, so every press
// meets the same scene. `objects_per_action` counts the objects one press creates. The floor is a
// press the action guard refuses (a fallen hero): what remains above it is the action itself.
#include "content/CameraFollow.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "player/DragonKnightMoveController.h"
#include "player/PlayerActionController.h"
#include "player/PlayerMoveController.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vh;

namespace {

constexpr const char* kHeroes[] = {"", "knight", "wizard", "stalker"};
constexpr const char* kActions[] = {"attack", "skill1", "sprint", "skill3", "skill4"};
using Click = void (PlayerActionController::*)();
constexpr Click kClicks[] = {&PlayerActionController::attackClick, &PlayerActionController::sheildClick,
                             &PlayerActionController::crushClick, &PlayerActionController::costClick,
                             &PlayerActionController::recoveryClick};

void resetStatics() {
    resetGameState();
}

// Puts the screen back as before a press and removes what the last press created.
void settle(Engine& engine, PlayerActionController& screen, uint64_t firstNew) {
    if (PlayerSelectController::player &&
        PlayerSelectController::player->gameObject().getComponent<DragonKnightMoveController>())
        screen.dragonTransformKnight();
    engine.tick(1.0f / 60);
    for (GameObject* go : engine.liveObjects())
        if (go->creationIndex() >= firstNew && go->name() != "Player") Object::destroyImmediate(go);
    GameObject& hero = PlayerSelectController::player->gameObject();
    // The stalker's thrown charges are back at once.
    for (Transform* t : hero.getComponentsInChildren<Transform>(true))
        if (t->gameObject().name().starts_with("Stalker_Sword_")) t->gameObject().setActive(true);
    for (const auto& c : hero.components())
        if (std::string(c->typeName()) != "Transform" && std::string(c->typeName()) != "Animator" &&
            std::string(c->typeName()) != "Rigidbody" && std::string(c->typeName()) != "BoxCollider" &&
            std::string(c->typeName()) != "PlayerMoveController" && std::string(c->typeName()) != "Light")
            Object::destroy(c.get());
    engine.tick(1.0f / 60);
    screen.sheildColddown = screen.crushColddown = screen.bloodColddown = screen.recoveryColddown = -1;
    screen.recoveryTime = -1;
    BattleCache::player.valueMP = BattleCache::player.limitMP = 100;
    if (Animator* a = screen.animator.get()) a->play("arthur_idle_01", 0, 0);
}

void run(benchmark::State& state, int32_t role, size_t action, bool refused) {
    state.SetLabel(refused ? "refused press" : std::string(kHeroes[role]) + " " + kActions[action]);
    const auto data = std::filesystem::temp_directory_path() / ("vh-action-bench-" + std::to_string(::getpid()));
    registerGame();
    resetStatics();
    {
        EngineConfig config;
        config.seed = 1;
        config.dataDir = data.string();
        Engine engine(config);
        PlayerSelectController::roleId = role;
        BattleCache::setPlayer();
        EnemyTextModuleCache::initCommonTextAndModule();
        SceneManager::loadScene("Scene_1");
        engine.tick(1.0f / 60);
        auto* screen = static_cast<PlayerActionController*>(engine.firstComponentOfType("PlayerActionController"));
        if (!screen) {
            state.SkipWithError("no battle screen in Scene_1");
            return;
        }
        for (int i = 0; i < 660; ++i) // the opening story
            engine.tick(1.0f / 60);
        uint64_t created = 0;
        uint64_t next = engine.createGameObject("marker")->creationIndex() + 1;
        settle(engine, *screen, next - 1);
        if (refused) BattleCache::player.valueHP = 0;
        for (auto _ : state) {
            (screen->*kClicks[action])();
            state.PauseTiming();
            uint64_t after = engine.createGameObject("marker")->creationIndex();
            created += after - next;
            settle(engine, *screen, next);
            next = engine.createGameObject("marker")->creationIndex() + 1;
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["objects_per_action"] =
            benchmark::Counter(static_cast<double>(created), benchmark::Counter::kAvgIterations);
    }
    resetStatics();
    std::filesystem::remove_all(data);
}

void BM_Action(benchmark::State& state) {
    run(state, static_cast<int32_t>(state.range(0)), static_cast<size_t>(state.range(1)), false);
}
void BM_RefusedPress(benchmark::State& state) {
    run(state, 1, 0, true);
}

} // namespace

BENCHMARK(BM_RefusedPress)->Iterations(400);
BENCHMARK(BM_Action)->ArgsProduct({{1, 2, 3}, {0, 1, 2, 3, 4}})->Iterations(400);
BENCHMARK_MAIN();
