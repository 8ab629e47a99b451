// vardenhall-client: play Vardenhall in a window, with mouse, touch, keyboard or game controller.
#include "ClientApp.h"
#include "platform/BuildInfo.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <regex>

namespace {

// Help text that CLI11 prints after the option list. Its exit codes are a promise to scripts: main
// maps bad arguments to 2 itself, while the others come from what runClient returns, so a change
// to either needs a change here.
constexpr const char* kFooter =
    R"(Keys (change them in Settings, from the pause menu): WASD or the arrows move, J attack, K shield,
L sprint, U curse, I recovery; Escape pauses (save, settings, quit); F1 shows the developer overlay
with the console. Menus: the arrows or Tab move between buttons, Enter presses, Escape backs out;
on the battle screen Tab opens the menu bar. A game controller: the left stick or the d-pad moves,
A B X Y and the right shoulder act, Start pauses, Back opens the menu bar; in menus the d-pad or the
stick moves, A presses and B backs out. Bindings and sound settings live in
$XDG_CONFIG_HOME/vardenhall/bindings.json.

Exit codes: 0 success; 1 a failed expectation or a failed script command; 2 a malformed script, bad
arguments, or no display / no OpenGL 3.3; 3 the script cannot be read, or the screenshot or the
recording cannot be written.)";

} // namespace

// Turns the command line into ClientOptions and hands over to runClient, whose result becomes the
// exit code; help, version and bad arguments end here without a window.
int main(int argc, char** argv) {
    // Taken before anything else, so the time runClient measures from includes option parsing.
    auto start = std::chrono::steady_clock::now();
    CLI::App app{"Vardenhall in a window"};
    app.footer(kFooter);
    app.set_version_flag("--version", std::string("vardenhall-client ") + vh::BuildInfo::version());
    // The options below bind to these fields by reference and parse() fills them in; an option not
    // given leaves its field at the default from ClientOptions.
    vh::client::ClientOptions o;
    std::string size;
    app.add_option("--data-dir", o.dataDir,
                   "The player's data folder, the save files (default: $VARDENHALL_DATA_DIR, else "
                   "$XDG_DATA_HOME/vardenhall, else ~/.local/share/vardenhall)");
    app.add_option(
           "--assets", o.assetsDir,
           "Assets folder (default: $VARDENHALL_ASSETS_DIR if set, else the installed or built-in assets)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", o.seed, "Seed of the random generator")->capture_default_str();
    app.add_option("--script", o.script, "Console script to play in the window (- reads standard input)");
    app.add_option("--screenshot", o.screenshot, "Write the frame after the script to this PNG and exit");
    app.add_option("--size", size, "Window size WxH (default 1280x720)");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_option("--measure", o.measureFrames,
                   "Draw and time this many frames after the script, report, exit")
        ->check(CLI::Range(0, 1000000));
    app.add_option("--record", o.record,
                   "Write every input the game receives to this console script; `vardenhall run FILE` "
                   "replays it. Standard output says {\"shown\":SCENE} when each scene is first drawn and "
                   "{\"hash\":...} at the end");
    app.add_option("--bindings", o.bindingsFile,
                   "Bindings file (default $XDG_CONFIG_HOME/vardenhall/bindings.json)");
    app.add_flag("--verbose", o.verbose, "Echo the engine's log to standard error");
    try {
        app.parse(argc, argv);
        // Empty when --size was not given, which keeps the default width and height.
        if (!size.empty()) {
            std::smatch m;
            // The whole text must match, so "1280x720" passes but "1280x720px" does not. At most
            // five digits a side keeps stoi within int.
            if (!std::regex_match(size, m, std::regex(R"((\d{1,5})x(\d{1,5}))")))
                throw CLI::ValidationError("--size", "wanted WxH, such as 1280x720, got " + size);
            o.width = std::stoi(m[1]);
            o.height = std::stoi(m[2]);
            // The pattern alone would let 0x0 or 99999x99999 through. The error thrown is a
            // ParseError, so the catch below reports it like any other bad option.
            if (o.width < 160 || o.height < 90 || o.width > 16384 || o.height > 16384)
                throw CLI::ValidationError("--size", "each side must be 160x90 to 16384x16384, got " + size);
        }
    } catch (const CLI::ParseError& e) {
        // Prints the help, the version or the error. Help and version also arrive as exceptions,
        // with code 0; CLI11's own error codes, such as 105 for a failed validation, all become 2.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    return vh::client::runClient(o, start);
}
