/*
 * Calls the spawn functions directly, without trigger boxes, and checks what each kind of spawn
 * leaves behind. A spawn puts a pivot in the scene with the fighter below it, and registers a
 * private record and an animator under a fight id. Ordinary ids come from the area number, while
 * bosses start at 50000, summons at 60000 and elites at 80000; the guard keeps 100000 in a
 * registry of its own. Ids in use are skipped, so tests that spawn in a loop clear BattleCache
 * before each round to get the same ids again.
 */
#include "world/ProduceEnemiesUitl.h"

#include "WorldFixture.h"
#include "effects/FallingMagicBall.h"
#include "effects/HealthSphere.h"
#include "effects/PosionPoolAfterDestory.h"
#include "effects/StepBack.h"
#include "enemies/CommanderAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EnemyRemoteAI.h"
#include "enemies/PlayerGuradAI.h"
#include "platform/Animator.h"
#include "platform/SkinnedMeshRenderer.h"

using namespace vh;
using namespace vh::test;

namespace {

using Ids = std::vector<int32_t>;

class ProduceEnemiesTest : public WorldFixture {
protected:
    // A bare object is enough here: its name goes into the names of the spawned objects and its
    // position is the centre of the ring.
    GameObject* makeArea(const std::string& name, Vector3 at) {
        GameObject* area = GameObject::create(name);
        area->transform().setPosition(at);
        return area;
    }
    // Shared by the spawns within one test. GoogleTest builds a new fixture object for each test,
    // so it starts empty.
    ProduceEnemiesUitl::ProduceList list;
};

TEST_F(ProduceEnemiesTest, AreaPackStandsOnTheRingWithIdsFromTheAreaNumber) {
    GameObject* area = makeArea("AreaTrigger_3", {10, 0, 20});
    // The one differing record in the middle lets the heroId check below notice a pack built in
    // the wrong order.
    Ids records(9, 12);
    records[4] = 13;
    auto made = ProduceEnemiesUitl::produceArea(records, *area, 3, list);
    ASSERT_EQ(made.size(), 9u);
    // Apart from the centre, the index picks a direction by remainder of four (+x, -x, +z, -z) and
    // the radius grows by 2 with every four. Index 5 has remainder 1 and radius 2 * (5 / 4 + 1) =
    // 4, which gives (-4, 0).
    const float ring[9][2] = {{0, 0}, {-2, 0}, {0, 2}, {0, -2}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}, {6, 0}};
    for (int i = 0; i < 9; ++i) {
        const auto& p = made[static_cast<size_t>(i)];
        int32_t id = 310 + i;
        EXPECT_EQ(p.id, id);
        EXPECT_EQ(p.pivot->name(), "Case4rotation_AreaTrigger_3_" + std::to_string(id));
        EXPECT_EQ(p.instance->name(), "Enemy_AreaTrigger_3_" + std::to_string(id));
        EXPECT_EQ(p.pivot->transform().parent(), &area->transform());
        EXPECT_EQ(p.instance->transform().parent(), &p.pivot->transform());
        Vector3 at = p.instance->transform().position();
        EXPECT_FLOAT_EQ(at.x, 10 + ring[i][0]) << i;
        // The area lies at y 0, so the spawner lifts the enemy by 0.2.
        EXPECT_FLOAT_EQ(at.y, 0.2f);
        EXPECT_FLOAT_EQ(at.z, 20 + ring[i][1]) << i;
        // Registered under its id, a private copy with full health.
        ASSERT_TRUE(BattleCache::enemiesDic.contains(id));
        const HeroBaseVO& r = BattleCache::enemiesDic.at(id);
        // The fight id replaces the record's id, while heroId goes on naming the content record it
        // was made from.
        EXPECT_EQ(r.id, id);
        EXPECT_EQ(r.valueHP, r.limitHP);
        EXPECT_EQ(r.limitMP, 100);
        EXPECT_EQ(r.heroId, records[static_cast<size_t>(i)]);
        ASSERT_TRUE(BattleCache::enemiesAnimator.contains(id));
        EXPECT_EQ(BattleCache::enemiesAnimator.at(id).get(), p.instance->getComponent<Animator>());
        EXPECT_TRUE(list.contains(id));
        // The list refers to the pivot and not to the enemy below it, so removing an entry's
        // object takes the whole branch with it.
        EXPECT_EQ(list.at(id).get(), p.pivot);
        auto* ai = p.instance->getComponent<EnemyKnightAI>();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->enemyId, id);
        // The hit colliders carry the fight id in their names, which ties a collider to one enemy
        // among several made from the same template.
        EXPECT_NE(p.instance->transform().findDeep("HeadCollider_" + std::to_string(id)), nullptr);
        EXPECT_NE(p.instance->transform().findDeep("BodyCollider_" + std::to_string(id)), nullptr);
    }
    // The cache keeps its own record untouched.
    EXPECT_EQ(EnemyTextModuleCache::getEnemyTextById(12)->id, 12);
}

