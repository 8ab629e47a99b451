#pragma once
// The runner's save tools: list the three slots of a data folder, print a slot file as plain JSON.
// Both only read: a damaged file is reported, never repaired, moved or rewritten.
#include <iosfwd>
#include <string>

namespace vh::cli {

// `vardenhall saves`: one line per slot, in slot order: hero, level and chapter, "empty", or
// "unreadable: <reason>". Exit code 0, or 2 when a folder named by --data-dir or
// $VARDENHALL_DATA_DIR does not exist.
int listSaves(const std::string& dataDirOverride, std::ostream& out, std::ostream& err);

// `vardenhall save decode FILE`: the plain JSON text of a slot file on one line. Exit code 0, or 1 with
// "unreadable: <reason>" when it holds no save the game could load.
int decodeSave(const std::string& file, std::ostream& out, std::ostream& err);

} // namespace vh::cli
