/*
 * Cuts text into views and reads integers without copying characters; the parts from split point
 * into the caller's text, which must outlive them.
 */
#include "content/StringUtil.h"

#include <charconv>

namespace vh {

std::vector<std::string_view> StringUtil::split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so empty text gives one empty part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int32_t> StringUtil::parseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus; with the plus removed, "+-5" would otherwise pass
        // as -5.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace vh
