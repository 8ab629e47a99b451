/*
 * Tests the abilities an enemy carries as components: falling balls, healing spheres, the assault
 * leap and the jump that stuns. The fixture puts a carrier in a container, gives the hero a body
 * and registers the templates, and a test then adds one ability and steps frames to the moment it
 * is due. Ball and leap share a pattern: a circle marks the hero's position, and a second later
 * the strike goes to that mark even if the hero has left. What the abilities spawn is found by
 * object name, and damage is read from BattleCache.
 */
#include "state/CombatFixture.h"

#include "effects/AssaultAttack.h"
#include "effects/FallingMagicBall.h"
#include "effects/HealthSphere.h"
#include "effects/JumpStuning.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "state/Stuning.h"

#include <functional>
#include <memory>

using namespace vh;
using namespace vh::test;

namespace {
// Exact in binary, so times turn into whole frames: 3.5 s is frame 224 and 22 s is frame 1408.
constexpr float kFrame = 1.0f / 64;

void expectNear(Vector3 actual, Vector3 wanted, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, wanted.x, tolerance);
    EXPECT_NEAR(actual.y, wanted.y, tolerance);
    EXPECT_NEAR(actual.z, wanted.z, tolerance);
}

std::shared_ptr<const AnimatorController> fighterController() {
    auto c = std::make_shared<AnimatorController>();
    // Rests in Idle, so a current state of Basic Attack shows that an ability has started a
    // strike.
    c->defaultState = "Idle";
    c->states = {{"Idle", 1, true, ""}, {"Basic Attack", 0.8f, false, "Idle"}};
    return c;
}

// A carrier standing in its container, the hero with a body that contacts see, and the effect
// templates the carried abilities spawn.
class HazardCarried : public CombatFixture {
protected:
    void SetUp() override {
        engine.destroyScene(); // cases that set up again start from an empty scene
        CombatFixture::SetUp();
        container = engine.createGameObject("Case4rotation_AreaTrigger21_80001");
        carrier = engine.createGameObject("Enemy_AreaTrigger21_80001");
        carrier->transform().setParent(&container->transform());
        // With 300 attack, a magic hit of factor 2 comes to 600 less the target's defence. The
        // losses expected below follow from this.
        BattleCache::setEnemies(fighter(80001, 300, 40));
        giveBody(*hero);
        // Height 0 and unequal x and z, so a mark that swapped the axes or took the carrier's
        // place would be noticed.
        hero->transform().setPosition({4, 0, 6});
        // Templates are registered before an ability is added, because the abilities look them up
        // only when they fire.
        GameObject* ball = prefab("Prefabs/FireBall/Magic fire pro blue", "Magic fire pro blue");
        ball->addComponent<ParticleSystem>();
        auto* body = ball->addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        prefab("Prefabs/Decal/SmallExplosionEffect", "SmallExplosionEffect");
        prefab("Prefabs/Decal/PlasmaExplosionEffect", "PlasmaExplosionEffect");
        prefab("Prefabs/FireBall/Magic fire 3", "Magic fire 3");
    }
    static void giveBody(GameObject& go) {
        auto* box = go.addComponent<BoxCollider>();
        box->size = {1, 2, 1};
        box->center = {0, 1, 0};
        auto* body = go.addComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
    }
    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (GameObject* go : engine.liveObjects())
            if (go->name() == name) out.push_back(go);
        return out;
    }

    GameObject* container = nullptr;
    GameObject* carrier = nullptr;
};
} // namespace

TEST_F(HazardCarried, BallsFallOnTheMarkedSpotASecondAfterTheMarkEveryThreeAndAHalfSeconds) {
    auto* balls = carrier->addComponent<FallingMagicBall>();
    balls->enemyId = 80001;
    balls->isDragon = false;
    struct Seen {
        int frame;
        Vector3 at;
    };
    // First sightings only. A circle or ball is in the scene for many frames, so one counts as new
    // when at least 64 frames have passed since the last entry. That works because each is gone
    // within 64 frames and the next follows after 224.
    std::vector<Seen> circles, falls;
    std::vector<int> hits;
    int32_t hp = BattleCache::player.valueHP;
    // 576 frames hold the marks at 224 and 448 and the falls that follow them. A third mark would
    // come at 672.
    for (int frame = 1; frame <= 9 * 64; ++frame) {
        frames(1, kFrame);
        for (GameObject* c : named("Falling_Ball_Circle"))
            if (circles.empty() || circles.back().frame + 64 <= frame)
                circles.push_back({frame, c->transform().position()});
        for (GameObject* b : named("Falling_Ball"))
            if (falls.empty() || falls.back().frame + 64 <= frame)
                falls.push_back({frame, b->transform().position()});
        if (BattleCache::player.valueHP != hp) {
            hits.push_back(frame);
            hp = BattleCache::player.valueHP;
        }
        // The hero stands still through the first fall and steps aside after the second mark.
        if (frame == 448) hero->transform().setPosition({-4, 0, -6});
    }
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].frame, 224) << "3.5 s";
    EXPECT_EQ(circles[1].frame, 448);
    expectNear(circles[0].at, {4, 0, 6});
    expectNear(circles[1].at, {4, 0, 6});
    ASSERT_EQ(falls.size(), 2u);
    EXPECT_EQ(falls[0].frame, 287) << "a second after the mark, the frame of the mark included";
    EXPECT_EQ(falls[1].frame, 511);
    // The ball starts 10 units straight above its mark.
    expectNear(falls[0].at, {4, 10, 6});
    // Where the hero was marked, not where the hero went.
    expectNear(falls[1].at, {4, 10, 6});
    ASSERT_EQ(hits.size(), 1u) << "the hero who stepped aside is missed";
    EXPECT_GT(hits[0], 287);
    EXPECT_LT(hits[0], 287 + 64);
    // 300 x 2 - 20 = 580, taken once.
    EXPECT_EQ(BattleCache::player.valueHP, 2280 - 580);
    // The hit comes before frame 351 and 2 s are 128 frames, so the stun has run out well before
    // frame 576.
    EXPECT_EQ(hero->getComponents<Stuning>().size(), 0u) << "the 2 s stun is over";
}

