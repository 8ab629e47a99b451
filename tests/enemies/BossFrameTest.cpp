// The frame every ground boss shares, shown on the town's Night Watchers: the panel, the cycle that
// runs in and out of reach, the gifts, the hits, the kill and its mission, and bad data.
#include "BossFixture.h"

#include "effects/FireBallRotator.h"
#include "enemies/AquariusAI.h"
#include "enemies/BlackWitcherAI.h"
#include "enemies/EzamoAI.h"
#include "enemies/QueenAI.h"
#include "enemies/RedDragonAI.h"
#include "state/ReducePhyColddown.h"
#include "state/Undefeated.h"

#include <functional>

using namespace vh;
using namespace vh::test;

namespace {

class BossFrameTest : public BossFixture {};

TEST_F(BossFrameTest, NightWatcherTakesItsRecordAndPanelAndHealthGrowsOnceAboveLevelTen) {
    BattleCache::level = 15;
    spawnBoss(1, 1);
    auto* watcher = ai<AquariusAI>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->enemyHeroId, 38);
    EXPECT_EQ(watcher->missionId, "1");
    EXPECT_EQ(rec().limitHP, 9000 + 3 * 50000);
    EXPECT_EQ(rec().valueHP, rec().limitHP);
    EXPECT_FLOAT_EQ(watcher->resetAttackCD, 3);
    EXPECT_FLOAT_EQ(watcher->speed, 4);
    EXPECT_GT(watcher->range, 4) << "its reach comes from its hit boxes";
    EXPECT_FLOAT_EQ(barFill(), 1);
    EXPECT_FALSE(panel->activeSelf()) << "the hero is 30 units away";

