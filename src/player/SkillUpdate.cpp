/*
 * Turns gift levels into changes of the stats in BattleCache::player. Skill 2's gifts are worth a
 * fixed amount per level, so they can be added and removed by level count. The Wizard's gift is a
 * share of the current attack, so the gain really added is remembered and later taken off exactly.
 */
#include "player/SkillUpdate.h"

#include "platform/StaticReset.h"
#include "state/BattleCache.h"

namespace vh {

int32_t SkillUpdate::wizardSkill13Gain = 0;
VH_RESET_STATICS(SkillUpdate::wizardSkill13Gain);

// Adds the worth of upGiftLv further levels: gift "1" with 3 raises the HP limit by 600. Unknown
// gifts change nothing.
void SkillUpdate::updateSKill2(const std::string& giftType, int32_t upGiftLv) {
    HeroBaseVO& p = BattleCache::player;
    if (giftType == "1") p.limitHP += 200 * upGiftLv;
    else if (giftType == "2") p.phsicalOffense += 10 * upGiftLv;
    else if (giftType == "3") p.phsicalAttackMagicRecovery += 2 * upGiftLv;
}

void SkillUpdate::initSKill2(const std::string& giftType, int32_t giftLv) {
    updateSKill2(giftType, giftLv);
    // Runs after the limit has grown, so HP is filled to the new limit.
    if (giftType == "1") BattleCache::player.valueHP = BattleCache::player.limitHP;
}

void SkillUpdate::removeSKill2(const std::string& giftType, int32_t giftLv) {
    HeroBaseVO& p = BattleCache::player;
    if (giftType == "1") p.limitHP -= 200 * giftLv;
    else if (giftType == "2") p.phsicalOffense -= 10 * giftLv;
    else if (giftType == "3") p.phsicalAttackMagicRecovery -= 2 * giftLv;
}

void SkillUpdate::initWizardSKill13(int32_t giftLv) {
    if (giftLv <= 0) {
        wizardSkill13Gain = 0;
        return;
    }
    HeroBaseVO& p = BattleCache::player;
    // The old gain comes off first so that gains do not compound. From attack 100, level 1 gives
    // 110; level 2 returns to 100 and gives 120, not 132.
    if (wizardSkill13Gain > 0) p.phsicalOffense -= wizardSkill13Gain;
    // giftLv x 0.1 x attack, in single precision, truncated toward zero.
    float factor = static_cast<float>(giftLv) * 0.1f;
    wizardSkill13Gain = static_cast<int32_t>(factor * static_cast<float>(p.phsicalOffense));
    p.phsicalOffense += wizardSkill13Gain;
}

void SkillUpdate::removeWizardSKill13() {
    if (wizardSkill13Gain > 0) BattleCache::player.phsicalOffense -= wizardSkill13Gain;
    wizardSkill13Gain = 0;
}

// Forgets the gain but leaves the attack as it is, unlike removeWizardSKill13.
void SkillUpdate::clearWizardSKill13Cache() { wizardSkill13Gain = 0; }

} // namespace vh
