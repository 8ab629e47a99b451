/*
 * Reads a small line-based command language and runs it against the engine, for scripts and for
 * single prompt lines. Text passes through parse and parseLine into ConsoleCommand values, checked
 * as far as possible before anything runs; execute then carries out each one and reports an
 * Outcome. Built-in words come from a fixed table, further ones from a registry shared by all
 * consoles. Time moves only through frame(), one fixed step per call, so commands that need the
 * game to react run frames themselves. Failed expectations are counted and the run goes on, while
 * other failures stop it.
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
#include "platform/StringUtil.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <ostream>

namespace vh {

namespace {

// Newline is left out because parse has already split the script on it. Carriage return is in, so
// files with Windows line ends read the same.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the caller's characters, as do stripComment and splitWord; the text must
// outlive the result. Parsers copy what they keep into the ConsoleCommand.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Cuts a comment: `#` at the start or after a blank, outside a JSON string.
std::string_view stripComment(std::string_view s) {
    // Quotes are tracked so that a # inside a text survives: in set a.b "x # y" nothing is cut,
    // while in echo x # y the line ends after x. An unclosed quote keeps the rest of the line.
    bool inString = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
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

// Gives the first word and the trimmed remainder: "frame >= 60" becomes "frame" and ">= 60".
// Calling it again on the remainder peels off the next word. Blank input gives two empty views.
std::pair<std::string_view, std::string_view> splitWord(std::string_view s) {
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && !isBlank(s[end]))
        ++end;
    return {s.substr(0, end), trim(s.substr(end))};
}

// A bare word where a JSON value belongs is most often a text written without its quotes.
bool looksLikeBareText(std::string_view text) {
    // The cast matters: isalpha is undefined for negative char values, which bytes of UTF-8 text
    // can be.
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text.front())) || text.front() == '_'))
        return false;
    // JSON's own words are excluded, and so is anything with blanks or JSON punctuation. Hello
    // gets the hint about quotes; [Hello does not.
    return text != "true" && text != "false" && text != "null" &&
           text.find_first_of(" \t\"[]{},:") == std::string_view::npos;
}

// On failure the error is a full message, ready to be shown after the line number. Empty text gets
// its own message, since there is nothing to quote back.
bool parseJson(std::string_view text, Json& out, std::string& error) {
    if (text.empty()) {
        error = "a JSON value is missing";
        return false;
    }
    std::string why;
    if (!JsonUtility::parse(text, out, &why)) {
        error = "not a JSON value: " + StringUtil::shown(text);
        if (looksLikeBareText(text))
            error += fmt::format(" (a text is written in double quotes: \"{}\")", StringUtil::shown(text));
        return false;
    }
    return true;
}

// Accepts a name in two forms. Unquoted, the whole rest of the line is the name, inner blanks
// included, so tap Play Button means "Play Button". Quoted, it is a JSON string, which allows edge
// blanks, escapes and a # after a blank.
bool parseName(std::string_view rest, std::string& name, std::string& error, const char* what) {
    if (rest.empty()) {
        error = fmt::format("{} is missing", what);
        return false;
    }
    if (rest.front() == '"') {
        Json j;
        // A parse failure's own message is replaced here by one that names the argument.
        if (!parseJson(rest, j, error) || !j.is_string()) {
            error = fmt::format("{} is not a valid JSON string: {}", what, StringUtil::shown(rest));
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

// Reads the token as JSON, so a quoted "5" is a string and is refused. On success the value is
// finite, which lets callers test ranges without thinking of NaN.
bool parseNumber(std::string_view token, double& out, std::string& error, const char* what) {
    Json j;
    if (token.empty() || !JsonUtility::parse(token, j) || !j.is_number()) {
        error = fmt::format("{} must be a number, got \"{}\"", what, StringUtil::shown(token));
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        error = fmt::format("{} must be finite", what);
        return false;
    }
    return true;
}

// Takes whole numbers only: 2.0 parses as a floating value and is refused although it has no
// fraction.
bool parseInteger(std::string_view token, int64_t min, int64_t max, int64_t& out, std::string& error,
                  const char* what) {
    Json j;
    if (token.empty() || !JsonUtility::parse(token, j) ||
        !(j.is_number_integer() || j.is_number_unsigned())) {
        error = fmt::format("{} must be a whole number, got \"{}\"", what, StringUtil::shown(token));
        return false;
    }
    // An unsigned value is compared as uint64_t, because one above INT64_MAX would turn negative
    // if read as int64_t and could slip under max. That branch does not test min: callers pass 0,
    // which an unsigned value cannot be below. A caller with a positive min, or a negative max,
    // would need more here.
    bool inRange = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(max)
                                          : j.get<int64_t>() >= min && j.get<int64_t>() <= max;
    if (!inRange) {
        error = fmt::format("{} must be between {} and {}", what, min, max);
        return false;
    }
    out = j.get<int64_t>();
    return true;
}

// Leaves op untouched when the token matches nothing, so callers must test the result.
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

// Requires exactly one dot with text on both sides: Shop.buy passes, while Shop, .buy, Shop. and
// A.b.c do not. runCall relies on the dot when it cuts the type out of the name for its message.
bool isHandlerName(std::string_view s) {
    size_t dot = s.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < s.size() && s.find('.', dot + 1) == s.npos;
}

// Maps JSON scalars onto the handler argument types; null stands for no argument, and arrays and
// objects are refused. Used twice for each call, once while parsing to report a bad argument early
// and once when running.
bool toHandlerArg(const Json& j, HandlerArg& arg, std::string& error) {
    if (j.is_null())
        arg = std::monostate{};
    else if (j.is_boolean())
        arg = j.get<bool>();
    else if (j.is_string())
        arg = j.get<std::string>();
    else if (j.is_number_integer() || j.is_number_unsigned()) {
        // The same split as in parseInteger: unsigned values are compared as unsigned. 3000000000
        // is refused, being above 2147483647, rather than wrapped to a negative int.
        bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                           : j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX;
        if (!fits) {
            error = "the argument does not fit a 32-bit integer";
            return false;
        }
        arg = static_cast<int>(j.get<int64_t>());
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // Checked before narrowing, since converting a double beyond the float range is undefined.
        // 1e39 is refused; 1.5 passes.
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
// A function-local static is built on first use, so commands can be registered during static
// initialization in other source files. The transparent std::less<> lets find take a string_view
// without building a string.
std::map<std::string, GameCommand, std::less<>>& gameCommands() {
    static std::map<std::string, GameCommand, std::less<>> commands;
    return commands;
}

Json rectJson(Rect r) {
    return Json::array(
        {shortestDouble(r.x), shortestDouble(r.y), shortestDouble(r.width), shortestDouble(r.height)});
}

// ----------------------------------------------------------------------------------------------------
// One parser per built-in command: the text after the command word in, the command's fields out.

using Kind = ConsoleCommand::Kind;

// These three are answered by Console::value itself and not by the path registry. Keep this list,
// value and stateJson in step.
bool isBuiltInPath(std::string_view path) {
    return path == "scene" || path == "frame" || path == "time";
}

// A path must name something registered before the script runs; what lies below a registered prefix
// is only known once the run gets there.
bool checkPath(std::string_view path, bool forWriting, std::string& error) {
    if (isBuiltInPath(path)) {
        if (!forWriting) return true;
        error = std::string(path) + " is read-only" + (path == "scene" ? " (use: scene NAME)" : "");
        return false;
    }
    // The registry reports a bad path by throwing; here it becomes an ordinary parse error, so the
    // reader adds the line number.
    try {
        ConsolePaths::check(path, forWriting);
    } catch (const ConsolePathError& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool parseScene(std::string_view rest, ConsoleCommand& c, std::string& error) {
    return parseName(rest, c.name, error, "the scene name");
}

// Checks run from cheap to specific: the shape of the name, then the argument, then whether the
// handler exists. All of it happens at reading time, so a mistyped handler stops a script before
// its first command.
bool parseCall(std::string_view rest, ConsoleCommand& c, std::string& error) {
    auto [name, arg] = splitWord(rest);
    if (!isHandlerName(name)) {
        error = name.empty() ? "call needs a handler, as Type.method"
                             : fmt::format("\"{}\" is not Type.method", StringUtil::shown(name));
        return false;
    }
    c.name = std::string(name);
    if (!arg.empty()) {
        if (!parseJson(arg, c.value, error)) return false;
        // A typed null is refused because toHandlerArg would read it as no argument at all.
        if (c.value.is_null()) {
            error = "the argument must be a JSON scalar (2, 1.5, true, \"x\")";
            return false;
        }
        // The result is thrown away; only the error matters here. runCall converts the stored JSON
        // again.
        HandlerArg converted;
        if (!toHandlerArg(c.value, converted, error)) return false;
    }
    if (!Handlers::has(c.name)) {
        error = "unknown handler " + StringUtil::shown(c.name);
        return false;
    }
    return true;
}

bool parseTap(std::string_view rest, ConsoleCommand& c, std::string& error) {
    return parseName(rest, c.name, error, "the object name");
}

bool parseStick(std::string_view rest, ConsoleCommand& c, std::string& error) {
    auto [xs, more] = splitWord(rest);
    auto [ys, extra] = splitWord(more);
    double x = 0, y = 0;
    // Tested before the numbers, so that a third word gets this message whatever the first two
    // are.
    if (!extra.empty()) {
        error = "stick takes two numbers, X and Y";
        return false;
    }
    if (!parseNumber(xs, x, error, "X") || !parseNumber(ys, y, error, "Y")) return false;
    // The range is tested on the doubles, before narrowing. Both are known to be finite, so a NaN
    // cannot pass the comparison.
    if (std::fabs(x) > 1 || std::fabs(y) > 1) {
        error = "stick X and Y must be within -1..1";
        return false;
    }
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return true;
}

bool parseWait(std::string_view rest, ConsoleCommand& c, std::string& error) {
    if (!parseNumber(rest, c.seconds, error, "SECONDS")) return false;
    if (c.seconds < 0 || c.seconds > Console::kMaxWaitSeconds) {
        error = fmt::format("wait takes 0 to {} seconds", Console::kMaxWaitSeconds);
        return false;
    }
    return true;
}

// Zero is allowed and runs nothing. The upper limit is the same one runWait applies to its
// computed frame count.
bool parseFrames(std::string_view rest, ConsoleCommand& c, std::string& error) {
    return parseInteger(rest, 0, Console::kMaxFramesPerCommand, c.count, error, "N");
}

// The upper bound makes the cast to uint32_t in execute lossless. The seed shares the count field
// with frames.
bool parseSeed(std::string_view rest, ConsoleCommand& c, std::string& error) {
    return parseInteger(rest, 0, UINT32_MAX, c.count, error, "the seed");
}

// Only the path is cut off as a word; the value is all the rest, so set a.b [1, 2] works with its
// inner blank. The value is parsed before the path is checked, so with both wrong the value's
// error is shown.
bool parseSet(std::string_view rest, ConsoleCommand& c, std::string& error) {
    auto [path, value] = splitWord(rest);
    if (path.empty()) {
        error = "set needs a PATH and a VALUE";
        return false;
    }
    c.name = std::string(path);
    return parseJson(value, c.value, error) && checkPath(path, true, error);
}

// Each topic needs its branch in Console::dump, which answers anything it does not recognise with
// the scene name.
constexpr std::string_view kDumpTopics[] = {"state", "objects", "gui", "ui", "scene", "hash"};

bool parseDump(std::string_view rest, ConsoleCommand& c, std::string& error) {
    auto [topic, option] = splitWord(rest);
    bool known = std::find(std::begin(kDumpTopics), std::end(kDumpTopics), topic) != std::end(kDumpTopics);
    if (!known || (!option.empty() && option != "--pretty")) {
        error = "dump takes state, objects, gui, ui, scene or hash, and --pretty to indent it";
        return false;
    }
    c.name = std::string(topic);
    c.pretty = !option.empty();
    return true;
}

// The operator must stand between blanks: "expect frame >= 60" splits into frame, >= and 60, but
// "frame>=60" is one word and ends in the error about missing parts.
bool parseExpect(std::string_view rest, ConsoleCommand& c, std::string& error) {
    auto [path, more] = splitWord(rest);
    auto [op, value] = splitWord(more);
    if (path.empty() || op.empty()) {
        error = "expect needs PATH OP VALUE";
        return false;
    }
    if (!parseOp(op, c.op)) {
        error = fmt::format("\"{}\" is not one of == != < <= > >=", StringUtil::shown(op));
        return false;
    }
    c.name = std::string(path);
    return parseJson(value, c.value, error) && checkPath(path, false, error);
}

// Cannot fail. The text arrives trimmed and without its comment, and execute prints it as a JSON
// string.
bool parseEcho(std::string_view rest, ConsoleCommand& c, std::string&) {
    c.name = std::string(rest);
    return true;
}

struct BuiltIn {
    std::string_view word;
    Kind kind;
    bool (*parse)(std::string_view rest, ConsoleCommand& c, std::string& error);
};

// One row ties a word to its kind and its parser. A new row also needs a case in execute, which
// otherwise returns Ok without doing anything.
constexpr BuiltIn kBuiltIns[] = {
    {"scene", Kind::Scene, parseScene}, {"call", Kind::Call, parseCall},
    {"tap", Kind::Tap, parseTap},       {"stick", Kind::Stick, parseStick},
    {"wait", Kind::Wait, parseWait},    {"frames", Kind::Frames, parseFrames},
    {"seed", Kind::Seed, parseSeed},    {"set", Kind::Set, parseSet},
    {"dump", Kind::Dump, parseDump},    {"expect", Kind::Expect, parseExpect},
    {"echo", Kind::Echo, parseEcho},
};

const BuiltIn* builtIn(std::string_view word) {
    for (const BuiltIn& b : kBuiltIns)
        if (b.word == word) return &b;
    return nullptr;
}

// Object names close to one that found nothing: the same name in other letter case, names that
// contain it, and names a few typing slips away, nearest first.
std::vector<std::string> nearestNames(const Engine& engine, std::string_view wanted) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& ch : out)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    };
    // Edit distance by the usual table, keeping one row: after step i, row[j] is the number of
    // edits between the first i characters of a and the first j of b. "cat" to "cart" gives 1.
    auto distance = [](const std::string& a, const std::string& b) {
        std::vector<size_t> row(b.size() + 1);
        for (size_t j = 0; j <= b.size(); ++j)
            row[j] = j;
        for (size_t i = 1; i <= a.size(); ++i) {
            // Holds the previous row's value at j - 1, which the update of row[j - 1] has already
            // overwritten.
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= b.size(); ++j) {
                size_t above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    const std::string key = lower(wanted);
    // An empty key would count as contained in every name, and the length limit bounds the cost of
    // the distance table for each live object.
    if (key.empty() || key.size() > 200) return {};
    std::map<std::string, size_t> scored;
    for (GameObject* go : engine.liveObjects()) {
        // Objects sharing a name are scored once, and inactive ones are not suggested.
        if (!go->activeInHierarchy() || scored.contains(go->name())) continue;
        const std::string name = lower(go->name());
        // Lower is nearer: 0 for the same name in other case, 1 for a name containing the key,
        // otherwise the distance plus one. Since the names then differ, a mistyped name scores at
        // least 2.
        size_t d = name == key ? 0 : name.find(key) != std::string::npos ? 1 : distance(key, name) + 1;
        // The limit grows with the key. Six letters give max(3, 2) = 3, so up to two edits pass;
        // fifteen give 5, so up to four.
        if (d <= std::max<size_t>(3, key.size() / 3)) scored[go->name()] = d;
    }
    std::vector<std::pair<size_t, std::string>> ranked;
    for (auto& [name, d] : scored)
        ranked.emplace_back(d, name);
    // Pairs sort by score, then by name, so ties come out in the same order on every run.
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> out;
    for (size_t i = 0; i < ranked.size() && i < 3; ++i)
        out.push_back(ranked[i].second);
    return out;
}

} // namespace

Console::Console(Engine& engine, std::ostream& out, std::ostream& err, ConsoleOptions options)
    : engine_(engine), out_(out), err_(err), options_(options) {
    // Written as a negated comparison so that NaN is caught as well as zero and negatives. runWait
    // divides by this value, and every frame steps by it.
    if (!(options_.frameTime > 0) || !std::isfinite(options_.frameTime)) options_.frameTime = 1.0f / 60;
    SimulatedAdsSdk::registerConsolePaths();
}

// ----------------------------------------------------------------------------------------------------
// Parsing

bool Console::registerCommand(std::string name, GameCommand command) {
    // A command must have something to run; its check is optional, and parseLine skips it when
    // absent.
    if (name.empty() || !command.run) return false;
    // parseLine finds a command by its first word, so a name holding a blank or newline could
    // never match, and one starting with # would be cut as a comment.
    for (char c : name)
        if (isBlank(c) || c == '#' || c == '\n') return false;
    // Built-in words are looked up first, so a game command under the same word would never be
    // reached.
    if (builtIn(name)) return false;
    // Registering a name again replaces the earlier command.
    gameCommands()[std::move(name)] = std::move(command);
    return true;
}

bool Console::hasCommand(std::string_view name) {
    return gameCommands().find(name) != gameCommands().end();
}

bool Console::parseLine(std::string_view text, int line, std::optional<ConsoleCommand>& command,
                        std::string& error) {
    // There are three results: true with a command, true without one for a blank or comment line,
    // and false with an error. Resetting first keeps a caller's old command from surviving the
    // last two.
    command.reset();
    std::string_view body = trim(stripComment(text));
    if (body.empty()) return true;
    auto [word, rest] = splitWord(body);
    ConsoleCommand c;
    c.line = line;
    if (const BuiltIn* b = builtIn(word)) {
        c.kind = b->kind;
        if (!b->parse(rest, c, error)) return false;
    } else if (auto game = gameCommands().find(word); game != gameCommands().end()) {
        c.kind = Kind::Game;
        c.name = std::string(word);
        c.args = std::string(rest);
        // Lets the game reject bad arguments while the script is being read. Commands without a
        // check report problems only when run.
        if (game->second.check && !game->second.check(rest, error)) return false;
    } else {
        error = fmt::format("unknown command \"{}\"", StringUtil::shown(word));
        return false;
    }
    command = std::move(c);
    return true;
}

std::optional<std::string> Console::readScript(const std::string& path, std::string& error) {
    const std::string what = path == "-" ? "standard input" : "script " + StringUtil::shown(path, 200);
    // Builds the message with the source's name in front and returns the empty optional, so each
    // failure below is a single return.
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        error = what + " cannot be read: " + why;
        return std::nullopt;
    };
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != "-") {
        std::error_code ec;
        // A folder opens as an empty stream; that is no script.
        if (std::filesystem::is_directory(path, ec)) return fail("it is a folder");
        // Binary mode hands the bytes on unchanged; leftover carriage returns are trimmed as
        // blanks later.
        file.open(path, std::ios::binary);
        if (!file) return fail(std::strerror(errno));
        in = &file;
    }
    // Read in pieces, so that an endless source stops at the limit instead of filling the memory.
    std::string text;
    char chunk[1 << 16];
    // The final read usually comes up short and puts the stream in a failed state, yet gcount
    // still tells how many bytes arrived. The bytes are therefore appended before the stream is
    // tested again.
    while (*in) {
        in->read(chunk, sizeof chunk);
        text.append(chunk, static_cast<size_t>(in->gcount()));
        // Tested after each piece of 65536 bytes, so the text never exceeds the limit by more than
        // one piece.
        if (text.size() > kMaxScriptBytes)
            return fail(fmt::format("larger than {} MB", kMaxScriptBytes >> 20));
    }
    // Reaching the end also sets the fail state, so only bad() tells a real read error apart.
    if (in->bad()) return fail(std::strerror(errno));
    return text;
}

bool Console::parse(std::string_view script, std::vector<ConsoleCommand>& commands, std::string& error) {
    // Stops at the first bad line. The vector then still holds the commands read before it, so
    // callers must use it only when the result is true.
    commands.clear();
    // An editor's byte-order mark is no part of the first line.
    if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
    int line = 0;
    size_t start = 0;
    // With <=, an empty script still counts as one empty line, and so does what follows a final
    // newline: for "a\n" the second pass starts at 2, finds no newline and leaves by the break.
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
    // The whole script is parsed before any of it runs, so an error in the last line leaves the
    // engine untouched.
    std::vector<ConsoleCommand> commands;
    std::string error;
    if (!parse(script, commands, error)) {
        err_ << error << '\n';
        return ConsoleStatus::ScriptError;
    }
    return run(commands);
}

ConsoleStatus Console::run(const std::vector<ConsoleCommand>& commands) {
    // A failed expectation is neither of the two outcomes tested here, so the loop goes on and one
    // run can report several of them.
    for (const auto& command : commands) {
        Outcome outcome = execute(command);
        if (outcome == Outcome::Failed) return ConsoleStatus::Failed;
        if (outcome == Outcome::ScriptError) return ConsoleStatus::ScriptError;
        // A quit request ends the script quietly: the commands after it are skipped, but
        // expectations failed so far still decide the status.
        if (engine_.application().quitRequested()) break;
    }
    // The count belongs to the console and is not reset here, so failures from earlier lines or
    // runs on the same console are included.
    if (failedExpectations_ > 0) {
        err_ << failedExpectations_ << (failedExpectations_ == 1 ? " expectation" : " expectations")
             << " failed\n";
        return ConsoleStatus::Failed;
    }
    return ConsoleStatus::Ok;
}

Console::Outcome Console::executeLine(std::string_view text, int line) {
    std::optional<ConsoleCommand> command;
    std::string error;
    // Same path as a script line, so a prompt and a script accept the same text. A blank line is
    // Ok and does nothing.
    if (!parseLine(text, line, command, error)) return fail(line, error, Outcome::ScriptError);
    return command ? execute(*command) : Outcome::Ok;
}

void Console::frame() {
    engine_.tick(options_.frameTime);
}

// Returns the outcome it is given, so a caller can report and leave in one statement.
Console::Outcome Console::fail(int line, const std::string& message, Outcome outcome) {
    err_ << "line " << line << ": " << message << '\n';
    return outcome;
}

void Console::print(const Json& document, bool pretty) {
    // Object names and texts come from data: replace invalid UTF-8 rather than fail the dump.
    out_ << document.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace) << '\n';
    // Flushed per document, so a program reading the output through a pipe sees each answer before
    // the next command runs.
    out_.flush();
}

Console::Outcome Console::execute(const ConsoleCommand& c) {
    try {
        switch (c.kind) {
        case Kind::Scene:
            return runScene(c);
        case Kind::Call:
            return runCall(c);
        case Kind::Tap:
            return runTap(c);
        case Kind::Stick:
            // Only queues the input and runs no frame, unlike tap; a wait or frames command must
            // follow for the game to see it.
            engine_.input().queueStick(0, c.x, c.y);
            return Outcome::Ok;
        case Kind::Wait:
            return runWait(c);
        case Kind::Frames:
            for (int64_t i = 0; i < c.count; ++i)
                frame();
            return Outcome::Ok;
        case Kind::Seed:
            engine_.random().seed(static_cast<uint32_t>(c.count));
            return Outcome::Ok;
        case Kind::Set:
            ConsolePaths::set(c.name, c.value);
            return Outcome::Ok;
        case Kind::Dump:
            print(dump(c.name), c.pretty);
            return Outcome::Ok;
        case Kind::Expect:
            return runExpect(c);
        case Kind::Echo:
            print(Json(c.name));
            return Outcome::Ok;
        case Kind::Game:
            return runGame(c);
        }
    } catch (const ConsolePathError& e) {
        // Caught apart from other exceptions so that a bad path counts as an error in the script.
        // Paths below a registered prefix can first fail here, since checkPath cannot judge them
        // while reading.
        return fail(c.line, e.what(), Outcome::ScriptError);
    } catch (const std::exception& e) {
        return fail(c.line, std::string("the command failed: ") + e.what(), Outcome::Failed);
    }
    return Outcome::Ok;
}

Console::Outcome Console::runScene(const ConsoleCommand& c) {
    // The load is requested, one frame runs, and only then is the active scene compared with the
    // wanted one. The command therefore costs a frame, which shows in the frame and time values.
    SceneManager::loadScene(c.name);
    frame();
    std::string active = SceneManager::activeSceneName();
    if (active == c.name) return Outcome::Ok;
    return fail(
        c.line,
        fmt::format("scene \"{}\" did not load; the scene is \"{}\"", StringUtil::shown(c.name), active),
        Outcome::Failed);
}

Console::Outcome Console::runCall(const ConsoleCommand& c) {
    // Checked when the script was read; a prompt line may name a handler registered since.
    if (!Handlers::has(c.name))
        return fail(c.line, "unknown handler " + StringUtil::shown(c.name), Outcome::ScriptError);
    HandlerArg arg;
    std::string error;
    if (!toHandlerArg(c.value, arg, error)) return fail(c.line, error, Outcome::ScriptError);
    // The message takes the type from the part before the dot: for Shop.buy it says there is no
    // live Shop.
    if (Handlers::invoke(c.name, arg)) return Outcome::Ok;
    return fail(c.line,
                fmt::format("call {}: no live {} to receive it", c.name, c.name.substr(0, c.name.find('.'))),
                Outcome::Failed);
}

Console::Outcome Console::runTap(const ConsoleCommand& c) {
    // The tap is queued, one frame lets the engine deliver it, and then its result is read. Asking
    // before the frame would give the result of an earlier tap.
    engine_.input().queueTap(c.name);
    frame();
    if (!engine_.input().lastTapFailed()) return Outcome::Ok;
    // The input layer says why: no such object, an inactive one, or nothing pressable on it.
    std::string why = engine_.input().lastTapError();
    // The input layer may start its message with the same words. They are cut so that the name
    // appears once, in the form StringUtil::shown gives it.
    const std::string said = "tap \"" + c.name + "\": ";
    if (why.starts_with(said)) why.erase(0, said.size());
    std::string message = fmt::format("tap \"{}\": {}", StringUtil::shown(c.name), why);
    std::vector<std::string> near = nearestNames(engine_, c.name);
    // Joins the suggestions into one question: one name gives "(did you mean A?)", three give
    // "(did you mean A, B or C?)".
    for (size_t i = 0; i < near.size(); ++i)
        message += (i == 0                 ? " (did you mean "
                    : i + 1 == near.size() ? " or "
                                           : ", ") +
                   StringUtil::shown(near[i]);
    if (!near.empty()) message += "?)";
    return fail(c.line, message, Outcome::Failed);
}

Console::Outcome Console::runWait(const ConsoleCommand& c) {
    // Whole frames; a small slack absorbs the rounding of a float frame time, so that "wait 1" is 60
    // frames of 1/60 s.
    double q = c.seconds / options_.frameTime;
    // Rounds up, so a wait shorter than a frame still runs one, while wait 0 runs none. The slack
    // matters for a step such as 0.01, which is slightly smaller as a float: one second gives
    // about 100.000002, which would round up to 101 without it.
    auto n = static_cast<int64_t>(std::ceil(q - std::max(1e-6, q * 1e-6)));
    if (n > kMaxFramesPerCommand)
        return fail(c.line, fmt::format("wait {} is more than {} frames", c.seconds, kMaxFramesPerCommand),
                    Outcome::ScriptError);
    for (int64_t i = 0; i < n; ++i)
        frame();
    return Outcome::Ok;
}

Json Console::dump(const std::string& topic) const {
    if (topic == "state") return stateJson();
    if (topic == "objects") return objectsJson();
    if (topic == "gui") return guiJson();
    if (topic == "ui") return SceneDump::uiJson(engine_);
    if (topic == "hash") return Json{{"hash", stateHash()}};
    return Json{{"scene", SceneManager::activeSceneName()}};
}

Console::Outcome Console::runExpect(const ConsoleCommand& c) {
    Json actual = value(c.name);
    bool ok = false;
    std::string error;
    // A false result means the two values cannot be ordered, such as a text with <. That is a
    // mistake in the script and stops it, unlike a comparison that merely turns out false.
    if (!compare(actual, c.op, c.value, ok, error)) return fail(c.line, error, Outcome::ScriptError);
    if (ok) return Outcome::Ok;
    // run turns this count into the final status; the outcome returned below does not stop the
    // script.
    ++failedExpectations_;
    auto text = [](const Json& j) {
        return StringUtil::shown(j.dump(-1, ' ', false, Json::error_handler_t::replace), 400);
    };
    return fail(c.line,
                fmt::format("expect {} failed: wanted {} {}, actual {}", StringUtil::shown(c.name),
                            opText(c.op), text(c.value), text(actual)),
                Outcome::ExpectationFailed);
}

Console::Outcome Console::runGame(const ConsoleCommand& c) {
    // Looked up again by name because the command stores only its word and raw arguments, and the
    // registry may have changed since parsing.
    auto game = gameCommands().find(c.name);
    if (game == gameCommands().end())
        return fail(c.line, fmt::format("unknown command \"{}\"", StringUtil::shown(c.name)),
                    Outcome::ScriptError);
    std::string error;
    if (!game->second.run(c.args, error))
        return fail(c.line, fmt::format("{}: {}", c.name, error), Outcome::Failed);
    return Outcome::Ok;
}

// ----------------------------------------------------------------------------------------------------
// Values

Json Console::value(std::string_view path) const {
    // The built-in names are tried before the registry, matching the order in checkPath.
    if (path == "scene") return SceneManager::activeSceneName();
    if (path == "frame") return engine_.time().frames;
    if (path == "time") return shortestDouble(static_cast<float>(engine_.time().elapsed));
    return ConsolePaths::get(path);
}

bool Console::equal(const Json& a, const Json& b) {
    // Numbers are compared across types, so 1 equals 1.0; this has to come before the type test
    // below.
    if (a.is_number() && b.is_number()) {
        if ((a.is_number_integer() || a.is_number_unsigned()) &&
            (b.is_number_integer() || b.is_number_unsigned()))
            return a == b; // exact, also beyond the precision of a double
        double x = a.get<double>(), y = b.get<double>();
        // Also settles equal infinities, whose difference would be NaN and fail the tolerance
        // test.
        if (x == y) return true;
        // The tolerance is relative, with a floor for small values: around 1000 a difference of
        // 0.005 passes because the limit is 0.01, and below 1 the limit stays at 0.00001.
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
        // With equal sizes, finding every key of a in b is enough to know that b has no extra
        // ones.
        if (a.size() != b.size()) return false;
        for (auto& [key, v] : a.items()) {
            auto it = b.find(key);
            if (it == b.end() || !equal(v, *it)) return false;
        }
        return true;
    }
    return a == b;
}

bool Console::compare(const Json& actual, CompareOp op, const Json& wanted, bool& result,
                      std::string& error) {
    if (op == CompareOp::Eq || op == CompareOp::Ne) {
        // For != the right side is false, so the result is true exactly when the values differ.
        // Both operators work on any JSON type and share the tolerance of equal.
        result = equal(actual, wanted) == (op == CompareOp::Eq);
        return true;
    }
    if (!actual.is_number() || !wanted.is_number()) {
        error = fmt::format("{} compares numbers only; got {} and {}", opText(op), actual.type_name(),
                            wanted.type_name());
        return false;
    }
    // Ordering has no tolerance, unlike ==. An actual value of 1.000001 equals 1 under ==, yet <=
    // 1 is false for it.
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
    // Eq and Ne have already returned above, so no operator of the enum gets here.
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
    Json state = stateJson();
    state.erase("frame");
    state.erase("time");
    // A renamed path is hashed under its old name, in the old name's place, so that the hashes of runs
    // made before the rename still compare: a name in a dump is not the game.
    if (auto renamed = ConsolePaths::renamed(); !renamed.empty()) {
        // The map sorts by path, so once a value is stored under its old name it lands where that
        // name used to sort. The scene is held out and put first again below.
        std::map<std::string, Json> paths;
        for (auto& [path, v] : state.items())
            if (path != "scene") paths[path] = v;
        // A pair whose current path is not in the state is skipped, so nothing is added under the
        // old name.
        for (auto& [old, current] : renamed)
            if (auto it = paths.find(current); it != paths.end()) {
                paths[old] = std::move(it->second);
                paths.erase(current);
            }
        Json ordered = Json::object();
        ordered["scene"] = state["scene"];
        for (auto& [path, v] : paths)
            ordered[path] = std::move(v);
        state = std::move(ordered);
    }
    // The hash covers the exact text, so a change to number formatting, key order or the fields of
    // the object dump changes it even when the game is the same.
    std::string text = state.dump() + objectsJson().dump();
    uint64_t h = 1469598103934665603ull;
    // Reading bytes as unsigned keeps the result the same on platforms where char is signed. The
    // multiplication wraps modulo 2^64, as unsigned arithmetic defines.
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return fmt::format("{:016x}", h);
}

// Every live scene object in hierarchy order.
Json Console::objectsJson() const { return SceneDump::objectsJson(engine_); }

Json Console::guiJson() const {
    Json out = Json::array();
    // Reads the draw list as it stands, without running a frame, and keeps its order. Every kind
    // other than a label is written as a texture.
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
