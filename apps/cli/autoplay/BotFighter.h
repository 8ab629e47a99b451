#pragma once
// The autoplay bot in a fight: which enemy to take on, how to close in or keep away, and which of the
// five action buttons to press.
#include "BotContext.h"
#include "BotHazards.h"

namespace vh {
class PlayerActionController;
} // namespace vh

namespace vh::autoplay {

class BotFighter {
public:
    explicit BotFighter(BotContext& ctx) : ctx_(ctx), hazards_(ctx.engine) {}

    // Fights the enemy that matters most, if one is near or a fight is on; false when there is none.
    bool fight(PlayerActionController& pac, Vector3 hero);

private:
    // Puts the stick at `want`, or, when that would walk into harm (BotHazards), at the way nearest to
    // it that keeps out of it, staying inside the area being fought in; true when it had to dodge. A
    // hero caught with no safe way raises the shield.
    bool move(PlayerActionController& pac, Vector3 hero, Vector2 want);
    // The Stalker against a dragon on the ground: keep to a band of distances and throw.
    bool shoot(PlayerActionController& pac, Vector3 hero, Vector3 target);
    static int swordCharges(const PlayerActionController& pac);

    BotContext& ctx_;
    BotHazards hazards_;
    // Backing off: which way round the target, and where the hero stood at the last look.
    float kiteTurn_ = 1;
    bool backingOff_ = false;
    double kiteCheckAt_ = 0;
    Vector3 kiteFrom_{};
    Vector2 dodge_{0, 0}; // the way the hero dodged at the last look, if it did
};

} // namespace vh::autoplay
