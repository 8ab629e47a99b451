#pragma once
// Lookup of a compiled-in data file by the constant name its file name gives: the file stem,
// upper-cased ("enemy_7" -> "ENEMY_7").
#include "platform/EmbeddedFile.h"

#include <string>
#include <string_view>

namespace vh {

class EmbeddedTable {
public:
    static std::string constantName(std::string_view stem);
    // The text of the file whose constant name is `name`; empty when there is none.
    static std::string text(const EmbeddedFile* files, size_t count, std::string_view name);
};

} // namespace vh
