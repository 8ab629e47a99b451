// The ordinary fighter's frame: reach, chase, the six-step attack cycle, flinch, stun and the
// missing-record path.
#include "enemies/EnemyFixture.h"

#include "platform/MeshCollider.h"
#include "state/Stuning.h"

#include <cmath>

using namespace vh;
using namespace vh::test;

namespace {

struct AttackStart {
    std::string state;
    float at;
};

class EnemyCycle : public EnemyFixture {
protected:
    // Runs `secondsToRun` and lists every attack state that started, with the time it started.
    std::vector<AttackStart> attacksOver(const Component& ai, float secondsToRun) {
        std::vector<AttackStart> out;
        const int n = static_cast<int>(secondsToRun / kFrame + 0.5f);
        for (int i = 1; i <= n; ++i) {
            engine.tick(kFrame);
            AnimatorStateInfo s = animatorOf(ai).getCurrentAnimatorStateInfo(0);
            bool attack = s.name == "Basic Attack" || s.name == "Claw Attack" || s.name == "Flame Attack";
            // Played this frame: the animator has advanced by one frame since.
            if (attack && s.normalizedTime <= kFrame / s.length + 1e-6f) out.push_back({s.name, i * kFrame});
        }
        return out;
    }
};

} // namespace

TEST_F(EnemyCycle, ReachComesFromTheNearestHitBoxOrStaysAsGiven) {
    // A 1 x 1 box at scale 1 reaches 3 * sqrt(2) ~ 4.24 squared, about 2.06 units.
    auto* knight = spawn<EnemyKnightAI>(310, {0, 0.2f, 10});
    // The head box is bigger and nearer the hero: it is the one measured.
    auto* near = spawn<EnemyKnightAI>(311, {10, 0.2f, 10});
    Transform* head = near->transform().find("HeadCollider_311");
    head->getComponent<BoxCollider>()->size = {2, 1, 2};
    head->setPosition({10, 1.2f, 9});
    near->transform().find("BodyCollider_311")->setPosition({10, 1.2f, 11});
    // Scaled models reach further.
    auto* big = spawn<EnemyKnightAI>(312, {-10, 0.2f, 10});
    big->transform().setLocalScale({1.5f, 1.5f, 1.5f});
    auto* remote = spawn<EnemyRemoteAI>(313, {20, 0.2f, 10});
    auto* commander = spawn<CommanderAI>(314, {-20, 0.2f, 10});
    // Without hit boxes, mesh hit colliders count, at their own factor.
    auto* meshy = spawn<EnemyKnightAI>(315, {30, 0.2f, 10});
    for (const char* part : {"HeadCollider_315", "BodyCollider_315"})
        Object::destroyImmediate(meshy->transform().find(part)->getComponent<BoxCollider>());
    MeshCollider* mesh =
        meshy->transform().find("HeadCollider_315")->gameObject().addComponent<MeshCollider>();
    auto* bare = spawn<EnemyKnightAI>(316, {-30, 0.2f, 10});
    for (const char* part : {"HeadCollider_316", "BodyCollider_316"})
        Object::destroyImmediate(&bare->transform().find(part)->gameObject());
    Vector3 corner = mesh->bounds().max(); // where the enemy stands when it measures
    engine.tick(kFrame);

    EXPECT_NEAR(knight->range, 3 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(near->range, 3 * std::sqrt(8.0f), 1e-4f);
    EXPECT_NEAR(big->range, 1.5f * 3 * std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(remote->range, 100);
    EXPECT_NEAR(commander->range, 3 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(meshy->range, 0.9f * std::sqrt(corner.x * corner.x + corner.z * corner.z), 1e-3f);
    EXPECT_EQ(bare->range, 4);
}

TEST_F(EnemyCycle, ChasesAtRecordSpeedStopsAtReachAndAttacksOnlyAfterAFullCooldownThere) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 10});
    seconds(1);
    EXPECT_NEAR(ai->transform().position().z, 8, 0.05f); // speed 2
    EXPECT_TRUE(animatorOf(*ai).getBool("Walk"));
    EXPECT_NEAR(ai->transform().forward().z, -1, 1e-3f);

    // The cooldown only runs in reach: no attack on arrival, the first one a full interval later.
    float arrived = -1;
    for (int i = 0; i < 64 * 6 && arrived < 0; ++i) {
        engine.tick(kFrame);
        if (!animatorOf(*ai).getBool("Walk")) arrived = static_cast<float>(i);
    }
    ASSERT_GE(arrived, 0);
    EXPECT_NEAR(
        std::sqrt(Vec3::sqrHorizontalDistance(ai->transform().position(), hero->transform().position())),
        std::sqrt(ai->range), 2 * kFrame * 2);
    std::vector<AttackStart> attacks = attacksOver(*ai, 1.1f);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].state, "Basic Attack");
    EXPECT_NEAR(attacks[0].at, 1, kFrame * 1.5f);
}

