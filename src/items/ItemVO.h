#pragma once
// One item definition (content record). Member order is its JSON key order.
#include <cstdint>
#include <string>
#include <vector>

namespace vh {

struct ItemVO {
    std::string name;
    int32_t id = 0;
    int32_t level = 0;
    std::vector<std::string> gain; // "PA:120", ...
    std::vector<int32_t> position; // element 0 is the equipment slot
    int32_t num = 0;
    std::string ability;
    std::string animator;

    friend bool operator==(const ItemVO&, const ItemVO&) = default;
};

} // namespace vh