// Occupying 310 and 311 makes the search for area 3 move on to 312 and 313. The second enemy must
// also avoid the id just given to the first.
TEST_F(ProduceEnemiesTest, IdSearchSkipsIdsInUseAndTwoDigitAreasConcatenate) {
    HeroBaseVO taken;
    taken.id = 310;
    BattleCache::setEnemies(taken);
    taken.id = 311;
    BattleCache::setEnemies(taken);
    auto made = ProduceEnemiesUitl::produceArea({12, 12}, *makeArea("AreaTrigger_3", {}), 3, list);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].id, 312);
    EXPECT_EQ(made[1].id, 313);

    auto twelve = ProduceEnemiesUitl::produceArea(Ids(6, 12), *makeArea("AreaTrigger_12", {}), 12, list);
    ASSERT_EQ(twelve.size(), 6u);
    // Area 12 starts at 1210, so the sixth enemy gets 1215.
    EXPECT_EQ(twelve[5].id, 1215);
}

TEST_F(ProduceEnemiesTest, RangedRecordsGetTheRangedBehaviour) {
    // Find a shipped ranged record among the scene tables.
    int32_t remote = 0;
    // Stops at the first ranged record that is not a boss. Ids without a record are passed over,
    // and remote stays 0 if none fits, which the assertion below reports before anything is
    // spawned.
    for (int32_t id = 2; id <= 44 && !remote; ++id)
        if (auto r = EnemyTextModuleCache::getEnemyTextById(id); r && r->remoteType == 1 && !r->isBoss) remote = id;
    ASSERT_NE(remote, 0);
    auto made = ProduceEnemiesUitl::produceArea({remote}, *makeArea("AreaTrigger_1", {}), 1, list);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NE(made[0].instance->getComponent<EnemyRemoteAI>(), nullptr);
    EXPECT_EQ(made[0].instance->getComponent<EnemyKnightAI>(), nullptr);
}

// Feeds one pack with a good record, an unknown id, a template that cannot be hit and another good
// record, to show that a bad entry costs its own place and no more.
TEST_F(ProduceEnemiesTest, BadDataIsLoggedAndSkippedKeepingPositions) {
    // A template without hit colliders.
    GameObject* bare = engine->createGameObject("Bare", true);
    // The animator is supplied so that the missing colliders are what gets the template rejected.
    bare->addComponent<Animator>();
    engine->resources().addPrefab("Prefabs/Enemies/Bare", bare);
    HeroBaseVO rec = *EnemyTextModuleCache::getEnemyTextById(12);
    rec.id = rec.heroId = 900;
    rec.animator = "Prefabs/Enemies/Bare";
    // The record goes straight into the text cache under 900, where the spawner finds it like
    // shipped content.
    EnemyTextModuleCache::textDic.set(900, rec);

    // Positions 1 and 2 fail but still count. The last record keeps position 3, which means id 413
    // and the ring place (0, -2).
    auto made = ProduceEnemiesUitl::produceArea({12, 9999, 900, 12}, *makeArea("AreaTrigger_4", {}), 4, list);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].id, 410);
    EXPECT_EQ(made[1].id, 413); // position 3 keeps its own id and ring place
    EXPECT_FLOAT_EQ(made[1].instance->transform().position().z, -2);
    // A rejected entry must leave neither a record here nor an object in the scene, or the fight
    // would count an enemy that cannot be killed.
    EXPECT_EQ(BattleCache::enemiesDic.size(), 2u);
    EXPECT_TRUE(logged("no enemy record 9999 for AreaTrigger_4"));
    EXPECT_TRUE(logged("lacks its hit colliders"));
    EXPECT_EQ(named("Enemy_").size(), 2u);

    // An area number that would reach the boss ids spawns nothing and says so.
    for (int32_t bad : {0, -3, 500}) {
        // The name is built from the number so that each log line can be told apart. Area 500
        // would begin at 50010, inside the boss range.
        std::string name = "AreaTrigger_" + std::to_string(bad);
        EXPECT_TRUE(ProduceEnemiesUitl::produceArea({12}, *makeArea(name, {}), bad, list).empty());
        EXPECT_TRUE(logged(name + " is outside the ordinary enemy ids")) << bad;
    }
    // The two enemies of the first pack are still the only records, so the refused areas
    // registered nothing.
    EXPECT_EQ(BattleCache::enemiesDic.size(), 2u);
}

