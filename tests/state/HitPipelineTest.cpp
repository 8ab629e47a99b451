/*
 * Sends hits through BuffCheck and checks what they leave on both fighters. The buffs are
 * components on the attacker; those with a chance are rolled, the damage is taken from the
 * BattleCache record, and a number and any timed effects end up as components on the target.
 * Physical and magic hits differ in the number they show and in the energy they bring. The random
 * draws are scripted, so their count and order are part of what is tested.
 */
#include "state/CombatFixture.h"

#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/AddReduceSpeedPhyCDAttack.h"
#include "state/AddStuningAttack.h"
#include "state/BloodSword.h"
#include "state/BuffCheck.h"
#include "state/DisplayCommonDamage.h"
#include "state/DisplayHealthRecovery.h"
#include "state/DisplayTimesDamage.h"
#include "state/Poison.h"
#include "state/ReduceArmor.h"
#include "state/ReducePhyColddown.h"
#include "state/ReduceSpeed.h"
#include "state/StealHealth.h"
#include "state/Stuning.h"

using namespace vh;
using namespace vh::test;

namespace {

class HitPipeline : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // This sets up both the object and the record, with 1000 hit points. Defence 30 makes a
        // plain hit by the player 162 - 30 = 132.
        target = enemy(5, 10, 30);
    }
    // Every on-hit buff once, each with an even chance, in the order the pipeline rolls them.
    void carryEveryBuff() {
        hero->addComponent<AddPureAttack>()->active_rate = 0.5f;
        auto* times = hero->addComponent<AddPhysicalOffenseTimesDamage>();
        times->active_rate = 0.5f;
        // Adds to the factor of 1 instead of replacing it: 2 * 162 - 30 = 294.
        times->add_physical_offense_times = 1;
        hero->addComponent<StealHealth>()->active_rate = 0.5f;
        // The share of the damage dealt that comes back as healing: 162 brings 81.
        hero->getComponent<StealHealth>()->steal_health_rate = 0.5f;
        auto* stun = hero->addComponent<AddStuningAttack>();
        stun->active_rate = 0.5f;
        stun->stunning_time = 2;
        auto* poison = hero->addComponent<AddPoisonAttack>();
        poison->active_rate = 0.5f;
        poison->poison_time = 3;
        poison->poison_damage_per_sec = 10;
        auto* armor = hero->addComponent<AddReduceArmorAttack>();
        armor->active_rate = 0.5f;
        armor->reduce_time = 4;
        armor->reduce_armor_value = 15;
        auto* slow = hero->addComponent<AddReduceSpeedPhyCDAttack>();
        // The two durations and the two rates differ, so a mix-up of speed and attack interval
        // shows in the checks on the target.
        slow->active_rate = 0.5f;
        slow->reduce_speed_time = 1;
        slow->reduce_phy_CD_time = 2;
        slow->reduce_speed_rate = 0.5f;
        slow->reduce_phy_CD_rate = 0.25f;
    }
    GameObject* target = nullptr;
};

} // namespace

TEST_F(HitPipeline, PlainHitShowsTheCommonNumberAndDrawsNothing) {
    // An attacker without buffs must not use up random numbers, or later rolls in a scripted
    // sequence would shift.
    uint64_t draws = engine.random().drawCount();
    BuffCheck::totalBuffCheck(&hero->transform(), target, 5);
    EXPECT_EQ(BattleCache::enemiesDic.find(5)->valueHP, 868);
    ASSERT_NE(target->getComponent<DisplayCommonDamage>(), nullptr);
    EXPECT_EQ(target->getComponent<DisplayCommonDamage>()->damage, 132);
    EXPECT_EQ(target->getComponent<DisplayTimesDamage>(), nullptr);
    EXPECT_EQ(engine.random().drawCount(), draws);
}

TEST_F(HitPipeline, BloodSwordAndDamageGainShowTheRedNumber) {
    // A fresh BloodSword lifts the factor from 1 to 2, which also lets the gain of 20 count: 2.2 *
    // 162 gives 356, less 30 is 326.
    hero->addComponent<BloodSword>();
    BattleCache::player.timesDamageGain = 20;
    BuffCheck::totalBuffCheck(&hero->transform(), target, 1, 5);
    auto* shown = target->getComponent<DisplayTimesDamage>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->damage, 326);
    EXPECT_FALSE(shown->isMagic);
    EXPECT_EQ(BattleCache::player.valueMP, 10);
}

