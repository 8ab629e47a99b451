#pragma once
// Each hero's statistics: a base and a growth per level. A new hero of level L has base + L × growth;
// each level gained adds one growth.
#include <cstdint>
#include <string>

namespace vh {

struct HeroStatLine {
    int32_t base, perLevel;
    int32_t at(int32_t level) const { return perLevel * level + base; }
};

struct HeroStats {
    const std::string* name; // the language table's hero name
    int32_t energyPerSecond;
    HeroStatLine magicalDeffense, magicalOffense, phsicalDeffense, phsicalOffense, limitHP;

    // The stats of role 1 (Arthur), 2 (ZiMo) or 3 (Flora); none for any other role.
    static const HeroStats* of(int32_t roleId);
};

} // namespace vh