TEST_F(ProduceEnemiesTest, BossHealthGrowsWithTheHeroAboveLevelTen) {
    // Each round is measured against the content value, so a bonus written into the cached record
    // would show up as a wrong total in a later round.
    const int32_t base = EnemyTextModuleCache::getEnemyTextById(38)->limitHP;
    // The bonuses fit 50000 for each full five levels, granted above level 10: level 11 has two
    // steps and gets 100000, level 15 has three and gets 150000. Level 10 also has two but still
    // gets nothing.
    struct Case {
        int32_t level, bonus;
    } cases[] = {{1, 0}, {10, 0}, {11, 100000}, {15, 150000}, {30, 300000}};
    for (const Case& c : cases) {
        // Dropping the old boss record also frees 50000, which each round expects to receive.
        BattleCache::clear(); // the previous case's fighters
        BattleCache::level = c.level;
        ProduceEnemiesUitl::ProduceList boss;
        auto made = ProduceEnemiesUitl::produceBoss({38}, *makeArea("AreaTriggerBoss_1", {}), boss);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].id, 50000);
        EXPECT_EQ(BattleCache::enemiesDic.at(50000).limitHP, base + c.bonus) << c.level;
        EXPECT_EQ(BattleCache::enemiesDic.at(50000).valueHP, base + c.bonus) << c.level;
        // The area attaches the boss behaviour itself.
        EXPECT_EQ(made[0].instance->getComponent<EnemyKnightAI>(), nullptr);
    }
}

TEST_F(ProduceEnemiesTest, FourDragonsOnTheRing) {
    auto made = ProduceEnemiesUitl::produceBoss({2, 3, 4, 5}, *makeArea("AreaTriggerBoss_1", {5, 0, 5}), list);
    ASSERT_EQ(made.size(), 4u);
    // The same ring as for ordinary packs, centred on (5, 5): the centre, then 2 units towards -x,
    // +z and -z.
    const float want[4][2] = {{5, 5}, {3, 5}, {5, 7}, {5, 3}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(made[i].id, 50000 + static_cast<int32_t>(i));
        EXPECT_FLOAT_EQ(made[i].instance->transform().position().x, want[i][0]);
        EXPECT_FLOAT_EQ(made[i].instance->transform().position().z, want[i][1]);
    }
}

// Summons are placed around the hero and not around the boss, at a constant 15 units on each axis
// direction.
TEST_F(ProduceEnemiesTest, SummonsStand15UnitsFromTheHeroAndGiveNoRewards) {
    hero->transform().setPosition({1, 0, 2});
    GameObject* bossArea = GameObject::create("AreaTriggerBoss_1");
    GameObject* boss = GameObject::create("Enemy_AreaTriggerBoss_1_50000");
    // The boss hangs below the area because the summons are attached to the boss's parent. They
    // become siblings of the boss and do not move along with it.
    boss->transform().setParent(&bossArea->transform());
    ProduceEnemiesUitl::produce({12, 12, 12, 12, 12}, &boss->transform(), false);
    // The prefix matches 60000 to 60004 and leaves out the boss, whose name ends in 50000.
    auto knights = named("Enemy_AreaTriggerBoss_1_600");
    ASSERT_EQ(knights.size(), 5u);
    // Around a hero at (1, 2) the order is +x, -x, +z, -z. The fifth summon wraps round to the
    // first place at (16, 2), since the distance does not grow as it does on the area ring.
    const float want[5][2] = {{16, 2}, {-14, 2}, {1, 17}, {1, -13}, {16, 2}};
    for (size_t i = 0; i < 5; ++i) {
        GameObject* k = knights[i];
        EXPECT_EQ(k->name(), "Enemy_AreaTriggerBoss_1_" + std::to_string(60000 + i));
        EXPECT_EQ(k->transform().parent()->parent(), &bossArea->transform());
        EXPECT_FLOAT_EQ(k->transform().position().x, want[i][0]);
        EXPECT_FLOAT_EQ(k->transform().position().z, want[i][1]);
        auto* ai = k->getComponent<EnemyKnightAI>();
        ASSERT_NE(ai, nullptr);
        EXPECT_TRUE(ai->isExped);
        auto* pool = k->getComponent<PosionPoolAfterDestory>();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->posion_active_time, 20);
    }
    // The last argument picks the behaviour: record 12, a knight in the packs above, becomes a
    // ranged fighter here. It gets 60005 because the first five are still registered, and it
    // carries no pool.
    ProduceEnemiesUitl::produce({12}, &boss->transform(), true);
    GameObject* archer = one("Enemy_AreaTriggerBoss_1_60005");
    ASSERT_NE(archer, nullptr);
    auto* remote = archer->getComponent<EnemyRemoteAI>();
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->range, 120);
    EXPECT_TRUE(remote->isExped);
    EXPECT_EQ(archer->getComponent<PosionPoolAfterDestory>(), nullptr);
}

