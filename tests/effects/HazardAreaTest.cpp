/*
 * Exercises the hazards that cover an area: the healing sphere, the poison waves and the poison
 * pool. The fixture sets up a container, a hero parked far off and the wave template, and a case
 * then places bodies in or out of reach. Effects are started through CommonParticleUtil or by
 * destroying a carrier, after which stepped frames let contacts happen. Results are read from the
 * hit points in BattleCache or from the Poison components that turn up on the victim. Cases in a
 * loop call SetUp again, so pointers from an earlier round must not be used afterwards.
 */
#include "state/CombatFixture.h"

#include "effects/CommonParticleUtil.h"
#include "effects/PosionDiffusion.h"
#include "effects/PosionPoolAfterDestory.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "state/Poison.h"

#include <cmath>
#include <string>

using namespace vh;
using namespace vh::test;

namespace {
constexpr float kStep = 0.02f; // one physics step per frame

// Fighters standing in a container, with bodies that contacts see.
class HazardArea : public CombatFixture {
protected:
    void SetUp() override {
        engine.destroyScene(); // cases that set up again start from an empty scene
        CombatFixture::SetUp();
        container = engine.createGameObject("Case4rotation_AreaTrigger5_500");
        giveBody(*hero);
        // Well away from the origin, where the hazards are set up, so the hero is touched only in
        // cases that move him there.
        hero->transform().setPosition({0, 0, 30});
        GameObject* wave = prefab("Prefabs/FireBall/Magic fire 2", "Magic fire 2");
        // The wave needs both the particle collision size and a body to take part in contacts. The
        // body is kinematic and free of gravity, so only the effect's own code moves it.
        wave->addComponent<ParticleSystem>()->collisionSize = {0.3f, 0.3f, 0.3f};
        auto* body = wave->addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
    }
    static void giveBody(GameObject& go) {
        auto* box = go.addComponent<BoxCollider>();
        box->size = {1, 2, 1};
        // Lifts the box by half its height, so the object's position is at its feet and the box
        // spans y from 0 to 2.
        box->center = {0, 1, 0};
        auto* body = go.addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
    }
    GameObject* standing(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        GameObject* go = engine.createGameObject(name);
        go->transform().setPosition(at);
        go->transform().setParent(parent);
        giveBody(*go);
        return go;
    }
    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (GameObject* go : engine.liveObjects())
            if (go->name() == name) out.push_back(go);
        return out;
    }

    GameObject* container = nullptr;
};
} // namespace

TEST_F(HazardArea, HealingSphereHealsWoundedEnemiesInsideAtOnceAndEachPeriod) {
    // One physics step per frame, and the frame rates at which some frames have none or several.
    for (float dt : {kStep, 1.0f / 60, 1.0f / 144, 1.0f / 30}) {
        SCOPED_TRACE("frame time " + std::to_string(dt));
        // The frame time changes with each round, so the whole fixture is torn down and not merely
        // set up again.
        TearDown();
        SetUp();
        auto run = [&](float seconds) {
            // Rounds to the nearest frame count, since a quotient such as 1.3 / 0.02 may fall just
            // under 65 and would lose a frame if cut off. At 1/144 s, 0.1 s becomes 14 frames.
            for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i)
                frames(1, dt);
        };
        GameObject* carrier = standing("Enemy_AreaTrigger5_510", {0, 0, 0}, &container->transform());
        BattleCache::setEnemies(fighter(510, 10, 10, 5000));
        struct Enemy {
            int32_t id;
            Vector3 at;
            int32_t hp;
        } enemies[] = {
            {511, {2, 0, 2}, 500},  // wounded, inside
            {512, {-2, 0, 0}, 0},   // fallen, inside
            {513, {20, 0, 0}, 500}, // wounded, outside
        };
        for (const Enemy& e : enemies) {
            HeroBaseVO record = fighter(e.id, 10, 10, 1000);
            // The record is made with 1000 hit points and then lowered, which leaves the enemy
            // wounded against its full 1000. Healing is a share of that full value: 2 % is 20, not
            // the 10 that 500 would give.
            record.valueHP = e.hp;
            BattleCache::setEnemies(record);
            standing("Enemy_AreaTrigger5_" + std::to_string(e.id), e.at, &container->transform());
        }
        // Stands close to the carrier without an entry in BattleCache, so the healing has to cope
        // with a body whose id leads to no record.
        standing("Enemy_AreaTrigger5_514", {0, 0, 2}, &container->transform()); // no record
        auto hp = [](int32_t id) { return BattleCache::enemiesDic.find(id)->valueHP; };

        ASSERT_NE(CommonParticleUtil::produceHealthSphere(&carrier->transform(), 8), nullptr);
        run(0.1f);
        EXPECT_EQ(hp(511), 520) << "2 % of 1000 as soon as the sphere is up";
        // Brings the clock to 1.4 s, just short of the second healing. The next 0.2 s carry it
        // past, so the period is pinned between 1.4 and 1.6 s.
        run(1.3f);
        EXPECT_EQ(hp(511), 520) << "once per period";
        run(0.2f);
        EXPECT_EQ(hp(511), 540);
        run(6.6f); // past the sphere's 8 s
        // Six healings of 20 on top of 500 make 620.
        EXPECT_EQ(hp(511), 620) << "at its creation and at each of the five resets in its 8 s";
        EXPECT_EQ(hp(510), 5000) << "the carrier itself is at full health";
        EXPECT_EQ(hp(512), 0) << "the fallen stay down";
        EXPECT_EQ(hp(513), 500) << "outside the sphere";
        EXPECT_TRUE(named("Health_Sphere").empty());
        // Longer than one period, so a healing that outlived the sphere would show.
        run(2);
        EXPECT_EQ(hp(511), 620);
    }
}

