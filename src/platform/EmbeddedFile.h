#pragma once
// A data file compiled into the program (see cmake/Embed.cmake).
#include <cstddef>

namespace vh {

struct EmbeddedFile {
    const char* name;    // file stem
    const char* content; // whole text
};

} // namespace vh