TEST_F(ProduceEnemiesTest, EliteRecordScalesWithTheHeroLevel) {
    const HeroBaseVO c = *EnemyTextModuleCache::getEnemyTextById(17);
    // The factors fit level / 1.5 for health and level / 5 for offence, neither falling below 1.
    // Level 3 gives 3 / 1.5 = 2 for health, but 3 / 5 is under 1 and offence stays as it was.
    struct Case {
        int32_t level;
        float hp, offense;
    } cases[] = {{1, 1, 1}, {3, 2, 1}, {10, 10 / 1.5f, 2}, {30, 20, 6}};
    for (const Case& k : cases) {
        BattleCache::clear(); // the previous case's fighters
        BattleCache::level = k.level;
        GameObject* club = GameObject::create("FightClub");
        Ids ids = ProduceEnemiesUitl::produceElite({17}, &club->transform());
        ASSERT_EQ(ids, Ids{80000});
        const HeroBaseVO& e = BattleCache::enemiesDic.at(80000);
        // The expected value is computed in float and then cut to an integer, as the factor 10 /
        // 1.5 does not come out whole.
        EXPECT_EQ(e.limitHP, static_cast<int32_t>(k.hp * static_cast<float>(c.limitHP))) << k.level;
        EXPECT_EQ(e.valueHP, e.limitHP);
        EXPECT_EQ(e.phsicalOffense, static_cast<int32_t>(k.offense * static_cast<float>(c.phsicalOffense)));
        EXPECT_EQ(e.magicalOffense, static_cast<int32_t>(k.offense * static_cast<float>(c.magicalOffense)));
        // Speed and attack interval change by fixed factors at each level, while defence is taken
        // over as it is.
        EXPECT_FLOAT_EQ(e.speed, 0.8f * c.speed);
        EXPECT_FLOAT_EQ(e.phsicalAttackInterval, 0.6f * c.phsicalAttackInterval);
        EXPECT_EQ(e.phsicalDeffense, c.phsicalDeffense);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.heroId, 17);
        EXPECT_EQ(e.phsicalAttackMagicRecovery, 0);
        // The elites hang below the club, so destroying it at once clears them from the scene
        // before the next round uses the same names.
        Object::destroyImmediate(club);
    }
}

TEST_F(ProduceEnemiesTest, EliteKnightAndCommanderCarryTheirKits) {
    // The hero stands away from the club, which shows that the elites are placed 5 units to either
    // side of the hero (x 5 and -5, z 10) although the club is their parent.
    hero->transform().setPosition({0, 0, 10});
    GameObject* club = GameObject::create("FightClub");
    Ids ids = ProduceEnemiesUitl::produceElite({17, 22}, &club->transform());
    ASSERT_EQ(ids, (Ids{80000, 80001}));
    GameObject* knight = one("Enemy_FightClub_80000");
    GameObject* lion = one("Enemy_FightClub_80001");
    ASSERT_TRUE(knight && lion);
    EXPECT_FLOAT_EQ(knight->transform().position().x, 5);
    EXPECT_FLOAT_EQ(lion->transform().position().x, -5);
    EXPECT_FLOAT_EQ(lion->transform().position().z, 10);
    EXPECT_FLOAT_EQ(knight->transform().localScale().y, 1.5f);
    EXPECT_EQ(knight->transform().parent()->parent(), &club->transform());

    ASSERT_NE(knight->getComponent<EnemyKnightAI>(), nullptr);
    EXPECT_TRUE(knight->getComponent<EnemyKnightAI>()->isElite);
    ASSERT_NE(knight->getComponent<HealthSphere>(), nullptr);
    EXPECT_FALSE(knight->getComponent<HealthSphere>()->isDragon);
    ASSERT_NE(knight->getComponent<FallingMagicBall>(), nullptr);
    EXPECT_EQ(knight->getComponent<FallingMagicBall>()->enemyId, 80000);

    ASSERT_NE(lion->getComponent<CommanderAI>(), nullptr);
    EXPECT_EQ(lion->getComponent<CommanderAI>()->enemyId, 80001);
    ASSERT_NE(lion->getComponent<StepBack>(), nullptr);
    EXPECT_FLOAT_EQ(lion->getComponent<StepBack>()->active_rate, 0.7f);
    EXPECT_EQ(lion->getComponent<EnemyKnightAI>(), nullptr);
    const Material* centre = EnemyTextModuleCache::getCommonMaterialByPath("Prefabs/PrefabArms/Materials/LionCenter");
    ASSERT_NE(centre, nullptr);
    auto* skin = lion->getComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_NE(skin, nullptr);
    // The textures are compared and not the materials, so the lion may hold its own material as
    // long as it shows the shared picture.
    EXPECT_EQ(skin->material.mainTexture(), centre->mainTexture());
}

