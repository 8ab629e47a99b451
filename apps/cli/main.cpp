// vardenhall: the headless runner. Runs a console script against the game with a fixed frame time,
// so a run is a pure function of seed, inputs and data. JSON goes to standard output, one document
// per line; diagnostics go to standard error. Also lets the bot play, lists the console's paths, and
// lists and decodes save slots.
#include "DataFolder.h"
#include "SaveTools.h"
#include "autoplay/Autoplay.h"
#include "game/Game.h"
#include "platform/Application.h"
#include "platform/BuildInfo.h"
#include "platform/Console.h"
#include "platform/ConsolePaths.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <unistd.h>

namespace {

// Used both to request the scene and to check afterwards that it really became the active one.
constexpr const char* kTitleScene = "Welcome";

// Shown as the footer of `run --help`. The exit codes promised here are ConsoleStatus values cast
// to int in playScript and runScript, so the text and that enum have to change together.
constexpr const char* kRunFooter = R"(Console commands, one per line (# starts a comment):
  scene NAME | call Type.method [ARG] | tap OBJECT | stick X Y | wait SECONDS | frames N | seed N
  set PATH VALUE | dump state|objects|gui|ui|scene|hash [--pretty] | expect PATH OP VALUE | echo TEXT
  teleport X Z (puts the hero at (X, 0.2, Z))
VALUE is JSON (5, "Scene_2", ["1","1-1"]); a text is written in double quotes. OP is one of
== != < <= > >=. PATH is one of the paths `vardenhall paths` lists, or below one (player.valueHP).
The whole script is checked before it runs: commands, arguments, handlers and paths.
A failed expectation is reported and the script goes on; the run then exits 1.
echo prints TEXT as a JSON string on standard output, between the dumps; dump --pretty indents.
dump ui lists the widgets a player reads: texts, sprite paths, buttons that can be pressed.
The engine's error lines (a failed save, for one) always reach standard error; --verbose adds the
rest of its log.

Exit codes: 0 success; 1 a failed expectation, a tap that found nothing, a call without a receiver,
a scene that did not load or a save that failed; 2 a malformed line or unknown command (reported as
"line N: ..."), bad arguments or an unusable data folder; 3 the script cannot be read.)";

// Shared by run and autoplay, which both resolve the folder through DataFolder::forRun; the saves
// command has its own text because its default is a different folder.
constexpr const char* kDataDirHelp =
    "Data folder for the save files (default: $VARDENHALL_DATA_DIR if set, else a fresh temporary "
    "folder, removed at the end)";

// Runs a parsed script from the title screen.
int playScript(const std::vector<vh::ConsoleCommand>& commands, vh::EngineConfig config, float frameTime,
               bool verbose) {
    // A script's output must not depend on how fast the disk is: saves are written on the frame thread.
    config.backgroundWrites = false;
    // The config is moved away here, so any change to it has to come before this line.
    vh::Engine engine(std::move(config));
    // Errors are echoed in either case; --verbose only lowers the threshold to Info.
    engine.log().setEchoFrom(verbose ? vh::LogLevel::Info : vh::LogLevel::Error);
    vh::resetGameState();
    vh::Console console(engine, std::cout, std::cerr, vh::ConsoleOptions{frameTime});

    // The game starts in its title scene.
    vh::SceneManager::loadScene(kTitleScene);
    // One frame runs between the request for the title scene and the check below, so a script
    // starts with that frame already behind it.
    console.frame();
    if (vh::SceneManager::activeSceneName() != kTitleScene)
        std::cerr << "the title scene \"" << kTitleScene
                  << "\" is not in the data; running in an empty scene\n";
    // A missing title scene is only reported and leaves the status at Ok. If the game asked to
    // quit during the first frame, the script is skipped and the status stays Ok too.
    auto status = vh::ConsoleStatus::Ok;
    if (!engine.application().quitRequested()) status = console.run(commands);

    // Failed saves are looked at last, once the script has had its chance to cause them.
    const vh::Application& app = engine.application();
    if (app.failedSaves() > 0) {
        std::cerr << fmt::format("{} {} failed; the last: {}\n", app.failedSaves(),
                                 app.failedSaves() == 1 ? "save" : "saves", app.lastSaveFailure());
        // Only a clean result is downgraded, so a status the script itself produced is not
        // overwritten.
        if (status == vh::ConsoleStatus::Ok) status = vh::ConsoleStatus::Failed;
    }
    return static_cast<int>(status);
}

