#pragma once
// The combat fixture with what the spell effects meet in a battle scene: the hero inside the scene's
// container of fighters and effects, enemies with a solid box on a kinematic body and a record, and
// lookups of the objects the spawners leave behind.
#include "state/CombatFixture.h"

#include "platform/BoxCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"

#include <cmath>
#include <string>
#include <vector>

namespace vh::test {

inline constexpr float kFrame = 1.0f / 64;
inline constexpr int32_t kFoeHp = 100000;

class SpellFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        fighters = engine.createGameObject("Fighters");
        hero->transform().setParent(&fighters->transform());
    }

    // "Enemy_" + area + "_" + id, as the areas name the enemies they produce.
    GameObject* foe(int32_t id, Vector3 at, int32_t defence = 0) {
        BattleCache::setEnemies(fighter(id, 10, defence, kFoeHp));
        GameObject* go = engine.createGameObject("Enemy_AreaTrigger_1_" + std::to_string(id));
        go->transform().setPosition(at);
        go->transform().setParent(&fighters->transform());
        go->addComponent<BoxCollider>();
        auto* body = go->addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return go;
    }
    static int32_t lost(int32_t id) { return kFoeHp - BattleCache::enemiesDic.find(id)->valueHP; }

    // A template whose particles reach a box of `size` around it.
    GameObject* particlePrefab(const std::string& path, const std::string& name, Vector3 size) {
        GameObject* root = prefab(path, name);
        root->addComponent<ParticleSystem>()->collisionSize = size;
        return root;
    }

    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (GameObject* go : const_cast<Engine&>(engine).liveObjects())
            if (go->name() == name) out.push_back(go);
        return out;
    }
    GameObject* only(const std::string& name) const {
        std::vector<GameObject*> all = named(name);
        EXPECT_EQ(all.size(), 1u) << name;
        return all.empty() ? nullptr : all.front();
    }

    static void expectNear(Vector3 actual, Vector3 wanted, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, wanted.x, tolerance);
        EXPECT_NEAR(actual.y, wanted.y, tolerance);
        EXPECT_NEAR(actual.z, wanted.z, tolerance);
    }
    static void expectSameRotation(Quaternion actual, Quaternion wanted) {
        EXPECT_TRUE(Quat::approximately(actual, wanted))
            << Vec3::toString(Quat::eulerAngles(actual)) << " vs "
            << Vec3::toString(Quat::eulerAngles(wanted));
    }
    // The frames of kFrame it takes for `seconds` to pass.
    static int framesOf(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)); }

    GameObject* fighters = nullptr;
};

} // namespace vh::test
