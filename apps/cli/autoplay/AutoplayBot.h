#pragma once
// The autoplay bot: plays a new game from the title screen to a goal, as a player would. It reads
// whatever it likes of the running game to decide, but acts only through the player's inputs: taps
// on the screens' buttons and the left joystick, queued on the engine's input. It never writes
// game state.
//
// It is called every few frames (see Autoplay.cpp); each call looks at the scene and queues at most a
// handful of inputs. Its parts: BotFrontEnd (title, hero choice, slot screen, ending), BotFighter
// (fights), BotExplorer (the story's next step, drops), BotMenus (package, skill tree, store),
// BotTracker (the summary's statistics); this class takes the turn and keeps the battle screen's
// housekeeping (menus to open, saves, the one quit to the title).
#include "AutoplaySummary.h"
#include "BotContext.h"
#include "BotExplorer.h"
#include "BotFighter.h"
#include "BotFrontEnd.h"
#include "BotMenus.h"
#include "BotTracker.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace vh {
class Engine;
class PlayerActionController;
} // namespace vh

namespace vh::autoplay {

class AutoplayBot {
public:
    // `untilChapter` 1..5 stops on arriving in that chapter; 0 plays to the ending and back to town.
    AutoplayBot(Engine& engine, int hero, int untilChapter);

    // One look at the game at game time `now` (seconds since the run began); `dt` is the time since
    // the previous call.
    void decide(double now, double dt);

    bool finished() const { return reached_ || !ctx_.failure.empty(); }
    bool reached() const { return reached_; }
    // Why the bot gave up, or empty.
    const std::string& failure() const { return ctx_.failure; }
    // Where the bot is and what it is trying to do, for a run that ran out of time.
    std::string whereNow() const;
    std::string progressLine(double now) const;

    Summary& summary() { return summary_; }
    // Each change of what the bot does, with the game time, goes here when set.
    void setTrace(std::ostream* trace) { trace_ = trace; }

private:
    void battle(const std::string& scene);
    // The revive panel, once it shows.
    void dead(PlayerActionController& pac);
    // A boss fight that goes badly while investment waits to be spent (BotContext::investment) is
    // left for the package and the store, and started again: the boss stands again as it was.
    bool regroup();
    // Out of a fight: learn gifts, wear better items, shop, save, and once quit to the title.
    bool housekeeping();
    // A traced run tells each blow the hero takes, with what was about to strike on screen.
    void traceHurt(const std::string& scene);

    int untilChapter_;
    Summary summary_;
    BotContext ctx_;
    BotTracker tracker_;
    BotFrontEnd frontEnd_;
    BotFighter fighter_;
    BotExplorer explorer_;
    BotMenus menus_;
    bool reached_ = false;
    std::string menuScene_;
    std::string traced_;
    std::ostream* trace_ = nullptr;
    int32_t lastHp_ = 0;

    double lastSaveAt_ = -1;
    size_t missionsAtSave_ = 0;
    int storeVisitChapter_ = -1;
    double lastStoreLook_ = -1;
    int investmentAtStore_ = 0;
    int64_t purseAtPackage_ = -1;
    double lastPackageLook_ = -1;
};

} // namespace vh::autoplay
