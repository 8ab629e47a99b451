#pragma once
// The autoplay bot on the screens around the chapters: a new game from the title, the hero choice,
// the slot screen when it comes back to resume its own slot once, and the ending.
#include "AutoplaySummary.h"
#include "BotContext.h"

#include <string>

namespace vh::autoplay {

class BotFrontEnd {
public:
    // Once a run the bot leaves to the title and comes back through the slot screen.
    enum class Quit { NotYet, Leaving, Resuming, Done };

    BotFrontEnd(BotContext& ctx, Summary& summary) : ctx_(ctx), summary_(summary) {}

    // Every look: the game has started on the first arrival in a chapter (1..5).
    void look(int chapter);
    // "Welcome", "HeroSelect" or "SaveDataSelect".
    void play(const std::string& scene);
    void victory();
    // Every look in a battle scene, before anything else.
    void inBattle();

    bool gameStarted() const { return gameStarted_; }
    bool endingSeen() const { return endingSeen_; }
    Quit quit() const { return quit_; }
    // The battle screen's exit is being used to leave to the title.
    void leaving() { quit_ = Quit::Leaving; }

private:
    BotContext& ctx_;
    Summary& summary_;
    bool gameStarted_ = false;
    bool endingSeen_ = false;
    double victorySince_ = -1;
    Quit quit_ = Quit::NotYet;
};

} // namespace vh::autoplay
