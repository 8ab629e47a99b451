#pragma once
// The console language that drives the engine from scripts (the headless runner) or a prompt (the
// desktop client). One command per line; blank lines are ignored; `#` at the start of a line, or
// after a blank outside a JSON string, starts a comment.
//
//   scene NAME            load a scene and run one frame so it is built
//   call Type.method [A]  run a handler at once, outside the frame; A is a JSON scalar (2, true, "x")
//   tap NAME              tap the object NAME and run one frame
//   stick X Y             move the left joystick (each in -1..1; 0 0 releases); applies next frame
//   wait SECONDS          run frames of the fixed frame time until SECONDS have passed
//   frames N              run N frames
//   seed N                reseed the engine's random generator
//   set PATH VALUE        write a path (VALUE is JSON: 5, "Scene_2", ["1","1-1"])
//   dump state|objects|gui|ui|scene|hash
//   expect PATH OP VALUE  compare a path with a JSON value; OP is one of == != < <= > >=
//   echo TEXT             print TEXT as a JSON string on the output
//
// The game adds commands of its own with registerCommand (`teleport X Z`); they are checked when a
// script is read and run like the built-in ones. Register them before parsing.
//
// NAME may be written as a JSON string ("Magic fire pro red") to keep blanks or a `#`.
// Built-in paths: `scene` (the loaded scene's name), `frame` (frames run), `time` (engine seconds);
// every other path goes through ConsolePaths.
//
// Comparing: numbers by value (an integer equals the same float; == and != allow a relative
// difference of 1e-5, as game values are single precision); strings, booleans, arrays and objects
// by value, element by element with the same number rule; <, <=, >, >= only between numbers.
//
// Outcomes: a whole script is checked before anything runs, and a malformed line or an unknown
// command ends the run with its line number (ScriptError); so do an unknown path, an unknown
// handler, a value a path rejects and an ordering on non-numbers when met. A failed expectation
// prints the path, the wanted and the actual value and the script goes on, so one run reports every
// failed expectation; the run then ends Failed. A tap that finds nothing, a handler without a live
// component and a scene that does not load end the run Failed at once, since what follows depends
// on them. Application::quit() ends the run after the current command.
//
// `dump ui` lists the widgets a player reads: each Text's text, each Image's sprite path, whether
// buttons and toggles can be pressed (SceneDump::uiJson).
//
// Output: dumps and echoes write one JSON document per line on `out`; diagnostics go to `err`.
#include "platform/JsonUtility.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class Engine;

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

struct ConsoleCommand {
    enum class Kind { Scene, Call, Tap, Stick, Wait, Frames, Seed, Set, Dump, Expect, Echo, Game };
    Kind kind = Kind::Echo;
    int line = 0;
    std::string name; // scene, handler, object, path, dump topic, echo text or game command
    std::string args; // a game command's arguments, as written
    Json value;       // call argument (null when none), set or expect value
    CompareOp op = CompareOp::Eq;
    float x = 0, y = 0; // stick
    double seconds = 0; // wait
    int64_t count = 0;  // frames, seed
    bool pretty = false; // dump: indented, over several lines
};

struct ConsoleOptions {
    float frameTime = 1.0f / 60; // seconds of one frame
};

// A command the game adds to the language. Both parts get the text after the command word, trimmed;
// they return false with a message in `error`. `check` runs when the line is read (a malformed line
// stops the script before anything runs); `run` executes it, and a failure ends the run Failed.
struct GameCommand {
    std::function<bool(std::string_view args, std::string& error)> check;
    std::function<bool(std::string_view args, std::string& error)> run;
};

// Process exit codes of a run.
enum class ConsoleStatus : int { Ok = 0, Failed = 1, ScriptError = 2, Unreadable = 3 };

class Console {
public:
    enum class Outcome { Ok, ExpectationFailed, Failed, ScriptError };

    static constexpr int64_t kMaxFramesPerCommand = 100'000'000;
    // Scripts are a few kilobytes; anything past this is no script (an endless device, a stray file).
    static constexpr size_t kMaxScriptBytes = 16u << 20;
    static constexpr double kMaxWaitSeconds = 1'000'000;

    Console(Engine& engine, std::ostream& out, std::ostream& err, ConsoleOptions options = {});

    // Adds or replaces a game command. False for a name that is empty, holds a blank or `#`, or is a
    // built-in command.
    static bool registerCommand(std::string name, GameCommand command);
    static bool hasCommand(std::string_view name);

    // Parses one line: true with no command for a blank or comment line; false with a message when
    // the line is malformed.
    static bool parseLine(std::string_view text, int line, std::optional<ConsoleCommand>& command,
                          std::string& error);
    // The text of a script file ("-": standard input), or none with `error` saying why:
    // "script FILE cannot be read: it is a folder", "... larger than 16 MB", ...
    static std::optional<std::string> readScript(const std::string& path, std::string& error);
    // Parses a whole script (a byte-order mark at its start is skipped); false with "line N: ..." in
    // `error` at the first bad line.
    static bool parse(std::string_view script, std::vector<ConsoleCommand>& commands, std::string& error);

    ConsoleStatus runScript(std::string_view script);
    ConsoleStatus run(const std::vector<ConsoleCommand>& commands);
    Outcome execute(const ConsoleCommand& command);
    // Parses and runs one line (the client's prompt).
    Outcome executeLine(std::string_view text, int line = 1);

    // One frame of the fixed frame time.
    void frame();
    int failedExpectations() const { return failedExpectations_; }

    // The value at a path: a built-in or a ConsolePaths path. Throws ConsolePathError.
    Json value(std::string_view path) const;
    // False with a message for an ordering between non-numbers.
    static bool compare(const Json& actual, CompareOp op, const Json& wanted, bool& result,
                        std::string& error);
    static bool equal(const Json& a, const Json& b);

    Json stateJson() const;
    Json objectsJson() const;
    std::string stateHash() const;
    Json guiJson() const;

private:
    Outcome runScene(const ConsoleCommand& c);
    Outcome runCall(const ConsoleCommand& c);
    Outcome runTap(const ConsoleCommand& c);
    Outcome runWait(const ConsoleCommand& c);
    Outcome runExpect(const ConsoleCommand& c);
    Outcome runGame(const ConsoleCommand& c);
    Json dump(const std::string& topic) const;
    Outcome fail(int line, const std::string& message, Outcome outcome);
    void print(const Json& document, bool pretty = false);

    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    ConsoleOptions options_;
    int failedExpectations_ = 0;
};

} // namespace vh
