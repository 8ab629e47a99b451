/*
 * Turns script text into commands and runs them against the engine. parse checks a whole script
 * before run starts, while executeLine parses and runs a single line. execute ticks the engine for
 * commands that need time to pass, reads and writes values through ConsolePaths, and reports
 * problems through fail. Results go to out_ as one JSON document per line, errors to err_. Game
 * commands live in a registry shared by all consoles, so a command must be registered before a
 * line that uses it is parsed.
 */
#include "platform/Console.h"

#include "platform/SceneDump.h"

#include "platform/Application.h"
#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Handlers.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/SimulatedAdsSdk.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <ostream>

namespace vh {

namespace {

// A newline is left out because parse has already split the script on it. The carriage return
// counts, so lines ending in CRLF parse like those ending in LF.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Cuts a comment: `#` at the start or after a blank, outside a JSON string.
std::string_view stripComment(std::string_view s) {
    // `tap A#1` keeps its hash because no blank stands before it, while `tap A #1` is cut to `tap
    // A `, whose last blank the caller trims.
    bool inString = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (inString) {
            // Skips the escaped character, so \" inside a string does not end it.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '#' && (i == 0 || isBlank(s[i - 1]))) {
            return s.substr(0, i);
        }
    }
    return s;
}

// Returns the first word and the trimmed remainder, both as views into s and both empty when s is
// blank. Calling it again on the remainder takes off the next word, which is how `stick` and
// `expect` read their parts.
std::pair<std::string_view, std::string_view> splitWord(std::string_view s) {
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && !isBlank(s[end]))
        ++end;
    return {s.substr(0, end), trim(s.substr(end))};
}

bool parseJson(std::string_view text, Json& out, std::string& error) {
    // Empty text gets its own message, so a `set` without a value says what is missing instead of
    // quoting nothing.
    if (text.empty()) {
        error = "a JSON value is missing";
        return false;
    }
    std::string why;
    if (!JsonUtility::parse(text, out, &why)) {
        error = "not a JSON value: " + std::string(text);
        return false;
    }
    return true;
}

// An unquoted name is the whole rest of the line, inner blanks included, so `tap Play Button`
// needs no quotes. Quotes are needed when the name has outer blanks, starts with a quote, or
// contains a # after a blank.
bool parseName(std::string_view rest, std::string& name, std::string& error, const char* what) {
    if (rest.empty()) {
        error = fmt::format("{} is missing", what);
        return false;
    }
    if (rest.front() == '"') {
        Json j;
        if (!parseJson(rest, j, error) || !j.is_string()) {
            error = fmt::format("{} is not a valid JSON string: {}", what, rest);
            return false;
        }
        name = j.get<std::string>();
        if (name.empty()) {
            error = fmt::format("{} is empty", what);
            return false;
        }
        return true;
    }
    name = std::string(rest);
    return true;
}

bool parseNumber(std::string_view token, double& out, std::string& error, const char* what) {
    Json j;
    if (token.empty() || !JsonUtility::parse(token, j) || !j.is_number()) {
        error = fmt::format("{} must be a number, got \"{}\"", what, token);
        return false;
    }
    out = j.get<double>();
    // Later steps divide, round or narrow this value, so infinities and NaN must stop here.
    if (!std::isfinite(out)) {
        error = fmt::format("{} must be finite", what);
        return false;
    }
    return true;
}

bool parseInteger(std::string_view token, int64_t min, int64_t max, int64_t& out, std::string& error,
                  const char* what) {
    // Only values held as JSON integers pass, so 2.0, which is held as a float, is refused
    // although it is whole.
    Json j;
    if (token.empty() || !JsonUtility::parse(token, j) ||
        !(j.is_number_integer() || j.is_number_unsigned())) {
        error = fmt::format("{} must be a whole number, got \"{}\"", what, token);
        return false;
    }
    // Large unsigned values are compared as uint64_t, because 18446744073709551615 read as int64_t
    // would turn into -1 and slip under max. This branch does not look at min, so min must be 0 or
    // less and max must not be negative, as in both calls from parseLine.
    bool inRange = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(max)
                                          : j.get<int64_t>() >= min && j.get<int64_t>() <= max;
    if (!inRange) {
        error = fmt::format("{} must be between {} and {}", what, min, max);
        return false;
    }
    out = j.get<int64_t>();
    return true;
}

