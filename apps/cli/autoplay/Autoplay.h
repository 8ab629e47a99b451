#pragma once
// `vardenhall autoplay`: a new game played by the bot from the title screen to a goal, headless.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace vh::autoplay {

struct Options {
    int hero = 1;
    uint32_t seed = 1;
    std::string dataDir;
    std::string assetsDir;
    // 1..5: stop on arriving in that chapter; 0: play to the ending and back to town.
    int untilChapter = 0;
    double maxMinutes = 600; // game minutes
    float frameTime = 1.0f / 60;
    bool progress = false;   // a progress line on standard error
    bool trace = false;      // every change of what the bot does, on standard error
    bool textSummary = false; // the summary as a few readable lines instead of one JSON line
};

// "ending" -> 0, "chapter:N" (N 1..5) -> N; none for anything else.
std::optional<int> parseUntil(const std::string& text);

// Plays; prints the summary on `out` (one JSON line, or text). 0 when the goal was reached, 1 when
// not (and why on `err`).
int run(const Options& options, std::ostream& out, std::ostream& err);

} // namespace vh::autoplay
