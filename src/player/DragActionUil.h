#pragma once
// Lets the pointer drag a scene object: it follows the pointer from its creation until the first
// release, and jumps back to where it started unless it was dropped on the target area.
#include "platform/GameObject.h"

namespace vh {

class DragActionUil : public Behaviour {
    VH_COMPONENT(DragActionUil)
public:
    bool isMouseDown = true;
    Vector3 startPosition{0, 0, 0};

    void start() override;
    void update() override;
};

} // namespace vh
