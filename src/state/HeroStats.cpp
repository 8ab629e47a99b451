/*
 * Looks up a hero's fixed row of statistics by role number.
 */
#include "state/HeroStats.h"

#include "content/Constant.h"

namespace vh {

const HeroStats* HeroStats::of(int32_t roleId) {
    static const HeroStats kHeroes[] = {
        {&Constant::NAME_ARTHUR, 0, {10, 10}, {150, 12}, {10, 10}, {150, 12}, {2000, 280}},
        {&Constant::NAME_ZIMO, 20, {6, 2}, {300, 28}, {6, 2}, {150, 12}, {1800, 110}},
        {&Constant::NAME_FLORA, 0, {6, 2}, {100, 8}, {6, 2}, {160, 15}, {1800, 80}},
    };
    // Rows are stored in role order from index 0, so role 3 reads kHeroes[2].
    if (roleId < 1 || roleId > 3) return nullptr;
    return &kHeroes[roleId - 1];
}

} // namespace vh
