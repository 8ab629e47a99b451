#pragma once
// Draws the 3D world through the main camera: every active object with a Look as its shape (box,
// sphere, capsule, quad), lit by the scene's light and tinted by its renderer's material; the
// invisible walls as faint boxes; playing effects and glows as see-through shapes; the trail a
// swung weapon leaves, fading over its life time.
#include "platform/Math.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace vh {
class Engine;
class Camera;
} // namespace vh

namespace vh::client {

struct Viewport {
    int x = 0, y = 0, width = 1, height = 1; // GL pixels, from the bottom-left
};

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // False (with the reason in error()) when the shaders would not build.
    bool ready() const { return program_ != 0; }
    const char* error() const { return error_; }

    // Draws into the viewport; the camera's aspect is the engine's screen, which the viewport keeps.
    void draw(Engine& engine, const Camera* camera, const Viewport& viewport);
    int drawnShapes() const { return drawn_; }

private:
    struct Mesh {
        uint32_t vao = 0, vbo = 0;
        int count = 0;
    };
    void upload(Mesh& mesh, const float* data, size_t floats);

    uint32_t program_ = 0;
    int uMvp_ = -1, uModel_ = -1, uColor_ = -1, uLightDir_ = -1, uLightColor_ = -1, uAmbient_ = -1;
    Mesh box_, sphere_, capsule_, quad_;
    struct TrailPoint {
        Vector3 base, tip;
        double time;
    };
    // By the trail object's creation number; trails of objects gone are dropped.
    std::unordered_map<uint64_t, std::deque<TrailPoint>> trails_;
    int drawn_ = 0;
    const char* error_ = "";
};

} // namespace vh::client