bool parseOp(std::string_view token, CompareOp& op) {
    static constexpr std::pair<std::string_view, CompareOp> kOps[] = {
        {"==", CompareOp::Eq}, {"!=", CompareOp::Ne}, {"<", CompareOp::Lt},
        {"<=", CompareOp::Le}, {">", CompareOp::Gt},  {">=", CompareOp::Ge}};
    for (auto& [text, value] : kOps)
        if (token == text) {
            op = value;
            return true;
        }
    return false;
}

const char* opText(CompareOp op) {
    switch (op) {
    case CompareOp::Eq:
        return "==";
    case CompareOp::Ne:
        return "!=";
    case CompareOp::Lt:
        return "<";
    case CompareOp::Le:
        return "<=";
    case CompareOp::Gt:
        return ">";
    case CompareOp::Ge:
        return ">=";
    }
    return "?";
}

bool isHandlerName(std::string_view s) {
    size_t dot = s.find('.');
    // Exactly one dot with text on both sides: `Shop.buy` passes, while `.buy`, `Shop.` and
    // `A.b.c` do not.
    return dot != std::string_view::npos && dot > 0 && dot + 1 < s.size() && s.find('.', dot + 1) == s.npos;
}

// parseLine calls this to refuse a bad argument before the command runs, and execute calls it
// again for the value it passes on. Null becomes the empty argument.
bool toHandlerArg(const Json& j, HandlerArg& arg, std::string& error) {
    if (j.is_null())
        arg = std::monostate{};
    else if (j.is_boolean())
        arg = j.get<bool>();
    else if (j.is_string())
        arg = j.get<std::string>();
    else if (j.is_number_integer() || j.is_number_unsigned()) {
        // 2147483647 still fits; 2147483648 is refused, since the cast to int could not hold it.
        bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                           : j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX;
        if (!fits) {
            error = "the argument does not fit a 32-bit integer";
            return false;
        }
        arg = static_cast<int>(j.get<int64_t>());
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // Converting a double beyond float range is undefined, so 1e39 is refused (the float
        // maximum is about 3.4e38). Values in range may still lose precision.
        if (std::fabs(d) > std::numeric_limits<float>::max()) {
            error = "the argument does not fit a float";
            return false;
        }
        arg = static_cast<float>(d);
    } else {
        error = "the argument must be a JSON scalar (2, 1.5, true, \"x\")";
        return false;
    }
    return true;
}

Json colorJson(Color c) {
    return Json::array({shortestDouble(c.r), shortestDouble(c.g), shortestDouble(c.b), shortestDouble(c.a)});
}
// Must list each word that parseLine compares by itself. Those branches come before the registry
// lookup, so a game command with the same name could never be reached.
constexpr std::string_view kBuiltInCommands[] = {"scene", "call", "tap",  "stick",  "wait", "frames",
                                                 "seed",  "set",  "dump", "expect", "echo"};

// The map is built on first use, so registration from a static initializer elsewhere does not
// depend on initialization order. std::less<> lets find take a string_view without building a
// string.
std::map<std::string, GameCommand, std::less<>>& gameCommands() {
    static std::map<std::string, GameCommand, std::less<>> commands;
    return commands;
}

Json rectJson(Rect r) {
    return Json::array(
        {shortestDouble(r.x), shortestDouble(r.y), shortestDouble(r.width), shortestDouble(r.height)});
}

} // namespace