TEST_F(HitPipeline, DiceAreRolledOncePerBuffInPipelineOrder) {
    struct Case {
        // A roll succeeds when the draw is at or below the rate, so 0.5 against 0.5 counts in the
        // second row. In the first row the pure hit ignores defence 30 and deals 162; in the
        // second the extra factor gives 294.
        std::vector<float> draws; // pure, times, steal, stun, poison, armor, slow
        int32_t dealt;
        bool times, healed, stunned, poisoned, armored, slowed;
    } cases[] = {
        {{0.4f, 0.9f, 0.1f, 0.6f, 0.2f, 0.3f, 0.7f}, 162, false, true, false, true, true, false},
        {{0.6f, 0.5f, 0.8f, 0.5f, 1.0f, 0.9f, 0.0f}, 294, true, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        carryEveryBuff();
        // Healing needs room: a full player would get no heal and no number, and one close to the
        // limit would get only part of it.
        BattleCache::player.valueHP = 1000;
        uint64_t before = engine.random().drawCount();
        engine.random().script(c.draws);
        BuffCheck::totalBuffCheck(&hero->transform(), target, 5);
        // A failed roll uses up a draw as well, so both rows take seven. Adding or moving a roll
        // would hand the later buffs the wrong values.
        EXPECT_EQ(engine.random().drawCount() - before, 7u);
        EXPECT_EQ(1000 - BattleCache::enemiesDic.find(5)->valueHP, c.dealt);
        EXPECT_EQ(target->getComponent<DisplayTimesDamage>() != nullptr, c.times);
        EXPECT_EQ(target->getComponent<DisplayCommonDamage>() != nullptr, !c.times);
        EXPECT_EQ(BattleCache::player.valueHP, c.healed ? 1000 + c.dealt / 2 : 1000);
        EXPECT_EQ(hero->getComponent<DisplayHealthRecovery>() != nullptr, c.healed);
        EXPECT_EQ(target->getComponent<Stuning>() != nullptr, c.stunned);
        // This stops the test on a mismatch, so the component is not read below when it is absent.
        ASSERT_EQ(target->getComponent<Poison>() != nullptr, c.poisoned);
        if (c.poisoned) {
            EXPECT_EQ(target->getComponent<Poison>()->enemyId, 5);
        }
        ASSERT_EQ(target->getComponent<ReduceArmor>() != nullptr, c.armored);
        if (c.armored) {
            EXPECT_EQ(target->getComponent<ReduceArmor>()->reduce_armor_value, 15);
        }
        EXPECT_EQ(target->getComponent<ReduceSpeed>() != nullptr, c.slowed);
        ASSERT_EQ(target->getComponent<ReducePhyColddown>() != nullptr, c.slowed);
        if (c.slowed) {
            EXPECT_EQ(target->getComponent<ReduceSpeed>()->reduce_time, 1);
            EXPECT_EQ(target->getComponent<ReducePhyColddown>()->reduce_time, 2);
            EXPECT_EQ(target->getComponent<ReducePhyColddown>()->reduce_phy_CD_rate, 0.25f);
        }
    }
}

TEST_F(HitPipeline, MagicHitAddsTheSkillFactorAndAlwaysShowsTheBlueNumber) {
    // The sword's magicGainFactor and the skill factor are both added to the base of 1; they are
    // not multiplied.
    hero->addComponent<BloodSword>()->magicGainFactor = 2;
    // 1 + 2 + 0.5 = 3.5; trunc(3.5 * 162) = 567; minus defence 30.
    BuffCheck::magicAttackBuffCheck(&hero->transform(), target, 5, 0.5f);
    auto* shown = target->getComponent<DisplayTimesDamage>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->damage, 537);
    EXPECT_TRUE(shown->isMagic);
    EXPECT_EQ(BattleCache::player.valueMP, 0) << "only physical hits refund energy";

    SetUp();
    // With no sword and a skill factor of 0 the plain 162 - 30 = 132 remains. A physical hit of
    // that size would show the common number, but magic does not.
    BuffCheck::magicAttackBuffCheck(&hero->transform(), target, 5, 0);
    ASSERT_NE(target->getComponent<DisplayTimesDamage>(), nullptr);
    EXPECT_EQ(target->getComponent<DisplayTimesDamage>()->damage, 132);
}

TEST_F(HitPipeline, EnemyHitOnThePlayerAndMissingObjects) {
    // Only a record is registered. The ids are passed in with the hit, so the object made next
    // just provides a transform.
    BattleCache::setEnemies(fighter(6, 300, 160));
    GameObject* attacker = engine.createGameObject("Enemy_AreaTrigger1_6");
    // This form takes the attacker's id and then the target's. The shorter form used above names
    // only the target and strikes with the player's values. Here 300 - 20 = 280.
    BuffCheck::totalBuffCheck(&attacker->transform(), hero, 6, 1);
    EXPECT_EQ(BattleCache::player.valueHP, 2000);
    ASSERT_NE(hero->getComponent<DisplayCommonDamage>(), nullptr);
    EXPECT_EQ(hero->getComponent<DisplayCommonDamage>()->damage, 280);

    // The ids in these calls are valid, so only the missing object can stop them. That has to
    // happen before any hit points are taken, or damage would land without a number.
    BuffCheck::totalBuffCheck(nullptr, target, 1, 5);
    BuffCheck::totalBuffCheck(&hero->transform(), nullptr, 1, 5);
    BuffCheck::magicAttackBuffCheck(nullptr, target, 5, 1);
    EXPECT_EQ(BattleCache::enemiesDic.find(5)->valueHP, 1000);
    EXPECT_EQ(target->getComponent<DisplayCommonDamage>(), nullptr);
}