// Works in stages that each return their own status: read the text, parse it in full, find the
// data folder, then play. No engine exists until the last stage, so an early failure runs none of
// the game.
int runScript(const std::string& scriptPath, vh::EngineConfig config, float frameTime, bool verbose) {
    std::string error;
    std::optional<std::string> text = vh::Console::readScript(scriptPath, error);
    if (!text) {
        std::cerr << error << '\n';
        return static_cast<int>(vh::ConsoleStatus::Unreadable);
    }
    // The game's own commands and paths are part of the language the script is checked against;
    // nothing runs when a line is malformed.
    vh::registerGame();
    std::vector<vh::ConsoleCommand> commands;
    if (!vh::Console::parse(*text, commands, error)) {
        std::cerr << error << '\n';
        return static_cast<int>(vh::ConsoleStatus::ScriptError);
    }
    // Resolved only after parsing has succeeded, so a malformed script does not get as far as a
    // data folder. The object lives until playScript has returned and its engine is gone, which
    // matters for a temporary folder that is removed at the end.
    std::optional<vh::cli::DataFolder> folder = vh::cli::DataFolder::forRun(config.dataDir, error);
    if (!folder) {
        std::cerr << error << '\n';
        return static_cast<int>(vh::ConsoleStatus::ScriptError);
    }
    // Goes to standard error so that standard output carries nothing but the script's JSON.
    std::cerr << folder->describe() << '\n';
    // Replaces the command line's value, which may be empty, with the folder actually chosen.
    config.dataDir = folder->path().string();
    return playScript(commands, std::move(config), frameTime, verbose);
}

// `vardenhall paths`: every path a script can read or write, with a line each.
int listPaths(std::ostream& out) {
    // Registration has to come before describe(), or the game's own paths would not be there to
    // list.
    vh::registerGame();
    struct Line {
        std::string path, help;
        bool writable = false;
    };
    // These three are written out by hand ahead of the described paths; writable stays false, so
    // none of them is marked "set".
    std::vector<Line> lines = {{"scene", "the loaded scene's name (change it with: scene NAME)"},
                               {"frame", "frames run since the start"},
                               {"time", "engine seconds since the start"}};
    for (const vh::ConsolePaths::Description& d : vh::ConsolePaths::describe())
        lines.push_back({d.path, d.help, d.writable});
    // A first pass finds the longest path, so that the second can line up the columns.
    size_t width = 0;
    for (const Line& l : lines)
        width = std::max(width, l.path.size());
    out << "The paths of expect, set and dump state; dots reach inside one (player.valueHP, mission.0).\n"
           "\"set\" marks the paths a script may write, \"(saved)\" what a save slot keeps.\n\n";
    // The inner braces take the width as an argument: if "player.valueHP" with 14 characters were
    // the longest, "time" would be padded with ten spaces. The middle column is three wide, so an
    // empty mark takes as much room as "set".
    for (const Line& l : lines)
        out << fmt::format("{:<{}}  {:3}  {}\n", l.path, width, l.writable ? "set" : "", l.help);
    return 0;
}

// --hero: 1..3 or a hero's name, in any letter case.
std::string heroNumber(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // The result is a one-digit text in each accepted case; runAutoplay relies on that when it
    // turns the first character into a number.
    if (text == "arthur" || text == "1") return "1";
    if (text == "zimo" || text == "2") return "2";
    if (text == "flora" || text == "3") return "3";
    // Thrown while CLI11 is parsing, so it reaches main's ParseError handler and ends as a
    // bad-argument exit.
    throw CLI::ValidationError("must be 1, 2, 3 or arthur, zimo, flora");
}

