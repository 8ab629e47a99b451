#pragma once
// Settings of the content and save-file scrambling. Reading and writing use the same values; changing
// either makes every existing save file and scrambled record unreadable.
#include <cstdint>

namespace vh {

struct ContentSettings {
    // Every UTF-16 unit of a save file is exclusive-or'ed with this one-byte key. Below 0x20 it keeps
    // ASCII text printable and never turns a "{" into a blank or a bracket, so a scrambled file can
    // never pass for plain JSON.
    static constexpr char16_t saveScrambleKey = 0x1F;
    // Scrambled content records shift every UTF-16 unit by this amount (and rotate the last unit to
    // the front).
    static constexpr char16_t recordShift = 3;
};

} // namespace vh