Console::Console(Engine& engine, std::ostream& out, std::ostream& err, ConsoleOptions options)
    : engine_(engine), out_(out), err_(err), options_(options) {
    // The negated comparison also catches NaN. `wait` divides by the frame time, so it has to be
    // finite and above zero.
    if (!(options_.frameTime > 0) || !std::isfinite(options_.frameTime)) options_.frameTime = 1.0f / 60;
    SimulatedAdsSdk::registerConsolePaths();
}

// ----------------------------------------------------------------------------------------------------
// Parsing

bool Console::registerCommand(std::string name, GameCommand command) {
    if (name.empty() || !command.run) return false;
    // parseLine looks up a single word, so a name containing a blank could never match, and one
    // starting with # would be cut as a comment.
    for (char c : name)
        if (isBlank(c) || c == '#' || c == '\n') return false;
    for (std::string_view builtIn : kBuiltInCommands)
        if (name == builtIn) return false;
    // Registering a name again replaces the earlier command.
    gameCommands()[std::move(name)] = std::move(command);
    return true;
}

bool Console::hasCommand(std::string_view name) {
    return gameCommands().find(name) != gameCommands().end();
}

// Returns true with command empty for a blank or comment line, and false for a malformed one.
// command is filled only at the very end, so a failure midway leaves it empty.
bool Console::parseLine(std::string_view text, int line, std::optional<ConsoleCommand>& command,
                        std::string& error) {
    command.reset();
    std::string_view body = trim(stripComment(text));
    if (body.empty()) return true;
    auto [word, rest] = splitWord(body);
    ConsoleCommand c;
    c.line = line;
    using K = ConsoleCommand::Kind;

    if (word == "scene") {
        c.kind = K::Scene;
        if (!parseName(rest, c.name, error, "the scene name")) return false;
    } else if (word == "call") {
        c.kind = K::Call;
        auto [name, arg] = splitWord(rest);
        if (!isHandlerName(name)) {
            error = name.empty() ? "call needs a handler, as Type.method"
                                 : fmt::format("\"{}\" is not Type.method", name);
            return false;
        }
        c.name = std::string(name);
        if (!arg.empty()) {
            if (!parseJson(arg, c.value, error)) return false;
            HandlerArg converted;
            // toHandlerArg would take null as "no argument". A written null is refused here, so
            // leaving the argument out is the one way to pass none.
            if (c.value.is_null()) {
                error = "the argument must be a JSON scalar (2, 1.5, true, \"x\")";
                return false;
            }
            if (!toHandlerArg(c.value, converted, error)) return false;
        }
    } else if (word == "tap") {
        c.kind = K::Tap;
        if (!parseName(rest, c.name, error, "the object name")) return false;
    } else if (word == "stick") {
        c.kind = K::Stick;
        auto [xs, more] = splitWord(rest);
        auto [ys, extra] = splitWord(more);
        double x = 0, y = 0;
        // extra holds whatever follows the second number, so `stick 0 1 2` is refused rather than
        // cut short.
        if (!extra.empty()) {
            error = "stick takes two numbers, X and Y";
            return false;
        }
        if (!parseNumber(xs, x, error, "X") || !parseNumber(ys, y, error, "Y")) return false;
        if (std::fabs(x) > 1 || std::fabs(y) > 1) {
            error = "stick X and Y must be within -1..1";
            return false;
        }
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
    } else if (word == "wait") {
        c.kind = K::Wait;
        if (!parseNumber(rest, c.seconds, error, "SECONDS")) return false;
        if (c.seconds < 0 || c.seconds > kMaxWaitSeconds) {
            error = fmt::format("wait takes 0 to {} seconds", kMaxWaitSeconds);
            return false;
        }
    } else if (word == "frames") {
        c.kind = K::Frames;
        if (!parseInteger(rest, 0, kMaxFramesPerCommand, c.count, error, "N")) return false;
    } else if (word == "seed") {
        c.kind = K::Seed;
        // The upper bound lets execute cast the seed to uint32_t without losing bits.
        if (!parseInteger(rest, 0, UINT32_MAX, c.count, error, "the seed")) return false;
    } else if (word == "set") {
        c.kind = K::Set;
        auto [path, value] = splitWord(rest);
        if (path.empty()) {
            error = "set needs a PATH and a VALUE";
            return false;
        }
        c.name = std::string(path);
        if (!parseJson(value, c.value, error)) return false;
    } else if (word == "dump") {
        c.kind = K::Dump;
        // execute treats a name it does not test for as `scene`, so this list has to match its
        // branches.
        if (rest != "state" && rest != "objects" && rest != "gui" && rest != "ui" && rest != "scene" &&
            rest != "hash") {
            error = "dump takes state, objects, gui, ui, scene or hash";
            return false;
        }
        c.name = std::string(rest);
    } else if (word == "expect") {
        c.kind = K::Expect;
        auto [path, more] = splitWord(rest);
        // PATH and OP are single words, but the value is the rest of the line, so `expect a.b ==
        // [1, 2]` keeps its inner blank.
        auto [op, value] = splitWord(more);
        if (path.empty() || op.empty()) {
            error = "expect needs PATH OP VALUE";
            return false;
        }
        if (!parseOp(op, c.op)) {
            error = fmt::format("\"{}\" is not one of == != < <= > >=", op);
            return false;
        }
        c.name = std::string(path);
        if (!parseJson(value, c.value, error)) return false;
    } else if (word == "echo") {
        c.kind = K::Echo;
        // Taken as plain text, so quotes are kept as typed and a bare `echo` prints an empty JSON
        // string.
        c.name = std::string(rest);
    } else if (auto game = gameCommands().find(word); game != gameCommands().end()) {
        c.kind = K::Game;
        c.name = std::string(word);
        c.args = std::string(rest);
        // An optional check refuses bad arguments at parse time, so in a script the mistake shows
        // before the first command has run.
        if (game->second.check && !game->second.check(rest, error)) return false;
    } else {
        error = fmt::format("unknown command \"{}\"", word);
        return false;
    }
    command = std::move(c);
    return true;
}

