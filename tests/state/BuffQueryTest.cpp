/*
 * Checks the queries that combat code puts to a fighter's attached buffs and debuffs. A test adds
 * components to the hero or a target, sets their public fields and calls a static check, which
 * walks the object and returns a flag, a factor or an amount. Chance is made exact by scripting
 * the engine's random values, and drawCount shows which rolls really consumed one. Script order
 * must therefore match the order in which components are visited.
 */
#include "state/CombatFixture.h"

#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "effects/MagicSheildBall.h"
#include "effects/StalkerSwordDance.h"
#include "effects/StepBack.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/BloodSword.h"
#include "state/BuffCheck.h"
#include "state/CrushMove.h"
#include "state/DeBuffCheck.h"
#include "state/Poison.h"
#include "state/ProtectSheild.h"
#include "state/ReduceArmor.h"
#include "state/ReducePhyColddown.h"
#include "state/ReduceSpeed.h"
#include "state/StealHealth.h"
#include "state/Stuning.h"
#include "state/Undefeated.h"

#include <functional>

using namespace vh;
using namespace vh::test;

namespace {
using BuffQueries = CombatFixture;

// Pairs a way to attach one component type with the check that must find it, so a single test body
// can cover the whole table.
struct PresenceQuery {
    const char* name;
    std::function<Behaviour*(GameObject&)> add;
    std::function<bool(const Transform*)> query;
};

// Turns a component type into a plain function pointer that fits PresenceQuery::add; the result is
// returned as its Behaviour base, which is enough to switch it on and off.
template <class T> Behaviour* adder(GameObject& go) {
    return go.addComponent<T>();
}

// A new presence check needs just a row here, provided that it follows the rule tested below: the
// first attached component decides.
const PresenceQuery kPresence[] = {
    {"protectSheild", adder<ProtectSheild>, BuffCheck::protectSheildCheck},
    {"crushMove", adder<CrushMove>, BuffCheck::crushMoveCheck},
    {"undefeated", adder<Undefeated>, BuffCheck::undefeatedCheck},
    {"fireShootChanneling", adder<FireShootChanneling>, BuffCheck::fireShootChannelingCheck},
    {"swordDance", adder<StalkerSwordDance>, BuffCheck::swordDanceCheck},
    {"dragonKnight", adder<DragonKnight>, BuffCheck::dragonKnightCheck},
    {"stunning", adder<Stuning>, DeBuffCheck::stunningCheck},
    {"poison", adder<Poison>, DeBuffCheck::poisonCheck},
    {"reduceArmor", adder<ReduceArmor>, DeBuffCheck::reduceArmorCheck},
    {"reduceSpeedPhyCD", adder<ReducePhyColddown>, DeBuffCheck::reduceSpeedPhyCDCheck},
    {"reduceSpeed", adder<ReduceSpeed>, DeBuffCheck::reduceSpeedCheck},
};
} // namespace

TEST_F(BuffQueries, PresenceAsksWhetherTheFirstAttachedIsRunning) {
    for (const PresenceQuery& q : kPresence) {
        SCOPED_TRACE(q.name);
        // A new object for each row keeps components of earlier rows away from the query.
        GameObject* go = engine.createGameObject("fighter");
        EXPECT_FALSE(q.query(&go->transform()));
        EXPECT_FALSE(q.query(nullptr));
        Behaviour* first = q.add(*go);
        EXPECT_TRUE(q.query(&go->transform()));
        // A disabled first one answers no, even with a running second one.
        first->setEnabled(false);
        q.add(*go);
        EXPECT_FALSE(q.query(&go->transform()));
        first->setEnabled(true);
        // The component is enabled again at this point, so the false answer comes from the
        // inactive object alone.
        go->setActive(false);
        EXPECT_FALSE(q.query(&go->transform()));
    }
}

TEST_F(BuffQueries, TimesAttackSumsTheBuffsThatRoll) {
    auto add = [&](float rate) {
        auto* b = hero->addComponent<AddPhysicalOffenseTimesDamage>();
        b->active_rate = rate;
        b->add_physical_offense_times = 0.5f;
    };
    EXPECT_EQ(BuffCheck::timesAttackCheck(&hero->transform()), 0);
    add(1);
    add(0.5f);
    uint64_t before = engine.random().drawCount();
    // A roll wins when the draw is at most the rate: 0.5 against 0.5 wins and the sum is 0.5 + 0.5
    // = 1, while 0.51 loses and leaves the 0.5 of the buff that always wins. Two calls use two
    // draws because the rate of 1 takes none.
    engine.random().script({0.5f, 0.51f});
    EXPECT_EQ(BuffCheck::timesAttackCheck(&hero->transform()), 1.0f);
    EXPECT_EQ(BuffCheck::timesAttackCheck(&hero->transform()), 0.5f);
    EXPECT_EQ(engine.random().drawCount() - before, 2u) << "a rate of 1 rolls without a draw";
}

