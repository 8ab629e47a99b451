#pragma once
// The shipped content and model templates on a fresh engine with a seeded generator, an empty scene
// and a hero object named "Player" with a rigid body and a box collider, as the battle screen makes.
#include "game/Game.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"
#include "support/FreshGame.h"

#include <string>
#include <vector>

namespace vh::test {

class WorldFixture : public FreshGame {
protected:
    static void SetUpTestSuite() { registerGame(); }
    void SetUp() override {
        FreshGame::SetUp();
        BattleCache::level = 1;
        BattleCache::scenceId = 1;
        hero = GameObject::create("Player");
        hero->addComponent<Rigidbody>()->useGravity = false;
        hero->addComponent<BoxCollider>()->size = {1, 2, 1};
        PlayerSelectController::player = &hero->transform();
    }

    void frames(int n, float dt = 1.0f / 64) {
        for (int i = 0; i < n; ++i) engine->tick(dt);
    }
    void seconds(float s) { frames(static_cast<int>(s * 64 + 0.5f)); }

    // Live objects whose name begins with `prefix`, in creation order.
    std::vector<GameObject*> named(const std::string& prefix) const {
        std::vector<GameObject*> out;
        for (GameObject* go : engine->liveObjects())
            if (go->name().rfind(prefix, 0) == 0) out.push_back(go);
        return out;
    }
    GameObject* one(const std::string& name) const {
        for (GameObject* go : engine->liveObjects())
            if (go->name() == name) return go;
        return nullptr;
    }

    GameObject* hero = nullptr;
};

} // namespace vh::test
