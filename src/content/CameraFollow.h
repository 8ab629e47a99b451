#pragma once
// The battle camera: follows the hero in the battle view, or closer in the story view.
#include "platform/Camera.h"

namespace vh {

class CameraFollow : public Behaviour {
    VH_COMPONENT(CameraFollow)
public:
    // -1 when no story sequence plays; while it is anything else every hit detection ignores hits.
    static int32_t plotNum;
    // The camera the battle scene projects through (markers, labels, the drag utility).
    static Ref<Camera> mainCamera;

    // Battle view: 10 above and 8.5 behind the hero, looking down.
    Vector3 offset3{0, -10, 8.5f};
    Quaternion rotation3 = Quat::euler(35, 0, 0);
    // Story view: close behind the hero, looking slightly up.
    Vector3 offset2{0, -1.5f, 5};
    Quaternion rotation2 = Quat::euler(-20, 0, 0);

    void awake() override;
    void update() override;
};

} // namespace vh