TEST_F(BuffQueries, PureAttackStopsRollingAtTheFirstSuccess) {
    hero->addComponent<AddPureAttack>()->active_rate = 0.3f;
    hero->addComponent<AddPureAttack>()->active_rate = 0.3f;
    hero->addComponent<AddPureAttack>()->active_rate = 0.3f;
    uint64_t before = engine.random().drawCount();
    // The first call loses on 0.9, wins on 0.2 and leaves the third buff unrolled, so it uses two
    // draws. The second call loses three times, which brings the total to five.
    engine.random().script({0.9f, 0.2f, 0.9f, 0.9f, 0.9f});
    EXPECT_TRUE(BuffCheck::pureAttackCheck(&hero->transform()));
    EXPECT_EQ(engine.random().drawCount() - before, 2u);
    EXPECT_FALSE(BuffCheck::pureAttackCheck(&hero->transform()));
    EXPECT_EQ(engine.random().drawCount() - before, 5u);
}

TEST_F(BuffQueries, StealHealthTruncatesEachShare) {
    hero->addComponent<StealHealth>()->steal_health_rate = 0.15f;
    auto* second = hero->addComponent<StealHealth>();
    second->steal_health_rate = 0.5f;
    second->active_rate = 0.5f;
    // Just the second buff draws, once per call: 0.4 wins against 0.5 and 0.6 loses. The first
    // keeps its default rate, which wins without a draw.
    engine.random().script({0.4f, 0.6f});
    // Each share is cut to a whole number before adding: 14.85 gives 14 and 49.5 gives 49, in all
    // 63. Adding first would give 64.35 and so 64.
    EXPECT_EQ(BuffCheck::stealHealthCheck(&hero->transform(), 99), 14 + 49);
    EXPECT_EQ(BuffCheck::stealHealthCheck(&hero->transform(), 99), 14);
    uint64_t before = engine.random().drawCount();
    // Damage of zero or less heals nothing and returns before any roll, so it does not shift the
    // random sequence for later checks.
    EXPECT_EQ(BuffCheck::stealHealthCheck(&hero->transform(), 0), 0);
    EXPECT_EQ(BuffCheck::stealHealthCheck(&hero->transform(), -10), 0);
    EXPECT_EQ(engine.random().drawCount(), before);
}

TEST_F(BuffQueries, BloodSwordGivesTheFactorOfTheHitKind) {
    // Zero stands for no blood sword in effect, whether it is missing or, as at the end, disabled.
    // The flag selects the magic factor when true.
    EXPECT_EQ(BuffCheck::bloodSwordCheck(&hero->transform(), false), 0);
    auto* b = hero->addComponent<BloodSword>();
    b->physicalGainFactor = 1.5f;
    b->magicGainFactor = 2.5f;
    EXPECT_EQ(BuffCheck::bloodSwordCheck(&hero->transform(), false), 1.5f);
    EXPECT_EQ(BuffCheck::bloodSwordCheck(&hero->transform(), true), 2.5f);
    b->setEnabled(false);
    EXPECT_EQ(BuffCheck::bloodSwordCheck(&hero->transform(), true), 0);
}

TEST_F(BuffQueries, MagicShieldBallsBelowTheHeroTakeTheirQuarters) {
    // Without a ball the damage passes through unchanged, even a negative one. With balls attached
    // the same -40 comes back as 0 further down.
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), 100), 100);
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), -40), -40);
    GameObject* red = engine.createGameObject("Player_magic-8_0.2_1");
    red->transform().setParent(&hero->transform());
    auto* a = red->addComponent<MagicSheildBall>();
    a->totalDamageCount = 30;
    GameObject* blue = engine.createGameObject("Player_magic-9_0.2_1");
    // The second ball hangs under the first and not directly under the hero, so the search has to
    // cover the whole subtree.
    blue->transform().setParent(&red->transform());
    auto* b = blue->addComponent<MagicSheildBall>();
    b->totalDamageCount = 520;
    // Each ball takes a quarter of the incoming 100, not of what the other left over: 100 - 25 -
    // 25 = 50. That leaves 5 of the first ball's capacity of 30.
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), 100), 50);
    // The first ball has 5 left: it takes 5, the second its quarter.
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), 100), 70);
    EXPECT_EQ(a->currentDamageCount, 30);
    EXPECT_EQ(b->currentDamageCount, 50);
    // A hit that does no harm leaves the balls as they are.
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), -40), 0);
    EXPECT_EQ(b->currentDamageCount, 50);
}

