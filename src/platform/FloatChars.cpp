#include "platform/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <string>

namespace vh {

namespace portable {

std::to_chars_result floatToChars(char* first, char* last, float value) {
    const auto room = static_cast<size_t>(last - first);
    auto put = [&](const std::string& text) -> std::to_chars_result {
        if (text.size() > room) return {last, std::errc::value_too_large};
        return {std::copy(text.begin(), text.end(), first), std::errc()};
    };
    if (std::isnan(value)) return put(std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return put(value < 0 ? "-inf" : "inf");
    // fmt's "{}" gives the shortest digits that read back as `value`; take them apart...
    const std::string shortest = fmt::format("{}", value);
    std::string digits;
    int point = -1, exponent = 0; // value = 0.digits x 10^(point + exponent), point counted in digits
    size_t i = shortest[0] == '-' ? 1 : 0;
    for (; i < shortest.size() && shortest[i] != 'e'; ++i) {
        if (shortest[i] == '.') point = static_cast<int>(digits.size());
        else digits += shortest[i];
    }
    if (point < 0) point = static_cast<int>(digits.size());
    if (i < shortest.size()) exponent = std::atoi(shortest.c_str() + i + 1);
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return put(std::signbit(value) ? "-0" : "0");
    digits.erase(0, lead);
    point -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int n = static_cast<int>(digits.size());
    const int e = point + exponent - 1; // scientific exponent: d.ddd x 10^e
    // ...and write them as to_chars does: plain or scientific, whichever is shorter (plain on a tie),
    // a plain whole number with all its exact digits.
    const std::string sign = std::signbit(value) ? "-" : "";
    const std::string expText = fmt::format("{}{:02}", e < 0 ? '-' : '+', e < 0 ? -e : e);
    const int sciLength = n + (n > 1 ? 1 : 0) + 1 + static_cast<int>(expText.size());
    const int plainLength = e >= n - 1 ? e + 1 : e >= 0 ? n + 1 : 1 - e + n;
    if (plainLength <= sciLength) {
        if (e >= n - 1) return put(sign + fmt::format("{:.0f}", static_cast<double>(std::fabs(value))));
        if (e >= 0) return put(sign + digits.substr(0, e + 1) + "." + digits.substr(e + 1));
        return put(sign + "0." + std::string(-e - 1, '0') + digits);
    }
    return put(sign + digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" + expText);
}

namespace {
bool startsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word)
        if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    return true;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // Infinity and NaN, by name.
    if (startsWithNoCase(p, last, "inf")) {
        p += startsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -INFINITY : INFINITY;
        return {p, std::errc()};
    }
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        // An optional "(n-char-sequence)".
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -NAN : NAN;
        return {p, std::errc()};
    }
    // Digits, an optional point and digits, at least one digit in all.
    bool nonzero = false;
    int digits = 0;
    for (; p != last && isDigit(*p); ++p, ++digits) nonzero |= *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && isDigit(*p); ++p, ++digits) nonzero |= *p != '0';
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    // An exponent counts only when digits follow it.
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q)) ++q;
            p = q;
        }
    }
    // The matched text is a plain decimal number now, which strtof reads correctly rounded.
    const std::string text(first, p);
    const float parsed = std::strtof(text.c_str(), nullptr);
    if (std::isinf(parsed) || (parsed == 0 && nonzero)) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc()};
}

} // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::to_chars_result floatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result floatToChars(char* first, char* last, float value) {
    return portable::floatToChars(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return portable::floatFromChars(first, last, value);
}
#endif

} // namespace vh
