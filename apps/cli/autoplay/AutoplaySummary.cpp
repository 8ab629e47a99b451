/*
 * Turns the tallies of a bot run into one JSON object, with a nested array that holds a record for
 * each entry in the chapter map.
 */
#include "AutoplaySummary.h"

#include <cmath>

namespace vh::autoplay {

namespace {
// Tenths of a second: enough to read, and the same text on every compiler.
double tenths(double s) { return std::round(s * 10) / 10; }
} // namespace

// Leaves the summary unchanged. The map is ordered, so chapters come out by rising number whatever
// order they were played in. Times are rounded on the way: 12.34 s is written as 12.3.
Json Summary::toJson() const {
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
                                   {"diamonds", c.diamonds}});
    // The totals come from their own fields and are not summed from the chapter records.
    Json out{{"hero", hero},       {"seed", seed},     {"goal", goal},
             {"reached", reached}, {"gameSeconds", tenths(gameSeconds)},
             {"level", level},     {"kills", kills},   {"deaths", deaths},
             {"resumed", resumed}, {"slot", slot},     {"errors", errors}};
    // An empty text leaves its key out altogether, so a reader must test for the key first.
    if (!firstError.empty()) out["firstError"] = firstError;
    if (!stuck.empty()) out["stuck"] = stuck;
    out["chapters"] = chapterList;
    out["hash"] = hash;
    return out;
}

} // namespace vh::autoplay
