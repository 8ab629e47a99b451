#pragma once
// The blows that stun, as the screen announces them: the circle that marks where a ball will fall
// (and the ball), and the queen gathering for her leap (her flame attack, then the shockwave round
// her). A stunned hero takes every other blow for free, so the bot steps out of these before they
// land. (Stepping out of every flame, fireball and fire patch as well was tried: the fights took
// longer, the hero died more, and the bot stopped doing it.)
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

namespace vh {
class Engine;
class GameObject;
} // namespace vh

namespace vh::autoplay {

class BotHazards {
public:
    explicit BotHazards(Engine& engine) : engine_(engine) {}

    // Looks at the scene at game time `now`.
    void look(double now);
    // How many of the blows would catch the hero standing at `p`, `ahead` seconds from now.
    float danger(Vector3 p, float ahead) const;
    bool any() const { return !hazards_.empty(); }

private:
    enum class Shape { Box, Disc };
    struct Hazard {
        Ref<GameObject> object;
        Shape shape = Shape::Box;
        // A box: the effect's local box (centre and half size, before its scale), seen through its
        // transform; a disc: centre and radius on the ground.
        Vector3 centre{}, half{};
        float radius = 0;
        float from = 0, until = 1e9f; // seconds from now in which it is dangerous
    };
    struct Seen {
        Ref<GameObject> object;
        double firstSeen = 0;
    };
    // Seconds since the object was first seen (0 when it is new).
    double age(GameObject& go, double now);

    Engine& engine_;
    std::vector<Hazard> hazards_;
    std::vector<Seen> seen_;
};

} // namespace vh::autoplay
