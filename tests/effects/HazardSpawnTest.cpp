/*
 * Checks what the CommonParticleUtil spawners hand back at the moment of spawning: name, parent,
 * position, scale, rotation, attached scripts and lifetime. Most tests are tables whose rows wrap
 * a spawner in a lambda, so that spawners with different parameters go through the same checks.
 * The fixture puts the boss and its container at different, uneven positions, which makes a mix-up
 * of local and world coordinates show. Missing templates, missing casters and casters without a
 * container must yield null. The last test stands apart and looks up the hazard types by name in
 * the type registry.
 */
#include "state/CombatFixture.h"

#include "effects/CommonParticleUtil.h"
#include "effects/FallingBallExplosion.h"
#include "effects/FireBallRotator.h"
#include "effects/FireBallScript.h"
#include "effects/HealthSpereRecovery.h"
#include "effects/PosionDiffusion.h"
#include "effects/PosionPoolTouch.h"
#include "effects/RemoteEnemyFireBall.h"
#include "game/Game.h"
#include "platform/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/TypeRegistry.h"

#include <functional>

using namespace vh;
using namespace vh::test;

namespace {
// Exact in binary, so dividing a lifetime by it gives a whole number of frames: 1.5 s is 96.
constexpr float kFrame = 1.0f / 64;

void expectNear(Vector3 actual, Vector3 wanted, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, wanted.x, tolerance);
    EXPECT_NEAR(actual.y, wanted.y, tolerance);
    EXPECT_NEAR(actual.z, wanted.z, tolerance);
}

// Compares quaternions, since different Euler angles can describe the same rotation; the angles
// appear only in the failure text.
void expectSameRotation(Quaternion actual, Quaternion wanted) {
    EXPECT_TRUE(Quat::approximately(actual, wanted))
        << Vec3::toString(Quat::eulerAngles(actual)) << " wanted "
        << Vec3::toString(Quat::eulerAngles(wanted));
}

// A boss standing in its container (the pivot the world hangs each fighter in), turned by 30 degrees.
class HazardSpawn : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        container = engine.createGameObject("Case4rotation_AreaTriggerBoss1_50000");
        // Away from the origin on purpose: a world position wrongly used as a local one would be
        // off by 100 in x and z.
        container->transform().setPosition({100, 0, 100});
        boss = engine.createGameObject("Enemy_AreaTriggerBoss1_50000");
        boss->transform().setPosition({3, 0.5f, 4});
        // A yaw other than zero shows which effects turn with the caster and which ignore it.
        boss->transform().setEulerAngles({0, 30, 0});
        // Hung in the container after it was placed; the expected values below rely on the boss
        // still standing at world (3, 0.5, 4).
        boss->transform().setParent(&container->transform());
        hero->transform().setPosition({-6, 0, 8});
    }
    // A flying-effect template: a particle box and a kinematic body, as the shipped ones have.
    GameObject* flying(const std::string& path, const std::string& name) {
        // Registers the template under the path, so a spawner that looks it up finds it from here
        // on.
        GameObject* root = prefab(path, name);
        root->addComponent<ParticleSystem>();
        auto* body = root->addComponent<Rigidbody>();
        body->useGravity = false;
        body->isKinematic = true;
        return root;
    }
    Transform& bossTr() const { return boss->transform(); }

    GameObject* container = nullptr;
    GameObject* boss = nullptr;
};
} // namespace

