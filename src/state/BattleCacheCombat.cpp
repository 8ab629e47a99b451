// Damage, recovery and level growth of the fighter records held in the game state.
#include "content/PlayerSelectController.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/DisplayHealthRecovery.h"
#include "state/HeroStats.h"

#include <cmath>
#include <limits>

namespace vh {

namespace {

constexpr int32_t kGuardIds = 100000;

// A statistic times a factor in single precision, truncated toward zero.
int32_t scaled(float factor, int32_t stat) {
    // A factor of 1.5 turns 7 into 10 and -7 into -10.
    float v = factor * static_cast<float>(stat);
    // Out-of-range products (absurd factors) saturate instead of overflowing the conversion.
    if (std::isnan(v)) return 0;
    // The bound is 2 to the power of 31, which a float holds exactly. The largest int32_t has no
    // exact float, so the test is >= against the next value up.
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Who hits whom, as the ids tell it, with the rules that case applies.
struct HitCase {
    const HeroBaseVO* attacker = nullptr;
    HeroBaseVO* target = nullptr;
    bool zeroDefenceRule = false;
    bool gainRule = false;
    bool shield = false;
    // Least damage a hit deals, however strong the defence.
    int32_t minimum = 5;
    bool energyRefund = false;
};

// Sorts by attacker id first, then by target id. Returns false when either fighter has no record,
// and hurt() then deals 0 and changes nothing.
bool findCase(int32_t fromId, int32_t toId, bool magical, HitCase& c) {
    if (fromId == 1) {
        c.attacker = &BattleCache::player;
        c.target = BattleCache::enemiesDic.find(toId);
        c.zeroDefenceRule = true;
        c.gainRule = true;
        c.minimum = magical ? 1 : 5;
        c.energyRefund = !magical;
    } else if (fromId >= kGuardIds) {
        c.attacker = BattleCache::guardDic.find(fromId);
        c.target = BattleCache::enemiesDic.find(toId);
        c.zeroDefenceRule = true;
    } else if (toId < kGuardIds) {
        // For an enemy's hit, every target id below kGuardIds means the player, not only id 1.
        c.attacker = BattleCache::enemiesDic.find(fromId);
        c.target = &BattleCache::player;
        c.shield = !magical;
        c.minimum = magical ? 1 : 5;
    } else {
        c.attacker = BattleCache::enemiesDic.find(fromId);
        c.target = BattleCache::guardDic.find(toId);
        c.shield = magical;
    }
    return c.attacker && c.target;
}

// Damage is offence times its factor minus defence times its factor, each product truncated on its
// own. Offence 120 at 1.5 against defence 30 at 1 gives 180 - 30 = 150.
int32_t hurt(int32_t fromId, int32_t toId, float damgeFactor, float defendFactor, bool magical) {
    HitCase c;
    if (!findCase(fromId, toId, magical, c)) return 0;
    int32_t offence = magical ? c.attacker->magicalOffense : c.attacker->phsicalOffense;
    int32_t defence = magical ? c.target->magicalDeffense : c.target->phsicalDeffense;
    // A pure hit ignores a positive defence but still profits from one that debuffs pushed below 0.
    if (c.zeroDefenceRule && defendFactor == 0 && defence < 0) defendFactor = 1;
    int32_t gain = BattleCache::player.timesDamageGain;
    // The gain is in percentage points and helps only hits already above factor 1: a gain of 20
    // lifts 1.5 to 1.7, so offence 120 counts as 204 instead of 180.
    if (c.gainRule && damgeFactor > 1 && gain >= 1) damgeFactor += static_cast<float>(gain) / 100.0f;
    int32_t raw = scaled(damgeFactor, offence) - scaled(defendFactor, defence);
    if (c.shield) {
        Transform* hero = PlayerSelectController::player.get();
        raw = BuffCheck::magicSheildCheck(hero, raw);
    }
    // The minimum comes after the shield check, so a hit reduced to 0 or below still costs the
    // target c.minimum.
    int32_t dealt = raw > c.minimum ? raw : c.minimum;
    c.target->valueHP -= dealt;
    if (c.target->valueHP < 0) c.target->valueHP = 0;
    if (c.energyRefund) BattleCache::magicRecovery(1, 10);
    // This is the computed damage, not the health lost: a hit of 50 on a target with 8 left
    // returns 50.
    return dealt;
}

} // namespace

int32_t BattleCache::physicalHurt(int32_t fromId, int32_t toId, float damgeFactor, float defendFactor) {
    return hurt(fromId, toId, damgeFactor, defendFactor, false);
}

int32_t BattleCache::magicalHurt(int32_t fromId, int32_t toId, float damgeFactor, float defendFactor) {
    return hurt(fromId, toId, damgeFactor, defendFactor, true);
}

void BattleCache::magicRecovery(int32_t toId, int32_t recoveryValue) {
    HeroBaseVO* r = nullptr;
    if (toId == 1) {
        r = &player;
        // A gain is dropped when the player's energy is full, and a drain when less than 1 is
        // left.
        if (recoveryValue >= 1 && r->valueMP >= r->limitMP) return;
        if (recoveryValue < 0 && r->valueMP < 1) return;
    } else {
        r = toId >= kGuardIds ? guardDic.find(toId) : enemiesDic.find(toId);
        if (!r || r->valueMP >= r->limitMP) return;
    }
    r->valueMP += recoveryValue;
    if (r->valueMP > r->limitMP) r->valueMP = r->limitMP;
}

void BattleCache::healthRecovery(GameObject* toGO, int32_t toId, int32_t recoveryValue) {
    if (recoveryValue == 0) return;
    HeroBaseVO* r = nullptr;
    if (toId == 1) {
        r = &player;
        // Health below 1 means dead, and recovery does not revive.
        if (r->valueHP < 1 || r->valueHP >= r->limitHP) return;
        // A recoveryGain of 50 makes the factor 1.5, so 30 becomes 45. Only the player has this
        // bonus.
        if (r->recoveryGain >= 1)
            recoveryValue = scaled(static_cast<float>(r->recoveryGain) / 100.0f + 1, recoveryValue);
    } else {
        r = toId >= kGuardIds ? guardDic.find(toId) : enemiesDic.find(toId);
        if (!r || r->valueHP < 1 || r->valueHP >= r->limitHP) return;
    }
    r->valueHP += recoveryValue;
    if (r->valueHP > r->limitHP) r->valueHP = r->limitHP;
    // The component gets the amount before the cap at limitHP: 45 is passed on even if only 10 was
    // missing.
    if (toGO) toGO->addComponent<DisplayHealthRecovery>()->recovery = recoveryValue;
}

// Adds the growth per level instead of calling setPlayer(), so item and gift bonuses in the record
// survive. BattleCache::level is not changed here, and the skill points are granted even when the
// role has no statistics.
void BattleCache::lvUpPlayer(int32_t upLv) {
    availableSkillPoints += upLv;
    const HeroStats* hero = HeroStats::of(PlayerSelectController::roleId);
    if (!hero) return;
    player.magicalDeffense += hero->magicalDeffense.perLevel * upLv;
    player.magicalOffense += hero->magicalOffense.perLevel * upLv;
    player.phsicalDeffense += hero->phsicalDeffense.perLevel * upLv;
    player.phsicalOffense += hero->phsicalOffense.perLevel * upLv;
    player.limitHP += hero->limitHP.perLevel * upLv;
    player.valueHP = player.limitHP; // a level-up heals fully
}

} // namespace vh
