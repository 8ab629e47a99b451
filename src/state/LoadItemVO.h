#pragma once
// One owned item, in the package or equipped. Member order is its JSON key order in save files.
#include <cstdint>

namespace vh {

struct LoadItemVO {
    int32_t uid = 0;
    int32_t itemId = 0;
    int32_t itemlv = 0;
    int32_t position = 0; // equipment slot: 0 helmet, 1 weapon, 2 shield, 3 armor, 4 amulet
    int32_t itemStar = 0;

    friend bool operator==(const LoadItemVO&, const LoadItemVO&) = default;
};

} // namespace vh
