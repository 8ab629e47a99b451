#pragma once
// What the game state asks of the parts of the game above it, without including them: the skill tree
// keeps the bonuses of resumed gifts, the adverts remember what they showed. The wiring sets these
// when the game is registered (src/game/Game.cpp, registerGame); unset, each does nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace vh {

struct StateHooks {
    // A fresh player record is set up: gift bonuses kept outside it start over.
    static std::function<void()> playerRecordFresh;
    // A resumed save holds a gift of skill 2 (any hero), or gift 3 of the Wizard's skill 1.
    static std::function<void(const std::string& gift, int32_t level)> skill2Resumed;
    static std::function<void(int32_t level)> wizardSkill13Resumed;
    // A new game: the adverts forget the scenes that showed one and a pending revive.
    static std::function<void()> advertsWiped;

    template <class F, class... A> static void call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};

} // namespace vh