// Stops at the first bad line and names it. commands may then hold the lines before it, so the
// list is for use only when this returns true.
bool Console::parse(std::string_view script, std::vector<ConsoleCommand>& commands, std::string& error) {
    commands.clear();
    int line = 0;
    size_t start = 0;
    // start equals the size for an empty script or after a final newline. substr allows that
    // position and gives an empty line, which adds no command.
    while (start <= script.size()) {
        size_t end = script.find('\n', start);
        std::string_view text = script.substr(start, end == script.npos ? script.npos : end - start);
        ++line;
        std::optional<ConsoleCommand> command;
        std::string why;
        if (!parseLine(text, line, command, why)) {
            error = fmt::format("line {}: {}", line, why);
            return false;
        }
        if (command) commands.push_back(std::move(*command));
        if (end == script.npos) break;
        start = end + 1;
    }
    return true;
}

// ----------------------------------------------------------------------------------------------------
// Running

ConsoleStatus Console::runScript(std::string_view script) {
    std::vector<ConsoleCommand> commands;
    std::string error;
    if (!parse(script, commands, error)) {
        err_ << error << '\n';
        return ConsoleStatus::ScriptError;
    }
    return run(commands);
}

// Stops at the first failed or malformed command but carries on after a failed expectation, so one
// run can report several of them.
ConsoleStatus Console::run(const std::vector<ConsoleCommand>& commands) {
    for (const auto& command : commands) {
        Outcome outcome = execute(command);
        if (outcome == Outcome::Failed) return ConsoleStatus::Failed;
        if (outcome == Outcome::ScriptError) return ConsoleStatus::ScriptError;
        // Leaves the loop rather than the method, so a script that quits is still judged by its
        // failed expectations.
        if (engine_.application().quitRequested()) break;
    }
    // The count belongs to the console and is not reset here, so failures from earlier calls on
    // the same console count as well.
    if (failedExpectations_ > 0) {
        err_ << failedExpectations_ << (failedExpectations_ == 1 ? " expectation" : " expectations")
             << " failed\n";
        return ConsoleStatus::Failed;
    }
    return ConsoleStatus::Ok;
}

