/*
 * Turns the figures of a finished run into a JSON object for tools or a short text for people. The
 * two share the name tables and the same fields, but real time is passed to toText() alone, so the
 * JSON holds game time only. Neither changes the summary, so the caller has to fill in the closing
 * fields, such as the game time, the reason for being stuck and the hash, before asking for a
 * report.
 */
#include "AutoplaySummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vh::autoplay {

namespace {
// Tenths of a second: enough to read, and the same text on every compiler.
double tenths(double s) { return std::round(s * 10) / 10; }
} // namespace

// Any number outside 1 to 6, 0 included, counts as the menus, so callers need not check the range
// first.
const char* chapterName(int chapter) {
    switch (chapter) {
    case 1: return "Night Town";
    case 2: return "Misty Woods";
    case 3: return "Sun Desert";
    case 4: return "Dragon Valley";
    case 5: return "Void";
    case 6: return "the ending";
    default: return "the menus";
    }
}

const char* heroName(int hero) {
    switch (hero) {
    case 1: return "Arthur";
    case 2: return "ZiMo";
    case 3: return "Flora";
    default: return "no hero";
    }
}

// Fractions are cut off and hours are not wrapped into days: 3725.9 becomes 3725 and reads
// 1:02:05. Negative times read 0:00:00.
std::string clockText(double seconds) {
    const auto s = static_cast<long long>(std::max(seconds, 0.0));
    return fmt::format("{}:{:02d}:{:02d}", s / 3600, s / 60 % 60, s % 60);
}

Json Summary::toJson() const {
    // Starts as an explicit array, so a run that entered no chapter still writes an empty list.
    Json chapterList = Json::array();
    for (const auto& [number, c] : chapters)
        chapterList.push_back(Json{{"chapter", number},
                                   {"seconds", tenths(c.seconds)},
                                   {"levelOnArrival", c.levelOnArrival},
                                   {"visits", c.visits},
                                   {"kills", c.kills},
                                   {"deaths", c.deaths},
                                   {"items", c.items},
                                   {"stones", c.stones},
                                   {"diamonds", c.diamonds},
                                   {"adverts", c.adverts}});
    Json out{{"hero", hero},       {"seed", seed},     {"goal", goal},
             {"reached", reached}, {"gameSeconds", tenths(gameSeconds)},
             {"level", level},     {"kills", kills},   {"deaths", deaths},
             {"adverts", adverts}, {"resumed", resumed}, {"slot", slot},
             {"errors", errors}};
    // This key and the next exist only when there is something to tell, so a reader of the JSON
    // must allow for their absence.
    if (!firstError.empty()) out["firstError"] = firstError;
    if (!stuck.empty()) out["stuck"] = stuck;
    out["chapters"] = chapterList;
    out["series"] = Json{{"every", Series::every},
                         {"level", series.level},
                         {"stones", series.stones},
                         {"diamonds", series.diamonds},
                         {"chapter", series.chapter}};
    out["hash"] = hash;
    return out;
}

std::string Summary::toText(double wallSeconds) const {
    std::string goalText = "the ending";
    // rfind from position 0 tests the start only, and a length of 9 leaves exactly one digit, at
    // index 8. So "chapter:3" becomes "the Sun Desert (chapter 3)", and any other goal reads as
    // the ending.
    if (goal.rfind("chapter:", 0) == 0 && goal.size() == 9)
        goalText = fmt::format("the {} (chapter {})", chapterName(goal[8] - '0'), goal.substr(8));
    std::string out = fmt::format("{} (hero {}), seed {}: {} {} after {} of game time\n", heroName(hero), hero,
                                  seed, reached ? "reached" : "did not reach", goalText, clockText(gameSeconds));
    if (!reached) out += fmt::format("  stuck: {}\n", stuck);
    out += fmt::format("  played in {:.1f} s of real time", wallSeconds);
    // The guard avoids dividing by zero; 3600 game seconds played in 12 real ones read "300 times
    // as fast".
    if (wallSeconds > 0) out += fmt::format(", {:.0f} times as fast", gameSeconds / wallSeconds);
    out += fmt::format("\n  in all: {} kills, {} deaths, {} advertisements watched; level {} at the end\n", kills,
                       deaths, adverts, level);
    if (resumed) out += fmt::format("  saved in {}, quit to the title and resumed once\n", slot);
    if (errors > 0) out += fmt::format("  {} errors in the log, the first: {}\n", errors, firstError);
    if (!chapters.empty()) {
        // The widths here are repeated in the row format below; change both together or the
        // columns drift apart. The level is made into text first, so that its column pads "level
        // 12" as a whole.
        out += fmt::format("\n  {:<14} {:>9} {:>8} {:>6} {:>7} {:>6} {:>5} | {:>7} {:>9}\n", "chapter", "time",
                           "arrived", "kills", "deaths", "items", "ads", "stones", "diamonds");
        for (const auto& [number, c] : chapters)
            out += fmt::format("  {:<14} {:>9} {:>8} {:>6} {:>7} {:>6} {:>5} | {:>7} {:>9}\n", chapterName(number),
                               clockText(c.seconds), fmt::format("level {}", c.levelOnArrival), c.kills, c.deaths,
                               c.items, c.adverts, c.stones, c.diamonds);
        out += "  Left of the bar, per chapter (its visits together): game time, level on the first arrival,\n"
               "  kills, deaths, items that came into the package, advertisements watched. Right of it,\n"
               "  balances: the stones and diamonds held when the chapter was last left.\n";
    }
    out += fmt::format("  state hash {}\n", hash);
    return out;
}

} // namespace vh::autoplay