// Runs in three passes whose order matters: spawn with no templates and expect null, add the
// templates, then spawn each row for real.
TEST_F(HazardSpawn, ProjectilesAndBlastsArePlacedNamedAndEnded) {
    struct Case {
        const char* name;
        const char* templatePath;
        // Takes caster and target in every row; spawners that need no target ignore the second
        // one.
        std::function<GameObject*(Transform*, Transform*)> spawn;
        std::string objectName;
        // In world space, also for an effect that hangs below the caster.
        Vector3 position;
        // True when the parent is the caster itself; otherwise the parent must be the container.
        bool ridesOnCaster;
        Vector3 scale;
        bool facesCaster; // rotation (yaw, 0, yaw)
        // In seconds, and has to equal the lifetime that the row's lambda passes to its spawner.
        float lifetime;
        // Extra checks for one kind of effect; may be empty, in which case the loop skips it.
        std::function<void(GameObject&)> check;
    };
    const Vector3 one{1, 1, 1};
    const Case cases[] = {
        {"fireball",
         "Prefabs/FireBall/Magic fire pro red",
         [](Transform* c, Transform* t) {
             return CommonParticleUtil::produceFireBallParticle(c, t, 50000, "Magic fire pro red", 8);
         },
         "redFireBall_50000",
         {3, 6.5f, 4},
         true,
         one,
         false,
         8,
         [this](GameObject& go) {
             auto* ball = go.getComponent<FireBallScript>();
             ASSERT_NE(ball, nullptr);
             EXPECT_EQ(ball->target.get(), hero);
             EXPECT_EQ(ball->redDragon.get(), &bossTr());
             EXPECT_EQ(ball->enemyId, 50000);
             // The lambda leaves the last argument out, so this pins the default.
             EXPECT_TRUE(ball->withFireWall);
         }},
        {"fireball without a fire wall",
         "Prefabs/FireBall/Magic fire pro yellow",
         [](Transform* c, Transform* t) {
             return CommonParticleUtil::produceFireBallParticle(c, t, 50000, "Magic fire pro yellow", 8,
                                                                false);
         },
         "redFireBall_50000",
         {3, 6.5f, 4},
         true,
         one,
         false,
         8,
         [](GameObject& go) { EXPECT_FALSE(go.getComponent<FireBallScript>()->withFireWall); }},
        {"ranged bolt",
         "Prefabs/FireBall/Magic fire pro red",
         [](Transform* c, Transform*) {
             // The bolt gets no target: it starts one unit above the caster, 0.5 + 1 = 1.5.
             return CommonParticleUtil::produceRemoteEnemyAttackParticle(c, 310, 1.5f);
         },
         "redFireBall_310",
         {3, 1.5f, 4},
         false,
         one,
         true,
         1.5f,
         [this](GameObject& go) {
             auto* bolt = go.getComponent<RemoteEnemyFireBall>();
             ASSERT_NE(bolt, nullptr);
             EXPECT_EQ(bolt->fromTr.get(), &bossTr());
             EXPECT_EQ(bolt->enemyId, 310);
         }},
        {"falling ball",
         "Prefabs/FireBall/Magic fire pro blue",
         [](Transform* c, Transform*) {
             // The height of the spot is dropped, not added to: with y = 0.3 the ball still starts
             // at 10, not 10.3.
             return CommonParticleUtil::produceFallingBall(c, Vector3{-6, 0.3f, 8}, 80001, 1);
         },
         "Falling_Ball",
         {-6, 10, 8},
         false,
         {8, 1, 8},
         true,
         1,
         [](GameObject& go) {
             auto* box = go.getComponent<BoxCollider>();
             ASSERT_NE(box, nullptr);
             EXPECT_TRUE(box->isTrigger);
             // The unit box is stretched by the scale of (8, 1, 8), so in the world it covers 8 by
             // 8 units and is 1 high.
             EXPECT_EQ(box->size, Vector3(1, 1, 1));
             EXPECT_EQ(box->center, Vector3(0, 0, 0));
             EXPECT_EQ(go.getComponent<FallingBallExplosion>()->enemyId, 80001);
         }},
        {"fire patch",
         "Prefabs/FireBallRotator/FlamesParticleEffect",
         [](Transform* c, Transform* t) { return CommonParticleUtil::produceFlameParticle(c, t, 50000, 20); },
         "redFireBallFlame_50000",
         {-6, 0, 8},
         false,
         {3, 3, 3},
         false,
         20,
         nullptr},
        {"fire patch at a point",
         "Prefabs/FireBallRotator/FlamesParticleEffect",
         [](Transform* c, Transform*) {
             // This overload takes the object's name as it is, and a point instead of a target.
             return CommonParticleUtil::produceFlameParticle("Player_magic-35_0.1_1", c, Vector3{1, 2, 3}, 2);
         },
         "Player_magic-35_0.1_1",
         {1, 2, 3},
         false,
         {5, 1, 5},
         false,
         2,
         nullptr},
    };
    // Has to come before the templates are added, or the null results would prove nothing.
    for (const Case& c : cases)
        EXPECT_EQ(c.spawn(&bossTr(), &hero->transform()), nullptr)
            << c.name << ": no template, nothing spawned";
    // Rows share templates, such as the red fireball, so a path is filled only if it is still
    // empty.
    for (const Case& c : cases)
        if (!engine.resources().prefab(c.templatePath)) flying(c.templatePath, "effect");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template exists by now, so null can only come from the missing caster.
        EXPECT_EQ(c.spawn(nullptr, &hero->transform()), nullptr) << "no caster, nothing spawned";
        GameObject* go = c.spawn(&bossTr(), &hero->transform());
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.objectName);
        EXPECT_EQ(go->transform().parent(), c.ridesOnCaster ? &bossTr() : &container->transform());
        expectNear(go->transform().position(), c.position);
        expectNear(go->transform().lossyScale(), c.scale);
        // The boss's yaw of 30 appears in both x and z. For effects that ride on the caster the
        // rotation is not checked.
        if (c.facesCaster)
            expectSameRotation(go->transform().rotation(), Quat::euler(30, 0, 30));
        else if (!c.ridesOnCaster)
            expectSameRotation(go->transform().rotation(), Quat::identity);
        if (c.check) c.check(*go);
        Ref<GameObject> spawned(go);
        // Stops one frame short of the end: 8 s are 512 frames, so the effect must be alive after
        // 511 and gone after 512.
        frames(static_cast<int>(c.lifetime / kFrame) - 1, kFrame);
        EXPECT_TRUE(spawned);
        frames(1, kFrame);
        EXPECT_FALSE(spawned);
    }
}

