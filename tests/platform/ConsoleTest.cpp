/*
 * Drives the script console from parsing a line to running whole scripts, and checks status,
 * messages and effects. Parsing and comparing are static calls tested without an engine. The
 * script tests mostly share a fixture that registers paths over its own JSON members, so what a
 * script sets can be read back directly. A script is parsed in full before its first command runs,
 * which is why some errors leave no effect and others come after part of the script. Output and
 * errors go to separate string streams.
 */
#include "platform/Console.h"
#include "platform/Application.h"
#include "platform/ConsolePaths.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Handlers.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vh;

namespace {

// The registered functions capture this fixture, while the path registry is static and outlives
// it. Every path added in SetUp must therefore be removed in TearDown, or a later lookup would
// call into a destroyed object.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setter receives the whole record, even when a script writes a single field such as
        // hero.valueHP.
        ConsolePaths::add(
            "hero", [this] { return hero; }, [this](const Json& v) { hero = v; });
        // Registered without a setter, which makes the path read-only. It also lies below the
        // prefix hero, so the two registrations compete for the same name.
        ConsolePaths::add("hero.level", [this] { return level; });
        // Stands for a record that cannot be read at the moment. A direct read must report the
        // reason, and a dump of all paths must survive it.
        ConsolePaths::add("broken", []() -> Json { throw std::runtime_error("no record"); });
    }
    void TearDown() override {
        for (const char* p : {"hero", "hero.level", "broken"})
            ConsolePaths::remove(p);
    }
    // Empties both streams first, so a test sees the output and messages of its latest run alone.
    ConsoleStatus run(std::string_view script) {
        out.str({});
        err.str({});
        return console.runScript(script);
    }
    // A newline at the very end does not add an empty last line, so the count equals the number of
    // lines printed.
    std::vector<std::string> outLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }

    Json hero = Json{{"valueHP", 120}, {"name", "Arthur"}, {"mission", Json::array({"1", "1-1"})}};
    // Kept outside hero, which has no field called level. Reading 3 from hero.level thus proves
    // that the longer registration answered.
    Json level = 3;
    Engine engine;
    std::ostringstream out, err;
    // Members are built in the order they are declared, and the console is given the engine and
    // both streams, so it has to stay below them.
    Console console{engine, out, err};
};

// A bad script, the line its error must name, counted from 1, and a piece of text the message must
// contain.
struct BadLine {
    const char* script;
    int line;
    const char* fragment;
};

TEST(ConsoleParse, RejectsMalformedLinesWithTheirNumbers) {
    const BadLine cases[] = {
        {"frames 2\njump 1\n", 2, "unknown command \"jump\""},
        {"# comment\n\n  frames -1", 3, "between 0 and"},
        {"frames 1.5", 1, "whole number"},
        {"frames", 1, "whole number"},
        {"seed 4294967296", 1, "between 0 and 4294967295"},
        {"wait -1", 1, "0 to"},
        {"wait soon", 1, "number"},
        {"stick 2 0", 1, "-1..1"},
        {"stick 0", 1, "Y must be a number"},
        {"stick 0 0 0", 1, "two numbers"},
        {"scene", 1, "scene name is missing"},
        {"tap \"unterminated", 1, "not a valid JSON string"},
        {"call Foo", 1, "not Type.method"},
        {"call A.b.c", 1, "not Type.method"},
        {"call A.b [1]", 1, "scalar"},
        {"call A.b null", 1, "scalar"},
        {"call A.b 3000000000", 1, "32-bit"},
        {"set level", 1, "missing"},
        {"set level [1,", 1, "not a JSON value"},
        {"dump everything", 1, "state, objects, gui, ui, scene or hash"},
        {"expect level ~ 3", 1, "not one of"},
        {"expect level ==", 1, "missing"},
        {"expect level == three", 1, "not a JSON value"},
        {"echo ok\r\nframes 1\r\nset x 1 2\r\n", 3, "not a JSON value"},
        // Names and paths are checked before anything runs, not when reached.
        {"frames 1\nexpect nosuch == 1", 2, "unknown path nosuch"},
        {"call Nobody.home", 1, "unknown handler Nobody.home"},
        {"set frame 4", 1, "frame is read-only"},
        // What a reader needs: the quotes a text lacks, a byte-order mark skipped, outside bytes
        // shown harmless and cut.
        {"expect scene == Welcome", 1,
         "not a JSON value: Welcome (a text is written in double quotes: \"Welcome\")"},
        {"\xEF\xBB\xBFjump 1", 1, "unknown command \"jump\""},
        {"jump\x1b[2J", 1, "unknown command \"jump\\x1b[2J\""},
        {"stick \xff 0", 1, "X must be a number, got \"\\xff\""},
    };
    for (const auto& c : cases) {
        std::vector<ConsoleCommand> commands;
        std::string error;
        EXPECT_FALSE(Console::parse(c.script, commands, error)) << c.script;
        // Searching backwards from position 0 can match at the very start only, so this demands
        // that the message begins with the line number.
        EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << c.script << " -> " << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.script << " -> " << error;
    }
}

