/*
 * Gives each combat test its own engine and a blank static game state, with level 1 Arthur as the
 * player and a hero object in the scene. Fighters are added through helpers that fill the
 * BattleCache registries. A test then runs frames and reads the results from the game state or
 * from the labels in the draw list. The state is reset both before and after a test, because it
 * outlives the engine.
 */
#pragma once
// A fresh engine and a blank game state, with a camera, a hero object and helpers to register
// fighters, for the combat tests.
#include "content/CameraFollow.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "game/Game.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Resources.h"
#include "state/BattleCache.h"
#include "state/ExpUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vh::test {

// Arthur at level 1.
inline HeroBaseVO arthurLevel1() {
    HeroBaseVO p;
    p.id = 1;
    p.name = "Arthur";
    p.level = 1;
    p.speed = 8;
    p.phsicalAttackInterval = 1;
    p.limitHP = p.valueHP = 2280;
    p.limitMP = 100;
    p.phsicalOffense = p.magicalOffense = 162;
    p.phsicalDeffense = p.magicalDeffense = 20;
    return p;
}

// Physical and magical values are equal, so the kind of an attack does not change the figures a
// test expects.
inline HeroBaseVO fighter(int32_t id, int32_t offence, int32_t defence, int32_t hp = 1000) {
    HeroBaseVO f;
    f.id = id;
    f.valueHP = f.limitHP = hp;
    f.limitMP = 100;
    f.speed = 8;
    f.phsicalAttackInterval = 1;
    f.phsicalOffense = f.magicalOffense = offence;
    f.phsicalDeffense = f.magicalDeffense = defence;
    f.level = 1;
    return f;
}

class CombatFixture : public ::testing::Test {
protected:
    // Static, because it supplies the engine's configuration before the fixture's members exist.
    static EngineConfig seeded() {
        EngineConfig config;
        // A fixed seed makes random rolls repeat from run to run.
        config.seed = 7;
        // No shipped data: a test sees only the templates and clips it adds itself.
        config.assetsDir = (std::filesystem::temp_directory_path() / "vh-no-assets").string();
        return config;
    }
    CombatFixture() : engine(seeded()) {}
    void SetUp() override {
        resetGameState();
        BattleCache::player = arthurLevel1();
        BattleCache::level = 1;
        PlayerSelectController::roleId = 1;
        GameObject* cam = engine.createGameObject("Main Camera");
        cam->addComponent<Camera>();
        hero = engine.createGameObject("Player");
        hero->transform().setPosition({0, 0, 10});
        // Points into the hero object, so it is valid only while the engine lives. TearDown resets
        // the state before the engine member is destroyed.
        PlayerSelectController::player = &hero->transform();
    }
    void TearDown() override { resetGameState(); }

    // Adds the record and an object 10 units from the hero. The object gets no animator here, and
    // a repeated id throws in setEnemies.
    GameObject* enemy(int32_t id, int32_t offence, int32_t defence, int32_t hp = 1000) {
        BattleCache::setEnemies(fighter(id, offence, defence, hp));
        GameObject* go = engine.createGameObject("Enemy_AreaTrigger1_" + std::to_string(id));
        go->transform().setPosition({0, 0, 20});
        return go;
    }
    // Adds the record only; no object is created for it.
    void guard(int32_t id, int32_t offence, int32_t defence, int32_t hp = 1000) {
        BattleCache::guardDic.add(id, fighter(id, offence, defence, hp));
    }
    // A model template registered under `path`.
    GameObject* prefab(const std::string& path, const std::string& name) {
        GameObject* root = engine.createGameObject(name, /*asset=*/true);
        engine.resources().addPrefab(path, root);
        return root;
    }
    // A step of 1/64 is exact in binary, so 64 frames add up to one second without rounding error.
    void frames(int n, float dt = 1.0f / 64) {
        for (int i = 0; i < n; ++i)
            engine.tick(dt);
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const DrawCommand& c : const_cast<Engine&>(engine).gui().drawList())
            if (c.kind == DrawCommand::Kind::Label) out.push_back(c.text);
        return out;
    }
    // Returns the first label with exactly this text, or null. The pointer leads into the draw
    // list, so use it before running another frame.
    const DrawCommand* label(const std::string& text) const {
        for (const DrawCommand& c : const_cast<Engine&>(engine).gui().drawList())
            if (c.kind == DrawCommand::Kind::Label && c.text == text) return &c;
        return nullptr;
    }
    static GameObject* child(const GameObject& parent, const std::string& name) {
        Transform* t = parent.transform().find(name);
        return t ? &t->gameObject() : nullptr;
    }

    Engine engine;
    GameObject* hero = nullptr;
};

} // namespace vh::test
