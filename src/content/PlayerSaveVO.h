#pragma once
// The save record. Member order is the JSON key order of the slot files.
#include "state/LoadItemVO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

struct SaveVector3 {
    float x = 0, y = 0, z = 0;
};
struct SaveQuaternion {
    float x = 0, y = 0, z = 0, w = 0;
};

struct PlayerSaveVO {
    int32_t level = 0;
    int32_t gold = 0;
    int32_t diamond = 0;
    int32_t stone = 0;
    int32_t valueHP = 0;
    int32_t valueMP = 0;
    int32_t exp = 0;
    int32_t scenceId = 0;
    std::vector<LoadItemVO> current_item;
    std::vector<LoadItemVO> package_list;
    std::string skillLv;
    float wordTimer = 0;
    SaveVector3 playerPosition;
    SaveQuaternion playerRotation;
    std::vector<std::string> mission;
    std::vector<std::string> pickup_filter_list;
    int32_t roleId = 0;
    int32_t extraAdReward = 0;
};

} // namespace vh