TEST_F(HazardCarried, DragonsDropBallsAndRaiseSpheresOnlyOnceLanded) {
    // None leaves the carrier without a RedDragonAI. An ability flagged isDragon must then hold
    // back, just as it does in flight.
    enum class Dragon { None, Flying, Landed };
    struct Case {
        const char* name;
        bool sphere; // else falling balls
        bool isDragon;
        Dragon dragon;
        bool acts;
    } cases[] = {
        {"balls, elite", false, false, Dragon::None, true},
        {"balls, no dragon", false, true, Dragon::None, false},
        {"balls, dragon flying", false, true, Dragon::Flying, false},
        {"balls, dragon landed", false, true, Dragon::Landed, true},
        {"sphere, elite", true, false, Dragon::None, true},
        {"sphere, no dragon", true, true, Dragon::None, false},
        {"sphere, dragon flying", true, true, Dragon::Flying, false},
        {"sphere, dragon landed", true, true, Dragon::Landed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.dragon != Dragon::None)
            carrier->addComponent<RedDragonAI>()->flyTime = c.dragon == Dragon::Flying ? 5 : 0;
        if (c.sphere) {
            carrier->addComponent<HealthSphere>()->isDragon = c.isDragon;
        } else {
            auto* balls = carrier->addComponent<FallingMagicBall>();
            balls->isDragon = c.isDragon;
            balls->enemyId = 80001;
        }
        const char* made = c.sphere ? "Health_Sphere" : "Falling_Ball_Circle";
        // The frame on which the ability first fires. Checking the frame before it as well catches
        // one that fires early.
        int due = c.sphere ? 22 * 64 : 224;
        frames(due - 1, kFrame);
        EXPECT_TRUE(named(made).empty());
        frames(1, kFrame);
        std::vector<GameObject*> found = named(made);
        ASSERT_EQ(found.size(), c.acts ? 1u : 0u);
        if (c.acts) {
            // Hung on the container, not on the carrier, so it does not follow the carrier about.
            EXPECT_EQ(found[0]->transform().parent(), &container->transform());
        }
    }
}

TEST_F(HazardCarried, HealingSpheresComeEveryTwentyTwoSecondsAndLastEight) {
    carrier->addComponent<HealthSphere>()->isDragon = false;
    frames(22 * 64, kFrame);
    std::vector<GameObject*> first = named("Health_Sphere");
    ASSERT_EQ(first.size(), 1u);
    expectNear(first[0]->transform().position(), carrier->transform().position());
    Ref<GameObject> sphere(first[0]);
    frames(8 * 64 - 1, kFrame);
    EXPECT_TRUE(sphere);
    frames(1, kFrame);
    EXPECT_FALSE(sphere);
    // 8 s of life and 14 s of waiting make 22 s, so the interval runs from one sphere's start to
    // the next and not from its end.
    frames(14 * 64 - 1, kFrame);
    EXPECT_TRUE(named("Health_Sphere").empty());
    frames(1, kFrame);
    EXPECT_EQ(named("Health_Sphere").size(), 1u);
}

