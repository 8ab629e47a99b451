/*
 * Flies the fire projectiles of bosses and ranged enemies through a small scene and checks their
 * paths, what they burst on, what they leave behind and whom they hurt. The fixture registers the
 * templates the spawners copy and places a boss, inside a container, and a hero with a collider.
 * Most tests spawn a projectile, step the engine in 1/64 s frames and compare positions with
 * values worked out by hand; one calls the collision handler directly. Damage is read from the
 * records in BattleCache, which are separate from the scene objects.
 */
#include "state/CombatFixture.h"

#include "effects/CommonParticleUtil.h"
#include "effects/FireBallFlameScript.h"
#include "effects/FireBallRotator.h"
#include "effects/FireBallScript.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "state/CollisionLayers.h"
#include "state/Stuning.h"

#include <functional>

using namespace vh;
using namespace vh::test;

namespace {
constexpr float kFrame = 1.0f / 64;

// The tolerance applies to each axis by itself, not to the distance between the points.
void expectNear(Vector3 actual, Vector3 wanted, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, wanted.x, tolerance);
    EXPECT_NEAR(actual.y, wanted.y, tolerance);
    EXPECT_NEAR(actual.z, wanted.z, tolerance);
}

// A boss at the origin of its container, and a hero with a body that contacts see.
class HazardProjectile : public CombatFixture {
protected:
    // Also called by hand inside tests that loop over cases. The scene has to be emptied first, or
    // blasts and patches of the previous case would be counted in the next; the raw pointers to
    // container and boss are renewed here as well.
    void SetUp() override {
        engine.destroyScene(); // cases that set up again start from an empty scene
        CombatFixture::SetUp();
        container = engine.createGameObject("Case4rotation_AreaTriggerBoss1_50000");
        boss = engine.createGameObject("Enemy_AreaTriggerBoss1_50000");
        boss->transform().setParent(&container->transform());
        BattleCache::setEnemies(fighter(50000, 300, 40));
        giveBody(*hero);
        hero->transform().setPosition({0, 0, 20});
        for (const char* path :
             {"Prefabs/FireBall/Magic fire pro red", "Prefabs/FireBall/Magic fire pro blue"}) {
            GameObject* root = prefab(path, "fire");
            root->addComponent<ParticleSystem>();
            auto* body = root->addComponent<Rigidbody>();
            body->useGravity = false;
            // Kinematic and without gravity, so physics does not move the fire and the tests see
            // only the movement its own code gives it.
            body->isKinematic = true;
        }
        GameObject* blast = prefab("Prefabs/Decal/SmallExplosionEffect", "SmallExplosionEffect");
        GameObject* fire = engine.createGameObject("Fire", /*asset=*/true);
        fire->transform().setParent(&blast->transform());
        prefab("Prefabs/FireBallRotator/FlamesParticleEffect", "FlamesParticleEffect");
    }
    // A standing body two units tall, as the fighters' models have.
    static void giveBody(GameObject& go) {
        auto* box = go.addComponent<BoxCollider>();
        box->size = {1, 2, 1};
        // The centre lies half the height up, so the box spans y from 0 to 2 and the object's
        // position is at its feet.
        box->center = {0, 1, 0};
        auto* body = go.addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
    }
    GameObject* standing(const std::string& name, Vector3 at) {
        GameObject* go = engine.createGameObject(name);
        go->transform().setPosition(at);
        giveBody(*go);
        return go;
    }
    // Returns every match, so that tests can check how many copies were made and not just that one
    // exists.
    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (GameObject* go : engine.liveObjects())
            if (go->name() == name) out.push_back(go);
        return out;
    }
    // The blast whose fire carries that name.
    GameObject* blastNamed(const std::string& fireName) const {
        // Copies of the blast all share one name, so they are told apart by a child's name. Gives
        // null when there is no match.
        for (GameObject* go : named("SmallExplosionEffect(Clone)"))
            if (child(*go, fireName)) return go;
        return nullptr;
    }

    GameObject* container = nullptr;
    GameObject* boss = nullptr;
};

// Counts the particle contacts its object hears.
class ParticleTally : public Behaviour {
    VH_COMPONENT(ParticleTally)
public:
    void onParticleCollision(GameObject&) override { ++heard; }
    int heard = 0;
};
} // namespace