// A message quotes the offending value, so without a cut this one would be ten million bytes long.
// It gives the full size in place of the rest.
TEST(ConsoleParse, CutsALongValueInItsMessage) {
    std::vector<ConsoleCommand> commands;
    std::string error;
    EXPECT_FALSE(Console::parse("expect scene == " + std::string(10'000'000, 'x'), commands, error));
    EXPECT_LT(error.size(), 300u);
    EXPECT_NE(error.find("... (10000000 bytes)"), std::string::npos) << error;
}

TEST(ConsoleParse, ReadsArgumentsCommentsAndQuotedNames) {
    ConsolePaths::add(
        "mission", [] { return Json::array(); }, [](const Json&) {});
    ConsolePaths::add(
        "title", [] { return Json(""); }, [](const Json&) {});
    // An expect reads only, so no setter is needed. The record is empty, yet player.valueHP
    // parses: parsing checks that a registered prefix exists, not the field below it.
    ConsolePaths::add("player", [] { return Json::object(); });
    Handlers::add(
        "DataSaveController.chooseFile", [](Component*, const HandlerArg&) {}, true);
    Handlers::add(
        "Store.buy", [](Component*, const HandlerArg&) {}, true);
    // A # opens a comment at the start of a line or after a space. Inside quotes, or within a word
    // as in Score#1, it is ordinary text.
    const char* script = "  # a comment line\n"
                         "tap \"Magic fire pro red\"   # quoted name\n"
                         "tap New Game\n"
                         "set mission [\"1\",\"1-1\"] # trailing comment\n"
                         "set title \"a # b\"\n"
                         "echo Score#1 stays\r\n"
                         "call DataSaveController.chooseFile 2\n"
                         "call Store.buy \"sword\"\n"
                         "expect player.valueHP <= 1.5\n"
                         "stick -1 0.5\n"
                         "wait 0.25\n"
                         "seed 4294967295\n";
    std::vector<ConsoleCommand> c;
    std::string error;
    ASSERT_TRUE(Console::parse(script, c, error)) << error;
    ASSERT_EQ(c.size(), 11u);
    using K = ConsoleCommand::Kind;
    EXPECT_EQ(c[0].kind, K::Tap);
    EXPECT_EQ(c[0].name, "Magic fire pro red");
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].name, "New Game");
    EXPECT_EQ(c[2].value, Json::parse(R"(["1","1-1"])"));
    EXPECT_EQ(c[3].value, "a # b");
    // The echo line ends in \\r\\n; the carriage return must not become part of the text.
    EXPECT_EQ(c[4].name, "Score#1 stays");
    EXPECT_EQ(c[5].name, "DataSaveController.chooseFile");
    EXPECT_EQ(c[5].value, 2);
    EXPECT_EQ(c[6].value, "sword");
    EXPECT_EQ(c[7].op, CompareOp::Le);
    EXPECT_EQ(c[7].value, 1.5);
    EXPECT_FLOAT_EQ(c[8].x, -1);
    EXPECT_FLOAT_EQ(c[8].y, 0.5f);
    EXPECT_DOUBLE_EQ(c[9].seconds, 0.25);
    // The largest seed the parser accepts. It does not fit a signed 32-bit integer, so count has
    // to be wider than that.
    EXPECT_EQ(c[10].count, 4294967295);
    for (const char* p : {"mission", "title", "player"})
        ConsolePaths::remove(p);
}

