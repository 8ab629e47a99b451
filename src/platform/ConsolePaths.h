#pragma once
// The paths the console reads with `expect` and `dump state` and writes with `set`. The game
// registers each path, or a prefix, with a getter returning JSON and, if writable, a setter taking
// JSON. A prefix answers deeper paths by descending into its JSON: with "player" registered,
// "player.valueHP" reads the field valueHP of the player's JSON, and writing it hands the whole
// record, with that field changed, to the setter. Numeric segments index arrays ("mission.0"); a
// segment keeps a dot written as "\." ("named.Player_magic-4_0\.15_1").
// The longest registered prefix wins, so a path registered on its own overrides its parent's.
#include "platform/JsonUtility.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

// A path that names nothing, a read-only path, or a value the setter rejected.
class ConsolePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConsolePaths {
public:
    using Getter = std::function<Json()>;
    // Throws (any std::exception) to reject a value; the message reaches the script's author.
    using Setter = std::function<void(const Json&)>;

    // Answers every path below it itself, from the segments below the prefix (none for the prefix
    // itself); read-only. For values keyed by data, where a missing key is an answer too.
    using Lookup = std::function<Json(const std::vector<std::string>& rest)>;

    // Registers or replaces a path, with a line of help (`vardenhall paths` lists them). Without a
    // setter the path is read-only.
    static void add(std::string path, std::string help, Getter get, Setter set = nullptr);
    static void addLookup(std::string path, std::string help, Lookup lookup);
    // The same without help, for paths of tests and tools.
    static void add(std::string path, Getter get, Setter set = nullptr);
    static void addLookup(std::string path, Lookup lookup);
    // Keeps a renamed path's old name working: a path starting with `oldName` reads and writes the
    // same path under `path`. Dumps show the new name only.
    static void addAlias(std::string oldName, std::string path);
    // (old name, new name) of every alias.
    static std::vector<std::pair<std::string, std::string>> renamed();

    struct Description {
        std::string path;
        std::string help;
        bool writable = false;
        std::string aliasOf; // an old name: the path it stands for
    };
    // Every registered path and alias, sorted.
    static std::vector<Description> describe();
    // Throws what get (or, forWriting, set) would throw for a path that names nothing registered, is
    // malformed or is read-only; what lies below a registered prefix is known only when read.
    static void check(std::string_view path, bool forWriting);
    // Removes a path, or an alias of that name.
    static void remove(std::string_view path);
    // Registered paths, sorted.
    static std::vector<std::string> paths();

    static Json get(std::string_view path);
    // Replaces the value at `path`. Below a prefix the field must exist and keep its kind (a
    // number stays a number), so a typo never adds a field silently.
    static void set(std::string_view path, const Json& value);
    // Every registered path with its value, sorted by path; a getter that fails shows its error
    // as {"error": message} so one broken path does not hide the rest.
    static Json dumpAll();
};

} // namespace vh
