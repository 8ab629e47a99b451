#include "BotContext.h"

#include "BotView.h"
#include "Steering.h"
#include "platform/Engine.h"
#include "platform/Handlers.h"
#include "platform/Input.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <cmath>

namespace vh::autoplay {

void BotContext::fail(std::string why) {
    if (failure.empty()) failure = std::move(why);
}

void BotContext::tap(const std::string& name) { engine.input().queueTap(name); }

bool BotContext::tapIfActive(const std::string& name) {
    if (!active(name)) return false;
    tap(name);
    return true;
}

bool BotContext::tapHandler(const std::string& button, const char* handler) {
    if (!Handlers::has(handler)) return false;
    return tapIfActive(button);
}

int32_t BotContext::diamondReserve() const {
    // Night Town's bosses are met with what the hero has; from the Misty Woods on a stock of diamonds
    // keeps a lost fight going, as a revive for a diamond is at once and leaves the countdown be.
    if (hasMission("4")) return 0; // no boss left to revive at
    const int32_t base = BattleCache::scenceId >= 2 || hasMission("3") ? 10 : 0;
    return std::min(base + 2 * investment, 20);
}

bool BotContext::watchAdvert(const std::string& button, const char* handler) {
    if (!tapHandler(button, handler)) return false;
    adverts += 1;
    return true;
}

void BotContext::hold(Vector2 v) {
    engine.input().queueStick(0, v.x, v.y);
    stick = v;
}

void BotContext::release() {
    if (stick.x != 0 || stick.y != 0) engine.input().queueStick(0, 0, 0);
    stick = {0, 0};
}

void BotContext::walkTo(Vector3 hero, Vector3 target, float arrive) {
    Steer s = steerToward(hero, target, arrive);
    if (s.arrived) {
        release();
        return;
    }
    if (std::fabs(s.stick.x - stick.x) > 0.02f || std::fabs(s.stick.y - stick.y) > 0.02f) hold(s.stick);
}

} // namespace vh::autoplay