// Earlier lines have already taken effect when a later one turns out malformed, unlike in
// runScript. A blank or comment line counts as Ok.
Console::Outcome Console::executeLine(std::string_view text, int line) {
    std::optional<ConsoleCommand> command;
    std::string error;
    if (!parseLine(text, line, command, error)) return fail(line, error, Outcome::ScriptError);
    return command ? execute(*command) : Outcome::Ok;
}

void Console::frame() {
    // A fixed step instead of measured time, so the number of frames a script runs does not depend
    // on the machine's speed.
    engine_.tick(options_.frameTime);
}

Console::Outcome Console::fail(int line, const std::string& message, Outcome outcome) {
    err_ << "line " << line << ": " << message << '\n';
    return outcome;
}

void Console::print(const Json& document) {
    // Object names and texts come from data: replace invalid UTF-8 rather than fail the dump.
    out_ << document.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // Flushed each time, so a program reading the stream sees the document before the next command
    // runs.
    out_.flush();
}

Console::Outcome Console::execute(const ConsoleCommand& c) {
    using K = ConsoleCommand::Kind;
    try {
        switch (c.kind) {
        case K::Scene: {
            SceneManager::loadScene(c.name);
            // The requested load gets one frame to take effect before the active scene's name is
            // compared.
            frame();
            std::string active = SceneManager::activeSceneName();
            if (active != c.name)
                return fail(c.line,
                            fmt::format("scene \"{}\" did not load; the scene is \"{}\"", c.name, active),
                            Outcome::Failed);
            return Outcome::Ok;
        }
        case K::Call: {
            // Asking first keeps an unknown name, a mistake in the script, apart from a known
            // handler that finds no receiver, which is a failure of the run.
            if (!Handlers::has(c.name))
                return fail(c.line, "unknown handler " + c.name, Outcome::ScriptError);
            HandlerArg arg;
            std::string error;
            if (!toHandlerArg(c.value, arg, error)) return fail(c.line, error, Outcome::ScriptError);
            if (!Handlers::invoke(c.name, arg))
                return fail(c.line,
                            fmt::format("call {}: no live {} to receive it", c.name,
                                        c.name.substr(0, c.name.find('.'))),
                            Outcome::Failed);
            return Outcome::Ok;
        }
        case K::Tap:
            // The tap is only queued here; the frame has to process it before lastTapFailed says
            // anything about it.
            engine_.input().queueTap(c.name);
            frame();
            if (engine_.input().lastTapFailed())
                return fail(c.line, fmt::format("tap \"{}\": no active object of that name to tap", c.name),
                            Outcome::Failed);
            return Outcome::Ok;
        case K::Stick:
            // No frame runs here, so the stick takes effect with the next command that ticks the
            // engine.
            engine_.input().queueStick(0, c.x, c.y);
            return Outcome::Ok;
        case K::Wait: {
            // Whole frames; a small slack absorbs the rounding of a float frame time, so that "wait 1"
            // is 60 frames of 1/60 s.
            double q = c.seconds / options_.frameTime;
            // A partial frame rounds up: at 0.02 s, `wait 0.03` is 1.5 and runs 2 frames. As a
            // float, 0.02 lies slightly low, so `wait 1` gives about 50.000001; taking off the
            // slack of 0.00005 makes that 50 frames instead of 51. `wait 0` ends just below zero
            // and rounds up to 0.
            auto n = static_cast<int64_t>(std::ceil(q - std::max(1e-6, q * 1e-6)));
            // The seconds were limited while parsing, but the frame count also depends on the
            // frame time, so it is checked here, before the first frame runs.
            if (n > kMaxFramesPerCommand)
                return fail(c.line,
                            fmt::format("wait {} is more than {} frames", c.seconds, kMaxFramesPerCommand),
                            Outcome::ScriptError);
            for (int64_t i = 0; i < n; ++i)
                frame();
            return Outcome::Ok;
        }
        case K::Frames:
            for (int64_t i = 0; i < c.count; ++i)
                frame();
            return Outcome::Ok;
        case K::Seed:
            engine_.random().seed(static_cast<uint32_t>(c.count));
            return Outcome::Ok;
        case K::Set:
            // value answers these three from the engine and the scene manager, not from
            // ConsolePaths, so they are refused before the registry is asked.
            if (c.name == "scene" || c.name == "frame" || c.name == "time")
                return fail(c.line,
                            c.name + " is read-only" + (c.name == "scene" ? " (use: scene NAME)" : ""),
                            Outcome::ScriptError);
            ConsolePaths::set(c.name, c.value);
            return Outcome::Ok;
        case K::Dump:
            if (c.name == "state")
                print(stateJson());
            else if (c.name == "objects")
                print(objectsJson());
            else if (c.name == "gui")
                print(guiJson());
            else if (c.name == "ui")
                print(SceneDump::uiJson(engine_));
            else if (c.name == "hash")
                print(Json{{"hash", stateHash()}});
            else
                print(Json{{"scene", SceneManager::activeSceneName()}});
            return Outcome::Ok;
        case K::Expect: {
            Json actual = value(c.name);
            bool ok = false;
            std::string error;
            // A false return means the operator does not apply to these types, which is a script
            // error; a mismatch is reported through ok instead.
            if (!compare(actual, c.op, c.value, ok, error)) return fail(c.line, error, Outcome::ScriptError);
            if (ok) return Outcome::Ok;
            ++failedExpectations_;
            auto text = [](const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); };
            return fail(c.line,
                        fmt::format("expect {} failed: wanted {} {}, actual {}", c.name, opText(c.op),
                                    text(c.value), text(actual)),
                        Outcome::ExpectationFailed);
        }
        case K::Echo:
            // Printed as a JSON string, so the output stays one JSON document per line even with
            // echoed text in it.
            print(Json(c.name));
            return Outcome::Ok;
        case K::Game: {
            // Looked up again because the parsed command carries the name and arguments, not the
            // registry entry.
            auto game = gameCommands().find(c.name);
            if (game == gameCommands().end())
                return fail(c.line, fmt::format("unknown command \"{}\"", c.name), Outcome::ScriptError);
            std::string error;
            if (!game->second.run(c.args, error))
                return fail(c.line, fmt::format("{}: {}", c.name, error), Outcome::Failed);
            return Outcome::Ok;
        }
        }
    } catch (const ConsolePathError& e) {
        // A bad path is a mistake in the script, so it has its own handler ahead of the general
        // one, which reports a failed command.
        return fail(c.line, e.what(), Outcome::ScriptError);
    } catch (const std::exception& e) {
        return fail(c.line, std::string("the command failed: ") + e.what(), Outcome::Failed);
    }
    return Outcome::Ok;
}