// The template holds an active Fire at the top, another one level down below Sparks, and an
// inactive one, so the test shows both how deep the renaming goes and what it passes over.
TEST_F(HazardSpawn, ExplosionsNameTheirActiveFireAndKeepTheirOwnName) {
    GameObject* tmpl = prefab("Prefabs/Decal/SmallExplosionEffect", "SmallExplosionEffect");
    // Returns the new part so that it can serve as the parent of the next one.
    auto part = [&](const char* name, Transform* parent) {
        GameObject* go = engine.createGameObject(name, /*asset=*/true);
        go->transform().setParent(parent);
        return go;
    };
    part("Fire", &tmpl->transform());
    part("Smoke", &tmpl->transform());
    part("Fire", &part("Sparks", &tmpl->transform())->transform());
    // Switched off after it is attached; the copy has to keep the name Fire.
    part("Fire", &tmpl->transform())->setActive(false);

    GameObject* blast =
        CommonParticleUtil::produceBigExplosionParticle(&bossTr(), &hero->transform(), 50000, 4);
    ASSERT_NE(blast, nullptr);
    // The root's name stays the same for every blast, so telling blasts apart takes the name of
    // the fire below it.
    EXPECT_EQ(blast->name(), "SmallExplosionEffect(Clone)");
    EXPECT_EQ(blast->transform().parent(), &container->transform());
    expectNear(blast->transform().position(), hero->transform().position());
    expectNear(blast->transform().lossyScale(), {2, 2, 2});
    std::vector<std::string> names;
    // Walks two levels in child order, writing a grandchild as parent/child, so the comparison
    // covers names and places alike.
    for (Transform* t : blast->transform().children()) {
        names.push_back(t->gameObject().name());
        for (Transform* g : t->children())
            names.push_back(t->gameObject().name() + "/" + g->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"redFireBallExplosion_50000", "Smoke", "Sparks",
                                               "Sparks/redFireBallExplosion_50000", "Fire"}))
        << "the inactive Fire keeps its name";

    GameObject* named =
        CommonParticleUtil::produceBigExplosionParticle("Ember", &bossTr(), Vector3{7, 1, 7}, 1);
    ASSERT_NE(named, nullptr);
    expectNear(named->transform().position(), {7, 1, 7});
    // Child 0 is the first Fire of the template; the name given is used without an id added.
    EXPECT_EQ(named->transform().child(0)->gameObject().name(), "Ember");
    // Without a target there is no place for the blast, so nothing is spawned.
    EXPECT_EQ(CommonParticleUtil::produceBigExplosionParticle(&bossTr(), nullptr, 50000, 4), nullptr);
}

// The flames start on a square, not a circle: the corners such as (10, 0, 10) are about 14.1 units
// away, the others 10.
TEST_F(HazardSpawn, FlameRingClosesInFromEightPoints) {
    prefab("Prefabs/FireBallRotator/FlamesParticleEffect", "FlamesParticleEffect")
        ->addComponent<ParticleSystem>();
    // Gives nothing back, so the flames have to be collected by name from the container.
    CommonParticleUtil::produceFireBallRotatorParticle(&bossTr(), &hero->transform(), 50000);
    std::vector<GameObject*> ring;
    for (Transform* t : container->transform().children())
        if (t->gameObject().name() == "redFireBall_50000") ring.push_back(&t->gameObject());
    ASSERT_EQ(ring.size(), 8u);
    // In world axes and in the order of creation. The boss is turned by 30 degrees, yet the
    // offsets are not.
    const Vector3 offsets[] = {{10, 0, 0},  {10, 0, 10},   {0, 0, 10},  {-10, 0, 10},
                               {-10, 0, 0}, {-10, 0, -10}, {0, 0, -10}, {10, 0, -10}};
    for (size_t i = 0; i < ring.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject& flame = *ring[i];
        expectNear(flame.transform().position(), bossTr().position() + offsets[i]);
        expectNear(flame.transform().lossyScale(), {0.8f, 0.8f, 0.8f});
        auto* box = flame.getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(box->size, Vector3(1, 1, 1));
        // The test adds no body to this template itself; each flame needs one without gravity, or
        // it would drop while it drifts.
        auto* body = flame.getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->useGravity);
        EXPECT_EQ(flame.getComponent<FireBallRotator>()->targetTransform.get(), &hero->transform());
    }
    Ref<GameObject> first(ring[0]);
    // 8 s are 512 frames; the first flame stands for the ring.
    frames(8 * 64 - 1, kFrame);
    EXPECT_TRUE(first);
    frames(1, kFrame);
    EXPECT_FALSE(first);
}