// What the command line asked for, filled in by CLI11.
struct Arguments {
    // CLI11 keeps references to these fields from the moment an option is added, so the object
    // must stay where it is and outlive the parse. The initial values double as the defaults shown
    // in the help.
    std::string script;
    vh::EngineConfig config;
    // Kept as a double for parsing and narrowed to float only when main calls runScript.
    double frameTime = 1.0 / 60;
    bool verbose = false;
    // Separate from config.dataDir because an empty value means something else here: the window's
    // own saves, not a temporary folder.
    std::string savesDataDir;
    std::string saveFile;
    vh::autoplay::Options play;
    // These three keep the command line's text; runAutoplay converts them into the fields of play.
    std::string until = "ending";
    std::string hero = "1";
    std::string summaryForm = "json";
};

constexpr const char* kAssetsHelp =
    "Assets folder (default: $VARDENHALL_ASSETS_DIR if set, else the installed or built-in assets)";

CLI::App* addRun(CLI::App& app, Arguments& a) {
    CLI::App* run = app.add_subcommand("run", "Run a console script headless");
    run->footer(kRunFooter);
    run->add_option("SCRIPT", a.script, "Console script to run (- reads standard input)")->required();
    run->add_option("--data-dir", a.config.dataDir, kDataDirHelp);
    run->add_option("--seed", a.config.seed, "Seed of the random generator")->capture_default_str();
    // The range keeps a zero or negative frame time from reaching the engine.
    run->add_option("--dt", a.frameTime, "Seconds of one frame")
        ->check(CLI::Range(0.0001, 1.0))
        ->capture_default_str();
    run->add_option("--assets", a.config.assetsDir, kAssetsHelp)->check(CLI::ExistingDirectory);
    run->add_flag("--verbose", a.verbose, "Echo the whole engine log to standard error, not only its errors");
    return run;
}

CLI::App* addSaves(CLI::App& app, Arguments& a) {
    CLI::App* saves = app.add_subcommand("saves", "List the three save slots: hero, level and chapter");
    saves->add_option("--data-dir", a.savesDataDir,
                      "Data folder (default: $VARDENHALL_DATA_DIR, else $XDG_DATA_HOME/vardenhall, else "
                      "~/.local/share/vardenhall: the window's saves)");
    saves->footer("Each slot shows its hero, level and chapter, \"empty\", or \"unreadable: <reason>\".\n"
                  "Slot files are only read, never changed. Exit codes: 0 listed; 2 bad arguments or a\n"
                  "data folder that does not exist.");
    return saves;
}

CLI::App* addSaveDecode(CLI::App& app, Arguments& a) {
    CLI::App* save = app.add_subcommand("save", "Save file tools");
    // `save` alone is refused, so the decode subcommand is the one whose parsed state main tests.
    save->require_subcommand(1);
    save->footer("Run `vardenhall save decode --help` for its options and exit codes.");
    CLI::App* decode = save->add_subcommand("decode", "Print a slot file as plain JSON");
    decode->add_option("FILE", a.saveFile, "The slot file (load.txt, load_2.txt or load_3.txt)")->required();
    decode->footer(
        "The file is only read. Exit codes: 0 printed; 1 it holds no save the game could load\n"
        "(reported as \"FILE: unreadable: <reason>\", naming the field refused); 2 bad arguments.");
    return decode;
}

