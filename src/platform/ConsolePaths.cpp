/*
 * Keeps process-wide tables of dotted paths and old names, and reads or writes JSON values through
 * the callbacks registered there. Reading and writing both start in resolve, which translates an
 * old name, finds the longest registered prefix and leaves the remaining segments. A read hands
 * those segments to a lookup or walks the getter's JSON with them; a write changes one node in
 * that JSON and gives the whole document to the setter. The tables have no lock, so callers must
 * not change them while another thread uses them.
 */
#include "platform/ConsolePaths.h"

#include "platform/StringUtil.h"

#include <algorithm>
#include <map>

namespace vh {

namespace {
// An empty set marks the path read-only. A non-empty lookup takes over reads and receives the
// segments below the prefix itself.
struct Entry {
    ConsolePaths::Getter get;
    ConsolePaths::Setter set;
    ConsolePaths::Lookup lookup;
    std::string help;
};

// Built on first call, so registration from another file's static initializer finds it ready.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> r;
    return r;
}

// Old name -> the path it now names.
std::map<std::string, std::string, std::less<>>& aliases() {
    static std::map<std::string, std::string, std::less<>> a;
    return a;
}

// A path that starts with an old name reads as the same path under the new one.
std::string unaliased(std::string_view path) {
    // The match must end at a dot or at the end of the path, so the old name "foo" leaves
    // "foobar.x" alone. The result is not translated again: an alias that names another alias is
    // not followed.
    for (auto& [old, current] : aliases())
        if (path.starts_with(old) && (path.size() == old.size() || path[old.size()] == '.'))
            return current + std::string(path.substr(old.size()));
    return std::string(path);
}

// The pointers refer to the registry's own map node; they survive insertions but dangle once that
// entry is removed.
struct Resolved {
    const std::string* prefix = nullptr;
    const Entry* entry = nullptr;
    std::vector<std::string> rest; // segments below the prefix
};

// Segments are separated by dots; "\\." is a dot inside a segment (object names carry dots).
std::vector<std::string> split(std::string_view s) {
    // Starts with one empty segment, so "a..b" gives "a", "", "b" and an empty string gives one
    // empty segment; resolve rejects both as malformed.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '.')
            out.back() += s[++i];
        else if (s[i] == '.')
            out.emplace_back();
        else
            out.back() += s[i];
    }
    return out;
}

Resolved resolve(std::string_view written) {
    if (written.empty()) throw ConsolePathError("empty path");
    const std::string path = unaliased(written);
    auto& r = registry();
    // Try the whole path, then ever shorter prefixes ending before a dot.
    for (size_t len = path.size();;) {
        // For "a.b.c" this tries "a.b.c", "a.b", then "a", so the most specific registration wins.
        auto it = r.find(path.substr(0, len));
        if (it != r.end()) {
            Resolved out{&it->first, &it->second, {}};
            if (len < path.size()) out.rest = split(path.substr(len + 1));
            for (auto& seg : out.rest)
                if (seg.empty()) throw ConsolePathError("malformed path " + StringUtil::shown(written));
            return out;
        }
        size_t dot = std::string_view(path).substr(0, len).rfind('.');
        if (dot == std::string_view::npos || dot == 0) break;
        len = dot;
    }
    throw ConsolePathError("unknown path " + StringUtil::shown(written));
}

// Returns a pointer into node, so set can assign through it. Members are never created: a missing
// key, a bad index or a scalar with segments left throws.
Json* descend(Json& node, const std::string& segment, std::string_view path) {
    if (node.is_object()) {
        auto it = node.find(segment);
        if (it != node.end()) return &*it;
    } else if (node.is_array()) {
        if (std::optional<size_t> index = StringUtil::parseIndex(segment); index && *index < node.size())
            return &node[*index];
    }
    throw ConsolePathError("unknown path " + StringUtil::shown(path) + " (no \"" +
                           StringUtil::shown(segment) + "\" there)");
}

Json callGetter(const Resolved& r) {
    try {
        return r.entry->get();
    } catch (const ConsolePathError&) {
        // Passed on unchanged, so the path error keeps its own message.
        throw;
    } catch (const std::exception& e) {
        throw ConsolePathError("reading " + *r.prefix + " failed: " + e.what());
    }
}

