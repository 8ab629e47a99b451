#pragma once
// The number an area's object name carries after its prefix ("AreaTrigger_12" -> 12).
#include <optional>
#include <string>
#include <string_view>

namespace vh {

std::optional<int> areaNumber(const std::string& name, std::string_view prefix);

} // namespace vh