TEST_F(HazardProjectile, BossFireballFliesToWhereTheHeroStoodAtTheLaunch) {
    GameObject* ball = CommonParticleUtil::produceFireBallParticle(&boss->transform(), &hero->transform(),
                                                                   50000, "Magic fire pro red", 60);
    ASSERT_NE(ball, nullptr);
    const Vector3 launch{0, 6, 0}, aim{0, 0, 20};
    // One frame covers 3/64 of the gap (0, -6, 20), which takes the ball from (0, 6, 0) to (0,
    // 5.71875, 0.9375).
    frames(1, kFrame);
    // It closes three times the frame time of the gap each frame, facing its aim turned by 45 degrees.
    expectNear(ball->transform().position(), launch + (aim - launch) * (3 * kFrame));
    EXPECT_TRUE(Quat::approximately(ball->transform().rotation(),
                                    Quat::lookRotation(aim - launch) * Quat::angleAxis(45, Vec3::up)));
    // From here the ball would veer towards +x if it followed the hero instead of the spot stored
    // at launch.
    hero->transform().setPosition({20, 0, 0});
    // The gap shrinks by a constant share and so never quite closes: after 257 frames about 0.0001
    // of the first 20.9 units is left, well within the limit below.
    frames(4 * 64, kFrame);
    Vector3 p = ball->transform().position();
    EXPECT_LT(Vec3::distance(p, aim), 0.01f) << Vec3::toString(p);
    EXPECT_EQ(blastNamed("redFireBallExplosion_50000"), nullptr) << "nothing was there to meet";
}

TEST_F(HazardProjectile, FireballExplodesOnTheHeroAndLeavesAFirePatch) {
    GameObject* ball = CommonParticleUtil::produceFireBallParticle(&boss->transform(), &hero->transform(),
                                                                   50000, "Magic fire pro red", 60);
    Ref<GameObject> flying(ball);
    Vector3 last;
    // The reference is tested before the ball's pointer is used, as the ball may have been
    // destroyed in the frame before. The bound of 4 s keeps a ball that never bursts from looping
    // forever.
    for (int i = 0; i < 4 * 64 && flying; ++i) {
        last = ball->transform().position();
        frames(1, kFrame);
    }
    ASSERT_FALSE(flying) << "it burst on the hero";
    GameObject* blast = blastNamed("redFireBallExplosion_50000");
    ASSERT_NE(blast, nullptr);
    // The blast goes under the boss's parent, not under the boss itself.
    EXPECT_EQ(blast->transform().parent(), &container->transform());
    // The last position was read before the frame of the burst, so the two may lie a step apart. A
    // step is 3/64 of the gap left, and 0.3 allows for a gap of up to 6.4 units.
    expectNear(blast->transform().position(), last, 0.3f);
    std::vector<GameObject*> patches = named("redFireBallFlame_50000");
    ASSERT_EQ(patches.size(), 1u);
    expectNear(patches[0]->transform().position(), blast->transform().position());
    Ref<GameObject> patch(patches[0]), explosion(blast);
    frames(4 * 64, kFrame);
    EXPECT_FALSE(explosion) << "the blast lasts 4 s";
    EXPECT_TRUE(patch);
    // Together with the 4 s above this makes 20 s since the burst.
    frames(16 * 64, kFrame);
    EXPECT_FALSE(patch) << "the fire patch lasts 20 s";
}