// The template's name selects the behaviour: one kind is scaled up by 20 and gets the poison
// script, the other keeps its size and gets none.
TEST_F(HazardSpawn, SpreadsGoOutInFourDirectionsWithTheBehaviourOfTheirKind) {
    struct Direction {
        // The offset is what the poison script is given; the turn is added to the boss's own Euler
        // angles.
        Vector3 offset, turn;
    };
    const Direction directions[] = {{{0, 0, 1}, {-90, 0, 0}},
                                    {{1, 0, 0}, {-90, 90, 0}},
                                    {{-1, 0, 0}, {-90, -90, 0}},
                                    {{0, 0, -1}, {90, 0, 0}}};
    struct Case {
        const char* path;
        Vector3 scale;
        bool poison;
    } cases[] = {
        {"Magic fire 2", {20, 20, 20}, true},
        {"Magic fire 1", {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Makes a new container, so the count of four below cannot include the spread of the
        // previous case.
        SetUp();
        bossTr().setEulerAngles({0, 30, 0});
        flying(std::string("Prefabs/FireBall/") + c.path, c.path);
        CommonParticleUtil::produceDiffusionFireParticle(&bossTr(), c.path, 43, 5);
        std::vector<GameObject*> spread;
        for (Transform* t : container->transform().children())
            if (t->gameObject().name() == "redFireBall_43") spread.push_back(&t->gameObject());
        ASSERT_EQ(spread.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            Transform& t = spread[i]->transform();
            // All four start at the same point, one unit above the boss, and differ only in
            // rotation and offset.
            expectNear(t.position(), bossTr().position() + Vector3{0, 1, 0});
            expectNear(t.lossyScale(), c.scale);
            // For the second direction, (0, 30, 0) + (-90, 90, 0) gives (-90, 120, 0).
            expectSameRotation(t.rotation(), Quat::euler(Vector3{0, 30, 0} + directions[i].turn));
            auto* wave = spread[i]->getComponent<PosionDiffusion>();
            EXPECT_EQ(wave != nullptr, c.poison);
            if (wave) {
                EXPECT_EQ(wave->fromTr.get(), &bossTr());
                // Unlike the rotation, the offset is passed on without the caster's turn.
                EXPECT_EQ(wave->offset, directions[i].offset);
            }
        }
    }
}

// These hazards need no template; the only thing prepared for them is a material, looked up by its
// path.
TEST_F(HazardSpawn, GroundHazardsArePlainShapesInTheCastersContainer) {
    struct Case {
        const char* name;
        std::function<GameObject*(Transform*)> spawn;
        // Serves both as the key in the material dictionary and as the path expected on the
        // renderer.
        const char* material;
        std::string objectName;
        Vector3 position, scale;
        float lifetime;
        std::function<void(GameObject&)> check;
    } cases[] = {
        {"warning circle",
         [](Transform* c) {
             return CommonParticleUtil::produceFallingTarget(c, Vector3{-6, 0, 8}, 1);
         },
         "Prefabs/PrefabWoods01/Environment/EffectMat/Particle_glow_Add",
         "Falling_Ball_Circle",
         {-6, 0, 8},
         {6, 0.01f, 6},
         1,
         [](GameObject& go) {
             auto* shape = go.getComponent<SphereCollider>();
             ASSERT_NE(shape, nullptr);
             // The collider stays on the object but is switched off, so a hero on the mark is not
             // pushed aside.
             EXPECT_FALSE(shape->enabled()) << "a mark on the ground, nothing to stand on";
         }},
        {"healing sphere",
         [](Transform* c) { return CommonParticleUtil::produceHealthSphere(c, 8); },
         "Prefabs/Decal/Materials/glow_dot_add",
         "Health_Sphere",
         {3, 0.5f, 4},
         {10, 10, 10},
         8,
         [](GameObject& go) {
             auto* shape = go.getComponent<SphereCollider>();
             ASSERT_NE(shape, nullptr);
             EXPECT_TRUE(shape->isTrigger);
             // At scale 10 the radius of 0.5 reaches 5 units in the world.
             EXPECT_EQ(shape->radius, 0.5f);
             EXPECT_NE(go.getComponent<HealthSpereRecovery>(), nullptr);
         }},
        {"poison pool",
         [](Transform* c) { return CommonParticleUtil::producePosionPool(c, 20); },
         "Prefabs/PrefabPlayer/FX/material/fx_g_aura_16",
         "Posion_Pool",
         {3, 0.5f, 4},
         {20, 0.01f, 20},
         20,
         [](GameObject& go) {
             auto* shape = go.getComponent<BoxCollider>();
             ASSERT_NE(shape, nullptr);
             EXPECT_TRUE(shape->isTrigger);
             // The tall box makes up for the flat scale: 0.4 * 20 = 8 wide, 1000 * 0.01 = 10 high
             // and 0.5 * 20 = 10 deep.
             EXPECT_EQ(shape->size, Vector3(0.4f, 1000, 0.5f));
             EXPECT_NE(go.getComponent<PosionPoolTouch>(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The dictionary receives the address of this local, so it must stay in scope until the
        // spawn and the checks of its case are done.
        Material shipped;
        shipped.path = c.material;
        // A colour set only here, so finding it on the renderer shows that the look came from the
        // dictionary.
        shipped.color = Color::green();
        EnemyTextModuleCache::commonMaterialDic.add(c.material, &shipped);
        // Has no parent, and these hazards hang in the caster's parent, so there is nowhere to put
        // them.
        GameObject* loose = engine.createGameObject("Enemy_x_7");
        EXPECT_EQ(c.spawn(&loose->transform()), nullptr) << "a caster outside any container";
        EXPECT_EQ(c.spawn(nullptr), nullptr);
        GameObject* go = c.spawn(&bossTr());
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.objectName);
        EXPECT_EQ(go->transform().parent(), &container->transform());
        expectNear(go->transform().position(), c.position);
        expectNear(go->transform().lossyScale(), c.scale);
        auto* look = go->getComponent<MeshRenderer>();
        ASSERT_NE(look, nullptr);
        // The path shows which entry was used, the colour that its contents came along.
        EXPECT_EQ(look->material.path, c.material);
        EXPECT_EQ(look->material.color, Color::green());
        c.check(*go);
        Ref<GameObject> spawned(go);
        frames(static_cast<int>(c.lifetime / kFrame) - 1, kFrame);
        EXPECT_TRUE(spawned);
        frames(1, kFrame);
        EXPECT_FALSE(spawned);
    }
}

// Data refers to types and fields by string, so the odd spellings in this table are part of the
// contract: renaming one in the registry alone breaks the lookup.
TEST(HazardRegistration, HazardTypesCanBeNamedInDataWithTheirFields) {
    // Needed first, because the test has no fixture to fill the registry for it.
    registerGame();
    struct Case {
        const char* type;
        // One field stands for the type's whole list; the others are not checked.
        const char* field; // none: a type without fields
    } cases[] = {
        {"FireBallScript", "withFireWall"},
        {"FireBallFlameScript", "flameExpiredTime"},
        {"FireBallRotator", "targetTransform"},
        {"RemoteEnemyFireBall", "speed"},
        {"FallingMagicBall", "isDragon"},
        {"FallingBallExplosion", "enemyId"},
        {"AssaultAttack", "falling_lantency"},
        {"JumpStuning", "expireTime"},
        {"JumpStuningTouch", "fromId"},
        {"HealthSphere", "interval"},
        {"HealthSpereRecovery", "recoveryInterval"},
        {"PosionDiffusion", "offset"},
        {"PosionPoolAfterDestory", "posion_active_time"},
        {"PosionPoolTouch", nullptr},
        {"AutoAttackEnemyTrick", "illusionAni"},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::find(c.type);
        // Fatal, since the lines below read through the pointer.
        ASSERT_NE(info, nullptr) << c.type;
        // A type that is known but has no factory could not be created from data.
        EXPECT_TRUE(info->create) << c.type;
        if (c.field) {
            EXPECT_NE(info->field(c.field), nullptr) << c.type << "." << c.field;
        }
    }
}