TEST_F(EnemyCycle, InReachItAttacksBasicClawBasicBasicFlameBasicThenAgainAtTheRecordInterval) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 1.5f});
    std::vector<AttackStart> attacks = attacksOver(*ai, 8.01f);
    const char* order[] = {"Basic Attack", "Claw Attack",  "Basic Attack", "Basic Attack",
                           "Flame Attack", "Basic Attack", "Basic Attack", "Claw Attack"};
    ASSERT_EQ(attacks.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(attacks[i].state, order[i]) << i;
        EXPECT_FLOAT_EQ(attacks[i].at, static_cast<float>(i + 1)) << i;
    }
    EXPECT_FALSE(animatorOf(*ai).getBool("Walk"));

    // A debuff that changes the record's interval is followed from the next reload on: the running
    // cooldown ends at 9 s, then the attacks come every half second.
    BattleCache::enemiesDic.at(310).phsicalAttackInterval = 0.5f;
    attacks = attacksOver(*ai, 2.01f);
    ASSERT_EQ(attacks.size(), 3u);
    EXPECT_FLOAT_EQ(attacks[0].at, 1 - kFrame); // counted from one frame past 8 s
    EXPECT_FLOAT_EQ(attacks[1].at - attacks[0].at, 0.5f);
    EXPECT_FLOAT_EQ(attacks[2].at - attacks[1].at, 0.5f);
}

TEST_F(EnemyCycle, AHitJustBeforeABasicStepSkipsItButTheCycleMovesOn) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 1.5f});
    seconds(0.96875f); // two frames before the first step
    swing();
    ai->onTriggerEnter(toucher("PlayerSwordCollider"));
    EXPECT_EQ(stateOf(*ai), "Defend");
    EXPECT_FLOAT_EQ(ai->hitedStunnedTime, 0.1f);
    std::vector<AttackStart> attacks = attacksOver(*ai, 2.05f);
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[0].state, "Claw Attack"); // step 2: the basic step 1 passed without an attack
    EXPECT_EQ(attacks[1].state, "Basic Attack");
}

TEST_F(EnemyCycle, AHeavyAttackTakesTheHitWithoutFlinching) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 1.5f});
    seconds(2.125f); // the claw attack started at 2 s
    ASSERT_EQ(stateOf(*ai), "Claw Attack");
    swing();
    ai->onTriggerEnter(toucher("PlayerSwordCollider"));
    EXPECT_EQ(stateOf(*ai), "Claw Attack");
    EXPECT_EQ(ai->hitedStunnedTime, -1);
    EXPECT_LT(hp(310), 1000);
}

TEST_F(EnemyCycle, AStunFreezesTurningWalkingAndTheCooldown) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 1.5f});
    seconds(0.5f);
    ai->gameObject().addComponent<Stuning>()->stunning_time = 2;
    const float cooldown = ai->attackCooldown;
    seconds(1.5f);
    EXPECT_FLOAT_EQ(ai->attackCooldown, cooldown);
    EXPECT_EQ(stateOf(*ai), "Idle");
    // Out of reach under a stun it does not walk either.
    hero->transform().setPosition({0, 0, -10});
    const Vector3 at = ai->transform().position();
    seconds(0.25f);
    EXPECT_EQ(ai->transform().position(), at);
}

TEST_F(EnemyCycle, AMissingRecordIsLoggedByNameAndTheObjectRemovesItself) {
    GameObject* go = model("Enemy_AreaTrigger1_999", 999, {0, 0.2f, 5});
    go->addComponent<EnemyKnightAI>()->enemyId = 999;
    Ref<GameObject> ref = go;
    seconds(1);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(logged("Enemy_AreaTrigger1_999")) << "the log names the object";
    EXPECT_TRUE(labels().empty());
    seconds(1.1f);
    EXPECT_FALSE(ref);
}

TEST_F(EnemyCycle, ARecordLostLaterLeavesTheEnemyStandingWithoutALabel) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 10});
    seconds(0.5f);
    ASSERT_FALSE(labels().empty());
    BattleCache::clearByEnemyId(310);
    const Vector3 at = ai->transform().position();
    seconds(0.5f);
    EXPECT_EQ(ai->transform().position(), at);
    EXPECT_TRUE(labels().empty());
}

TEST_F(EnemyCycle, TheLabelShowsTheHealthShareAndTheNameOverTheEnemy) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 10}, record(310, "Ghoul"));
    BattleCache::enemiesDic.at(310).valueHP = 250;
    engine.tick(kFrame);
    Vector3 p = Camera::main()->worldToScreenPoint(ai->transform().position());
    const float x0 = p.x - 45, y0 = 590 - 13 * p.z;
    std::vector<Rect> bars;
    for (const DrawCommand& c : engine.gui().drawList())
        if (c.kind == DrawCommand::Kind::Texture) bars.push_back(c.rect);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0], (Rect{x0, y0, 100, 10}));
    EXPECT_EQ(bars[1], (Rect{x0, y0, 25, 10}));
    const DrawCommand* name = label("Ghoul");
    ASSERT_NE(name, nullptr);
    const float width = 50 * (1 - 5.0f / 15);
    EXPECT_EQ(name->rect, (Rect{x0 + width, y0 - 20, 100, 20}));
}

TEST_F(EnemyCycle, ARangedEnemyStandsOffAndThrowsAFireballWithEachAttack) {
    prefab("Prefabs/FireBall/Magic fire pro red", "Magic fire pro red");
    auto* ai = spawn<EnemyRemoteAI>(310, {0, 0.2f, 8}); // within its reach of 10 units
    auto fireballs = [&] {
        int n = 0;
        for (GameObject* go : engine.liveObjects())
            n += go->name() == "redFireBall_310";
        return n;
    };
    seconds(0.99f);
    EXPECT_EQ(fireballs(), 0);
    EXPECT_EQ(ai->transform().position(), (Vector3{0, 0.2f, 8}));
    seconds(0.05f);
    EXPECT_EQ(stateOf(*ai), "Basic Attack");
    EXPECT_EQ(fireballs(), 1);
}