TEST_F(HazardCarried, AssaultLeapsOntoTheMarkedSpotAndStrikes) {
    // Raised above the ground, so the landing can show that only x and z are taken from the mark.
    carrier->transform().setPosition({0, 0.6f, 0});
    auto* animator = carrier->addComponent<Animator>();
    animator->setController(fighterController());
    carrier->addComponent<AssaultAttack>()->enemyId = 80001;
    frames(6 * 64 - 1, kFrame);
    EXPECT_TRUE(named("Falling_Ball_Circle").empty());
    frames(1, kFrame);
    std::vector<GameObject*> circle = named("Falling_Ball_Circle");
    ASSERT_EQ(circle.size(), 1u);
    expectNear(circle[0]->transform().position(), {4, 0, 6});
    // Moves away once the mark is set. The leap must still go to (4, 0, 6), and only the next mark
    // may follow him.
    hero->transform().setPosition({-10, 0, -10});
    // The frame that set the mark counts towards the second of delay, so the leap is due 63 frames
    // later: nothing after 62, done after one more.
    frames(62, kFrame);
    expectNear(carrier->transform().position(), {0, 0.6f, 0});
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo().name, "Idle");
    frames(1, kFrame);
    // Onto the mark, keeping its own height.
    expectNear(carrier->transform().position(), {4, 0.6f, 6});
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo().name, "Basic Attack");
    // 63 frames have passed since the first mark, and the remaining 321 make up the 384 of six
    // seconds. Finding a single circle also shows that the first one is gone.
    frames(6 * 64 - 63, kFrame);
    ASSERT_EQ(named("Falling_Ball_Circle").size(), 1u) << "the next mark, six seconds after the first";
    expectNear(named("Falling_Ball_Circle")[0]->transform().position(), {-10, 0, -10});
}

TEST_F(HazardCarried, JumpAndCrushStunsHurtsAndPushesWhoStandsNear) {
    guard(100000, 100, 30);
    container->transform().setPosition({0, 0, 0});
    carrier->transform().setPosition({2, 0, 0});
    hero->transform().setPosition({4, 0, 0});
    GameObject* guardObject = engine.createGameObject("PlayerGuard_Arya_100000");
    giveBody(*guardObject);
    guardObject->transform().setPosition({2, 0, 3});
    // Stands inside the shockwave with a body like the others but is no fighter, so it must be
    // neither stunned nor pushed.
    GameObject* tree = engine.createGameObject("Tree");
    giveBody(*tree);
    tree->transform().setPosition({0, 0, 2});
    auto* jump = carrier->addComponent<JumpStuning>();
    jump->targetTransform = &carrier->transform();
    jump->enemyId = 80001;

    // 1.8 s are 115.2 frames, so the wave is due on the 116th.
    frames(115, kFrame);
    EXPECT_TRUE(named("JumpStunning_80001").empty()) << "1.8 s pass first";
    frames(1, kFrame);
    std::vector<GameObject*> waves = named("JumpStunning_80001");
    ASSERT_EQ(waves.size(), 1u);
    GameObject& wave = *waves[0];
    EXPECT_EQ(wave.transform().parent(), &container->transform());
    expectNear(wave.transform().position(), {2, 0, 0});
    auto* box = wave.getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    // Centred on the carrier at (2, 0, 0), this covers x from -3 to 7 and z from -5 to 5, which
    // takes in the hero, the guard and the tree.
    EXPECT_EQ(box->size, Vector3(10, 2, 10));
    EXPECT_EQ(box->center, Vector3(0, 1, 0));
    EXPECT_NE(child(*carrier, "Crush_80001"), nullptr);
    EXPECT_EQ(named("redFireBall_80001").size(), 4u) << "fire spreads four ways";
    Ref<GameObject> standing(&wave);

    frames(32, kFrame);
    EXPECT_FALSE(standing) << "the shockwave stands half a second";
    EXPECT_EQ(carrier->getComponent<JumpStuning>(), nullptr) << "and the jump goes with it";
    EXPECT_EQ(hero->getComponents<Stuning>().size(), 1u);
    EXPECT_EQ(guardObject->getComponents<Stuning>().size(), 1u);
    EXPECT_TRUE(tree->getComponents<Stuning>().empty());
    EXPECT_GT(hero->getComponent<Stuning>()->stunning_time, 1.9f) << "2.5 s from the first touch";
    EXPECT_EQ(BattleCache::player.valueHP, 2280 - 580) << "magic of factor 2, once";
    // The same blow against the guard's defence of 30: 300 x 2 - 30 = 570.
    EXPECT_EQ(BattleCache::guardDic.find(100000)->valueHP, 1000 - 570);
    // Pushed away from the container's origin, about 3 units per second of contact.
    Vector3 h = hero->transform().position();
    EXPECT_GT(h.x, 5);
    // Half a second at about 3 units per second is 1.5, which takes the hero from 4 to roughly
    // 5.5.
    EXPECT_LT(h.x, 5.6f);
    EXPECT_FLOAT_EQ(h.z, 0);
    Vector3 g = guardObject->transform().position() - Vector3{2, 0, 3};
    EXPECT_GT(g.x, 0.2f);
    // From the origin the guard lies at (2, 3), so the push has z / x = 1.5. A push away from the
    // wave's centre at (2, 0, 0) would leave x unchanged, which the check above rules out.
    EXPECT_NEAR(g.z / g.x, 1.5f, 1e-3);
    expectNear(tree->transform().position(), {0, 0, 2});
}
