// vardenhall: the headless runner. Runs a console script against the game with a fixed frame time,
// so a run is a pure function of seed, inputs and data. JSON goes to standard output, one document
// per line; diagnostics go to standard error. Also lists and decodes save slots.
#include "SaveTools.h"
#include "autoplay/Autoplay.h"
#include "game/Game.h"
#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/SceneManager.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace {

constexpr const char* kTitleScene = "Welcome";

constexpr const char* kFooter = R"(Console commands, one per line (# starts a comment):
  scene NAME | call Type.method [ARG] | tap OBJECT | stick X Y | wait SECONDS | frames N | seed N
  set PATH VALUE | dump state|objects|gui|ui|scene|hash | expect PATH OP VALUE | echo TEXT
  teleport X Z (puts the hero at (X, 0.2, Z))
VALUE is JSON (5, "Scene_2", ["1","1-1"]); OP is one of == != < <= > >=.
A failed expectation is reported and the script goes on; the run then exits 1.
echo prints TEXT as a JSON string on standard output, between the dumps.
dump ui lists the widgets a player reads: texts, sprite paths, buttons that can be pressed.

Exit codes: 0 success; 1 a failed expectation, a tap that found nothing, a call without a receiver
or a scene that did not load; 2 a malformed line or unknown command (reported as "line N: ..."),
or bad arguments; 3 the script cannot be read.)";

int runScript(const std::string& scriptPath, vh::EngineConfig config, float frameTime, bool verbose) {
    std::string text;
    if (scriptPath == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            std::cerr << "cannot read the script from standard input\n";
            return static_cast<int>(vh::ConsoleStatus::Unreadable);
        }
    } else {
        std::string error;
        std::error_code ec;
        // A folder opens as an empty stream; that is no script.
        if (std::filesystem::is_directory(scriptPath, ec)) {
            std::cerr << "cannot read script " << scriptPath << ": it is a folder\n";
            return static_cast<int>(vh::ConsoleStatus::Unreadable);
        }
        auto content = vh::FileSystem::readFile(scriptPath, &error);
        if (!content) {
            std::cerr << "cannot read script " << scriptPath << ": " << error << '\n';
            return static_cast<int>(vh::ConsoleStatus::Unreadable);
        }
        text = std::move(*content);
    }

    // The game's own commands are part of the language the script is checked against.
    vh::registerGame();
    // Nothing runs when a line is malformed.
    std::vector<vh::ConsoleCommand> commands;
    std::string error;
    if (!vh::Console::parse(text, commands, error)) {
        std::cerr << error << '\n';
        return static_cast<int>(vh::ConsoleStatus::ScriptError);
    }

    // A script's output must not depend on how fast the disk is: saves are written on the frame thread.
    config.backgroundWrites = false;
    vh::Engine engine(std::move(config));
    engine.log().setEcho(verbose);
    vh::resetGameState();
    vh::Console console(engine, std::cout, std::cerr, vh::ConsoleOptions{frameTime});

    // The game starts in its title scene.
    vh::SceneManager::loadScene(kTitleScene);
    console.frame();
    if (vh::SceneManager::activeSceneName() != kTitleScene)
        std::cerr << "the title scene \"" << kTitleScene
                  << "\" is not in the data; running in an empty scene\n";
    if (engine.application().quitRequested()) return static_cast<int>(vh::ConsoleStatus::Ok);

    return static_cast<int>(console.run(commands));
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Vardenhall headless runner"};
    app.footer(kFooter);
    app.set_version_flag("--version", "vardenhall 0.1.0");
    app.require_subcommand(1);

    std::string script;
    vh::EngineConfig config;
    double frameTime = 1.0 / 60;
    bool verbose = false;
    CLI::App* run = app.add_subcommand("run", "Run a console script headless");
    run->add_option("SCRIPT", script, "Console script to run (- reads standard input)")->required();
    run->add_option("--data-dir", config.dataDir, "Per-user data folder (save files)");
    run->add_option("--seed", config.seed, "Seed of the random generator")->capture_default_str();
    run->add_option("--dt", frameTime, "Seconds of one frame")
        ->check(CLI::Range(0.0001, 1.0))
        ->capture_default_str();
    run->add_option("--assets", config.assetsDir, "Assets folder (prefabs, scenes, resources)")
        ->check(CLI::ExistingDirectory);
    run->add_flag("--verbose", verbose, "Echo the engine's log to standard error");

    std::string savesDataDir;
    CLI::App* saves = app.add_subcommand("saves", "List the three save slots: hero, level and chapter");
    saves->add_option("--data-dir", savesDataDir, "Per-user data folder (save files)");
    saves->footer("Each slot shows its hero, level and chapter, \"empty\", or \"unreadable: <reason>\".\n"
                  "Slot files are only read, never changed. Exit codes: 0 listed; 2 bad arguments.");

    std::string saveFile;
    CLI::App* save = app.add_subcommand("save", "Save file tools");
    save->require_subcommand(1);
    save->footer("");
    CLI::App* decode = save->add_subcommand("decode", "Print a slot file as plain JSON");
    decode->add_option("FILE", saveFile, "The slot file (load.txt, load_2.txt or load_3.txt)")->required();
    decode->footer("The file is only read. Exit codes: 0 printed; 1 it holds no save the game could load\n"
                   "(reported as \"FILE: unreadable: <reason>\"); 2 bad arguments.");

    vh::autoplay::Options play;
    std::string until = "ending";
    CLI::App* autoplay = app.add_subcommand("autoplay", "Let the bot play a new game from the title screen");
    autoplay->add_option("--hero", play.hero, "Hero: 1 Arthur, 2 ZiMo, 3 Flora")
        ->check(CLI::Range(1, 3))
        ->capture_default_str();
    autoplay->add_option("--seed", play.seed, "Seed of the random generator")->capture_default_str();
    autoplay->add_option("--data-dir", play.dataDir, "Per-user data folder (save files)");
    autoplay->add_option("--until", until, "Goal: chapter:N (arriving in chapter 1..5) or ending")
        ->check([](const std::string& v) {
            return vh::autoplay::parseUntil(v) ? std::string() : "must be chapter:1..chapter:5 or ending";
        })
        ->capture_default_str();
    autoplay->add_option("--max-minutes", play.maxMinutes, "Game minutes before the bot gives up")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    autoplay->add_flag("--trace", play.trace, "Tell each change of what the bot does on standard error");
    autoplay->add_option("--assets", play.assetsDir, "Assets folder (prefabs, scenes, resources)")
        ->check(CLI::ExistingDirectory);
    autoplay->footer("Plays only through the screens' buttons and the joystick. Prints one JSON summary\n"
                     "(per chapter: game seconds, level on arrival, kills, deaths, items, stones, diamonds)\n"
                     "and, on a terminal, a progress line on standard error. Exit codes: 0 the goal was\n"
                     "reached; 1 it was not (where the bot got stuck is on standard error and in \"stuck\");\n"
                     "2 bad arguments.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : static_cast<int>(vh::ConsoleStatus::ScriptError);
    }
    if (saves->parsed()) return vh::cli::listSaves(savesDataDir, std::cout, std::cerr);
    if (decode->parsed()) return vh::cli::decodeSave(saveFile, std::cout, std::cerr);
    if (autoplay->parsed()) {
        play.untilChapter = *vh::autoplay::parseUntil(until);
        play.progress = isatty(STDERR_FILENO) != 0;
        return vh::autoplay::run(play, std::cout, std::cerr);
    }
    return runScript(script, std::move(config), static_cast<float>(frameTime), verbose);
}