TEST_F(BuffQueries, ArmorReductionNeverStacks) {
    GameObject* target = enemy(5, 10, 30);
    auto* buff = hero->addComponent<AddReduceArmorAttack>();
    buff->active_rate = 1;
    buff->reduce_time = 3;
    buff->reduce_armor_value = 12;
    // A finished reduction that is still on the target keeps a new one off.
    auto* finished = target->addComponent<ReduceArmor>();
    finished->reduce_time = 0;
    finished->setEnabled(false);
    // True reports that the attack buff took effect, not that a component was added: the count
    // below stays at 1. A caller cannot use the result to learn whether the armor was lowered.
    EXPECT_TRUE(BuffCheck::reduceArmorAttackCheck(&hero->transform(), target, 5));
    EXPECT_EQ(target->getComponents<ReduceArmor>().size(), 1u);

    GameObject* fresh = enemy(6, 10, 30);
    EXPECT_TRUE(BuffCheck::reduceArmorAttackCheck(&hero->transform(), fresh, 6));
    ASSERT_EQ(fresh->getComponents<ReduceArmor>().size(), 1u);
    // The new component gets its value from the attacker's buff and its enemy id from the
    // argument, so it refers to the target's record and not to the attacker's.
    EXPECT_EQ(fresh->getComponent<ReduceArmor>()->reduce_armor_value, 12);
    EXPECT_EQ(fresh->getComponent<ReduceArmor>()->enemyId, 6);
    EXPECT_FALSE(BuffCheck::reduceArmorAttackCheck(nullptr, fresh, 6));
}

TEST_F(BuffQueries, StepBackArmsOnlyWhenReadyAndTheRollWins) {
    GameObject* commander = enemy(5, 10, 30);
    auto* s = commander->addComponent<StepBack>();
    s->active_rate = 0.7f;
    // The rate is 0.7, so 0.8 loses and leaves the component idle with no source, while 0.7 equals
    // the rate and wins. Winning stores whom to step back from and starts the timer at 0.1.
    engine.random().script({0.8f, 0.7f});
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    EXPECT_FALSE(s->fromTr);
    EXPECT_EQ(s->active_time, StepBack::kIdle);
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    EXPECT_EQ(s->fromTr.get(), &hero->transform());
    EXPECT_FLOAT_EQ(s->active_time, 0.1f);
    // Resting: no draw at all.
    s->fromTr.reset();
    s->stepBack_cd = 3;
    uint64_t before = engine.random().drawCount();
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    EXPECT_FALSE(s->fromTr);
    EXPECT_EQ(engine.random().drawCount(), before);
}

TEST_F(BuffQueries, EndingTheChannelRemovesItsComponentsAndTheFirstFlame) {
    hero->addComponent<FireShootChanneling>();
    hero->addComponent<FireShootChanneling>();
    GameObject* body = engine.createGameObject("Body");
    body->transform().setParent(&hero->transform());
    GameObject* flame1 = engine.createGameObject("FlameThrowerEffect(Clone)");
    flame1->transform().setParent(&body->transform());
    GameObject* flame2 = engine.createGameObject("FlameThrowerEffect(Clone)");
    flame2->transform().setParent(&hero->transform());
    // References turn false once their object is destroyed, which lets the test ask about the
    // flames after the raw pointers may have become invalid.
    Ref<GameObject> first(flame1), second(flame2);
    BuffCheck::fireShootChannelingCheckAndDestory(&hero->transform());
    frames(1);
    // Both channel components go, but of the two flames just one. The search is depth first: the
    // flame two levels down under Body is met before the one directly below the hero.
    EXPECT_TRUE(hero->getComponents<FireShootChanneling>().empty());
    EXPECT_FALSE(first) << "hierarchy order: the flame under the first child comes first";
    EXPECT_TRUE(second);
}

TEST_F(BuffQueries, PoisonPoolAndHitMarkers) {
    GameObject* target = enemy(5, 10, 30);
    EXPECT_FALSE(DeBuffCheck::poisonPoolCheck(&target->transform(), "Posion_Pool"));
    target->addComponent<Poison>();
    // The pool name is on the second poison, so this check has to look through all of them, unlike
    // poisonCheck, which asks the first one alone.
    target->addComponent<Poison>()->fromPosionPool = "Posion_Pool";
    EXPECT_TRUE(DeBuffCheck::poisonPoolCheck(&target->transform(), "Posion_Pool"));
    EXPECT_FALSE(DeBuffCheck::poisonPoolCheck(&target->transform(), "Other_Pool"));

    EXPECT_FALSE(DeBuffCheck::magicalDamageCheck("Wyrm_Flame", target));
    target->addComponent<AddMagicalDamage>()->magicName = "Wyrm_Flame";
    EXPECT_TRUE(DeBuffCheck::magicalDamageCheck("Wyrm_Flame", target));
    // Names are compared exactly, including case.
    EXPECT_FALSE(DeBuffCheck::magicalDamageCheck("wyrm_flame", target));
    EXPECT_FALSE(DeBuffCheck::magicalDamageCheck("Wyrm_Flame", nullptr));

    // A marker attached in this very step is already known by its attacker.
    EXPECT_FALSE(DeBuffCheck::physicalDamageCheck(1, target));
    // The attacker's id is the part of param before the underscore, here 1. The component copies
    // it into fromId when a frame runs, so until then the check has to read it from param.
    target->addComponent<AddPhysicalDamage>()->param = "1_0.4";
    EXPECT_TRUE(DeBuffCheck::physicalDamageCheck(1, target));
    EXPECT_FALSE(DeBuffCheck::physicalDamageCheck(6, target));
    frames(1);
    EXPECT_EQ(target->getComponent<AddPhysicalDamage>()->fromId, 1);
    EXPECT_TRUE(DeBuffCheck::physicalDamageCheck(1, target));
}
