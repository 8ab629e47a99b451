#pragma once
// Flight in the frame of the cast. When the flight starts, the caster's pose is frozen into an anchor
// object named "orginal_" + the flyer's name; every move is taken in the anchor's axes, so a projectile
// keeps the facing it was cast with however its caster turns or moves afterwards.
//
// A flying component holds one as a member, calls start() from its own start, move() every frame and
// end() from onDestroy.
#include "platform/GameObject.h"

namespace vh {

class CastFrameFlight {
public:
    CastFrameFlight() = default;
    // A copied flyer has not taken off yet: it freezes its own anchor when it starts.
    CastFrameFlight(const CastFrameFlight&) {}
    CastFrameFlight& operator=(const CastFrameFlight&) { return *this; }
    ~CastFrameFlight() = default;

    // Freezes the caster's position and rotation into a new anchor. Without a caster there is no
    // frame to fly in and the flyer stays where it was spawned.
    void start(const GameObject& self, const Transform* caster);
    // Moves `self` by direction x speed x frame time, the direction read in the anchor's axes.
    void move(Transform& self, Vector3 direction, float speed) const;
    // Destroys the anchor (harmless when there is none or it is already gone).
    void end();

    GameObject* anchor() const { return anchor_.get(); }

private:
    Ref<GameObject> anchor_;
};

} // namespace vh