TEST_F(HazardArea, PoisonWaveIsUsedUpByTheFirstThingItMeets) {
    struct Case {
        const char* name;
        const char* met;      // stands 10 units ahead of the caster
        const char* blocking; // stands 5 units ahead, if any
        // Id expected in the poison's enemyId. The hero counts as 1, a guard goes by the number at
        // the end of its name.
        int32_t poisonedId;   // 0: nobody
    } cases[] = {
        {"hero", "Player", nullptr, 1},
        {"guard", "PlayerGuard_Arya_100000", nullptr, 100000},
        {"wall first", "Player", "Wall", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameObject* boss = standing("Enemy_AreaTriggerBoss3_50000", {0, 0, 0}, &container->transform());
        boss->transform().setEulerAngles({0, 90, 0}); // facing +x
        GameObject* met = std::string(c.met) == "Player" ? hero : standing(c.met, {}, nullptr);
        met->transform().setPosition({10, 0, 0});
        if (c.blocking) standing(c.blocking, {5, 0, 0});
        CommonParticleUtil::produceDiffusionFireParticle(&boss->transform(), "Magic fire 2", 50000, 5);
        // The cast sends out several waves under one name. The one with offset (0, 0, 1) flies
        // straight ahead of the caster, and it alone is aimed at the target.
        GameObject* ahead = nullptr;
        for (GameObject* go : named("redFireBall_50000"))
            if (go->getComponent<PosionDiffusion>()->offset == Vector3(0, 0, 1)) ahead = go;
        ASSERT_NE(ahead, nullptr);
        frames(1, kStep);
        // Done one frame after the cast, so a wave that still read its caster's rotation would
        // bend towards +z and fail the position checks.
        boss->transform().setEulerAngles({0, 0, 0}); // the caster turns; the waves keep their course
        frames(49, kStep);
        // 50 frames of 0.02 s are one second, hence x = 8. This also holds in the wall case, where
        // the wave has already met the wall at x = 5: a touch uses up the poison, not the flight.
        EXPECT_NEAR(ahead->transform().position().x, 8, 1e-3) << "8 units per second along the cast facing";
        EXPECT_NEAR(ahead->transform().position().z, 0, 1e-3);
        // In two seconds the wave covers 16 units, so it has passed the target at 10.
        frames(50, kStep);
        EXPECT_TRUE(ahead->getComponent<PosionDiffusion>()->isTouched);
        std::vector<Poison*> poisons = met->getComponents<Poison>();
        if (c.poisonedId == 0) {
            EXPECT_TRUE(poisons.empty());
            continue;
        }
        ASSERT_EQ(poisons.size(), 1u) << "one wave, one poison";
        EXPECT_EQ(poisons[0]->poison_damage_per_sec, 260);
        EXPECT_EQ(poisons[0]->enemyId, c.poisonedId);
        EXPECT_GT(poisons[0]->poison_time, 4.7f) << "6 s from the touch, 1.2 s ago";
        EXPECT_TRUE(boss->getComponents<Poison>().empty());
    }
}

TEST_F(HazardArea, FallenLizardLeavesAPoolThatPoisonsOncePerStay) {
    struct Case {
        const char* standingIn;
        int32_t poisonedId;
    } cases[] = {{"Player", 1}, {"PlayerGuard_Arya_100000", 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standingIn);
        SetUp();
        GameObject* lizard = standing("Enemy_AreaTrigger5_60000", {3, 0, 3}, &container->transform());
        lizard->addComponent<PosionPoolAfterDestory>()->posion_active_time = 20;
        GameObject* victim = std::string(c.standingIn) == "Player" ? hero : standing(c.standingIn, {});
        // The footprint spans x from -1 to 7 and z from -2 to 8. Standing near a corner of it
        // tells the two side lengths apart, because swapped sides would end at z = -1.
        victim->transform().setPosition({6.5f, 0, -1}); // inside the 8 x 10 footprint around (3, 3)
        Object::destroy(lizard);
        frames(1, kStep);
        std::vector<GameObject*> pools = named("Posion_Pool");
        ASSERT_EQ(pools.size(), 1u);
        // The pool hangs on the lizard's container, so it stays when the lizard itself is gone.
        EXPECT_EQ(pools[0]->transform().parent(), &container->transform());
        EXPECT_EQ(pools[0]->transform().position(), Vector3(3, 0, 3));
        Ref<GameObject> pool(pools[0]);
        // Poisoned for 5 s, not again while that lasts, then again while still standing in it.
        int poisonings = 0;
        // Whether the previous frame ended with a poison. A poisoning is counted only on the
        // change from none to one, so this relies on at least one frame without poison between two
        // of them.
        bool wasPoisoned = false;
        // 600 frames are 12 s: long enough for the poisoning at about 10 s, too short for one at
        // 15 s.
        for (int frame = 0; frame < 12 * 50; ++frame) {
            frames(1, kStep);
            std::vector<Poison*> now = victim->getComponents<Poison>();
            ASSERT_LE(now.size(), 1u);
            if (!now.empty() && !wasPoisoned) {
                ++poisonings;
                EXPECT_EQ(now[0]->fromPosionPool, "Posion_Pool");
                EXPECT_EQ(now[0]->poison_damage_per_sec, 60);
                EXPECT_EQ(now[0]->enemyId, c.poisonedId);
                EXPECT_GT(now[0]->poison_time, 4.9f);
            }
            wasPoisoned = !now.empty();
        }
        EXPECT_EQ(poisonings, 3) << "at 0, about 5 and about 10 s";
        // 1 + 600 + 450 frames make 21.02 s since the lizard fell, just past the pool's 20 s.
        frames(9 * 50, kStep);
        EXPECT_FALSE(pool) << "the pool lasts 20 s";
    }
}

TEST_F(HazardArea, NoPoolWhenTheLizardGoesWithItsContainer) {
    GameObject* lizard = standing("Enemy_AreaTrigger5_60000", {3, 0, 3}, &container->transform());
    lizard->addComponent<PosionPoolAfterDestory>()->posion_active_time = 20;
    // Has no parent at all, so there is no container a pool could be hung on.
    GameObject* loose = standing("Enemy_x_60001", {0, 0, 0});
    loose->addComponent<PosionPoolAfterDestory>()->posion_active_time = 20;
    Object::destroy(container);
    Object::destroy(loose);
    frames(1, kStep);
    EXPECT_TRUE(named("Posion_Pool").empty());
    GameObject* second = standing("Enemy_AreaTrigger5_60002", {0, 0, 0}, &standing("Case", {})->transform());
    second->addComponent<PosionPoolAfterDestory>()->posion_active_time = 20;
    // The lizard and its container go together here too, this time because the whole scene is
    // cleared. The check follows at once, and the last frame then has to run on the emptied scene.
    engine.destroyScene();
    EXPECT_TRUE(named("Posion_Pool").empty()) << "leaving the scene leaves nothing behind";
    frames(1, kStep);
}
