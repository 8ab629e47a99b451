#pragma once
// The autoplay bot in a fight: which enemy to take on, how to close in or keep away, and which of the
// five action buttons to press.
#include "BotContext.h"

namespace vh {
class PlayerActionController;
} // namespace vh

namespace vh::autoplay {

class BotFighter {
public:
    explicit BotFighter(BotContext& ctx) : ctx_(ctx) {}

    // Fights the enemy that matters most, if one is near or a fight is on; false when there is none.
    bool fight(PlayerActionController& pac, Vector3 hero);

private:
    // The Stalker against a dragon on the ground: keep to a band of distances and throw.
    bool shoot(PlayerActionController& pac, Vector3 hero, Vector3 target);
    static int swordCharges(const PlayerActionController& pac);

    BotContext& ctx_;
    // Backing off: which way round the target, and where the hero stood at the last look.
    float kiteTurn_ = 1;
    bool backingOff_ = false;
    double kiteCheckAt_ = 0;
    Vector3 kiteFrom_{};
};

} // namespace vh::autoplay
