/*
 * Puts hits, energy changes and heals through the static BattleCache and checks both the number
 * reported and the record left behind. A hit is the attack times the damage factor, brought to a
 * whole number, less the defence times the defence factor, then raised to a minimum that depends
 * on who strikes whom. The records are shared state, so the two large tables call SetUp again for
 * each row, while EnergyRecovery writes the fields it depends on itself.
 */
#include "state/CombatFixture.h"

#include "effects/MagicSheildBall.h"
#include "state/DisplayHealthRecovery.h"

using namespace vh;
using namespace vh::test;

namespace {

// Roster: Arthur at level 1 (attack 162, defences 20, 2280 HP); enemies 5 (attack 10, defence 30),
// 6 (attack 300, defence 160), 7 (defence -20), 8 (3 HP, defence 112); guard 100000 (attack 100,
// defence 40). Offence and defence are the same for the physical and the magical pair.
class DamageRules : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BattleCache::setEnemies(fighter(5, 10, 30));
        BattleCache::setEnemies(fighter(6, 300, 160));
        BattleCache::setEnemies(fighter(7, 10, -20));
        BattleCache::setEnemies(fighter(8, 10, 112, 3));
        guard(100000, 100, 40);
    }
    // Chooses the table by id: 1 is the player, 100000 and up are guards, the rest enemies. The
    // result is nullptr for an id without a record. An id such as 42 is looked up among the
    // enemies here, while an enemy's hit on 42 lands on the player, so that row has to name 1 as
    // its hurtId.
    static const HeroBaseVO* record(int32_t id) {
        if (id == 1) return &BattleCache::player;
        if (id >= 100000) return BattleCache::guardDic.find(id);
        return BattleCache::enemiesDic.find(id);
    }
};

struct HurtCase {
    const char* name;
    int32_t fromId, toId;
    bool magical;
    // A defendFactor of 0 makes a pure hit. When the player or a guard strikes, a negative defence
    // still counts in full: 162 - (-20) = 182.
    float damgeFactor, defendFactor;
    // A percentage added to the factor, not multiplied with it: 2 + 20/100 = 2.2, and 2.2 * 162
    // gives 356, less defence 30 is 326. At factor 1 it changes nothing, and guards get no share
    // of it.
    int32_t timesDamageGain;
    // The returned damage is not cut to the hit points left: enemy 8 has 3, yet 162 - 112 = 50 is
    // reported.
    int32_t dealt;
    int32_t hurtId; // whose hit points to check
    int32_t hpAfter;
    // A physical hit by the player brings 10 energy, even at minimum damage or on a kill; magic
    // brings none.
    int32_t playerMpAfter;
};

// Physical hits do at least 5. Magic does at least 1 between player and enemy, but 5 where a guard
// takes part. Against enemy 6 the player's 162 - 160 = 2 becomes 5, and half-strength magic, 81 -
// 160, becomes 1.
const HurtCase kHurtCases[] = {
    {"player hit, energy refund", 1, 5, false, 1, 1, 0, 132, 5, 868, 10},
    {"blood sword with damage gain", 1, 5, false, 2, 1, 20, 326, 5, 674, 10},
    {"gain needs a factor above 1", 1, 5, false, 1, 1, 20, 132, 5, 868, 10},
    {"pure hit ignores positive defence", 1, 5, false, 1, 0, 0, 162, 5, 838, 10},
    {"pure hit profits from negative defence", 1, 7, false, 1, 0, 0, 182, 7, 818, 10},
    {"player physical minimum 5", 1, 6, false, 1, 1, 0, 5, 6, 995, 10},
    {"player magic minimum 1, no refund", 1, 6, true, 0.5f, 1, 0, 1, 6, 999, 0},
    {"player magic with gain", 1, 5, true, 2, 1, 20, 326, 5, 674, 0},
    {"kill floors hit points at 0", 1, 8, false, 1, 1, 0, 50, 8, 0, 10},
    {"enemy physical on player", 6, 1, false, 1, 1, 0, 280, 1, 2000, 0},
    {"any id below 100000 is the player", 6, 42, false, 1, 1, 0, 280, 1, 2000, 0},
    {"enemy physical minimum 5", 5, 1, false, 1, 1, 0, 5, 1, 2275, 0},
    {"enemy magic minimum 1", 5, 1, true, 1, 1, 0, 1, 1, 2279, 0},
    {"enemy pure hit has no zero-defence rule", 5, 1, false, 3, 0, 0, 30, 1, 2250, 0},
    {"guard on enemy, no gain", 100000, 5, false, 2, 1, 20, 170, 5, 830, 0},
    {"guard pure hit profits from negative defence", 100000, 7, false, 1, 0, 0, 120, 7, 880, 0},
    {"guard magic minimum 5", 100000, 6, true, 1, 1, 0, 5, 6, 995, 0},
    {"enemy physical on guard", 6, 100000, false, 1, 1, 0, 260, 100000, 740, 0},
    {"enemy magic on guard minimum 5", 5, 100000, true, 1, 1, 0, 5, 100000, 995, 0},
    {"unregistered target enemy", 1, 99, false, 1, 1, 0, 0, 1, 2280, 0},
    {"unregistered attacking enemy", 99, 1, false, 1, 1, 0, 0, 1, 2280, 0},
    {"unregistered attacking guard", 100001, 5, false, 1, 1, 0, 0, 5, 1000, 0},
    {"unregistered target guard", 6, 100001, true, 1, 1, 0, 0, 100000, 1000, 0},
};

} // namespace

