/*
 * Calls the spawners of CommonParticleUtil with the hero as caster and checks what they leave in
 * the scene: name, parent, pose, trigger box, behaviour fields and the frame in which the object
 * disappears. Templates are registered through prefab() first, since a spawner that finds none
 * returns null. The fields are read before any frame runs, while they still hold what the spawner
 * wrote. Objects that are not returned are found by name, so earlier ones must be gone before a
 * name is counted. The last case checks that the types and their fields can be found in the
 * registry.
 */
#include "effects/SpellFixture.h"

#include "effects/Annihilation.h"
#include "effects/CommonParticleUtil.h"
#include "effects/DragonBreath.h"
#include "effects/FireShootChanneling.h"
#include "effects/FlySword.h"
#include "effects/IceColdReduce.h"
#include "effects/IceExplosion.h"
#include "effects/IceTrick.h"
#include "effects/SectorSword.h"
#include "effects/Wyrmflame.h"
#include "game/Game.h"
#include "platform/TypeRegistry.h"
#include "state/BuffCheck.h"

#include <functional>
#include <optional>
#include <set>

using namespace vh;
using namespace vh::test;

namespace {

class SpellSpawn : public SpellFixture {
protected:
    void SetUp() override {
        SpellFixture::SetUp();
        // The hero stands off the origin and is turned by 30 degrees, so that a spell placed at
        // the world's origin or with the wrong share of his turn does not pass by chance. The
        // literal rotations in the tests below hold for this pose only.
        hero->transform().setPositionAndRotation({3, 0, 4}, Quat::euler(0, 30, 0));
    }
    // Adds angle by angle before building the rotation, which is not the same as turning the
    // hero's rotation further. With his yaw of 30, {-90, 45, 0} gives euler(-90, 75, 0).
    Quaternion heroEulerPlus(Vector3 added) const {
        return Quat::euler(hero->transform().eulerAngles() + added);
    }
};

// The trigger box a spell is expected to carry. A case without one expects that the object has no
// BoxCollider at all.
struct Box {
    Vector3 size, center;
};

} // namespace

