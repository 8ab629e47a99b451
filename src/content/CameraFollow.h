#pragma once
// The battle camera: follows the hero in the battle view, or closer in the story view.
#include "platform/Camera.h"

namespace vh {

class CameraFollow : public Behaviour {
    VH_COMPONENT(CameraFollow)
public:
    // -1 when no story sequence plays; while it is anything else every hit detection ignores hits.
    static int32_t plotNum;
    static Ref<Camera> mainCamera;
};

} // namespace vh
