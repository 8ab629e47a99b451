/*
 * Converts points between world space and screen pixels with a pinhole model built from the
 * transform, the vertical field of view and the configured screen size. Enabling and disabling
 * report to the engine, whose camera list main() searches in order.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"

#include <cmath>

namespace vh {

Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    for (Camera* c : e->cameras())
        if (c->isMain) return c;
    return nullptr;
}

void Camera::onEnable() { gameObject().engine().cameraEnabled(*this, true); }
void Camera::onDisable() { gameObject().engine().cameraEnabled(*this, false); }

int Camera::pixelWidth() const { return gameObject().engine().config().screenWidth; }
int Camera::pixelHeight() const { return gameObject().engine().config().screenHeight; }

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float tanHalf = Trig::tan(fieldOfView * 0.5f * 0.017453292519943295f);
    float aspect = w / h;
    float depth = local.z;
    // Keeps the divisor away from zero for a point level with the camera, without changing its
    // sign; the returned z is still the unclamped depth.
    if (std::fabs(depth) < 1e-6f) depth = depth < 0 ? -1e-6f : 1e-6f;
    float ndcX = local.x / (depth * tanHalf * aspect);
    float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1) * 0.5f * w, (ndcY + 1) * 0.5f * h, local.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float tanHalf = Trig::tan(fieldOfView * 0.5f * 0.017453292519943295f);
    float aspect = w / h;
    // Maps pixels to -1..1: on a width of 200, x 150 becomes 0.5.
    float ndcX = screen.x / w * 2 - 1, ndcY = screen.y / h * 2 - 1;
    Vector3 local{ndcX * screen.z * tanHalf * aspect, ndcY * screen.z * tanHalf, screen.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

} // namespace vh