TEST_F(SpellSpawn, FlyingSpellsArePlacedNamedBoxedAndTimed) {
    const Quaternion yawTilt = Quat::euler(30, 0, 30);
    // One row for each spawner. templatePath is null where the spell needs no template, offset is
    // added to the hero's position along the world's axes, and rotation is the final world
    // rotation, not one relative to him.
    struct Case {
        const char* templatePath;
        std::function<GameObject*(Transform*)> spawn;
        std::string name;
        Vector3 offset;
        Quaternion rotation;
        Vector3 scale;
        std::optional<Box> box;
        float lifetime;
        // The behaviour and the fields the spawner gave it.
        std::function<void(GameObject&, Transform*)> behaviour;
    } cases[] = {
        {"Prefabs/FireBallRotator/FlamesParticleEffect",
         [](Transform* t) { return CommonParticleUtil::produceDragonBreath(t, 0.3f); },
         "Knight_Dragon_Breath",
         {0, 2, 0},
         yawTilt,
         {2.6f, 2.6f, 2.6f},
         Box{{2, 2, 2}, {0, 0, 0}},
         0.3f,
         [](GameObject& go, Transform* caster) {
             auto* b = go.getComponent<DragonBreath>();
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->fromTr.get(), caster);
             // The 0.3 passed to the spawner is the damage factor and only happens to equal the
             // lifetime in this row. A flame spawned with another factor still lives 0.3 s.
             EXPECT_FLOAT_EQ(b->damgeFactor, 0.3f);
             EXPECT_EQ(b->speed, 20);
         }},
        {"Prefabs/FireBall/Magic fire pro yellow",
         [](Transform* t) { return CommonParticleUtil::produceWizardAttackParticle(t, 1); },
         "Fireball",
         {0, 1, 0},
         yawTilt,
         {1, 1, 1},
         Box{{1, 5, 1}, {0, 0, 0}},
         1,
         [](GameObject& go, Transform* caster) {
             auto* b = go.getComponent<Annihilation>();
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->fromTr.get(), caster);
             EXPECT_TRUE(b->isFinal);
         }},
        {"Prefabs/FireBall/Magic fire pro yellow",
         [](Transform* t) { return CommonParticleUtil::produceDragonKnightAttackParticle(t, 1); },
         "PlayerArrowCollider",
         {0, 1, 0},
         yawTilt,
         {1, 1, 1},
         Box{{1, 5, 1}, {0, 0, 0}},
         1,
         [](GameObject& go, Transform* caster) {
             // Same template, pose and box as the row before. Only the object's name and the
             // behaviour on it tell the two spells apart.
             auto* s = go.getComponent<FlySword>();
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->fromTr.get(), caster);
             EXPECT_TRUE(s->isFinal);
             EXPECT_TRUE(s->isTouchDestory);
         }},
        {"Prefabs/PrefabArms/Prefabs/Longsword Ver2",
         [](Transform* t) { return CommonParticleUtil::produceWizardMeleeAttackParticle(t, 0.6f); },
         "PlayerArrowCollider",
         {1, 2, 0},
         Quat::euler(90, 210, 180),
         {1, 1, 1},
         Box{{1, 9, 3}, {0, 3.5f, 0}},
         0.6f,
         [](GameObject& go, Transform* caster) {
             // For this spawner the second argument is the lifetime: 0.6 s is 38.4 frames, so the
             // sword goes in the 39th.
             auto* s = go.getComponent<SectorSword>();
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->fromTr.get(), caster);
             EXPECT_EQ(s->clockwise, 1);
         }},
        {"Prefabs/PrefabArms/Prefabs/Longsword Ver2",
         [](Transform* t) { return CommonParticleUtil::produceGuradAttackParticle(t, 100000, 1); },
         "BodyCollider_100000",
         {0, 2, 0},
         Quat::euler(90, 210, 180),
         {1, 1, 1},
         Box{{1, 9, 3}, {0, 3.5f, 0}},
         1,
         [](GameObject& go, Transform* caster) {
             // The id given to the spawner ends up in the object's name. The name does not start
             // as an enemy's does, so no enemy id is read from it.
             auto* s = go.getComponent<FlySword>();
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->fromTr.get(), caster);
             EXPECT_TRUE(s->isFinal);
         }},
        {"Prefabs/FireBall/Magic fire 1",
         [](Transform* t) {
             // The first argument becomes the object's name unchanged. The third picks the
             // template below Prefabs/FireBall and is also kept in the trap's path.
             return CommonParticleUtil::produceIceTrickParticle("Player_magic-4_0.15_1", t, "Magic fire 1",
                                                                5);
         },
         "Player_magic-4_0.15_1",
         {0, 1, 0},
         Quat::identity,
         {1, 1, 1},
         std::nullopt,
         5,
         [](GameObject& go, Transform* caster) {
             auto* trap = go.getComponent<IceTrick>();
             ASSERT_NE(trap, nullptr);
             EXPECT_EQ(trap->fromTr.get(), caster);
             EXPECT_EQ(trap->path, "Magic fire 1");
         }},
        {nullptr,
         [](Transform* t) { return CommonParticleUtil::produceIceExplosion(0.4f, t, 10); },
         "Ice_board",
         {0, 0, 0},
         Quat::identity,
         {1, 1, 1},
         std::nullopt,
         10,
         [](GameObject& go, Transform*) {
             // The caster only gives the place and the parent here. The behaviour is tied to the
             // spawned object's own transform, so the storm does not follow the hero.
             auto* storm = go.getComponent<IceExplosion>();
             ASSERT_NE(storm, nullptr);
             EXPECT_EQ(storm->fromTr.get(), &go.transform()) << "the storm falls around itself";
             EXPECT_FLOAT_EQ(storm->damageFactor, 0.4f);
         }},
    };
    std::set<std::string> registered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two templates serve two rows each, so the check for a missing template is made only the
        // first time a path comes up. Later it is already registered and the spawn would succeed.
        if (c.templatePath && registered.insert(c.templatePath).second) {
            EXPECT_EQ(c.spawn(&hero->transform()), nullptr) << "no template, nothing spawned";
            prefab(c.templatePath, "effect");
        }
        // The template exists by now, so the missing caster is what makes this return null.
        EXPECT_EQ(c.spawn(nullptr), nullptr);
        GameObject* go = c.spawn(&hero->transform());
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.name);
        EXPECT_EQ(go->transform().parent(), &fighters->transform()) << "hung beside the caster, not on it";
        expectNear(go->transform().position(), hero->transform().position() + c.offset);
        expectSameRotation(go->transform().rotation(), c.rotation);
        expectNear(go->transform().localScale(), c.scale);
        auto* box = go->getComponent<BoxCollider>();
        if (c.box) {
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
            expectNear(box->size, c.box->size);
            expectNear(box->center, c.box->center);
        } else {
            EXPECT_EQ(box, nullptr);
        }
        // Called before the first frame, so that no update has changed a field yet. A failed
        // ASSERT inside the lambda leaves only the lambda, and the lifetime is still checked
        // afterwards.
        c.behaviour(*go, &hero->transform());
        Ref<GameObject> spawned(go);
        // Pins the end to a single frame: alive after all but one, gone after the last. For 1 s
        // that is 63 and 64 frames.
        frames(framesOf(c.lifetime) - 1, kFrame);
        EXPECT_TRUE(spawned);
        frames(1, kFrame);
        EXPECT_FALSE(spawned);
    }
}

