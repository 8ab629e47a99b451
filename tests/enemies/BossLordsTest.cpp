// The lords of the Misty Woods, the Sun Desert and the Void: their phases by health, summons, special
// attacks and the missions their kills complete.
#include "BossFixture.h"

#include "effects/AssaultAttack.h"
#include "effects/FireBallRotator.h"
#include "effects/FireBallScript.h"
#include "effects/JumpStuning.h"
#include "effects/PosionDiffusion.h"
#include "enemies/BlackWitcherAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EnemyRemoteAI.h"
#include "enemies/EzamoAI.h"
#include "enemies/QueenAI.h"
#include "platform/Halo.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/ReduceArmor.h"
#include "state/ReducePhyColddown.h"
#include "state/Undefeated.h"

using namespace vh;
using namespace vh::test;

namespace {

// Spawns one lord per test through the shared boss area, then drives it by writing its health
// share and letting whole attack steps of 3 s pass. Most tests set the record's speed to 0 so that
// the lord does not walk up to the hero and change which steps are in reach. A new health share
// shows in the phase only once a frame has run, so a phase is read after frames or seconds, not
// straight after healthTo. Steps add up over a test: cycleSteps(2) followed by cycleSteps(3) ends
// just after the fifth.
class BossLordsTest : public BossFixture {
protected:
    // Counts objects, not components: an object that carries two of C still adds one.
    template <class C> size_t withComponent() const {
        size_t k = 0;
        for (GameObject* go : engine->liveObjects())
            if (go->getComponent<C>()) ++k;
        return k;
    }
    // A fighter of record `heroId` registered elsewhere, alive.
    static void livingElsewhere(int32_t id, int32_t heroId) {
        // Only a record is registered, with no model in the scene, which is enough for a lord that
        // looks for living fighters by record id. Tests call this before spawnBoss and pick ids
        // below 50000, clear of the boss and its summons.
        HeroBaseVO r;
        r.id = id;
        r.heroId = heroId;
        r.limitHP = r.valueHP = 100;
        BattleCache::setEnemies(r);
    }
    // The kill of the boss: its code once, its page on the board.
    void expectKillCompletes(const std::string& code, const std::string& page) {
        // The reward is booked when the death has played, not when health reaches zero, so the
        // wait of 2.5 s has to outlast the animation. Comparing whole lists also catches a code
        // added twice or a stray second page.
        healthTo(0);
        seconds(2.5f);
        EXPECT_EQ(BattleCache::mission, std::vector<std::string>{code});
        EXPECT_EQ(ExtraBossRewardAction::picIdArray, std::vector<std::string>{page});
        EXPECT_TRUE(dot->activeSelf());
    }
};

TEST_F(BossLordsTest, WitchThrowsYellowFireThenRaisesTheRingAndCompletesTheWoods) {
    spawnBoss(2);
    // Without speed she cannot close the 30 units to the hero, so what plays at the claw step does
    // not depend on reach.
    rec().speed = 0;
    auto* witch = ai<BlackWitcherAI>();
    ASSERT_NE(witch, nullptr);
    EXPECT_EQ(witch->currentPharse, 1) << "at full health";
    cycleSteps(2);
    EXPECT_EQ(stateOf(), "Claw Attack") << "her claw step plays wherever the hero is";
    EXPECT_EQ(withComponent<FireBallScript>(), 1u);
    EXPECT_EQ(withComponent<FireBallRotator>(), 0u);
    // Three more steps bring the count to five, the flame step.
    cycleSteps(3);
    EXPECT_EQ(stateOf(), "Flame Attack");
    EXPECT_EQ(withComponent<FireBallRotator>(), 8u);
    expectKillCompletes("1-1", "9");
}

TEST_F(BossLordsTest, WitchBelowHalfHealthReachesFarAndCallsHerDrakesOnce) {
    spawnBoss(2);
    rec().speed = 0;
    // Exactly half is already enough for the second phase; the limit itself belongs to it.
    healthTo(0.5f);
    frames(1);
    auto* witch = ai<BlackWitcherAI>();
    EXPECT_EQ(witch->currentPharse, 2);
    EXPECT_FLOAT_EQ(witch->range, 80);
    cycleSteps(2);
    ASSERT_EQ(idsOf(42).size(), 1u);
    ASSERT_EQ(idsOf(41).size(), 1u);
    EXPECT_EQ(idsOf(42)[0], 60000) << "summons are numbered from 60000, in the order asked";
    EXPECT_EQ(idsOf(41)[0], 60001);
    EXPECT_EQ(withComponent<FireBallRotator>(), 0u) << "summoning takes the place of the fire";
    // Health goes back above the half that started the phase, which tells a lasting phase apart
    // from one worked out anew from health.
    healthTo(0.6f);
    frames(1);
    EXPECT_EQ(witch->currentPharse, 2) << "her second phase lasts";

    hero->transform().setPosition({0, 0, -6}); // in her reach of 80
    cycleSteps(1);
    EXPECT_EQ(stateOf(), "Basic Attack");
    EXPECT_GE(withComponent<FireBallScript>(), 1u) << "her basic attacks add the yellow fire";
    // The eight steps in all take her past the flame step again while both drakes still live, so a
    // repeated call would show as a second id.
    cycleSteps(5);
    EXPECT_EQ(idsOf(42).size(), 1u) << "living drakes are not called again";
    EXPECT_EQ(withComponent<FireBallRotator>(), 8u) << "with nothing to call she raises the ring";
}

TEST_F(BossLordsTest, EzamoPhaseFollowsHealthBothWays) {
    spawnBoss(3);
    auto* ezamo = ai<EzamoAI>();
    ASSERT_NE(ezamo, nullptr);
    EXPECT_FLOAT_EQ(ezamo->range, 30) << "his reach is his own";
    // The shares 0.8 and 0.6 sit on the limits and count to the lower band: 0.8 gives phase 2 and
    // 0.6 gives phase 3. The last case jumps from phase 3 straight back to 1, since his phase,
    // unlike the witch's, is not kept.
    const std::pair<float, int32_t> cases[] = {{0.9f, 1}, {0.8f, 2}, {0.7f, 2},
                                               {0.6f, 3}, {0.3f, 3}, {0.95f, 1}};
    for (auto [share, phase] : cases) {
        healthTo(share);
        frames(1);
        EXPECT_EQ(ezamo->currentPharse, phase) << share;
    }
}

TEST_F(BossLordsTest, EzamoHardensAt70PercentAndSpreadsPoisonAtHisClawStep) {
    spawnBoss(3);
    rec().speed = 0;
    healthTo(0.7f);
    // Read before any step has run, as the base that the armor is measured against and must return
    // to.
    int32_t defence = rec().phsicalDeffense;
    cycleSteps(2);
    EXPECT_EQ(withComponent<PosionDiffusion>(), 4u) << "four waves, one each way";
    EXPECT_EQ(boss()->getComponent<AddPhysicalOffenseTimesDamage>(), nullptr) << "no fury before phase 3";
    cycleSteps(3);
    auto* armor = boss()->getComponent<ReduceArmor>();
    ASSERT_NE(armor, nullptr);
    // The effect subtracts its value, so a reduction of -1000 raises the defence by 1000.
    EXPECT_EQ(armor->reduce_armor_value, -1000);
    EXPECT_EQ(rec().phsicalDeffense, defence + 1000);
    // The armor came at the fifth step, 15 s in, and this wait ends at about 25.3 s. The tenth
    // step is due only at 30 s, so no second cast can hide the end of the first.
    seconds(10.2f);
    EXPECT_EQ(rec().phsicalDeffense, defence) << "ten seconds of super armor";
}

TEST_F(BossLordsTest, EzamoBelowSixtyPercentCallsTheMissingLizardsAndRagesWithThem) {
    livingElsewhere(310, 27); // an ordinary lizard of the desert counts as alive
    spawnBoss(3);
    rec().speed = 0;
    healthTo(0.5f);
    cycleSteps(1);
    auto* fury = boss()->getComponent<AddPhysicalOffenseTimesDamage>();
    ASSERT_NE(fury, nullptr);
    // The two factors checked here fit 1 plus a half for each living lizard: 1 + 0.5 = 1.5 with
    // one, 1 + 3 * 0.5 = 2.5 with three.
    EXPECT_FLOAT_EQ(fury->add_physical_offense_times, 1.5f) << "one lizard alive";
    EXPECT_FLOAT_EQ(fury->active_rate, 1);
    cycleSteps(4);
    // Record 27 is already alive as 310, so only 28 and 29 are called and the first summon gets
    // number 60000.
    EXPECT_EQ(idsOf(27), std::vector<int32_t>{310});
    EXPECT_EQ(idsOf(28).size(), 1u);
    EXPECT_EQ(idsOf(29).size(), 1u);
    // The model's name is built from the boss's parent object, under which the summons are named
    // too.
    GameObject* lizard = one("Enemy_" + boss()->transform().parent()->gameObject().name() + "_60000");
    ASSERT_NE(lizard, nullptr);
    EXPECT_TRUE(lizard->getComponent<EnemyKnightAI>()->isExped) << "summons pay nothing";
    cycleSteps(1);
    // An earlier fury may still be attached, and getComponent could return that one; the last in
    // the list is the newest.
    fury = boss()->getComponents<AddPhysicalOffenseTimesDamage>().back();
    EXPECT_FLOAT_EQ(fury->add_physical_offense_times, 2.5f) << "three lizards alive";
    cycleSteps(5);
    EXPECT_EQ(idsOf(28).size(), 1u) << "living lizards are not called again";
    expectKillCompletes("2-1", "10");
}

TEST_F(BossLordsTest, QueenThirdPhaseBuffsComeOnceAndLastAReturn) {
    spawnBoss(5);
    rec().speed = 0;
    auto* queen = ai<QueenAI>();
    healthTo(0.4f);
    frames(1);
    EXPECT_EQ(queen->currentPharse, 3);
    GameObject& q = *boss();
    auto* quick = q.getComponent<ReducePhyColddown>();
    ASSERT_NE(quick, nullptr);
    EXPECT_FLOAT_EQ(quick->reduce_time, ReducePhyColddown::kPermanent);
    EXPECT_FLOAT_EQ(quick->reduce_phy_CD_rate, 0.5f);
    ASSERT_NE(q.getComponent<AddPhysicalOffenseTimesDamage>(), nullptr);
    EXPECT_FLOAT_EQ(q.getComponent<AddPhysicalOffenseTimesDamage>()->add_physical_offense_times, 0.5f);
    ASSERT_NE(q.getComponent<Undefeated>(), nullptr);
    ASSERT_NE(q.getComponent<AssaultAttack>(), nullptr);
    EXPECT_EQ(q.getComponent<AssaultAttack>()->enemyId, 50000);
    // The haste component exists at once, but its effect needs further frames to reach the attack
    // interval: 3 * (1 - 0.5) = 1.5.
    frames(2);
    EXPECT_NEAR(queen->resetAttackCD, 1.5f, 1e-4f) << "her blows come twice as fast";

    // Leaves the health band of the third phase and enters it again. Buffs added a second time
    // would give two components and an interval of 0.75 instead of 1.5.
    healthTo(0.9f);
    frames(1);
    healthTo(0.4f);
    frames(1);
    EXPECT_EQ(q.getComponents<ReducePhyColddown>().size(), 1u);
    EXPECT_EQ(q.getComponents<AssaultAttack>().size(), 1u);
    EXPECT_NEAR(queen->resetAttackCD, 1.5f, 1e-4f) << "the halving does not stack";
}

TEST_F(BossLordsTest, QueenBelowATenthLightsHerHaloAndBlastsTheHeroAfterAMinute) {
    spawnBoss(5);
    rec().speed = 0;
    auto* queen = ai<QueenAI>();
    ASSERT_NE(queen->halo.get(), nullptr);
    EXPECT_FALSE(queen->halo->enabled());
    // The last phase starts strictly below a tenth, unlike the limits of the other lords, which
    // belong to the lower band.
    healthTo(0.1f);
    frames(1);
    EXPECT_NE(queen->currentPharse, 4) << "exactly a tenth leaves the phase alone";
    healthTo(0.05f);
    frames(1);
    EXPECT_EQ(queen->currentPharse, 4);
    EXPECT_TRUE(queen->halo->enabled());
    EXPECT_NEAR(queen->pharse4ExplosionTime, 60, 0.05f);
    // Stops half a second short of the 60 s countdown; the next 0.6 s carry it just past the end,
    // so the blast is pinned to that window.
    seconds(59.5f);
    EXPECT_GT(BattleCache::player.valueHP, 0);
    seconds(0.6f);
    EXPECT_EQ(BattleCache::player.valueHP, 0);
    // The countdown rests at -1 after the blast, so it does not go off again.
    EXPECT_FLOAT_EQ(queen->pharse4ExplosionTime, -1);
    EXPECT_EQ(count("redFireBallExplosion_50000"), 1u) << "the blast's fire carries her id";
}

TEST_F(BossLordsTest, QueenKilledInTimeSparesTheHeroAndOpensTheLastChapter) {
    spawnBoss(5);
    rec().speed = 0;
    healthTo(0.05f);
    // She dies halfway through the countdown. Together with the kill and the 40 s after it, 72.5 s
    // pass, well beyond the 60 s at which the blast would have come.
    seconds(30);
    expectKillCompletes("4", "12");
    seconds(40);
    EXPECT_GT(BattleCache::player.valueHP, 0);
}

TEST_F(BossLordsTest, QueenCallsLittleDragonsInHerSecondPhaseAndLeapsAtHerFlameStep) {
    // One of the four little dragons is already alive, so the call must skip record 7 and bring 6,
    // 8 and 9.
    livingElsewhere(110, 7);
    spawnBoss(5);
    rec().speed = 0;
    healthTo(0.7f);
    cycleSteps(2);
    for (int32_t dragon : {6, 8, 9}) {
        ASSERT_EQ(idsOf(dragon).size(), 1u) << dragon;
        GameObject* little = one("Enemy_" + boss()->transform().parent()->gameObject().name() + "_" +
                                 std::to_string(idsOf(dragon)[0]));
        ASSERT_NE(little, nullptr);
        ASSERT_NE(little->getComponent<EnemyRemoteAI>(), nullptr) << "they fight from afar";
        EXPECT_FLOAT_EQ(little->getComponent<EnemyRemoteAI>()->range, 120);
    }
    EXPECT_EQ(idsOf(7), std::vector<int32_t>{110});
    // Steps three to five; the leap belongs to the fifth, the flame step.
    cycleSteps(3);
    auto* jump = boss()->getComponent<JumpStuning>();
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->targetTransform.get(), &boss()->transform());
    EXPECT_EQ(jump->enemyId, 50000);
}

TEST_F(BossLordsTest, QueenStandsUprightOutsideHerFlameAttack) {
    spawnBoss(5);
    rec().speed = 0;
    GameObject& q = *boss();
    EXPECT_NEAR(q.transform().position().y, 0.6f, 0.01f) << "raised from the spawn height of 0.2";
    // Tilts her on both axes and lifts her to 2, as a push might. A single frame must undo the
    // tilt and the height; the heading of 45 degrees is not checked.
    q.transform().setEulerAngles({30, 45, 10});
    q.transform().setPosition({0, 2, 0});
    frames(1);
    Vector3 e = q.transform().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(q.transform().position().y, 0.6f, 1e-4f);
}

} // namespace