// Covers a guard's whole life: the first call, a second call that replaces it, and its removal
// after a minute.
TEST_F(ProduceEnemiesTest, GuardIsReplacedAndServesAMinute) {
    GameObject* world = GameObject::create("World");
    // The hero needs a parent here because the guard's pivot is placed below that parent. It then
    // stands on its own in the world instead of moving with the hero.
    hero->transform().setParent(&world->transform());
    hero->transform().setPosition({4, 0, 4});
    const HeroBaseVO g = *EnemyTextModuleCache::getGuardTextById(100000);

    ProduceEnemiesUitl::produceGuard(&hero->transform(), 2, 150); // a = 300
    GameObject* first = one("PlayerGuard_Player_100000");
    ASSERT_NE(first, nullptr);
    // The guard appears 3 units short of the hero on both axes, so (4, 4) gives (1, 1).
    EXPECT_FLOAT_EQ(first->transform().position().x, 1);
    EXPECT_FLOAT_EQ(first->transform().position().z, 1);
    EXPECT_EQ(first->transform().parent()->parent(), &world->transform());
    EXPECT_EQ(first->getComponent<PlayerGuradAI>()->guardId, 100000);
    const HeroBaseVO& r = BattleCache::guardDic.at(100000);
    // With a = 2 * 150 = 300, health gains 3 * 300 = 900, defence 300 / 18 = 16 in integer
    // division and each offence 300 / 4 = 75.
    EXPECT_EQ(r.limitHP, g.limitHP + 900);
    EXPECT_EQ(r.valueHP, r.limitHP);
    EXPECT_EQ(r.phsicalDeffense, g.phsicalDeffense + 300 / 18);
    EXPECT_EQ(r.phsicalOffense, g.phsicalOffense + 75);
    EXPECT_EQ(r.magicalOffense, g.magicalOffense + 75);
    EXPECT_EQ(r.name, g.name);
    // Guards live in guardDic, so enemy lookups, such as the one that decides whether a fight goes
    // on, must not find them.
    EXPECT_FALSE(BattleCache::existEnemies(100000));
    EXPECT_NE(first->transform().findDeep("BodyCollider_100000"), nullptr);

    seconds(10);
    ProduceEnemiesUitl::produceGuard(&hero->transform(), 1, 100);
    // No frame runs between the call and this check, so the old guard has to be gone by the time
    // produceGuard returns.
    EXPECT_EQ(named("PlayerGuard_").size(), 1u);
    EXPECT_EQ(named("Case4rotation_Player_100000").size(), 1u);
    EXPECT_EQ(BattleCache::guardDic.size(), 1u);
    // The bonus is 3 * 100 on top of the content value. It is not added to the 900 the first guard
    // had.
    EXPECT_EQ(BattleCache::guardDic.at(100000).limitHP, g.limitHP + 300);
    EXPECT_EQ(BattleCache::guardAnimator.at(100000).get(),
              one("PlayerGuard_Player_100000")->getComponent<Animator>());

    // This is 69.5 s after the first call but 59.5 s after the second. If the first guard's time
    // limit still ran, it would have taken the replacement away at 60 s.
    seconds(59.5f);
    EXPECT_EQ(named("PlayerGuard_").size(), 1u);
    // Brings the second guard to 60.5 s, just past its minute, when both the guard and its pivot
    // must be gone.
    seconds(1);
    EXPECT_TRUE(named("PlayerGuard_").empty());
    EXPECT_TRUE(named("Case4rotation_").empty());
}

} // namespace
