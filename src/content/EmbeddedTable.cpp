/*
 * Finds a file by a linear scan that upper-cases each stored name, so the wanted name must already
 * be upper-case.
 */
#include "content/EmbeddedTable.h"

#include <cctype>

namespace vh {

std::string EmbeddedTable::constantName(std::string_view stem) {
    std::string out(stem);
    // Going through unsigned char keeps toupper defined for negative char values.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string EmbeddedTable::text(const EmbeddedFile* files, size_t count, std::string_view name) {
    for (size_t i = 0; i < count; ++i)
        if (constantName(files[i].name) == name) return files[i].content;
    return {};
}

} // namespace vh
