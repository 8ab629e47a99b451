#include "Autoplay.h"

#include "AutoplayBot.h"
#include "game/Game.h"
#include "platform/Application.h"
#include "platform/AudioLog.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/SceneManager.h"

#include <chrono>
#include <ostream>
#include <sstream>

namespace vh::autoplay {

namespace {
// The bot looks at the game every few frames: often enough to steer and fight, rare enough to cost
// nothing next to the frame itself.
constexpr int kDecideEveryFrames = 6;
// Game seconds between two progress lines.
constexpr double kProgressEvery = 30;
} // namespace

std::optional<int> parseUntil(const std::string& text) {
    if (text == "ending") return 0;
    const std::string prefix = "chapter:";
    if (text.size() != prefix.size() + 1 || text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const char c = text.back();
    if (c < '1' || c > '5') return std::nullopt;
    return c - '0';
}

int run(const Options& options, std::ostream& out, std::ostream& err) {
    registerGame();
    EngineConfig config;
    config.seed = options.seed;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    Engine engine(config);
    // Errors reach standard error as they happen; the summary counts them too.
    engine.log().setEchoFrom(LogLevel::Error);
    resetGameState();

    AutoplayBot bot(engine, options.hero, options.untilChapter);
    Summary& summary = bot.summary();
    if (options.trace) bot.setTrace(&err);
    summary.seed = options.seed;

    const auto started = std::chrono::steady_clock::now();
    SceneManager::loadScene("Welcome");
    const double limit = options.maxMinutes * 60;
    const double dt = options.frameTime;
    double now = 0, sinceDecision = 0, nextProgress = 0;
    int64_t frame = 0;
    bool wroteProgress = false;
    while (!bot.finished() && now < limit && !engine.application().quitRequested()) {
        engine.tick(options.frameTime);
        now += dt;
        sinceDecision += dt;
        if (++frame % kDecideEveryFrames != 0) continue;
        bot.decide(now, sinceDecision);
        sinceDecision = 0;
        // The log keeps every line; the bot counts the errors and lets the rest go.
        for (const LogEntry& e : engine.log().entries())
            if (e.level == LogLevel::Error) {
                if (summary.errors++ == 0) summary.firstError = e.text;
            }
        engine.log().clear();
        // So does the record of every sound played: headless it is the only audible output, and
        // nobody listens to it here.
        engine.audio().clear();
        if (options.progress && now >= nextProgress) {
            err << '\r' << bot.progressLine(now) << "\x1b[K" << std::flush;
            wroteProgress = true;
            nextProgress = now + kProgressEvery;
        }
    }
    if (wroteProgress) err << '\r' << bot.progressLine(now) << "\x1b[K\n";
    engine.files().writes().drain(); // the last saves land, and say so, before the game is summed up
    // An error logged since the last decision (a save that failed only now, above all) counts too.
    for (const LogEntry& e : engine.log().entries())
        if (e.level == LogLevel::Error && summary.errors++ == 0) summary.firstError = e.text;

    summary.gameSeconds = now;
    summary.reached = bot.reached();
    if (!bot.reached()) {
        if (!bot.failure().empty())
            summary.stuck = bot.failure() + " (" + bot.whereNow() + ")";
        else if (engine.application().quitRequested())
            summary.stuck = "the game quit (" + bot.whereNow() + ")";
        else
            summary.stuck = "out of time after " + std::to_string(static_cast<int>(options.maxMinutes)) +
                            " game minutes, " + bot.whereNow();
    }
    {
        std::ostringstream sink;
        Console console(engine, sink, sink);
        summary.hash = console.stateHash();
        // A traced run ends with the whole game state, to see where a stuck bot stands.
        if (options.trace) err << console.stateJson().dump() << '\n';
    }
    if (options.textSummary)
        out << summary.toText(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count())
            << std::flush;
    else
        out << summary.toJson().dump() << '\n' << std::flush;
    if (!summary.reached) {
        err << "autoplay did not reach " << summary.goal << ": " << summary.stuck << '\n';
        return 1;
    }
    return 0;
}

} // namespace vh::autoplay
