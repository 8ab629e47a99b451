#pragma once
// Draws the 3D world through the main camera. A frame is gathered, then drawn in steps:
//   - the place of a chapter scene (its sky, fog, textured ground and scattered props; built once
//     per scene from assets/client/looks.json);
//   - every active object with a Look: as the low-poly figure its model or name calls for (posed by
//     its animator, flashing and tinted red when hit, weapons swinging with the arm that holds them),
//     or else as its plain shape (box, sphere, capsule, quad) in its material's colour;
//   - blob shadows under the figures and a ring under the hero;
//   - the effect objects as particles, the walls that keep the hero in as faint boxes, the trail a
//     swung weapon leaves and the glows, see-through and farthest first.
// It also paints the chapter's map and mini-map pictures into the map images of the battle screen.
#include "FigureMesh.h"
#include "LookLibrary.h"
#include "Particles.h"
#include "Place.h"

#include "platform/Math.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct ImDrawList;

namespace vh {
class Engine;
class Camera;
class GameObject;
class Look;
} // namespace vh

namespace vh::client {

class GlProgram;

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
    bool ready() const { return ready_; }
    const char* error() const { return error_.c_str(); }
    // Reads the client's looks from `assetsDir`/client/looks.json; without them the world is drawn
    // in plain shapes and the reason is returned.
    std::string useLooks(const std::filesystem::path& assetsDir);

    // Clears the viewport to the sky and draws into it; the camera's aspect is the engine's screen,
    // which the viewport keeps.
    void draw(Engine& engine, const Camera* camera, const Viewport& viewport);
    int drawnShapes() const { return drawn_; }
    // The title of the place on show ("Night Town"), empty outside the chapters.
    const std::string& placeTitle() const { return placeTitle_; }

    // Paints the chapter's picture into a map image (the battle screen's "MapImage" and
    // "MiniMapImage"), between window corners (x0, y0) and (x1, y1); false for any other image.
    bool paintImage(ImDrawList& list, const GameObject& image, float x0, float y0, float x1, float y1);

private:
    struct Mesh {
        uint32_t vao = 0, vbo = 0;
        int count = 0;
    };
    struct Item;
    struct Figure;
    struct Frame;
    struct PlaceState;

    // Vertices of MeshVertex (or, with `sprites`, ParticleVertex); `stream` for those made anew each frame.
    void upload(Mesh& mesh, const void* data, size_t bytes, int stride, bool sprites, bool stream = false);
    const std::vector<MeshVertex>& figureMesh(const FigureDef& figure);
    void beginFrame(Engine& engine, const Camera& camera, const Viewport& viewport, Frame& frame);
    void updatePlace(Engine& engine);
    void surveySite(const std::vector<GameObject*>& objects, const GameObject& ground);
    void buildProps(const std::string& scene);
    void buildGround();
    void gather(Engine& engine, Frame& frame);
    bool gatherLook(GameObject& go, const Look& look, Frame& frame);
    void gatherFigure(GameObject& go, const Look& look, const FigureDef& def, Frame& frame);
    void gatherEffect(GameObject& go, const Look& look, const EffectDef& def, Frame& frame);
    void gatherExtras(GameObject& go, Frame& frame);
    void gatherMotes(Frame& frame);
    void drawPlace(const Frame& frame);
    void drawItems(const Frame& frame, bool seeThrough);
    void drawFigures(const Frame& frame);
    void drawMarks(const Frame& frame);
    void drawParticles(const Frame& frame);
    void setLighting(const GlProgram& program, const Frame& frame) const;

    bool ready_ = false;
    std::string error_;
    std::unique_ptr<GlProgram> lit_, ground_, sprite_;
    Mesh box_, sphere_, capsule_, quad_, marks_, particles_;
    std::optional<LookLibrary> looks_;
    std::map<const FigureDef*, std::vector<MeshVertex>> figureMeshes_;
    std::vector<MeshVertex> batch_;
    Mesh figureBatch_;
    std::unique_ptr<PlaceState> place_;
    std::string placeTitle_;
    ParticleField field_;
    double lastClock_ = -1;

    struct TrailPoint {
        Vector3 base, tip;
        double time;
    };
    // By the trail object's creation number; trails of objects gone are dropped.
    std::unordered_map<uint64_t, std::deque<TrailPoint>> trails_;
    // When each figure was last hit, by its model's creation number, and how many hit markers it
    // carried then.
    struct HitWatch {
        size_t markers = 0;
        double hitAt = -1;
        bool seen = true;
    };
    std::unordered_map<uint64_t, HitWatch> hits_;
    // Where the enemies stand (x, z), for the full map.
    std::vector<Vector2> enemySpots_;
    int drawn_ = 0;
};

} // namespace vh::client