    hero->transform().setPosition({0, 0, -8});
    frames(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(name->text, rec().name);
    EXPECT_EQ(rec().limitHP, 159000) << "nothing adds the bonus a second time";

    hero->transform().setPosition({0, 0, -40});
    frames(2);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(BossFrameTest, SwordHitsLandOncePerSwingAndRedrawTheBar) {
    spawnBoss(1, 1, {0, 0, -3});
    GameObject& watcher = *boss();
    swordHit(watcher);
    int32_t afterOne = rec().valueHP;
    EXPECT_LT(afterOne, rec().limitHP);
    touch(watcher, "PlayerSwordCollider");
    EXPECT_EQ(rec().valueHP, afterOne) << "the same swing is locked for 0.4 s";
    frames(1);
    EXPECT_LT(barFill(), 1);
    EXPECT_FLOAT_EQ(barFill(), static_cast<float>(afterOne) / static_cast<float>(rec().limitHP));

    touch(watcher, "PlayerSheildCollider");
    EXPECT_EQ(rec().valueHP, afterOne) << "the shield needs a swing as well, and the lock still holds";
    seconds(0.5f);
    spellHit(watcher, "Player_magic-fire_2_1");
    EXPECT_LT(rec().valueHP, afterOne);
    int32_t afterSpell = rec().valueHP;
    spellHit(watcher, "Player_magic-fire_2_1");
    EXPECT_EQ(rec().valueHP, afterSpell) << "one spell object hits once";
}

// The cycle runs wherever the hero stands; at its fifth step each Night Watcher casts her own gift.
struct Gift {
    int32_t phase;
    std::function<void(BossFixture&, GameObject&)> check;
};

class NightWatcherGift : public BossFrameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(NightWatcherGift, FifthStepCastsTheRecordsGiftFarFromTheHero) {
    spawnBoss(1, GetParam());
    rec().speed = 0; // she stays 30 units from the hero
    cycleSteps(4);
    EXPECT_EQ(stateOf(), "Walking") << "basic and claw steps need the hero in reach";
    EXPECT_EQ(count("redFireBall_50000"), 0u);
    EXPECT_EQ(boss()->getComponent<Undefeated>(), nullptr);
    cycleSteps(1);
    EXPECT_EQ(stateOf(), "Flame Attack");
    GameObject& watcher = *boss();
    switch (GetParam()) {
    case 1: { // Taurus: ten seconds in which nothing knocks her down
        auto* guard = watcher.getComponent<Undefeated>();
        ASSERT_NE(guard, nullptr);
        EXPECT_NEAR(guard->sustainability_time, 10, 0.15f);
        hero->transform().setPosition({0, 0, -2});
        swordHit(watcher);
        EXPECT_FLOAT_EQ(ai<AquariusAI>()->hitedStunnedTime, -1);
        break;
    }
    case 2: { // Ursa: her blows come 95 % faster for two seconds
        auto* quick = watcher.getComponent<ReducePhyColddown>();
        ASSERT_NE(quick, nullptr);
        EXPECT_NEAR(quick->reduce_time, 2, 0.15f);
        EXPECT_FLOAT_EQ(quick->reduce_phy_CD_rate, 0.95f);
        EXPECT_EQ(quick->enemyId, 50000);
        frames(1);
        EXPECT_NEAR(ai<AquariusAI>()->resetAttackCD, 0.15f, 1e-4f);
        break;
    }
    case 3: { // Aquarius: a ring of eight flames closing in on the hero
        EXPECT_EQ(count("redFireBall_50000"), 8u);
        size_t rotators = 0;
        for (GameObject* go : engine->liveObjects())
            if (go->getComponent<FireBallRotator>()) ++rotators;
        EXPECT_EQ(rotators, 8u);
        break;
    }
    }
}
INSTANTIATE_TEST_SUITE_P(Phases, NightWatcherGift, ::testing::Values(1, 2, 3));

// Ursa's haste is a burst: a second gift while the first still runs does not shrink her interval again,
// so her blows come back to their pace once the two seconds are over.
TEST_F(BossFrameTest, UrsasHasteDoesNotFeedOnItself) {
    spawnBoss(1, 2);
    rec().speed = 0;
    cycleSteps(5);
    ASSERT_NE(boss()->getComponent<ReducePhyColddown>(), nullptr);
    size_t most = 0;
    for (int i = 0; i < 64 * 4; ++i) {
        frames(1);
        most = std::max(most, boss()->getComponents<ReducePhyColddown>().size());
    }
    EXPECT_EQ(most, 1u);
    EXPECT_FLOAT_EQ(rec().phsicalAttackInterval, 3);
    EXPECT_FLOAT_EQ(ai<AquariusAI>()->resetAttackCD, 3);
}

struct Kill {
    int32_t phase;
    const char* code;
    const char* page;
};

class NightWatcherKill : public BossFrameTest, public ::testing::WithParamInterface<Kill> {};

TEST_P(NightWatcherKill, DeathPaysOnceAddsTheMissionAndOpensItsPage) {
    spawnBoss(1, GetParam().phase, {0, 0, -8});
    frames(1);
    ASSERT_TRUE(panel->activeSelf());
    int32_t level = rec().level;
    healthTo(0);
    frames(1);
    EXPECT_TRUE(animatorOf().getBool("Die"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(BattleCache::mission.empty()) << "nothing is paid before the death has played";

    seconds(2.3f);
    EXPECT_EQ(BattleCache::exp, 25 * level);
    EXPECT_EQ(std::count(BattleCache::mission.begin(), BattleCache::mission.end(), GetParam().code), 1);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(ExtraBossRewardAction::picIdArray, std::vector<std::string>{GetParam().page});
    EXPECT_FALSE(boss()->getComponent<BoxCollider>()->enabled());

    seconds(2.1f);
    EXPECT_EQ(boss(), nullptr) << "the corpse goes 2 s after the death has played";
    EXPECT_EQ(BattleCache::exp, 25 * level) << "paid once";
    EXPECT_EQ(BattleCache::mission.size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Watchers, NightWatcherKill,
                         ::testing::Values(Kill{1, "1", "11"}, Kill{2, "2", "5"}, Kill{3, "3", "6"}),
                         [](const auto& info) { return "phase" + std::to_string(info.param.phase); });

// The area removes its pack the moment the hero steps out: a watcher already down then has fallen
// all the same (its tag opens the portals), while one left alive earns nothing.
TEST_P(NightWatcherKill, ADeathStillPlayingWhenTheHeroLeavesStillCounts) {
    spawnBoss(1, GetParam().phase, {0, 0, -8});
    int32_t level = rec().level;
    healthTo(0);
    seconds(0.5f);
    area->getComponent<AreaTriggerBoss>()->onTriggerExit(*hero->getComponent<BoxCollider>());
    seconds(2.5f);
    EXPECT_EQ(boss(), nullptr);
    EXPECT_EQ(BattleCache::mission, std::vector<std::string>{GetParam().code});
    EXPECT_EQ(ExtraBossRewardAction::picIdArray, std::vector<std::string>{GetParam().page});
    EXPECT_EQ(BattleCache::exp, 25 * level);

    BattleCache::mission.clear();
    BattleCache::wordTimer += 180;
    spawnBoss(1, GetParam().phase, {0, 0, -8});
    ASSERT_NE(boss(), nullptr);
    area->getComponent<AreaTriggerBoss>()->onTriggerExit(*hero->getComponent<BoxCollider>());
    seconds(2.5f);
    EXPECT_TRUE(BattleCache::mission.empty());
}

TEST_F(BossFrameTest, ASecondKillOfABeatenBossAddsNoMissionAndOpensNoPage) {
    BattleCache::mission = {"1"};
    spawnBoss(1, 1, {0, 0, -8});
    healthTo(0);
    seconds(2.5f);
    EXPECT_EQ(BattleCache::mission, std::vector<std::string>{"1"});
    EXPECT_TRUE(ExtraBossRewardAction::picIdArray.empty());
    EXPECT_FALSE(dot->activeSelf());
}

// A boss whose record is missing says so, naming its object, and removes itself; a dragon stays idle.
TEST_F(BossFrameTest, BossWithoutARecordIsLoggedAndRemoved) {
    std::vector<std::function<void(GameObject&)>> kinds = {
        [](GameObject& g) { g.addComponent<AquariusAI>()->enemyId = 50007; },
        [](GameObject& g) { g.addComponent<BlackWitcherAI>()->enemyId = 50007; },
        [](GameObject& g) { g.addComponent<EzamoAI>()->enemyId = 50007; },
        [](GameObject& g) { g.addComponent<QueenAI>()->enemyId = 50007; },
    };
    for (size_t i = 0; i < kinds.size(); ++i) {
        std::string objectName = "Enemy_AreaTriggerBoss_1_5000" + std::to_string(i);
        GameObject* lost = GameObject::create(objectName);
        lost->addComponent<Animator>();
        kinds[i](*lost);
        frames(1);
        EXPECT_TRUE(logged(objectName)) << i;
        spellHit(*lost, "Player_magic-fire_2_1");
        touch(*lost, "PlayerArrowCollider");
        seconds(2.1f);
        EXPECT_EQ(one(objectName), nullptr) << i;
    }
    GameObject* dragon = GameObject::create("PlotDragon_Red");
    dragon->addComponent<Animator>();
    dragon->addComponent<RedDragonAI>()->flyTime = 2;
    seconds(3);
    ASSERT_EQ(one("PlotDragon_Red"), dragon) << "a dragon without a record is scenery";
    EXPECT_FLOAT_EQ(dragon->getComponent<RedDragonAI>()->flyTime, 2);
}

} // namespace
