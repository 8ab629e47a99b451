#pragma once
// What the bot tells at the end: one record per chapter it played in, and how the run ended; as one
// JSON line, or as a short block of text for a person.
#include "platform/JsonUtility.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vh::autoplay {

struct ChapterStats {
    double seconds = 0;       // game seconds spent in the chapter's scene (all visits)
    int32_t levelOnArrival = 0;
    int32_t kills = 0;
    int32_t deaths = 0;
    int32_t items = 0;        // items that came into the package while there (drops, purchases)
    int32_t stones = 0;       // Karl's Stones held when the chapter was last left (or at the end)
    int32_t diamonds = 0;     // diamonds held at the same moment
    int32_t visits = 0;
    int32_t adverts = 0;      // advertisements watched there (diamonds, upgrades, revives)
};

// The run sampled every `every` game seconds from the start of the game: level, Karl's Stones and
// diamonds held, and the chapter (as in ChapterStats' keys) at each sample.
struct Series {
    static constexpr int every = 30;
    std::vector<int32_t> level, stones, diamonds, chapter;
};

struct Summary {
    int hero = 0;
    uint32_t seed = 0;
    std::string goal;
    bool reached = false;
    std::string stuck; // empty when the goal was reached
    double gameSeconds = 0;
    int32_t level = 0;
    int32_t kills = 0;
    int32_t deaths = 0;
    int32_t adverts = 0;      // advertisements watched, of every kind
    int32_t errors = 0;       // error lines in the engine's log
    std::string firstError;
    bool resumed = false;     // quit to the title and resumed the slot once
    std::string slot;
    std::string hash;         // the console's `dump hash` at the end
    std::map<int, ChapterStats> chapters; // by chapter number, 6 = the ending
    Series series;

    Json toJson() const;
    // A few lines for a person: the outcome, the game time against `wallSeconds` of real time, and a
    // table of the chapters.
    std::string toText(double wallSeconds) const;
};

// "Night Town".."Void" for chapters 1..5, "the ending" for 6, "the menus" otherwise.
const char* chapterName(int chapter);
const char* heroName(int hero);
// Game seconds as h:mm:ss.
std::string clockText(double seconds);

} // namespace vh::autoplay
