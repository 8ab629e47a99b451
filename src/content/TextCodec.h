#pragma once
// UTF-8 <-> UTF-16 conversion for the scrambling rules, which work on UTF-16 code units.
#include <string>
#include <string_view>

namespace vh {

class TextCodec {
public:
    // Well-formed UTF-8 only: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
    static bool isValidUtf8(std::string_view text);
    // Malformed bytes become U+FFFD. A surrogate encoded on its own (as toUtf8 writes a lone one) is
    // kept as that unit, so any UTF-16 text survives a round trip through toUtf8.
    static std::u16string toUtf16(std::string_view text);
    // Surrogate pairs become four-byte sequences; a lone surrogate is written as its own three bytes.
    static std::string toUtf8(std::u16string_view text);
};

} // namespace vh
