/*
 * Gathers the run's statistics by comparing the game's state at each call with what the previous
 * call saw. Nothing is counted before the game has started.
 */
#include "BotTracker.h"

#include "BotView.h"
#include "platform/SceneManager.h"
#include "state/BattleCache.h"

namespace vh::autoplay {

void BotTracker::track(double dt, bool gameStarted, int adverts) {
    const std::string scene = SceneManager::activeSceneName();
    int chapter = chapterOf(scene);
    if (!gameStarted) return;
    // Screens outside the chapters count towards the last chapter, so returning from one to the
    // same chapter is no new visit.
    if (chapter == 0) chapter = chapterKey_;
    if (chapter == 0) return;
    ChapterStats& c = summary_.chapters[chapter];
    if (chapter != chapterKey_) {
        if (c.visits == 0) c.levelOnArrival = BattleCache::level;
        c.visits += 1;
        chapterKey_ = chapter;
    }
    c.seconds += dt;
    c.stones = BattleCache::stone;
    c.diamonds = BattleCache::diamond;
    // adverts is a running total: going from 3 to 5 adds 2.
    c.adverts += adverts - adverts_;
    summary_.adverts += adverts - adverts_;
    adverts_ = adverts;
    played_ += dt;
    if (played_ >= nextSample_) {
        Series& s = summary_.series;
        s.level.push_back(BattleCache::level);
        s.stones.push_back(BattleCache::stone);
        s.diamonds.push_back(BattleCache::diamond);
        s.chapter.push_back(chapter);
        nextSample_ += Series::every;
    }

    // Kills: an enemy seen alive and then at no health.
    std::map<int32_t, int32_t> seen;
    BattleCache::enemiesDic.forEach([&](int32_t id, const HeroBaseVO& e) {
        auto it = enemyHp_.find(id);
        if (it != enemyHp_.end() && it->second > 0 && e.valueHP <= 0) {
            c.kills += 1;
            summary_.kills += 1;
        }
        seen[id] = e.valueHP;
    });
    // Enemies no longer listed are forgotten here without counting as kills.
    enemyHp_ = std::move(seen);

    const bool dead = BattleCache::player.limitHP > 0 && BattleCache::player.valueHP <= 0 && chapter <= 5;
    // Counts the moment of dying only, however many calls the hero stays down.
    if (dead && !wasDead_) {
        c.deaths += 1;
        summary_.deaths += 1;
    }
    wasDead_ = dead;

    // Items: every uid that turns up in the package or the equipment for the first time.
    auto note = [&](int32_t uid, const LoadItemVO&) {
        // The insert comes first so that the opening call records the uids already owned without
        // counting them as finds.
        if (knownUids_.insert(uid).second && uidsPrimed_) c.items += 1;
    };
    BattleCache::package_list.forEach(note);
    BattleCache::current_item.forEach(note);
    uidsPrimed_ = true;
    summary_.level = BattleCache::level;
}

} // namespace vh::autoplay
