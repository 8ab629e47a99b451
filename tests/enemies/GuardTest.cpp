// The knight's guard: whom it fights, following the hero, its attack cycle and flying sword, the hits
// it takes from enemies and their spells, and its end.
#include "enemies/EnemyFixture.h"

#include "enemies/RedDragonAI.h"
#include "state/ProtectSheild.h"

using namespace vh;
using namespace vh::test;

namespace {

constexpr const char* kGuardSword = "Prefabs/PrefabArms/Prefabs/Longsword Ver2";

class Guard : public EnemyFixture {
protected:
    int32_t guardHp() const { return BattleCache::guardDic.at(100000).valueHP; }
    // An enemy that stands still where it is put (the fixtures drive its animator by hand).
    GameObject* standing(int32_t id, Vector3 at, const std::string& name = "") {
        HeroBaseVO r = record(id);
        BattleCache::setEnemies(r);
        GameObject* go = model(name.empty() ? "Enemy_AreaTrigger1_" + std::to_string(id) : name, id, at);
        BattleCache::setAnimatorList(id, go->getComponent<Animator>());
        return go;
    }
};

} // namespace

TEST_F(Guard, ChoosesItsEnemyOnlyInAFightKeepsItAndSkipsDragonsInTheAir) {
    auto* guard = summonGuard({0, 0.2f, 2});
    GameObject* a = standing(310, {30, 0.2f, 0});
    GameObject* b = standing(311, {-30, 0.2f, 0});
    engine.tick(kFrame);
    EXPECT_FALSE(guard->checkTargetByGuard()) << "no fight on";

    BattleCache::isInFight = true;
    ASSERT_TRUE(guard->checkTargetByGuard());
    EXPECT_EQ(guard->target.get(), &a->transform());
    // A living target is kept even when another comes first; a gone one is replaced.
    a->setActive(false);
    ASSERT_TRUE(guard->checkTargetByGuard());
    EXPECT_EQ(guard->target.get(), &b->transform());
    a->setActive(true);
    EXPECT_TRUE(guard->checkTargetByGuard());
    EXPECT_EQ(guard->target.get(), &b->transform());
    b->setActive(false);
    a->setActive(false);
    EXPECT_FALSE(guard->checkTargetByGuard());

    // In the dragon valley a boss-area dragon is fought only once it has landed.
    BattleCache::scenceId = 4;
    GameObject* dragon = standing(50000, {0, 0.2f, 30}, "Enemy_AreaTriggerBoss_50000");
    auto* dragonAI = dragon->addComponent<RedDragonAI>();
    dragonAI->enemyId = 50000;
    EXPECT_FALSE(guard->checkTargetByGuard());
    dragonAI->flyTime = 0;
    ASSERT_TRUE(guard->checkTargetByGuard());
    EXPECT_EQ(guard->target.get(), &dragon->transform());
}

TEST_F(Guard, WithoutAFightItStaysByTheHeroOrWalksBackToHim) {
    auto* guard = summonGuard({0, 0.2f, 2}); // squared distance 4: close enough
    seconds(0.5f);
    EXPECT_EQ(guard->transform().position(), (Vector3{0, 0.2f, 2}));
    EXPECT_FALSE(animatorOf(*guard).getBool("Walk"));

    hero->transform().setPosition({0, 0, -10});
    seconds(1);
    EXPECT_NEAR(guard->transform().position().z, 2 - 4, 0.1f); // its record's speed 4
    EXPECT_TRUE(animatorOf(*guard).getBool("Walk"));
    EXPECT_NEAR(guard->transform().forward().z, -1, 1e-3f);
    seconds(3);
    EXPECT_NEAR(Vec3::sqrHorizontalDistance(guard->transform().position(), hero->transform().position()),
                4.5f, 0.5f);
    EXPECT_FALSE(animatorOf(*guard).getBool("Walk"));
}

TEST_F(Guard, FightsInItsCycleThrowingItsSwordAndItsBlowsHurtTheEnemy) {
    prefab(kGuardSword, "Longsword Ver2");
    BattleCache::isInFight = true;
    auto* guard = summonGuard({0, 0.2f, 20}, /*range=*/9);
    GameObject* enemy = standing(310, {0, 0.2f, 24});
    // An enemy that neither walks nor strikes back within the test.
    BattleCache::enemiesDic.at(310).speed = 0;
    BattleCache::enemiesDic.at(310).phsicalAttackInterval = 100;
    enemy->addComponent<EnemyKnightAI>()->enemyId = 310;
    // Walks from 4 units off to its reach of 3 (a quarter second), then strikes a full interval later.
    seconds(0.5f);
    EXPECT_EQ(guard->target.get(), &enemy->transform());
    EXPECT_NEAR(
        std::sqrt(Vec3::sqrHorizontalDistance(guard->transform().position(), enemy->transform().position())),
        3, 0.1f);
    EXPECT_FALSE(animatorOf(*guard).getBool("Walk"));
    EXPECT_EQ(stateOf(*guard), "Idle");
    float waited = 0;
    while (stateOf(*guard) != "Basic Attack" && waited < 2) {
        engine.tick(kFrame);
        waited += kFrame;
    }
    EXPECT_NEAR(waited, 0.75f, 2 * kFrame); // arrived at 0.25 s, struck at 1.25 s
    bool sword = false;
    for (GameObject* go : engine.liveObjects())
        sword |= go->name() == "BodyCollider_100000" && !go->transform().isChildOf(guard->transform());
    EXPECT_TRUE(sword) << "the flying sword carries the guard's id";
    // The sword and the guard's own hit box both reach the enemy during the swing: one blow, by the
    // guard's record.
    guard->transform().find("HeadCollider_100000")->setPosition(enemy->transform().position());
    seconds(0.25f);
    EXPECT_EQ(hp(310), 1000 - (300 - 40));
}

