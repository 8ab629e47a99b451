#pragma once
// The autoplay bot's statistics: for each chapter the game seconds spent there, the level on
// arrival, kills, deaths, items that came in, and the stones and diamonds held on leaving; they go
// into the summary as the game runs.
#include "AutoplaySummary.h"

#include <cstdint>
#include <map>
#include <set>

namespace vh::autoplay {

class BotTracker {
public:
    explicit BotTracker(Summary& summary) : summary_(summary) {}

    // One look at the game, `dt` game seconds after the previous one. Nothing is counted before the
    // game has started (the first arrival in a chapter).
    // `adverts` is the count of advertisements watched so far.
    void track(double dt, bool gameStarted, int adverts);

    // The chapter being played (1..5, 6 the ending); menus count toward the chapter they were opened
    // from; 0 before the game has started.
    int chapter() const { return chapterKey_; }

private:
    Summary& summary_;
    int chapterKey_ = 0;
    bool wasDead_ = false;
    std::map<int32_t, int32_t> enemyHp_;
    std::set<int32_t> knownUids_;
    bool uidsPrimed_ = false;
    int adverts_ = 0;
    double played_ = 0;     // game seconds since the game started
    double nextSample_ = 0; // game seconds at the next sample of the series
};

} // namespace vh::autoplay