// Integer and float are different JSON types, so numbers are compared as one kind: 5 may replace
// 2.5. A null holds no type to keep and accepts anything.
bool sameKind(const Json& a, const Json& b) {
    if (a.is_null()) return true;
    if (a.is_number()) return b.is_number();
    return a.type() == b.type();
}
} // namespace

void ConsolePaths::add(std::string path, Getter get, Setter set) {
    add(std::move(path), std::string(), std::move(get), std::move(set));
}

void ConsolePaths::add(std::string path, std::string help, Getter get, Setter set) {
    registry()[std::move(path)] = {std::move(get), std::move(set), nullptr, std::move(help)};
}

void ConsolePaths::addLookup(std::string path, Lookup lookup) {
    addLookup(std::move(path), std::string(), std::move(lookup));
}

void ConsolePaths::addLookup(std::string path, std::string help, Lookup lookup) {
    Lookup shared = std::move(lookup);
    // The getter calls the lookup with no segments, which is what dumpAll shows for this path.
    registry()[std::move(path)] = {[shared] { return shared({}); }, nullptr, shared, std::move(help)};
}

void ConsolePaths::addAlias(std::string oldName, std::string path) {
    aliases()[std::move(oldName)] = std::move(path);
}

std::vector<std::pair<std::string, std::string>> ConsolePaths::renamed() {
    return {aliases().begin(), aliases().end()};
}

std::vector<ConsolePaths::Description> ConsolePaths::describe() {
    std::vector<Description> out;
    for (auto& [path, entry] : registry())
        out.push_back({path, entry.help, static_cast<bool>(entry.set), {}});
    for (auto& [old, current] : aliases())
        out.push_back({old, "the former name of " + current, false, current});
    // Each table is sorted by itself, but the joined list is not.
    std::sort(out.begin(), out.end(),
              [](const Description& a, const Description& b) { return a.path < b.path; });
    return out;
}

// Calls no getter or lookup, so a wrong segment below a registered prefix is only found on reading
// or writing.
void ConsolePaths::check(std::string_view path, bool forWriting) {
    Resolved r = resolve(path);
    if (forWriting && !r.entry->set) throw ConsolePathError(StringUtil::shown(path) + " is read-only");
}

void ConsolePaths::remove(std::string_view path) {
    auto& r = registry();
    if (auto it = r.find(path); it != r.end()) r.erase(it);
    if (auto it = aliases().find(path); it != aliases().end()) aliases().erase(it);
}

std::vector<std::string> ConsolePaths::paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry())
        out.push_back(k);
    return out;
}

Json ConsolePaths::get(std::string_view path) {
    Resolved r = resolve(path);
    if (r.entry->lookup) {
        try {
            return r.entry->lookup(r.rest);
        } catch (const ConsolePathError&) {
            throw;
        } catch (const std::exception& e) {
            throw ConsolePathError("reading " + std::string(path) + " failed: " + e.what());
        }
    }
    Json value = callGetter(r);
    Json* node = &value;
    for (auto& seg : r.rest)
        node = descend(*node, seg, path);
    return *node;
}

void ConsolePaths::set(std::string_view path, const Json& value) {
    Resolved r = resolve(path);
    if (!r.entry->set) throw ConsolePathError(StringUtil::shown(path) + " is read-only");
    Json whole;
    // A value for the registered path itself goes to the setter without a kind check, so the
    // setter must reject what it can't take.
    if (r.rest.empty()) {
        whole = value;
    } else {
        // Setters take the whole value, so a part is read, changed and written back: with
        // {"n":[3,4]} at "a", setting "a.n.1" to 5 passes {"n":[3,5]}.
        whole = callGetter(r);
        Json* node = &whole;
        for (auto& seg : r.rest)
            node = descend(*node, seg, path);
        if (!sameKind(*node, value))
            throw ConsolePathError(std::string(path) + " holds " + node->type_name() + ", not " +
                                   value.type_name());
        *node = value;
    }
    try {
        r.entry->set(whole);
    } catch (const std::exception& e) {
        throw ConsolePathError("set " + std::string(path) + " rejected: " + e.what());
    }
}

Json ConsolePaths::dumpAll() {
    Json out = Json::object();
    for (auto& [path, entry] : registry()) {
        try {
            out[path] = entry.get();
        } catch (const std::exception& e) {
            // A failing getter leaves its error under its own path, and the remaining paths are
            // still dumped.
            out[path] = Json{{"error", e.what()}};
        }
    }
    return out;
}

} // namespace vh
