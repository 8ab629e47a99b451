#pragma once
// Text helpers: the record formats ("1:3:2;2:-1:0", "PA:120"), numbers in object names
// ("BodyCollider_7"), and user text shown in a message.
#include <cstddef>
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
    // A float in decimal or exponent form with an optional '-' and nothing else; none otherwise.
    static std::optional<float> parseFloat(std::string_view text);
    // An index into a list: decimal digits only.
    static std::optional<size_t> parseIndex(std::string_view text);

    // The text after `prefix`, or none when `text` does not start with it.
    static std::optional<std::string_view> afterPrefix(std::string_view text, std::string_view prefix);

    // Text from outside (a script, a file, an argument) as a message shows it, on one line and
    // harmless to a terminal: control characters and bytes that are not UTF-8 written as escapes
    // (\n, \t, \x1b), and a text longer than `maxBytes` cut there, with its full length.
    static std::string shown(std::string_view text, size_t maxBytes = 80);
};

} // namespace vh
