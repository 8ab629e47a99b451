#pragma once
// Permanent effects of skill 2's gifts and of the Wizard's skill 1 gift 3 on the player's record.
#include <cstdint>
#include <string>

namespace vh {

class SkillUpdate {
public:
    static int32_t wizardSkill13Gain;
    static void updateSKill2(const std::string& giftType, int32_t upGiftLv);
    static void initSKill2(const std::string& giftType, int32_t giftLv);
    static void removeSKill2(const std::string& giftType, int32_t giftLv);
    static void initWizardSKill13(int32_t giftLv);
    static void removeWizardSKill13();
    static void clearWizardSKill13Cache();
};

} // namespace vh
