#pragma once
// Which keys and game-controller buttons drive the client's actions, and the sound settings, kept in
// $XDG_CONFIG_HOME/vardenhall/bindings.json (else ~/.config/vardenhall/bindings.json).
//
// Keys and buttons are stored by their SDL names ("W", "Space", "Left Shift"; "a", "leftshoulder"),
// so the file stays readable and this code needs no display. A file that cannot be read back (not
// JSON, a value of the wrong kind, an unknown action or an unknown key name) is reported, kept aside
// as bindings.json.damaged (.damaged.2, ... when that is taken) and replaced by the defaults; actions the
// file leaves out keep their defaults.
#include "platform/JsonUtility.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vh::client {

// Escape (pause) and F1 (developer overlay) are fixed and not in this list.
enum class Action { MoveUp, MoveDown, MoveLeft, MoveRight, Attack, Shield, Sprint, Curse, Recovery };
inline constexpr size_t kActionCount = 9;

// The name an action has in the file ("attack").
std::string_view actionName(Action action);
std::optional<Action> actionFromName(std::string_view name);
// The battle screen's button an action presses, or empty for movement.
std::string_view actionButtonObject(Action action);

// Whether a stored name is a key (or a controller button) the client knows.
using NameCheck = std::function<bool(std::string_view)>;

struct Bindings {
    std::array<std::string, kActionCount> keys;
    std::array<std::string, kActionCount> buttons; // empty: no controller button
    float volume = 0.8f;                           // 0..1
    bool mute = false;

    static Bindings defaults();

    const std::string& key(Action a) const { return keys[static_cast<size_t>(a)]; }
    const std::string& button(Action a) const { return buttons[static_cast<size_t>(a)]; }
    // The action a key or a button drives, if any.
    std::optional<Action> actionForKey(std::string_view key) const;
    std::optional<Action> actionForButton(std::string_view button) const;

    // Binds a key to an action. A key drives one action only: the action that had it before takes
    // this action's old key, so no action is left without one.
    void bindKey(Action action, std::string key);
    void bindButton(Action action, std::string button);

    Json toJson() const;
    // Reads what toJson writes; false with a message for anything else. `keyOk` and `buttonOk`
    // judge the names (none: any non-empty name).
    static bool fromJson(const Json& json, Bindings& out, std::string& error, const NameCheck& keyOk = {},
                         const NameCheck& buttonOk = {});
};

// $XDG_CONFIG_HOME/vardenhall/bindings.json, else ~/.config/vardenhall/bindings.json.
std::filesystem::path defaultBindingsPath();

struct BindingsLoad {
    Bindings bindings;
    // Why the file was not used (empty when it was, or when there was none).
    std::string problem;
};

// Reads the file; a missing one gives the defaults quietly. A damaged one is moved aside to
// `<file>.damaged` (or the next free `.damaged.N`) and the defaults are written in its place.
BindingsLoad loadBindings(const std::filesystem::path& file, const NameCheck& keyOk = {},
                          const NameCheck& buttonOk = {});
// Writes atomically (temporary file, flush, rename); false with a message when it cannot.
bool saveBindings(const std::filesystem::path& file, const Bindings& bindings, std::string& error);

} // namespace vh::client
