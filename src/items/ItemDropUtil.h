#pragma once
// What a dead enemy drops: the roll rules for ordinary enemies, bosses and elites over ten fixed drop
// tables, and laying the drops out on the ground around the enemy as pick-up objects.
#include "items/ItemVO.h"
#include "items/ReservedItemVO.h"

#include <cstdint>
#include <vector>

namespace vh {

class GameObject;
class Transform;

class ItemDropUtil {
public:
    static constexpr int32_t kStoneId = 20000;
    static constexpr int32_t kHealId = 20001;
    // Drops lie this long before they vanish.
    static constexpr float kLifetime = 60;

    static const std::vector<int32_t> enemisDropSkills1;
    static const std::vector<int32_t> enemisDropSkills2;
    static const std::vector<int32_t> enemisDropSkills3;
    static const std::vector<int32_t> enemisDropSkills4;
    static const std::vector<int32_t> enemisDropSkills5;
    static const std::vector<int32_t> enemisDropEquip1;
    static const std::vector<int32_t> enemisDropEquip2;
    static const std::vector<int32_t> enemisDropEquip3;
    static const std::vector<int32_t> enemisDropEquip4;
    static const std::vector<int32_t> enemisDropEquip5;

    // Rolls the drop of an enemy that has just died and lays it out under the enemy's parent.
    // Ordinary enemies pass (false, 0), bosses (true), elites and the commander (true, 3).
    static void dropItems(Transform* enemyTr, bool isBoss, int32_t fightClubSceneId = 0);

    static std::vector<ItemVO> getDropItems(int32_t scenceId);
    static std::vector<ItemVO> getDropItemsByBoss(int32_t scenceId);
    static std::vector<ItemVO> getDropItemsByElite(int32_t scenceId);
    // The common equipment roll: appends at most one id.
    static void dropItemCommon(int32_t scenceId, std::vector<int32_t>& dropItems);
    // Ids to records; an id without a readable record is left out.
    static std::vector<ItemVO> getItem(const std::vector<int32_t>& ids);

    // Lays a drop kept by an unloaded area out again, under the area's object, for a fresh lifetime.
    static void itemReserved(Transform* enemyTr, const ReservedItemVO& reservedItemVO);
};

} // namespace vh
