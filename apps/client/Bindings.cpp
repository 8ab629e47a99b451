/*
 * Turns the player's key, button and sound choices into JSON and back, and answers which action a
 * pressed name drives. A table indexed by Action supplies the names used in the file and the
 * defaults. Loading starts from those defaults, lays the file's entries over them, checks the
 * merged result for clashes and hands it over only when the whole file passes. When reading fails,
 * the file is renamed before the defaults are saved under its name, and the reason goes back to
 * the caller as text.
 */
#include "Bindings.h"

#include "platform/FileSystem.h"

#include <cstdlib>
#include <system_error>

namespace vh::client {

namespace {

struct ActionInfo {
    std::string_view name;
    std::string_view key;
    std::string_view button;
    std::string_view object;
};

// Entries stand in the order of the Action enum, since the code casts an Action to an index here
// and back. A new action must go in at the same place in both, with kActionCount raised.
constexpr std::array<ActionInfo, kActionCount> kActions{{
    {"move_up", "W", "dpup", ""},
    {"move_down", "S", "dpdown", ""},
    {"move_left", "A", "dpleft", ""},
    {"move_right", "D", "dpright", ""},
    {"attack", "J", "a", "AttackButton"},
    {"shield", "K", "b", "SheildButton"},
    {"sprint", "L", "x", "SprintButton"},
    {"curse", "U", "y", "CurseButton"},
    {"recovery", "I", "rightshoulder", "RecoveryButton"},
}};

constexpr int kFileVersion = 1;

// Lays one section of the file over `out`, which already holds the defaults. It writes entry by
// entry, so after a failure `out` may be half changed; fromJson passes its own local copy, which
// it drops in that case. A missing section counts as success.
bool readNames(const Json& json, const char* section, std::array<std::string, kActionCount>& out,
               const NameCheck& ok, bool allowEmpty, std::string& error) {
    auto it = json.find(section);
    if (it == json.end()) return true;
    if (!it->is_object()) {
        error = std::string("\"") + section + "\" is not an object";
        return false;
    }
    for (auto& [name, value] : it->items()) {
        auto action = actionFromName(name);
        if (!action) {
            error = std::string("unknown action \"") + name + "\" in \"" + section + "\"";
            return false;
        }
        if (!value.is_string()) {
            error = std::string(section) + "." + name + " is not a string";
            return false;
        }
        std::string text = value.get<std::string>();
        // An empty name is judged by allowEmpty alone and does not reach `ok`. Calling an empty
        // std::function would throw, so without a check a non-empty name passes.
        bool known = text.empty() ? allowEmpty : (ok ? ok(text) : true);
        if (!known) {
            error = std::string(section) + "." + name + ": unknown name \"" + text + "\"";
            return false;
        }
        out[static_cast<size_t>(*action)] = std::move(text);
    }
    return true;
}

template <class Names> std::optional<Action> find(const Names& names, std::string_view value) {
    // Empty means unbound, so it must not match: otherwise looking up "" would return the first
    // action that has no button.
    if (value.empty()) return std::nullopt;
    for (size_t i = 0; i < kActionCount; ++i)
        if (names[i] == value) return static_cast<Action>(i);
    return std::nullopt;
}

// Swaps names so that two actions do not share one. With the defaults, binding "J" to move_up
// finds attack holding it, gives attack the old "W", then stores "J". The old name must be copied
// before names[i] is overwritten. For buttons the old name may be empty, and then the other action
// ends up without a button.
template <class Names> void bind(Names& names, Action action, std::string value) {
    auto i = static_cast<size_t>(action);
    if (auto other = find(names, value); other && *other != action)
        names[static_cast<size_t>(*other)] = names[i];
    names[i] = std::move(value);
}

} // namespace

std::string_view actionName(Action action) {
    return kActions[static_cast<size_t>(action)].name;
}

std::optional<Action> actionFromName(std::string_view name) {
    for (size_t i = 0; i < kActionCount; ++i)
        if (kActions[i].name == name) return static_cast<Action>(i);
    return std::nullopt;
}

std::string_view actionButtonObject(Action action) {
    return kActions[static_cast<size_t>(action)].object;
}

Bindings Bindings::defaults() {
    Bindings b;
    for (size_t i = 0; i < kActionCount; ++i) {
        b.keys[i] = std::string(kActions[i].key);
        b.buttons[i] = std::string(kActions[i].button);
    }
    return b;
}

std::optional<Action> Bindings::actionForKey(std::string_view key) const {
    return find(keys, key);
}
std::optional<Action> Bindings::actionForButton(std::string_view button) const {
    return find(buttons, button);
}

void Bindings::bindKey(Action action, std::string key) {
    bind(keys, action, std::move(key));
}
void Bindings::bindButton(Action action, std::string button) {
    bind(buttons, action, std::move(button));
}

Json Bindings::toJson() const {
    Json keysJson = Json::object(), buttonsJson = Json::object();
    for (size_t i = 0; i < kActionCount; ++i) {
        keysJson[std::string(kActions[i].name)] = keys[i];
        buttonsJson[std::string(kActions[i].name)] = buttons[i];
    }
    return Json{{"version", kFileVersion},
                {"keys", keysJson},
                {"buttons", buttonsJson},
                {"sound", {{"volume", volume}, {"mute", mute}}}};
}

bool Bindings::fromJson(const Json& json, Bindings& out, std::string& error, const NameCheck& keyOk,
                        const NameCheck& buttonOk) {
    if (!json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // The work happens on a local copy, so a failure in a later check leaves `out` as it was.
    Bindings b = defaults();
    // A file with no version is accepted; a version that is present must be the integer 1.
    if (auto v = json.find("version"); v != json.end() && (!v->is_number_integer() || *v != kFileVersion)) {
        error = "unsupported version " + v->dump();
        return false;
    }
    if (!readNames(json, "keys", b.keys, keyOk, false, error)) return false;
    if (!readNames(json, "buttons", b.buttons, buttonOk, true, error)) return false;
    // Clashes are sought after merging with the defaults. A file that sets just move_up to "J" is
    // refused, because attack still holds its default "J"; the file must move attack too. Empty
    // buttons may repeat.
    for (size_t i = 0; i < kActionCount; ++i)
        for (size_t j = i + 1; j < kActionCount; ++j) {
            if (b.keys[i] == b.keys[j]) {
                error = "key \"" + b.keys[i] + "\" is bound to both " + std::string(kActions[i].name) +
                        " and " + std::string(kActions[j].name);
                return false;
            }
            if (!b.buttons[i].empty() && b.buttons[i] == b.buttons[j]) {
                error = "button \"" + b.buttons[i] + "\" is bound to both " + std::string(kActions[i].name) +
                        " and " + std::string(kActions[j].name);
                return false;
            }
        }
    if (auto s = json.find("sound"); s != json.end()) {
        if (!s->is_object()) {
            error = "\"sound\" is not an object";
            return false;
        }
        if (auto v = s->find("volume"); v != s->end()) {
            if (!v->is_number() || *v < 0 || *v > 1) {
                error = "sound.volume is not a number in 0..1";
                return false;
            }
            b.volume = v->get<float>();
        }
        if (auto m = s->find("mute"); m != s->end()) {
            if (!m->is_boolean()) {
                error = "sound.mute is not true or false";
                return false;
            }
            b.mute = m->get<bool>();
        }
    }
    out = std::move(b);
    return true;
}

std::filesystem::path defaultBindingsPath() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset. With neither one, the path is relative to
    // the working directory.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::filesystem::path(h) / ".config";
    else
        base = ".";
    return base / "vardenhall" / "bindings.json";
}

BindingsLoad loadBindings(const std::filesystem::path& file, const NameCheck& keyOk,
                          const NameCheck& buttonOk) {
    BindingsLoad result{Bindings::defaults(), {}};
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return result;
    std::string error;
    auto text = FileSystem::readFile(file, &error);
    if (text) {
        // With exceptions turned off, bad syntax comes back as a discarded value instead of a
        // throw.
        Json json = Json::parse(*text, nullptr, false);
        if (json.is_discarded())
            error = "not valid JSON";
        else if (Bindings::fromJson(json, result.bindings, error, keyOk, buttonOk))
            return result;
    }
    result.bindings = Bindings::defaults();
    result.problem = file.string() + ": " + error + "; using the default bindings";
    // Keep the damaged file for whoever wants to mend it, then put the defaults in its place.
    // An older damaged copy is kept too: each one gets the next free name.
    std::filesystem::path aside = file;
    aside += ".damaged";
    // If .damaged is taken, .damaged.2 is tried, then .damaged.3; the bound on n ends the search.
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        aside = file;
        aside += ".damaged." + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec)
        result.problem += " (could not keep it aside: " + ec.message() + ")";
    else
        result.problem += " (the damaged file is kept as " + aside.string() + ")";
    std::string writeError;
    // The defaults are written only after the rename worked; otherwise the write would replace the
    // one copy of the player's file.
    if (!ec && !saveBindings(file, result.bindings, writeError)) result.problem += "; " + writeError;
    return result;
}

bool saveBindings(const std::filesystem::path& file, const Bindings& bindings, std::string& error) {
    FileSystem files(file.parent_path().string());
    if (files.writeFileAtomic(file, bindings.toJson().dump(2) + "\n", &error)) return true;
    error = "cannot write " + file.string() + ": " + error;
    return false;
}

} // namespace vh::client
