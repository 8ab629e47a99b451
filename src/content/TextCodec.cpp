/*
 * Converts between UTF-8 and UTF-16, with one decoder, decodeOne, behind both the validity check
 * and toUtf16. The strict mode used by isValidUtf8 rejects encoded surrogates, while the lenient
 * mode used by toUtf16 lets them through. That leniency matches toUtf8, which writes an unpaired
 * surrogate as three bytes instead of replacing it.
 */
#include "content/TextCodec.h"

#include <cstdint>

namespace vh {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    // Continuation bytes have the bit form 10xxxxxx, so the top two bits decide.
    return (c & 0xC0) == 0x80;
}

// Decodes one sequence starting at text[i]. Returns its length, or 0 when it is malformed.
// `lenient` also accepts an encoded lone surrogate (ED A0..BF xx).
size_t decodeOne(std::string_view text, size_t i, bool lenient, char32_t& cp) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    // Each branch compares this count with its sequence length before it reads further bytes, so a
    // sequence cut off at the end of the text returns 0 instead of reading past it.
    size_t left = text.size() - i;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // C0 and C1 are left out because they could only encode values below 0x80, which belong in one
    // byte. C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (left < 2 || !isContinuation(byte(i + 1))) return 0;
        cp = (char32_t(b0 & 0x1F) << 6) | (byte(i + 1) & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3 || !isContinuation(byte(i + 1)) || !isContinuation(byte(i + 2))) return 0;
        unsigned char b1 = byte(i + 1);
        if (b0 == 0xE0 && b1 < 0xA0) return 0;              // overlong
        if (b0 == 0xED && b1 >= 0xA0 && !lenient) return 0; // surrogate
        cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | (byte(i + 2) & 0x3F);
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4 || !isContinuation(byte(i + 1)) || !isContinuation(byte(i + 2)) ||
            !isContinuation(byte(i + 3)))
            return 0;
        unsigned char b1 = byte(i + 1);
        if (b0 == 0xF0 && b1 < 0x90) return 0; // overlong
        if (b0 == 0xF4 && b1 > 0x8F) return 0; // above U+10FFFF
        cp = (char32_t(b0 & 0x07) << 18) | (char32_t(b1 & 0x3F) << 12) | (char32_t(byte(i + 2) & 0x3F) << 6) |
             (byte(i + 3) & 0x3F);
        return 4;
    }
    return 0;
}
} // namespace

bool TextCodec::isValidUtf8(std::string_view text) {
    char32_t cp;
    for (size_t i = 0; i < text.size();) {
        size_t n = decodeOne(text, i, false, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::u16string TextCodec::toUtf16(std::string_view text) {
    std::u16string out;
    // The byte count is an upper bound: one to three bytes become one unit, four bytes become two,
    // and a malformed byte becomes one.
    out.reserve(text.size());
    char32_t cp;
    for (size_t i = 0; i < text.size();) {
        size_t n = decodeOne(text, i, true, cp);
        if (n == 0) {
            out.push_back(kReplacement);
            // Skipping a single byte lets decoding pick up again at the next good sequence. A
            // cut-off E2 82 therefore yields two replacement characters, one per byte.
            ++i;
            continue;
        }
        i += n;
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here; its upper ten bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string TextCodec::toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // The bounds test comes before text[i + 1] is read, so a high surrogate at the very end
        // counts as unpaired. It then takes the three-byte branch below: D83D alone becomes ED A0
        // BD.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // The low half has been used up in cp; without this step it would be written a second
            // time as a lone surrogate.
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace vh
