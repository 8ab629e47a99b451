#pragma once
// A drop kept while its area is unloaded.
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

struct ReservedItemVO {
    std::string name;
    int32_t id = 0;
    int32_t level = 0;
    std::vector<int32_t> position;
    float destoryTime = 0;
    Vector3 dropPosition{0, 0, 0};
};

} // namespace vh