TEST_F(SpellSpawn, AFanOfThreeFlamesFliesOutRedOrBlue) {
    prefab("Prefabs/FireBall/Magic fire pro red", "red");
    prefab("Prefabs/FireBall/Magic fire pro blue", "blue");
    struct Case {
        const char* path;
        int32_t giftLv;
        float giftfactor;
        const char* name;
        bool frost;
    } cases[] = {
        {"Magic fire pro red", 3, 0.2f, "Wyrm_Flame", false},
        {"Magic fire pro blue", 2, 0.1f, "Ice_Cold", true},
    };
    // Turns and offsets belong together by index: the middle flame first, then the one turned by
    // +45 with its offset to +x, then its mirror image. A spawner that swapped one list but not
    // the other would fail.
    const float kTurns[] = {0, 45, -45};
    const Vector3 kOffsets[] = {{0, 0, 1}, {0.5f, 0, 1}, {-0.5f, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonParticleUtil::produceWyrmflameParticle(c.giftLv, c.giftfactor, &hero->transform(), c.path,
                                                     1.5f);
        // The spawner's result is not used here, so the flames are looked up by name. Index i
        // below relies on named() listing them in the order they were spawned.
        std::vector<GameObject*> fan = named(c.name);
        ASSERT_EQ(fan.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            GameObject& flame = *fan[static_cast<size_t>(i)];
            expectNear(flame.transform().position(), hero->transform().position() + Vector3{0, 1, 0});
            // The turn is added to the hero's yaw of 30, so the three flames are expected at yaws
            // 30, 75 and -15, each tipped by -90 about x.
            expectSameRotation(flame.transform().rotation(), heroEulerPlus({-90, kTurns[i], 0}));
            expectNear(flame.transform().localScale(), {5, 5, 1});
            auto* box = flame.getComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            expectNear(box->size, {0.5f, 0.5f, 2});
            // Gift level times factor: 3 * 0.2 = 0.6 for the red fan, 2 * 0.1 = 0.2 for the blue
            // one.
            float factor = static_cast<float>(c.giftLv) * c.giftfactor;
            // Both fans come from the same spawner, and the template name passed to it settles
            // which behaviour the flames get. The other one must not be there as well, or a flame
            // would act twice.
            if (c.frost) {
                auto* f = flame.getComponent<IceColdReduce>();
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(flame.getComponent<Wyrmflame>(), nullptr);
                expectNear(f->offset, kOffsets[i]);
                EXPECT_FLOAT_EQ(f->damageFactor, factor);
                EXPECT_EQ(f->fromTr.get(), &hero->transform());
            } else {
                auto* f = flame.getComponent<Wyrmflame>();
                ASSERT_NE(f, nullptr);
                expectNear(f->offset, kOffsets[i]);
                EXPECT_FLOAT_EQ(f->damageFactor, factor);
                EXPECT_EQ(f->fromTr.get(), &hero->transform());
            }
        }
        Ref<GameObject> first(fan[0]);
        // 1.5 s is 96 frames. The fan's lifetime is passed in by the caller, and the first flame
        // stands for all three here.
        frames(framesOf(1.5f), kFrame);
        EXPECT_FALSE(first);
    }
}

TEST_F(SpellSpawn, FlameJetsNameTheirEmbersAfterWhoBreathesThem) {
    GameObject* jet = prefab("Prefabs/Decal/FlameThrowerEffect", "FlameThrowerEffect");
    // Builds a child of the jet's template, marked as an asset like a template's own parts and not
    // as an object of the scene. The checks below find the parts by child index, so the order of
    // these calls matters.
    auto part = [&](const char* name, Transform& parent, bool active = true) {
        GameObject* go = engine.createGameObject(name, /*asset=*/true);
        go->transform().setParent(&parent);
        go->setActive(active);
        return go;
    };
    part("FireEmbers", jet->transform());
    GameObject* flames = part("Flames", jet->transform());
    // Embers one level deeper, to show that the renaming goes through the whole tree and not just
    // the direct children.
    part("FireEmbers", flames->transform());
    part("FireEmbers", jet->transform(), /*active=*/false);

    struct Case {
        // magicName is what the caster passes in, embers the name expected on the active ember
        // objects afterwards. Without a magic name it is built from the number given to the
        // spawner, here 7; with one, the magic name is used whole and the number does not appear
        // in it.
        std::string magicName, embers;
        Vector3 offset;
        Vector3 turn;
    } cases[] = {
        {"", "FireEmbers_7", {0, 0, 0}, {-8, -90, -8}},
        {"Player_magic-1_0.9_1", "Player_magic-1_0.9_1", {0, 2, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.embers);
        GameObject* go =
            c.magicName.empty()
                ? CommonParticleUtil::produceFireShootParticle(&hero->transform(), 7, 3)
                : CommonParticleUtil::produceFireShootParticle(&hero->transform(), 7, 3, c.magicName);
        ASSERT_NE(go, nullptr);
        // The jet's root keeps the name that instantiate gives a copy; only its embers are
        // renamed. The other spells are named at the root.
        EXPECT_EQ(go->name(), "FlameThrowerEffect(Clone)");
        EXPECT_EQ(go->transform().parent(), &hero->transform()) << "the jet moves with its caster";
        // The jet is a child of the hero, but position and rotation are compared in world space,
        // so his own pose has to be counted in.
        expectNear(go->transform().position(), hero->transform().position() + c.offset);
        expectSameRotation(go->transform().rotation(), heroEulerPlus(c.turn));
        EXPECT_EQ(go->transform().child(0)->gameObject().name(), c.embers);
        EXPECT_EQ(go->transform().child(1)->child(0)->gameObject().name(), c.embers);
        EXPECT_EQ(go->transform().child(2)->gameObject().name(), "FireEmbers")
            << "inactive embers keep their name";
        Ref<GameObject> spawned(go);
        frames(framesOf(3), kFrame);
        EXPECT_FALSE(spawned);
    }

    // Any action of the hero puts out a running channel and its jet at once.
    GameObject* channelled =
        CommonParticleUtil::produceFireShootParticle(&hero->transform(), 1, 10, "Player_magic-1_0.3_1");
    // Both the channel and the jet have ten seconds to run, so when they are gone two frames later
    // it was the check that ended them and not their time.
    hero->addComponent<FireShootChanneling>()->channeling_time = 10;
    frames(1, kFrame);
    Ref<GameObject> flame(channelled);
    BuffCheck::fireShootChannelingCheckAndDestory(&hero->transform());
    frames(1, kFrame);
    EXPECT_FALSE(flame);
    EXPECT_EQ(hero->getComponent<FireShootChanneling>(), nullptr);
}

TEST_F(SpellSpawn, RecoveryGlowSitsOnTheHeroWithItsSound) {
    prefab("Prefabs/Decal/Prefabs/Particle revolver 002 Eternal charge", "glow");
    GameObject* go = CommonParticleUtil::produceRecoveryParticle(&hero->transform(), 1, 10);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Revcovery_1");
    EXPECT_EQ(go->transform().parent(), &hero->transform());
    expectNear(go->transform().position(), hero->transform().position() + Vector3{0, 2, 0});
    // Unlike the flames, the glow takes no yaw from the hero it hangs on: the world rotation is
    // -90 and not 30 - 90 = -60.
    expectSameRotation(go->transform().rotation(), Quat::euler(0, -90, 0));
    EXPECT_NE(child(*go, "Sprint_Audio_1"), nullptr);
    Ref<GameObject> glow(go);
    // Ten seconds are 640 frames; the glow must live through 639 of them and be gone after the
    // next.
    frames(framesOf(10) - 1, kFrame);
    EXPECT_TRUE(glow);
    frames(1, kFrame);
    EXPECT_FALSE(glow);
}

TEST_F(SpellSpawn, ImpactExplosionsNeedALiveCaster) {
    prefab("Prefabs/FireBall/Explosion", "Explosion");
    GameObject* target = foe(5, {8, 0, 9});
    // The spawner takes either a target's transform or a plain point. Both put the blast exactly
    // there, with no height added.
    GameObject* blast =
        CommonParticleUtil::produceMagicExplosionParticle(&hero->transform(), &target->transform(), 2);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->name(), "Player_magic-7_0_1");
    EXPECT_EQ(blast->transform().parent(), &fighters->transform());
    expectNear(blast->transform().position(), {8, 0, 9});
    GameObject* atPoint =
        CommonParticleUtil::produceMagicExplosionParticle(&hero->transform(), Vector3{1, 2, 3}, 2);
    ASSERT_NE(atPoint, nullptr);
    expectNear(atPoint->transform().position(), {1, 2, 3});

    Ref<GameObject> a(blast), b(atPoint);
    // Both blasts must have run out before the last part, which counts objects by this name and
    // expects none.
    frames(framesOf(2), kFrame);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    // Destroyed at once and not at the end of a frame, so the player reference is already empty in
    // the next call. The target is still alive, which leaves the missing caster as the only reason
    // for null.
    Object::destroyImmediate(hero);
    EXPECT_EQ(CommonParticleUtil::produceMagicExplosionParticle(PlayerSelectController::player.get(),
                                                                &target->transform(), 2),
              nullptr);
    EXPECT_TRUE(named("Player_magic-7_0_1").empty());
}

TEST(SpellRegistration, SpellTypesCarryTheirDataFields) {
    registerGame();
    struct Case {
        const char* type;
        // Names as the registry knows them, compared as text. The spelling therefore has to match
        // to the letter: DragonBreath has damgeFactor, while Wyrmflame has damageFactor.
        std::vector<const char*> fields;
    } cases[] = {
        {"DragonBreath", {"fromTr", "damgeFactor", "speed"}},
        {"SwordTrail", {"trail"}},
        {"Annihilation", {"fromTr", "isFinal", "isTouched", "speed"}},
        {"Wyrmflame", {"fromTr", "offset", "damageFactor"}},
        {"IceColdReduce", {"fromTr", "offset", "damageFactor"}},
        {"IceTrick", {"fromTr", "path"}},
        {"IceExplosion", {"fromTr", "damageFactor", "launchCD"}},
        {"IceTouchExplosion", {"isTouched", "damageFactor"}},
        {"SectorSword", {"fromTr", "clockwise", "distance", "dir"}},
        {"StalkerSwordAssemble", {"cd"}},
        {"FlySword", {"fromTr", "gitfLv", "offset", "isFinal", "isTouched", "isTouchDestory", "speed"}},
        {"ForcedBack", {"activeTime", "fromTr", "giftLv"}},
        {"LatencyEmberTrick", {"fromTr", "isFinal", "factor", "isLaunch", "latencyTime", "originalPosition"}},
        {"LatencyStunningTrick",
         {"fromTr", "giftLv", "isLaunch", "latencyTime", "stunningTime", "originalPosition"}},
        {"StalkerFireInHole", {"activeTime", "cd", "isNotEnd", "swordTransform", "swordActiveTime"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::find(c.type);
        // A missing type ends the test, because its info is read right after. A missing field is
        // only noted, so one run lists all of them for the types it reaches.
        ASSERT_NE(info, nullptr) << c.type;
        EXPECT_TRUE(info->create) << c.type;
        for (const char* field : c.fields)
            EXPECT_NE(info->field(field), nullptr) << c.type << "." << field;
    }
}
