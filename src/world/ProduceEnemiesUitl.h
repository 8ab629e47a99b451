#pragma once
// Turns lists of enemy record ids into live fighters: a private copy of each record registered in
// the game state, a model instance with its hit colliders named after the enemy id, a pivot that
// carries it and the behaviour that drives it. Stateless.
#include "platform/Dictionary.h"
#include "platform/Ref.h"

#include <cstdint>
#include <vector>

namespace vh {

class GameObject;
class Transform;

class ProduceEnemiesUitl {
public:
    // One fighter made by an area: its enemy id, content record id, pivot and model instance.
    struct Produced {
        int32_t id = 0;
        int32_t heroId = 0;
        GameObject* pivot = nullptr;
        GameObject* instance = nullptr;
    };
    using ProduceList = Dictionary<int32_t, Ref<GameObject>>;

    // Summons of a boss, 15 units around the hero; they give no rewards.
    static void produce(const std::vector<int32_t>& produceHeroIdList, Transform* parentTr, bool isRemote);
    // Fight-club elites, 5 units around the hero, under `parentTr`; their enemy ids.
    static std::vector<int32_t> produceElite(const std::vector<int32_t>& produceHeroIdList, Transform* parentTr);
    // The knight's guard beside `parentTr` (the hero), for 60 s.
    static void produceGuard(Transform* parentTr, int32_t giftLv, int32_t playerMagicOffense);

    // An ordinary area's pack on a ring around the area; ids formed from `areaId`. Each fighter is
    // added to `produceList` (id -> pivot). An area number whose ids would leave the ordinary band
    // spawns nothing.
    static std::vector<Produced> produceArea(const std::vector<int32_t>& produceHeroIdList, GameObject& area,
                                             int32_t areaId, ProduceList& produceList);
    // A boss area's boss or bosses on a ring around the area, ids from 50000, stronger with the
    // hero's level; the caller attaches the boss behaviour.
    static std::vector<Produced> produceBoss(const std::vector<int32_t>& produceHeroIdList, GameObject& area,
                                             ProduceList& produceList);

    // Ordinary area enemies must stay below the boss band.
    static constexpr int32_t kBossFirstId = 50000;
    static constexpr int32_t kSummonFirstId = 60000;
    static constexpr int32_t kEliteFirstId = 80000;
    static constexpr int32_t kGuardId = 100000;
    static constexpr float kGuardLifetime = 60;

    // Ring offset of position i: the centre, then 2, 4, 6 ... units along +x, -x, +z, -z in turn.
    static void ringOffset(int32_t i, float& dx, float& dz);
};

} // namespace vh
