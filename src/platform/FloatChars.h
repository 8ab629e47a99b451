#pragma once
// Float text conversion with the rules of std::to_chars / std::from_chars, for every standard library
// the game builds with. Where the library has the floating-point overloads (libstdc++) these forward
// to them; where it lacks them (the browser build's libc++) the portable versions below stand in.
// The portable versions are built everywhere, so the native tests hold them to the library's results.
#include <charconv>

namespace vh {

// Shortest text that reads back as the same float (the digits of std::to_chars(first, last, value)).
std::to_chars_result floatToChars(char* first, char* last, float value);
// std::from_chars(first, last, value) in the general format: an optional '-', then decimal digits with
// an optional point and exponent, or "inf", "infinity", "nan" (any case); no blanks, '+' or hex.
// Correctly rounded; out of range gives errc::result_out_of_range and leaves `value` as it was.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);

namespace portable {
std::to_chars_result floatToChars(char* first, char* last, float value);
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
} // namespace portable

} // namespace vh