// ----------------------------------------------------------------------------------------------------
// Values

Json Console::value(std::string_view path) const {
    // Built-in names are tested first, so a registered path of the same name is not reached from
    // here.
    if (path == "scene") return SceneManager::activeSceneName();
    if (path == "frame") return engine_.time().frames;
    // Narrowed to float first, so dumps and expectations see the time at float precision.
    if (path == "time") return shortestDouble(static_cast<float>(engine_.time().elapsed));
    return ConsolePaths::get(path);
}

// Compares in depth, so the number tolerance also holds inside arrays and objects. Apart from
// numbers, the types must match: the string "1" does not equal 1.
bool Console::equal(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        if ((a.is_number_integer() || a.is_number_unsigned()) &&
            (b.is_number_integer() || b.is_number_unsigned()))
            return a == b; // exact, also beyond the precision of a double
        double x = a.get<double>(), y = b.get<double>();
        // Settles equal infinities, whose difference is NaN and would fail the tolerance test.
        if (x == y) return true;
        // The tolerance is 1e-5 up to magnitude 1 and grows with the larger value above that: 1000
        // and 1000.009 match (the limit is about 0.01), 1000 and 1000.02 do not.
        return std::fabs(x - y) <= 1e-5 * std::max({1.0, std::fabs(x), std::fabs(y)});
    }
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!equal(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // With equal sizes, finding each key of a in b is enough, and key order does not matter.
        if (a.size() != b.size()) return false;
        for (auto& [key, v] : a.items()) {
            auto it = b.find(key);
            if (it == b.end() || !equal(v, *it)) return false;
        }
        return true;
    }
    return a == b;
}

