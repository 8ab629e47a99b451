#pragma once
// JSON forms of the game's plain records: content records, save records and their parts. Keys are the
// field names in declaration order.
#include "content/PlayerSaveVO.h"
#include "content/QuestVO.h"
#include "items/ItemVO.h"
#include "items/ReservedItemVO.h"
#include "platform/JsonUtility.h"
#include "state/HeroBaseVO.h"
#include "state/LoadItemVO.h"

#include <optional>

namespace nlohmann {
// An optional field: absent or null reads as none; none writes null.
template <class T> struct adl_serializer<std::optional<T>> {
    template <class J> static void to_json(J& j, const std::optional<T>& v) {
        if (v)
            j = *v;
        else
            j = nullptr;
    }
    template <class J> static void from_json(const J& j, std::optional<T>& v) {
        if (j.is_null())
            v.reset();
        else
            v = j.template get<T>();
    }
};
} // namespace nlohmann

namespace vh {

VH_JSON_RECORD(HeroBaseVO, id, heroId, name, valueHP, valueMP, limitHP, limitMP, speed, phsicalAttackInterval,
               phsicalAttackMagicRecovery, phsicalDeffense, phsicalOffense, magicalDeffense, magicalOffense,
               range, animator, isBoss, level, remoteType, timesDamageGain, recoveryGain)
VH_JSON_RECORD(LoadItemVO, uid, itemId, itemlv, position, itemStar)
VH_JSON_RECORD(SaveVector3, x, y, z)
VH_JSON_RECORD(SaveQuaternion, x, y, z, w)
VH_JSON_RECORD(PlayerSaveVO, level, gold, diamond, stone, valueHP, valueMP, exp, scenceId, current_item,
               package_list, skillLv, wordTimer, playerPosition, playerRotation, mission, pickup_filter_list,
               roleId, extraAdReward)
VH_JSON_RECORD(ItemVO, name, id, level, gain, position, num, ability, animator)
VH_JSON_RECORD(QuestVO, question, answer, option)
VH_JSON_RECORD(QuestSaveVO, data)
VH_JSON_RECORD(ReservedItemVO, name, id, level, position, destoryTime, dropPosition)

} // namespace vh