TEST_F(DamageRules, CaseTable) {
    for (const HurtCase& c : kHurtCases) {
        SCOPED_TRACE(c.name);
        // Without a fresh start the hits of earlier rows would add up and enemy 5 would no longer
        // begin at 1000.
        SetUp();
        BattleCache::player.timesDamageGain = c.timesDamageGain;
        int32_t dealt = c.magical
                            ? BattleCache::magicalHurt(c.fromId, c.toId, c.damgeFactor, c.defendFactor)
                            : BattleCache::physicalHurt(c.fromId, c.toId, c.damgeFactor, c.defendFactor);
        EXPECT_EQ(dealt, c.dealt);
        ASSERT_NE(record(c.hurtId), nullptr);
        EXPECT_EQ(record(c.hurtId)->valueHP, c.hpAfter);
        EXPECT_EQ(BattleCache::player.valueMP, c.playerMpAfter);
    }
}

TEST_F(DamageRules, HitsOnADeadTargetStillCountAndKeepZero) {
    // The call below still reports 162 - 30 = 132, so its return value cannot be read as hit
    // points lost.
    BattleCache::enemiesDic.find(5)->valueHP = 0;
    EXPECT_EQ(BattleCache::physicalHurt(1, 5), 132);
    EXPECT_EQ(BattleCache::enemiesDic.find(5)->valueHP, 0);
}

TEST_F(DamageRules, MagicShieldTakesPhysicalHitsOnThePlayerAndMagicHitsOnTheGuard) {
    // The balls hang under the hero even for the hits on the guard. A second call adds to the
    // balls already there, which makes four.
    auto addBalls = [&](int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* ball = engine.createGameObject("Player_magic-8_0.2_1");
            ball->transform().setParent(&hero->transform());
            ball->addComponent<MagicSheildBall>()->totalDamageCount = 520;
        }
    };
    addBalls(2);
    // 300 - 20 = 280 raw; each ball takes 70.
    EXPECT_EQ(BattleCache::physicalHurt(6, 1), 140);
    EXPECT_EQ(BattleCache::magicalHurt(6, 1, 1, 1), 280) << "magic on the player is not shielded";
    EXPECT_EQ(BattleCache::physicalHurt(6, 100000), 260) << "physical hits on the guard are not shielded";
    // 300 - 40 = 260 raw; two balls take 65 each.
    EXPECT_EQ(BattleCache::magicalHurt(6, 100000, 1, 1), 130);
    // The next hit is 4 * 10 - 20 = 20 raw, and four balls take 5 each, which leaves 0 before the
    // minimum.
    addBalls(2);
    // Four quarters take the whole hit; the minimum still applies.
    EXPECT_EQ(BattleCache::physicalHurt(5, 1, 4, 1), 5);
}

// Gains stop at limitMP. For the player a cost is skipped at 0 energy but otherwise taken in full,
// even past zero: 30 - 50 leaves -20. The call is therefore no test of whether a cost can be paid.
TEST_F(DamageRules, EnergyRecovery) {
    struct Case {
        int32_t id, mp, limit, value, after;
    } cases[] = {
        {1, 90, 100, 30, 100},  {1, 100, 100, 30, 100}, {1, 0, 100, -50, 0},
        {1, 30, 100, -50, -20}, {1, 60, 100, -50, 10},  {5, 50, 100, 30, 80},
        {5, 100, 100, 30, 100}, {5, 50, 100, -30, 20},  {100000, 95, 100, 30, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << ": " << c.mp << " + " << c.value);
        HeroBaseVO* r = c.id == 1 ? &BattleCache::player
                                  : (c.id >= 100000 ? BattleCache::guardDic.find(c.id)
                                                    : BattleCache::enemiesDic.find(c.id));
        r->valueMP = c.mp;
        r->limitMP = c.limit;
        BattleCache::magicRecovery(c.id, c.value);
        EXPECT_EQ(r->valueMP, c.after);
    }
    BattleCache::magicRecovery(99, 30); // unregistered: nothing, no failure
    // Looking up an unknown id must not leave an empty record behind.
    EXPECT_FALSE(BattleCache::enemiesDic.contains(99));
}

// The player's recoveryGain is a percentage on top of the heal, so 100 becomes 150. The number
// shown is taken before the cap: 2260 + 150 ends at 2280 but still shows 150. A heal that is
// refused shows no number at all.
TEST_F(DamageRules, HealthRecovery) {
    struct Case {
        const char* name;
        int32_t id, hp, recoveryGain, value;
        int32_t hpAfter;
        int32_t shown; // -1: no number
    } cases[] = {
        {"player at full health", 1, 2280, 0, 100, 2280, -1},
        {"dead player", 1, 0, 0, 100, 0, -1},
        {"nothing to heal", 1, 1000, 0, 0, 1000, -1},
        {"gain applies, number before the cap", 1, 2260, 50, 100, 2280, 150},
        {"plain heal", 1, 1000, 0, 100, 1100, 100},
        {"enemy, no gain", 5, 500, 50, 100, 600, 100},
        {"guard", 100000, 990, 0, 100, 1000, 100},
        {"dead enemy", 5, 0, 0, 100, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HeroBaseVO* r = c.id == 1 ? &BattleCache::player
                                  : (c.id >= 100000 ? BattleCache::guardDic.find(c.id)
                                                    : BattleCache::enemiesDic.find(c.id));
        r->valueHP = c.hp;
        BattleCache::player.recoveryGain = c.recoveryGain;
        GameObject* target = engine.createGameObject("healed");
        BattleCache::healthRecovery(target, c.id, c.value);
        EXPECT_EQ(r->valueHP, c.hpAfter);
        auto* shown = target->getComponent<DisplayHealthRecovery>();
        if (c.shown < 0) {
            EXPECT_EQ(shown, nullptr);
        } else {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->recovery, c.shown);
        }
    }
    BattleCache::healthRecovery(nullptr, 99, 100); // unregistered, no object: nothing
}