// Both sides are JSON text parsed by the test, so 5 and 5.0 arrive as an integer and a
// floating-point number rather than as the same value.
struct Comparison {
    const char* actual;
    CompareOp op;
    const char* wanted;
    bool result;
};

TEST(ConsoleCompare, ValuesCompareAsDocumented) {
    using O = CompareOp;
    // Floating-point numbers match within a small tolerance, enough for 0.1f widened but not for 1
    // against 1.001. Integers get none: 9007199254740993 is 2^53 + 1, which a double would round
    // to its neighbour and call equal. Arrays depend on order, object keys do not.
    const Comparison cases[] = {
        {"5", O::Eq, "5.0", true},
        {"0.10000000149011612", O::Eq, "0.1", true}, // 0.1f widened
        {"1", O::Eq, "1.001", false},
        {"1", O::Ne, "1.001", true},
        {"9007199254740993", O::Eq, "9007199254740992", false}, // integers compare exactly
        {"-3", O::Eq, "-3", true},
        {"\"Scene_2\"", O::Eq, "\"Scene_2\"", true},
        {"\"Scene_2\"", O::Eq, "\"Scene_3\"", false},
        {"\"5\"", O::Eq, "5", false},
        {"true", O::Eq, "1", false},
        {"true", O::Ne, "false", true},
        {"null", O::Eq, "null", true},
        {R"(["1","1-1"])", O::Eq, R"(["1","1-1"])", true},
        {R"(["1","1-1"])", O::Eq, R"(["1-1","1"])", false},
        {"[1, 2.0]", O::Eq, "[1.0, 2]", true},
        {"[1]", O::Eq, "[1, 1]", false},
        {R"({"a":1,"b":[2]})", O::Eq, R"({"b":[2.0],"a":1})", true},
        {R"({"a":1})", O::Eq, R"({"a":1,"b":2})", false},
        {"3", O::Lt, "4", true},
        {"4", O::Lt, "4", false},
        {"4", O::Le, "4.0", true},
        {"5", O::Gt, "4.5", true},
        {"-1", O::Ge, "0", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is wanted, so a compare that returned true without
        // writing a result would be caught.
        bool result = !c.result;
        std::string error;
        ASSERT_TRUE(Console::compare(Json::parse(c.actual), c.op, Json::parse(c.wanted), result, error))
            << c.actual << " vs " << c.wanted;
        EXPECT_EQ(result, c.result) << c.actual << " vs " << c.wanted;
    }
}

TEST(ConsoleCompare, OrderingNeedsNumbers) {
    // A false return here means the comparison could not be made, which differs from a comparison
    // that came out false. One non-number on either side is enough.
    for (auto [a, b] : {std::pair{"\"a\"", "\"b\""}, {"[1]", "0"}, {"3", "true"}}) {
        bool result = false;
        std::string error;
        EXPECT_FALSE(Console::compare(Json::parse(a), CompareOp::Lt, Json::parse(b), result, error)) << a;
        EXPECT_NE(error.find("numbers only"), std::string::npos) << error;
    }
}

// A path is split at the longest registered name, and the rest walks down into the JSON. In
// hero.mission.1 the record is hero, mission is its field, and 1 is an array index counted from 0,
// giving \"1-1\".
TEST_F(ConsoleTest, PrefixPathsReadAndWriteFieldsOfTheirRecord) {
    EXPECT_EQ(ConsolePaths::get("hero.valueHP"), 120);
    EXPECT_EQ(ConsolePaths::get("hero.mission.1"), "1-1");
    ConsolePaths::set("hero.valueHP", 90);
    EXPECT_EQ(hero["valueHP"], 90);
    EXPECT_EQ(hero["name"], "Arthur"); // the rest of the record is handed back untouched
    ConsolePaths::set("hero.mission", Json::array({"2"}));
    EXPECT_EQ(hero["mission"], Json::array({"2"}));
    // The longer registration wins over its prefix.
    EXPECT_EQ(ConsolePaths::get("hero.level"), 3);

    // Fails when nothing is thrown. An exception of another type passes the catch and fails the
    // test as well, so the type matters as much as the text.
    auto rejects = [](auto fn, const char* fragment) {
        try {
            fn();
            ADD_FAILURE() << "no error, wanted " << fragment;
        } catch (const ConsolePathError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    };
    rejects([] { ConsolePaths::get("hero.valueMP"); }, "unknown path hero.valueMP");
    rejects([] { ConsolePaths::get("hero.mission.5"); }, "unknown path");
    rejects([] { ConsolePaths::get("villain"); }, "unknown path villain");
    rejects([] { ConsolePaths::get("hero..name"); }, "malformed");
    // A write must keep the kind of value the field holds, and the next one shows that it cannot
    // create a field.
    rejects([] { ConsolePaths::set("hero.valueHP", "lots"); }, "holds number, not string");
    rejects([] { ConsolePaths::set("hero.newField", 1); }, "unknown path");
    rejects([] { ConsolePaths::set("hero.level", 4); }, "read-only");
    // The getter throws a runtime_error; it has to arrive as a ConsolePathError with its text
    // kept, or the catch above would miss it.
    rejects([] { ConsolePaths::get("broken"); }, "no record");
    // The rejected writes must leave the record as the last good one left it.
    EXPECT_EQ(hero["valueHP"], 90);

    // One failing getter must not spoil the dump: its entry becomes an object with the error text,
    // and the other paths are still read.
    Json all = ConsolePaths::dumpAll();
    EXPECT_EQ(all["hero.level"], 3);
    EXPECT_EQ(all["broken"]["error"], "no record");
}

TEST_F(ConsoleTest, FailedExpectationsAreReportedAndTheScriptGoesOn) {
    ConsoleStatus status = run("expect hero.valueHP == 120\n"
                               "expect hero.valueHP > 200\n"
                               "echo still here\n"
                               "expect hero.name == \"ZiMo\"\n"
                               "expect hero.mission == [\"1\",\"1-1\"]\n");
    EXPECT_EQ(status, ConsoleStatus::Failed);
    EXPECT_EQ(console.failedExpectations(), 2);
    // echo prints its text as a JSON string, hence the quotes inside the expected line.
    EXPECT_EQ(outLines(), std::vector<std::string>{"\"still here\""});
    EXPECT_NE(err.str().find("line 2: expect hero.valueHP failed: wanted > 200, actual 120"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("line 4: expect hero.name failed: wanted == \"ZiMo\", actual \"Arthur\""),
              std::string::npos)
        << err.str();

    // A separate console on the same engine and streams, so the two failures counted above belong
    // to the other one.
    Console fresh(engine, out, err);
    EXPECT_EQ(fresh.runScript("set hero.valueHP 7\nexpect hero.valueHP == 7.0\nexpect scene == \"\"\n"),
              ConsoleStatus::Ok)
        << err.str();
}

TEST_F(ConsoleTest, ScriptErrorsStopTheRunWithTheLineNumber) {
    int calls = 0;
    Handlers::add(
        "ConsoleProbe.count", [&](Component*, const HandlerArg&) { ++calls; }, true);
    struct Case {
        const char* script;
        ConsoleStatus status;
        const char* message;
        int calls; // a malformed line stops the run before anything runs
    };
    const Case cases[] = {
        {"call ConsoleProbe.count\nfly away\ncall ConsoleProbe.count\n", ConsoleStatus::ScriptError,
         "line 2: unknown command \"fly\"", 0},
        {"call ConsoleProbe.count\nexpect nosuch == 1\ncall ConsoleProbe.count\n", ConsoleStatus::ScriptError,
         "line 2: unknown path nosuch", 0},
        {"call ConsoleProbe.count\ncall Nobody.home\ncall ConsoleProbe.count\n", ConsoleStatus::ScriptError,
         "line 2: unknown handler Nobody.home", 0},
        {"call ConsoleProbe.count\nset hero.level 4\ncall ConsoleProbe.count\n", ConsoleStatus::ScriptError,
         "line 2: hero.level is read-only", 0},
        {"call ConsoleProbe.count\nset frame 4\ncall ConsoleProbe.count\n", ConsoleStatus::ScriptError,
         "line 2: frame is read-only", 0},
        // Only what the run reaches shows whether a field lies below a prefix.
        {"call ConsoleProbe.count\nexpect hero.nosuch == 1\ncall ConsoleProbe.count\n",
         ConsoleStatus::ScriptError, "line 2: unknown path hero.nosuch (no \"nosuch\" there)", 1},
        {"call ConsoleProbe.count\nexpect hero.name < 3\ncall ConsoleProbe.count\n",
         ConsoleStatus::ScriptError, "line 2: < compares numbers only", 1},
        {"call ConsoleProbe.count\ntap Nobody\ncall ConsoleProbe.count\n", ConsoleStatus::Failed,
         "line 2: tap \"Nobody\"", 1},
    };
    for (const auto& c : cases) {
        // The handler adds to this same counter in each case, so it has to start again from zero.
        calls = 0;
        EXPECT_EQ(run(c.script), c.status) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(calls, c.calls) << c.script;
    }
}

// Writes down each argument with the type it arrived as, so one list shows the conversion and the
// order of the calls.
class Receiver : public Behaviour {
    VH_COMPONENT(Receiver)
public:
    std::vector<std::string> got;
    void take(int v) { got.push_back("int " + std::to_string(v)); }
    void name(std::string v) { got.push_back("string " + v); }
    void flag(bool v) { got.push_back(v ? "bool true" : "bool false"); }
    void ratio(float v) { got.push_back("float " + std::to_string(v)); }
    void quit() { Application::quit(); }
};

TEST_F(ConsoleTest, CallPassesItsArgumentAtOnceOutsideTheFrame) {
    Handlers::method("Receiver.take", &Receiver::take);
    Handlers::method("Receiver.name", &Receiver::name);
    Handlers::method("Receiver.flag", &Receiver::flag);
    Handlers::method("Receiver.ratio", &Receiver::ratio);
    // The handler is registered but no object carries a Receiver yet. Parsing therefore passes,
    // and the call fails when it is reached.
    EXPECT_EQ(run("call Receiver.take 2\n"), ConsoleStatus::Failed);
    EXPECT_NE(err.str().find("no live Receiver"), std::string::npos) << err.str();

    auto* r = GameObject::create("receiver")->addComponent<Receiver>();
    int64_t frames = engine.time().frames;
    // The last call gives no argument, and an int handler then receives 0. Ratio prints as
    // 0.500000 because to_string writes six decimals.
    EXPECT_EQ(run("call Receiver.take 2\ncall Receiver.name \"x y\"\ncall Receiver.flag true\n"
                  "call Receiver.ratio 0.5\ncall Receiver.take\n"),
              ConsoleStatus::Ok)
        << err.str();
    EXPECT_EQ(r->got,
              (std::vector<std::string>{"int 2", "string x y", "bool true", "float 0.500000", "int 0"}));
    // The calls ran directly, without the engine advancing a frame for them.
    EXPECT_EQ(engine.time().frames, frames);
}

TEST_F(ConsoleTest, QuitEndsTheRunAfterTheCurrentCommand) {
    Handlers::method("Receiver.quit", &Receiver::quit);
    GameObject::create("receiver")->addComponent<Receiver>();
    // The final expect would fail if it were reached, so the Ok status shows, along with the
    // missing echo, that nothing after the quit ran.
    EXPECT_EQ(run("echo before\ncall Receiver.quit\necho after\nexpect frame == 999\n"), ConsoleStatus::Ok);
    EXPECT_EQ(outLines(), std::vector<std::string>{"\"before\""});
}

TEST(ConsoleFrames, WaitAndFramesRunWholeFramesOfTheFixedTime) {
    struct Case {
        float dt;
        const char* script;
        int64_t frames;
    };
    // A wait is rounded up to whole frames, so 0.01 s still takes one, but a tiny excess is
    // forgiven. 0.7f is slightly below 0.7, so 7 / 0.7f is a little over 10; plain rounding up
    // would give 11 frames. In the last script 12 frames and 0.1 s, which is 6 more, make 18.
    const Case cases[] = {
        {1.0f / 60, "wait 1", 60},
        {1.0f / 60, "wait 0.5", 30},
        {1.0f / 60, "wait 0.01", 1},
        {1.0f / 60, "wait 0", 0},
        {0.1f, "wait 0.7", 7},
        {0.7f, "wait 7", 10},
        {1.0f / 60, "frames 12\nwait 0.1", 18},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so its frame count and elapsed time start from zero.
        Engine engine;
        std::ostringstream out, err;
        Console console(engine, out, err, ConsoleOptions{c.dt});
        ASSERT_EQ(console.runScript(c.script), ConsoleStatus::Ok) << err.str();
        EXPECT_EQ(engine.time().frames, c.frames) << c.script << " dt " << c.dt;
        // Time advances by whole frames, not by the seconds asked for: wait 0.01 moves the clock
        // by a sixtieth of a second.
        EXPECT_NEAR(engine.time().elapsed, static_cast<double>(c.frames) * c.dt, 1e-5);
    }
}

TEST_F(ConsoleTest, SeedReseedsTheEngineGenerator) {
    ASSERT_EQ(run("seed 42\n"), ConsoleStatus::Ok);
    // A separate generator with the same seed gives the expected sequence, so the test needs no
    // fixed numbers of its own.
    RandomGenerator expected(42);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(engine.random().value(), expected.value());
}

// Draws one label and one texture, with the tint changed in between, so a dump can show which tint
// applied to which.
class Painter : public Behaviour {
    VH_COMPONENT(Painter)
public:
    void onGUI(Gui& gui) override {
        GuiStyle style;
        style.fontSize = 24;
        style.textColor = Color::red();
        gui.label(Rect{10, 20, 200, 30}, "+132", style);
        // Affects what is drawn after it. The label above must still be listed with the full tint
        // of 1, and the texture below with alpha 0.5.
        gui.color = Color{1, 1, 1, 0.5f};
        gui.drawTexture(Rect{0, 0, 64, 64}, nullptr);
    }
};

TEST_F(ConsoleTest, DumpsPrintOneJsonDocumentPerLine) {
    GameObject* root = GameObject::create("Canvas");
    GameObject* child = GameObject::create("Hp \"bar\"");
    child->transform().setParent(&root->transform());
    child->transform().setLocalPosition({1.5f, 0, -2});
    child->setActive(false);
    root->addComponent<Painter>();
    // The frame comes first because onGUI runs as part of a frame, and dump gui lists what was
    // drawn there.
    ASSERT_EQ(run("frames 1\ndump objects\ndump gui\ndump scene\necho say \"hi\"\ndump state\n"),
              ConsoleStatus::Ok)
        << err.str();
    auto lines = outLines();
    ASSERT_EQ(lines.size(), 5u);
    // Compared as parsed JSON, so spacing and key order do not matter. The inactive child is
    // listed too, after its parent, and the quotes in its name survive in both name and path.
    EXPECT_EQ(Json::parse(lines[0]), Json::parse(R"([
        {"path":"/Canvas","name":"Canvas","active":true,"activeInHierarchy":true,"position":[0,0,0],
         "components":["Painter"]},
        {"path":"/Canvas/Hp \"bar\"","name":"Hp \"bar\"","active":false,"activeInHierarchy":false,
         "position":[1.5,0,-2],"components":[]}])"));
    EXPECT_EQ(Json::parse(lines[1]), Json::parse(R"([
        {"kind":"label","rect":[10,20,200,30],"text":"+132","fontSize":24,"color":[1,0,0,1],"tint":[1,1,1,1]},
        {"kind":"texture","rect":[0,0,64,64],"texture":"","tint":[1,1,1,0.5]}])"));
    EXPECT_EQ(lines[2], R"({"scene":""})");
    EXPECT_EQ(lines[3], R"("say \"hi\"")");
    Json state = Json::parse(lines[4]);
    EXPECT_EQ(state["frame"], 1);
    // Registered paths appear under their full names, so hero.level is a key of its own beside
    // hero, not a field inside it.
    EXPECT_EQ(state["hero"], hero);
    EXPECT_EQ(state["hero.level"], 3);
    EXPECT_EQ(state["ads"]["fill"], true);
}

TEST_F(ConsoleTest, UiDumpReadsWhatThePlayerReads) {
    GameObject* canvas = GameObject::create("Canvas");
    auto under = [&](GameObject* parent, const char* name) {
        GameObject* go = GameObject::create(name);
        go->transform().setParent(&parent->transform());
        return go;
    };
    under(canvas, "Level")->addComponent<Text>()->text = "Lv. 3";
    // The panel is switched off but its title is not. The title must still be reported as not
    // shown, because an inactive parent hides it.
    GameObject* panel = under(canvas, "Panel");
    panel->setActive(false);
    under(panel, "Title")->addComponent<Text>()->text = "Revive?";
    GameObject* save = under(canvas, "Save");
    // The image keeps a pointer to this local sprite, so it has to live until the dump has run.
    Sprite sprite{"UI/Buttons/save"};
    save->addComponent<Image>()->sprite = &sprite;
    save->addComponent<Button>()->interactable = false;
    GameObject* music = under(canvas, "Music");
    music->addComponent<Toggle>()->isOn = true;
    auto* label = under(music, "Label")->addComponent<Text>();
    label->text = "Music";
    // Disables the text component and not its object, so the dump reports shown as true but
    // textShown as false.
    label->setEnabled(false);
    // Has no text, image or control, so the dump leaves it out, as it does Canvas and Panel.
    under(canvas, "Plain");

    ASSERT_EQ(run("dump ui\n"), ConsoleStatus::Ok) << err.str();
    EXPECT_EQ(Json::parse(outLines().at(0)), Json::parse(R"([
        {"path":"/Canvas/Level","shown":true,"text":"Lv. 3","textShown":true},
        {"path":"/Canvas/Panel/Title","shown":false,"text":"Revive?","textShown":false},
        {"path":"/Canvas/Save","shown":true,"sprite":"UI/Buttons/save","imageShown":true,"pressable":false},
        {"path":"/Canvas/Music","shown":true,"isOn":true,"pressable":true},
        {"path":"/Canvas/Music/Label","shown":true,"text":"Music","textShown":false}])"));
}

} // namespace
