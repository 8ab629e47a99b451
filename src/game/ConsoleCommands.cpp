/*
 * Puts the teleport command on the console as two callbacks, one that checks the argument text and
 * one that acts on it. Both go through the same parser, so the two agree on what counts as a valid
 * argument. Whether a hero exists is tested only when the command runs, as the check looks at
 * nothing but text.
 */
#include "game/ConsoleCommands.h"

#include "content/PlayerSelectController.h"
#include "platform/Console.h"
#include "platform/StringUtil.h"

#include <cmath>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

namespace {

// The views point into text, so they are valid only while its buffer lives. Runs of blanks give no
// empty words: " 3  -4 " yields "3" and "-4".
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Leaves out untouched on failure.
bool finiteNumber(std::string_view text, float& out) {
    std::optional<float> value = StringUtil::parseFloat(text);
    if (!value || !std::isfinite(*value)) return false;
    out = *value;
    return true;
}

// teleport X Z: the hero to (X, 0.2, Z) on the walking plane, facing as before.
bool teleportArgs(std::string_view args, float& x, float& z, std::string& error) {
    std::vector<std::string_view> w = words(args);
    if (w.size() != 2) {
        error = "teleport takes two numbers, X and Z";
        return false;
    }
    // If X parses and Z does not, x is already written, so callers must ignore both on false.
    if (!finiteNumber(w[0], x) || !finiteNumber(w[1], z)) {
        error = fmt::format("teleport X and Z must be finite numbers, got \"{}\" and \"{}\"", w[0], w[1]);
        return false;
    }
    return true;
}

bool checkTeleport(std::string_view args, std::string& error) {
    float x = 0, z = 0;
    return teleportArgs(args, x, z, error);
}

bool runTeleport(std::string_view args, std::string& error) {
    float x = 0, z = 0;
    if (!teleportArgs(args, x, z, error)) return false;
    Transform* hero = PlayerSelectController::player.get();
    if (!hero) {
        error = "there is no hero in this scene";
        return false;
    }
    hero->setPosition({x, 0.2f, z});
    return true;
}

} // namespace

void registerConsoleCommands() {
    Console::registerCommand("teleport", {checkTeleport, runTeleport});
}

} // namespace vh
