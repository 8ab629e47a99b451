/*
 * Strips the prefix from a name, then parses the rest.
 */
#include "world/AreaNumber.h"

#include "platform/StringUtil.h"

namespace vh {

std::optional<int> areaNumber(const std::string& name, std::string_view prefix) {
    std::optional<std::string_view> number = StringUtil::afterPrefix(name, prefix);
    // "AreaTriggerBoss_2" ends here for prefix "AreaTrigger_".
    if (!number) return std::nullopt;
    return StringUtil::parseInt(*number);
}

} // namespace vh
