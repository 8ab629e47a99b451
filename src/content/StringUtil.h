#pragma once
// Text helpers for the record formats ("1:3:2;2:-1:0", "PA:120").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class StringUtil {
public:
    // Every part between separators, empty parts included ("a::b" gives "a", "", "b").
    static std::vector<std::string_view> split(std::string_view text, char separator);
    // A decimal int32 with an optional sign and nothing else; none otherwise (also when out of range).
    static std::optional<int32_t> parseInt(std::string_view text);
};

} // namespace vh
