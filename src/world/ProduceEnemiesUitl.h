#pragma once
// Turns lists of enemy record ids into live fighters: a private copy of each record registered in
// the game state, a model instance with its hit colliders named after the enemy id, a pivot that
// carries it and the behaviour that drives it. Stateless.
#include <cstdint>
#include <vector>

namespace vh {

class Transform;

class ProduceEnemiesUitl {
public:
    // Summons of a boss, 15 units around the hero; they give no rewards.
    static void produce(const std::vector<int32_t>& produceHeroIdList, Transform* parentTr, bool isRemote);
    // Fight-club elites, 5 units around the hero, under `parentTr`; their enemy ids.
    static std::vector<int32_t> produceElite(const std::vector<int32_t>& produceHeroIdList, Transform* parentTr);
    // The knight's guard beside `parentTr` (the hero), for 60 s.
    static void produceGuard(Transform* parentTr, int32_t giftLv, int32_t playerMagicOffense);
};

} // namespace vh
