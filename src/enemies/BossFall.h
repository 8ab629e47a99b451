#pragma once
// A boss seen down, with its level: its area may remove the record before the death has played out,
// and the kill must count all the same.
#include <cstdint>

namespace vh {

struct BossFall {
    bool fallen = false;
    int32_t level = 0;
};

} // namespace vh