TEST_F(Guard, EnemyBlowsFlinchItByWeightUnlessShieldedAndEveryBlowIsMarked) {
    auto* guard = summonGuard({0, 0.2f, 2});
    GameObject* enemy = standing(310, {20, 0.2f, 2});
    engine.tick(kFrame);
    Collider& claw = toucher("HeadCollider_310");
    Animator& enemyAni = *enemy->getComponent<Animator>();

    guard->onTriggerEnter(claw); // the enemy is not attacking
    EXPECT_EQ(guardHp(), 1000);

    enemyAni.play("Basic Attack", 0, 0);
    guard->onTriggerEnter(claw);
    EXPECT_EQ(guardHp(), 1000 - (300 - 40));
    EXPECT_FLOAT_EQ(guard->hitedStunnedTime, 0.1f);
    EXPECT_EQ(stateOf(*guard), "Defend");
    guard->onTriggerStay(claw);
    EXPECT_EQ(guardHp(), 1000 - (300 - 40)) << "one blow per 0.8 x the enemy's interval";

    seconds(0.85f);
    enemyAni.play("Claw Attack", 0, 0);
    guard->onTriggerStay(claw);
    EXPECT_FLOAT_EQ(guard->hitedStunnedTime, 0.2f);
    EXPECT_EQ(guardHp(), 1000 - 2 * (300 - 40));

    // Shielded: no damage, but the blow is marked, so it cannot land once the shield drops.
    seconds(0.85f);
    auto* shield = guard->gameObject().addComponent<ProtectSheild>();
    enemyAni.play("Basic Attack", 0, 0);
    guard->onTriggerStay(claw);
    EXPECT_EQ(guardHp(), 1000 - 2 * (300 - 40));
    EXPECT_EQ(markers(*guard), 1);
    Object::destroyImmediate(shield);
    guard->onTriggerStay(claw);
    EXPECT_EQ(guardHp(), 1000 - 2 * (300 - 40));

    // Its own flying sword and colliders of no living enemy are not blows.
    seconds(0.85f);
    guard->onTriggerStay(toucher("BodyCollider_100000"));
    guard->onTriggerStay(toucher("HeadCollider_999"));
    EXPECT_EQ(guardHp(), 1000 - 2 * (300 - 40));
}

TEST_F(Guard, EnemySpellsHitOncePerObjectARedFireballThreefold) {
    auto* guard = summonGuard({0, 0.2f, 2});
    standing(310, {20, 0.2f, 2});
    engine.tick(kFrame);
    struct Case {
        const char* name;
        int32_t damage;
    };
    const Case cases[] = {
        {"redFireBall_310", 3 * 300 - 40},
        {"FlamesParticleEffect_310", 300 - 40},
        {"redFireBallExplosion_310", 300 - 40},
        {"redFireBallFlame_310", 300 - 40},
        {"FireEmbers_310", 300 - 40},
        {"Player_magic-ice_2_1", 0},
        {"redFireBall_", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCache::guardDic.at(100000).valueHP = 2000;
        GameObject* spell = engine.createGameObject(c.name);
        guard->onParticleCollision(*spell);
        guard->onParticleCollision(*spell);
        EXPECT_EQ(guardHp(), 2000 - c.damage);
    }
    BattleCache::guardDic.at(100000).valueHP = 2000;
    guard->gameObject().addComponent<ProtectSheild>();
    guard->onParticleCollision(*engine.createGameObject("redFireBall_310"));
    EXPECT_EQ(guardHp(), 2000);
}

TEST_F(Guard, AFlinchedGuardRecoversAndFollowsOnceTheLastEnemyIsGone) {
    BattleCache::isInFight = true;
    auto* guard = summonGuard({0, 0.2f, 6});
    GameObject* enemy = standing(310, {0, 0.2f, 8});
    seconds(0.25f);
    enemy->getComponent<Animator>()->play("Basic Attack", 0, 0);
    guard->onTriggerEnter(toucher("HeadCollider_310"));
    ASSERT_FLOAT_EQ(guard->hitedStunnedTime, 0.1f);
    BattleCache::clearByEnemyId(310);
    Object::destroy(enemy);
    BattleCache::isInFight = false;
    seconds(1);
    EXPECT_EQ(guard->hitedStunnedTime, -1);
    EXPECT_LT(guard->transform().position().z, 6 - 2);
}

TEST_F(Guard, DiesWithoutRewardsAndAGuardWithoutRecordRemovesItself) {
    auto* guard = summonGuard({0, 0.2f, 2});
    Ref<GameObject> body = &guard->gameObject();
    engine.tick(kFrame);
    BattleCache::guardDic.at(100000).valueHP = 0;
    seconds(1.1f);
    EXPECT_EQ(stateOf(*guard), "Die");
    EXPECT_EQ(BattleCache::exp, 0);
    seconds(2.2f);
    EXPECT_FALSE(body);

    BattleCache::guardDic.clear();
    GameObject* orphan = model("PlayerGuard_Player_100000", 100000, {0, 0.2f, 2});
    orphan->addComponent<PlayerGuradAI>()->guardId = 100000;
    Ref<GameObject> ref = orphan;
    seconds(2.1f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(logged("PlayerGuard_Player_100000"));
}
