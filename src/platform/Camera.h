#pragma once
// A perspective camera. worldToScreenPoint gives pixel x and y measured from the bottom-left of the
// screen and, as z, the depth in world units along the camera's forward axis.
#include "platform/GameObject.h"

namespace vh {

class Camera final : public Behaviour {
    VH_COMPONENT(Camera)
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // The scene's main camera (the engine's "MainCamera" tag).
    bool isMain = true;

    // The first enabled main camera of the live scene, or none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    // Inverse of worldToScreenPoint: z is the depth in front of the camera.
    Vector3 screenToWorldPoint(Vector3 screen) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace vh
