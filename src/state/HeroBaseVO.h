#pragma once
// The fighter record of the player, every enemy, boss and guard. Member order is the JSON key order
// of the enemy and guard content records.
#include <cstdint>
#include <string>

namespace vh {

struct HeroBaseVO {
    int32_t id = 0;
    int32_t heroId = 0;
    std::string name;
    int32_t valueHP = 0;
    int32_t valueMP = 0;
    int32_t limitHP = 0;
    int32_t limitMP = 0;
    float speed = 0;
    float phsicalAttackInterval = 0;
    int32_t phsicalAttackMagicRecovery = 0;
    int32_t phsicalDeffense = 0;
    int32_t phsicalOffense = 0;
    int32_t magicalDeffense = 0;
    int32_t magicalOffense = 0;
    float range = 0;
    std::string animator;
    bool isBoss = false;
    int32_t level = 0;
    int32_t remoteType = 0;
    int32_t timesDamageGain = 0;
    int32_t recoveryGain = 0;

    friend bool operator==(const HeroBaseVO&, const HeroBaseVO&) = default;
};

} // namespace vh