CLI::App* addAutoplay(CLI::App& app, Arguments& a) {
    CLI::App* autoplay = app.add_subcommand("autoplay", "Let the bot play a new game from the title screen");
    // The transform rewrites the stored text, so `--hero Zimo` leaves "2" in a.hero.
    autoplay
        ->add_option("--hero", a.hero,
                     "Hero: 1 or arthur (the Knight), 2 or zimo (the Wizard), 3 or flora (the Stalker)")
        ->transform(heroNumber, "", "HERO")
        ->capture_default_str();
    autoplay->add_option("--seed", a.play.seed, "Seed of the random generator")->capture_default_str();
    autoplay->add_option("--data-dir", a.play.dataDir, kDataDirHelp);
    // In CLI11 an empty string from a check means the value is accepted; anything else becomes the
    // error message. The parsed goal is thrown away here and worked out again in runAutoplay.
    autoplay->add_option("--until", a.until, "Goal: chapter:N (arriving in chapter 1..5) or ending")
        ->check([](const std::string& v) {
            return vh::autoplay::parseUntil(v) ? std::string() : "must be chapter:1..chapter:5 or ending";
        })
        ->capture_default_str();
    autoplay->add_option("--max-minutes", a.play.maxMinutes, "Game minutes before the bot gives up")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    autoplay->add_flag("--trace", a.play.trace, "Tell each change of what the bot does on standard error");
    // Membership is checked here, so runAutoplay needs to compare with "text" alone.
    autoplay->add_option("--summary", a.summaryForm, "The summary as one JSON line (json) or readable text (text)")
        ->check(CLI::IsMember({"json", "text"}))
        ->capture_default_str();
    autoplay->add_option("--assets", a.play.assetsDir, kAssetsHelp)->check(CLI::ExistingDirectory);
    autoplay->footer(
        "Plays only through the screens' buttons and the joystick. Prints one JSON summary\n"
        "(per chapter: game seconds, level on arrival, kills, deaths, items, stones, diamonds),\n"
        "or with --summary text a few readable lines, and, on a terminal, a progress line on\n"
        "standard error. Exit codes: 0 the goal was reached; 1 it was not (where the bot got\n"
        "stuck is on standard error and in \"stuck\"); 2 bad arguments or an unusable data folder.");
    return autoplay;
}

// Resolves the data folder, turns the textual arguments into bot options and hands over to the
// bot, whose return value becomes the exit code. The folder object stays alive for the whole run.
int runAutoplay(Arguments& a) {
    std::string error;
    std::optional<vh::cli::DataFolder> folder = vh::cli::DataFolder::forRun(a.play.dataDir, error);
    if (!folder) {
        std::cerr << error << '\n';
        return static_cast<int>(vh::ConsoleStatus::ScriptError);
    }
    std::cerr << folder->describe() << '\n';
    a.play.dataDir = folder->path().string();
    // heroNumber or the default "1" guarantees a single digit, so "2" becomes '2' - '0' = 2.
    a.play.hero = a.hero[0] - '0';
    // Dereferenced without a test because the option's check has already refused values that do
    // not parse; a new default for until must parse as well.
    a.play.untilChapter = *vh::autoplay::parseUntil(a.until);
    a.play.textSummary = a.summaryForm == "text";
    // Progress is shown only when standard error is a terminal, which keeps it out of redirected
    // logs.
    a.play.progress = isatty(STDERR_FILENO) != 0;
    return vh::autoplay::run(a.play, std::cout, std::cerr);
}

} // namespace

// Builds the command tree, parses once and dispatches on the subcommand that was used.
int main(int argc, char** argv) {
    CLI::App app{"Vardenhall headless runner"};
    app.set_version_flag("--version", std::string("vardenhall ") + vh::BuildInfo::version());
    // Exactly one subcommand must be given, which is what allows the last line to assume run.
    app.require_subcommand(1);
    app.footer("Run `vardenhall COMMAND --help` for a command's options and exit codes.");
    Arguments a;
    addRun(app, a);
    CLI::App* paths =
        app.add_subcommand("paths", "List the paths a script reads with expect and writes with set");
    CLI::App* saves = addSaves(app, a);
    CLI::App* decode = addSaveDecode(app, a);
    CLI::App* autoplay = addAutoplay(app, a);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive as ParseError. exit() prints the text or message and
        // gives 0 for those two; CLI11's other codes are folded into the documented 2.
        int code = app.exit(e);
        return code == 0 ? 0 : static_cast<int>(vh::ConsoleStatus::ScriptError);
    }
    if (paths->parsed()) return listPaths(std::cout);
    if (saves->parsed()) return vh::cli::listSaves(a.savesDataDir, std::cout, std::cerr);
    if (decode->parsed()) return vh::cli::decodeSave(a.saveFile, std::cout, std::cerr);
    if (autoplay->parsed()) return runAutoplay(a);
    // Reached only for run, whose pointer is therefore not kept. A new subcommand needs its own
    // test above, or it would end up here with an empty script path.
    return runScript(a.script, std::move(a.config), static_cast<float>(a.frameTime), a.verbose);
}