// On false, error is set and result is left untouched; on true, result holds the answer.
bool Console::compare(const Json& actual, CompareOp op, const Json& wanted, bool& result,
                      std::string& error) {
    if (op == CompareOp::Eq || op == CompareOp::Ne) {
        // For != the answer is flipped: equal values give true == false, which is false.
        result = equal(actual, wanted) == (op == CompareOp::Eq);
        return true;
    }
    if (!actual.is_number() || !wanted.is_number()) {
        error = fmt::format("{} compares numbers only; got {} and {}", opText(op), actual.type_name(),
                            wanted.type_name());
        return false;
    }
    // Ordering has no tolerance, unlike equal: 1.000001 == 1 holds, yet 1.000001 <= 1 does not.
    double x = actual.get<double>(), y = wanted.get<double>();
    switch (op) {
    case CompareOp::Lt:
        result = x < y;
        break;
    case CompareOp::Le:
        result = x <= y;
        break;
    case CompareOp::Gt:
        result = x > y;
        break;
    case CompareOp::Ge:
        result = x >= y;
        break;
    default:
        break;
    }
    return true;
}

// ----------------------------------------------------------------------------------------------------
// Dumps

Json Console::stateJson() const {
    Json out = Json::object();
    for (const char* builtin : {"scene", "frame", "time"})
        out[builtin] = value(builtin);
    // Registered paths join the built-ins as flat keys of the same object, each under its full
    // path.
    Json registered = ConsolePaths::dumpAll();
    for (auto& [path, v] : registered.items())
        out[path] = v;
    return out;
}

// A digest of the game state and of every live object (names, flags, positions, components): two
// runs that agree on it played the same game. FNV-1a over the compact JSON, as 16 hex digits. The
// frames and seconds the program has run are left out: a game saved, quit and resumed in a new
// process is the same game as one played on without a break.
std::string Console::stateHash() const {
    // Works on a fresh copy, so dropping the two keys does not affect `dump state`.
    Json state = stateJson();
    state.erase("frame");
    state.erase("time");
    std::string text = state.dump() + objectsJson().dump();
    uint64_t h = 1469598103934665603ull;
    // Read as unsigned char, because a signed byte from 0x80 up would be sign-extended and flip
    // the high bits of h.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return fmt::format("{:016x}", h);
}

// Every live scene object in hierarchy order.
Json Console::objectsJson() const { return SceneDump::objectsJson(engine_); }

Json Console::guiJson() const {
    // Entries follow the order of the draw list. Whatever is not a label is written as a texture,
    // so a new kind of draw command needs its own branch here.
    Json out = Json::array();
    for (const DrawCommand& d : engine_.gui().drawList()) {
        if (d.kind == DrawCommand::Kind::Label)
            out.push_back(Json{{"kind", "label"},
                               {"rect", rectJson(d.rect)},
                               {"text", d.text},
                               {"fontSize", d.style.fontSize},
                               {"color", colorJson(d.style.textColor)},
                               {"tint", colorJson(d.tint)}});
        else
            out.push_back(Json{{"kind", "texture"},
                               {"rect", rectJson(d.rect)},
                               {"texture", d.texture},
                               {"tint", colorJson(d.tint)}});
    }
    return out;
}

} // namespace vh
