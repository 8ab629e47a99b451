/*
 * Parses the rest of a name after its prefix as a whole number.
 */
#include "world/AreaNumber.h"

#include <charconv>

namespace vh {

std::optional<int> areaNumber(const std::string& name, std::string_view prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // "AreaTrigger_12b" stops before the end and is refused; a minus sign is accepted, so the
    // result can be negative.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

} // namespace vh
