/*
 * Reads numbers out of short texts, cuts texts into parts, and prepares outside text for messages.
 * The number readers share one rule: the whole text has to be used up, and anything else gives an
 * empty optional instead of an exception. The splitting and prefix functions return views into the
 * caller's text, so that text must outlive the results. The display function walks the bytes and
 * uses the UTF-8 length check to choose between copying a character and escaping a byte.
 */
#include "platform/StringUtil.h"

#include "platform/FloatChars.h"

#include <charconv>
#include <fmt/format.h>

namespace vh {

namespace {
// from_chars stops quietly at the first character that does not fit, so the end pointer is
// compared with the end of the text: "12x" yields 12 but stops at the x, and gives none.
template <class T> std::optional<T> parseWhole(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Length of the UTF-8 sequence starting at `at`, or 0 when the bytes there are not one.
size_t utf8Length(std::string_view s, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(at);
    // The high bits of the first byte give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || at + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return n;
}
} // namespace

std::vector<std::string_view> StringUtil::split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        // After a final separator this equals the text's size, where substr still works and gives
        // the last, empty part.
        start = at + 1;
    }
}

std::optional<int32_t> StringUtil::parseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars reads a minus itself, so without this check "+-5" would pass as -5.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    return parseWhole<int32_t>(text);
}

std::optional<float> StringUtil::parseFloat(std::string_view text) {
    // Through our own float reader: the browser's standard library has no float from_chars.
    float value = 0;
    auto [end, ec] = floatFromChars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<size_t> StringUtil::parseIndex(std::string_view text) {
    if (text.empty() || text.front() == '-') return std::nullopt;
    return parseWhole<size_t>(text);
}

std::optional<std::string_view> StringUtil::afterPrefix(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

// The limit counts bytes of the input, not of the result, which escapes can make longer.
std::string StringUtil::shown(std::string_view text, size_t maxBytes) {
    std::string out;
    size_t i = 0;
    while (i < text.size() && i < maxBytes) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = utf8Length(text, i);
        if (c == '\n' || c == '\t' || c == '\r') {
            out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\r";
        } else if (n == 0 || c < 0x20 || c == 0x7F) {
            out += fmt::format("\\x{:02x}", c);
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // The C1 controls (U+0080..U+009F) steer a terminal as ESC does.
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[i + 1]));
            ++i;
        } else {
            // With a limit of 80, a 3-byte character at byte 79 would end at 82, so the loop stops
            // there; `i` is still short of the end, which adds the length note below.
            if (i + n > maxBytes) break; // a character is never cut in two
            out.append(text.substr(i, n));
            i += n - 1;
        }
        ++i;
    }
    if (i < text.size()) out += fmt::format("... ({} bytes)", text.size());
    return out;
}

} // namespace vh