TEST_F(HazardProjectile, FireballIgnoresWallsAndItsCasterAndBurstsOnce) {
    struct Case {
        const char* other;
        bool withFireWall;
        bool bursts;
    } cases[] = {
        {"InvisibleWall_12", true, false},
        {"Enemy_AreaTriggerBoss1_50000", true, false}, // the caster's own name
        {"Rock", true, true},
        {"PlayerGuard_Arya_100000", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        SetUp();
        GameObject* ball = CommonParticleUtil::produceFireBallParticle(
            &boss->transform(), &hero->transform(), 50000, "Magic fire pro red", 60, c.withFireWall);
        Ref<GameObject> flying(ball);
        auto* script = ball->getComponent<FireBallScript>();
        GameObject* other = engine.createGameObject(c.other);
        // Both contacts arrive before a frame has run, so the ball still exists for the second
        // one, which must not add another blast or patch.
        script->onParticleCollision(*other);
        script->onParticleCollision(*other);
        frames(1, kFrame);
        EXPECT_EQ(static_cast<bool>(flying), !c.bursts);
        EXPECT_EQ(named("SmallExplosionEffect(Clone)").size(), c.bursts ? 1u : 0u);
        // The guard's row bursts without the fire wall, so it expects a blast but no patch; the
        // rock's row expects one of each.
        EXPECT_EQ(named("redFireBallFlame_50000").size(), c.bursts && c.withFireWall ? 1u : 0u);
    }
}

TEST_F(HazardProjectile, FireAndFlamesBurnOutByThemselves) {
    struct Case {
        const char* name;
        // The scripts are put on bare objects, so the time limit is shown to come from the script
        // alone, with no spawner involved.
        std::function<void(GameObject&)> attach;
        int seconds;
    } cases[] = {
        {"fireball", [](GameObject& go) { go.addComponent<FireBallScript>(); }, 30},
        {"flame", [](GameObject& go) { go.addComponent<FireBallFlameScript>(); }, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = engine.createGameObject(c.name);
        c.attach(*go);
        Ref<GameObject> burning(go);
        // For the fireball this is 1919 frames, and the 1920th must end it.
        frames(c.seconds * 64 - 1, kFrame);
        EXPECT_TRUE(burning);
        frames(1, kFrame);
        EXPECT_FALSE(burning);
    }
}

TEST_F(HazardProjectile, FlameRingDriftsToWhereTheTargetStood) {
    boss->transform().setPosition({0, 0, 0});
    CommonParticleUtil::produceFireBallRotatorParticle(&boss->transform(), &hero->transform(), 50000);
    GameObject* east = nullptr;
    // Has to run before the first frame: the ball is picked out of the ring by its exact starting
    // place, which it leaves as soon as it moves.
    for (GameObject* go : named("redFireBall_50000"))
        if (go->transform().position() == Vector3(10, 0, 0)) east = go;
    ASSERT_NE(east, nullptr);
    const Vector3 start{10, 0, 0}, aim{0, 0, 20};
    frames(1, kFrame);
    // The share here is 0.45/64 of the gap (-10, 0, 20), so one frame leads to about (9.93, 0,
    // 0.14).
    expectNear(east->transform().position(), start + (aim - start) * (0.45f * kFrame));
    hero->transform().setPosition({-30, 0, 0});
    frames(2 * 64, kFrame);
    // If each frame takes that share of the gap left, 129 frames leave about 40% of it, which puts
    // the ball near x = 4, z = 12. Chasing the hero at (-30, 0, 0) would have kept z far below 10.
    Vector3 p = east->transform().position();
    EXPECT_GT(p.z, 10) << "still on its way to the spot, not after the hero";
    EXPECT_LT(p.x, 6);
}

TEST_F(HazardProjectile, RangedBoltKeepsTheDirectionOfItsThrowAndFizzlesOnTheHero) {
    boss->transform().setEulerAngles({0, 90, 0}); // facing +x
    hero->transform().setPosition({10, 0, 0});
    // Stands right in the bolt's path: its body reaches from y = 0 to 2 and the bolt flies at y =
    // 1.
    standing("Tree", {4, 0, 0});
    GameObject* bolt = CommonParticleUtil::produceRemoteEnemyAttackParticle(&boss->transform(), 310, 3);
    ASSERT_NE(bolt, nullptr);
    Ref<GameObject> flying(bolt);
    frames(1, kFrame);
    // The bolt is spawned together with a second object; it is held by reference here so that its
    // end can be checked along with the bolt's.
    std::vector<GameObject*> anchors = named("orginal_redFireBall_310");
    ASSERT_EQ(anchors.size(), 1u);
    Ref<GameObject> anchor(anchors[0]);
    // The caster turns away and moves; the bolt flies on as thrown.
    boss->transform().setEulerAngles({0, 200, 0});
    boss->transform().setPosition({0, 0, 5});
    // With the frame above this makes one second, in which the bolt covers 8 units along +x.
    frames(63, kFrame);
    expectNear(bolt->transform().position(), {8, 1, 0});
    ASSERT_TRUE(flying) << "passing the tree does not stop it";
    // Its box reaches the hero's at x = 9 (t = 1.125 s); it lasts half a second more.
    frames(32, kFrame);
    EXPECT_TRUE(flying);
    // Contact at 1.125 s is frame 72 and half a second adds 32, so the end falls near frame 104:
    // the bolt is checked alive at 96 and gone at 112.
    frames(16, kFrame);
    EXPECT_FALSE(flying);
    EXPECT_FALSE(anchor) << "the anchor goes with the bolt";
}

TEST_F(HazardProjectile, RangedBoltFliesThroughEnemiesUnheardButNotThroughOthers) {
    boss->transform().setEulerAngles({0, 90, 0}); // facing +x
    GameObject* enemy = standing("Enemy_AreaTrigger1_7", {3, 0, 0});
    // The layer is what sets this body apart from the tree's, which is built the same way and
    // keeps its default.
    enemy->getComponent<BoxCollider>()->layer = layers::kEnemy;
    auto* enemyHeard = enemy->addComponent<ParticleTally>();
    auto* treeHeard = standing("Tree", {6, 0, 0})->addComponent<ParticleTally>();
    ASSERT_NE(CommonParticleUtil::produceRemoteEnemyAttackParticle(&boss->transform(), 310, 3), nullptr);
    // The hero stays at (0, 0, 20), off the path along +x, so he cannot end the flight early.
    frames(80, kFrame); // 10 units: past both
    EXPECT_EQ(enemyHeard->heard, 0);
    // Only a lower bound, since passing through a body may be reported in more than one frame.
    EXPECT_GT(treeHeard->heard, 0);
}

TEST_F(HazardProjectile, FallingBallStunsWhoItLandsOnAndHurtsThePlayersRecord) {
    struct Case {
        const char* lander; // none: the ball lands on the ground
        bool stuns;
    } cases[] = {{"Player", true}, {"PlayerGuard_Arya_100000", true}, {"Ground", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lander);
        SetUp();
        guard(100000, 100, 30);
        const Vector3 spot{5, 0, 5};
        GameObject* lander = std::string(c.lander) == "Player" ? hero : standing(c.lander, spot);
        lander->transform().setPosition(spot);
        GameObject* ball = CommonParticleUtil::produceFallingBall(&boss->transform(), spot, 50000, 1);
        ASSERT_NE(ball, nullptr);
        Ref<GameObject> falling(ball);
        // Keeps the height from before each frame, because the ball can no longer be read once it
        // has landed. Below 3 means it came down close to the top of the body, which is 2 units
        // high.
        float lastHeight = 10;
        for (int i = 0; i < 64 && falling; ++i) {
            lastHeight = ball->transform().position().y;
            frames(1, kFrame);
        }
        ASSERT_FALSE(falling);
        EXPECT_LT(lastHeight, 3) << "it fell until it met something";
        // Counts the components, so a second stun from the same landing would fail too.
        EXPECT_EQ(lander->getComponents<Stuning>().size(), c.stuns ? 1u : 0u);
        if (c.stuns) {
            EXPECT_GT(lander->getComponent<Stuning>()->stunning_time, 1.5f);
        }
        // Magic of factor 2 from the boss (offence 300) against the hero's magic defence of 20.
        EXPECT_EQ(BattleCache::player.valueHP, c.stuns ? 2280 - 580 : 2280);
        // The price of a hit on the guard is paid by the player's record: 300 * 2 - 20 = 580 off
        // 2280 leaves 1700, while the guard is only stunned.
        EXPECT_EQ(BattleCache::guardDic.find(100000)->valueHP, 1000) << "the guard's own record is untouched";
        GameObject* blast = blastNamed("redFireBallExplosion_50000");
        ASSERT_NE(blast, nullptr);
        // Differs from the thrown fireball, whose blast is put under the boss's container; this
        // one has no parent at all.
        EXPECT_EQ(blast->transform().parent(), nullptr) << "above the ball's container";
        EXPECT_NEAR(blast->transform().position().x, 5, 1e-4);
    }
}
