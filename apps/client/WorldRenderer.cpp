/*
 * Draws the game's world through OpenGL, one draw() per frame. The current scene's place is
 * rebuilt when the scene changes; then the live objects are walked once and sorted into lists in a
 * Frame, and the lists are drawn, solid things first and blended ones after. Looks decide whether
 * an object becomes a posed figure, a particle effect or a plain shape. Between frames the
 * renderer keeps trails, hit times, particles, figure meshes and enemy spots. paintImage() serves
 * the map images from the place and the enemy spots that draw() left behind, so it has nothing to
 * show before a place has been built.
 */
#include "WorldRenderer.h"

#include "FigureMesh.h"
#include "Gl.h"
#include "GlProgram.h"

#include "content/MapController.h"
#include "content/PlayerSelectController.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Halo.h"
#include "platform/Light.h"
#include "platform/Look.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/WeaponTrail.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace vh::client {

namespace {

// --- shaders -------------------------------------------------------------------------------------

// Figures, props and plain shapes: per-vertex colour (a multiple of the model's own where alpha is
// 1), bones, soft light, the hit overlay and distance fog.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aBone;
uniform mat4 uViewProj;
uniform mat4 uBones[9];
uniform vec4 uBody;
uniform vec3 uCamera;
out vec3 vNormal;
out vec3 vColor;
out float vDist;
void main() {
    mat4 m = uBones[int(aBone + 0.5)];
    vec4 world = m * vec4(aPos, 1.0);
    vNormal = mat3(m) * aNormal;
    vColor = mix(aColor.rgb, aColor.rgb * uBody.rgb, aColor.a);
    vDist = distance(world.xyz, uCamera);
    gl_Position = uViewProj * world;
}
)";

// A face turned straight at the light gets 0.65 + 0.35 = 1, one edge-on gets 0.35, and one turned
// away is clamped to 0. With an ambient of 0.45 and white light, the edge-on face comes out at
// 0.45 + 0.55 * 0.35 = 0.64 of its colour. The overlay goes on before the fog, so a distant
// figure's flash fades too.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec3 vColor;
in float vDist;
uniform vec4 uBody;
uniform vec4 uOverlay;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float d = clamp(dot(n, -uLightDir) * 0.65 + 0.35, 0.0, 1.0);
    vec3 c = vColor * (uAmbient + (1.0 - uAmbient) * d * uLightColor);
    c = mix(c, uOverlay.rgb, uOverlay.a);
    float f = clamp((vDist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    fragColor = vec4(mix(c, uFogColor, f), uBody.a);
}
)";

// The ground of a place: its tiling texture in world units, lit from above, in the fog.
constexpr const char* kGroundVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform float uTile;
uniform vec3 uCamera;
uniform vec2 uFog;
out vec2 vUv;
out float vFog;
void main() {
    vUv = aPos.xz / uTile;
    vFog = clamp((distance(aPos, uCamera) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The fog arrives already worked out at the corners and is only interpolated here, which is why
// the ground has to be cut into a grid. The ground is written fully opaque.
constexpr const char* kGroundFragment = R"(
in vec2 vUv;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uLight;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(texture(uTexture, vUv).rgb * uLight, uFogColor, vFog), 1.0);
}
)";

// Particles, shadows and rings: quads whose own coordinates shape a soft dot (0), a ring (1), a
// filled disc (2) or a soft disc (3).
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMark;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vMark;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMark = aMark;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Coordinates run from -1 to 1 over the quad, so the discard cuts the square down to its inscribed
// circle. The kind of mark is the same at the three corners of a triangle; comparing at the halves
// keeps the choice steady if interpolation shifts the number slightly.
constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vMark;
out vec4 fragColor;
void main() {
    float r2 = dot(vUv, vUv);
    if (r2 > 1.0) discard;
    float a;
    if (vMark < 0.5) {
        a = (1.0 - r2) * (1.0 - r2);
    } else if (vMark < 1.5) {
        float r = sqrt(r2);
        a = smoothstep(0.72, 0.86, r) * (1.0 - smoothstep(0.9, 1.0, r));
    } else if (vMark < 2.5) {
        a = 1.0 - smoothstep(0.9, 1.0, sqrt(r2));
    } else {
        a = 1.0 - r2;
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// --- plain shapes --------------------------------------------------------------------------------

using Verts = std::vector<MeshVertex>;

// White with an alpha of 1 lets the body colour through unchanged, and bone 0 lets drawItems()
// place a plain shape by setting a single matrix.
void vertex(Verts& v, glm::vec3 p, glm::vec3 n) {
    v.push_back({p.x, p.y, p.z, n.x, n.y, n.z, 1, 1, 1, 1, 0});
}

// A unit cube about the origin with flat normals: six faces of two triangles, 36 vertices. Scaling
// it by a size gives a box of exactly that size.
Verts boxMesh() {
    Verts v;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (glm::vec3 n : normals) {
        // The helper axis must not be parallel to the normal, or the cross product below would be
        // zero; the top and bottom faces therefore take x and the others y.
        glm::vec3 a = std::fabs(n.y) > 0.5f ? glm::vec3{1, 0, 0} : glm::vec3{0, 1, 0};
        glm::vec3 b = glm::cross(n, a);
        glm::vec3 c = n * 0.5f;
        glm::vec3 p00 = c - a * 0.5f - b * 0.5f, p10 = c + a * 0.5f - b * 0.5f;
        glm::vec3 p11 = c + a * 0.5f + b * 0.5f, p01 = c - a * 0.5f + b * 0.5f;
        for (glm::vec3 p : {p00, p10, p11, p00, p11, p01})
            vertex(v, p, n);
    }
    return v;
}

// A sphere of radius 0.5; with `stretch` the two halves sit that far above and below the middle,
// joined by a cylinder (a capsule).
Verts roundMesh(float stretch) {
    // Built as rings from the top pole (i = 0) to the bottom one (i = 10), with two triangles for
    // each patch between neighbouring rings and slices.
    Verts v;
    const int stacks = 10, slices = 14;
    auto point = [&](int i, int j, glm::vec3& n) {
        float phi = static_cast<float>(M_PI) * static_cast<float>(i) / stacks;
        float theta = 2 * static_cast<float>(M_PI) * static_cast<float>(j) / slices;
        n = {std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
        glm::vec3 p = n * 0.5f;
        // The middle ring counts as part of the upper half. With a stretch of 0.5 the poles land
        // at y = 1 and y = -1, so the capsule is 2 high and 1 across; gather() halves a capsule's
        // height for that reason.
        p.y += (i <= stacks / 2 ? stretch : -stretch);
        return p;
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            glm::vec3 n00, n10, n11, n01;
            glm::vec3 p00 = point(i, j, n00), p10 = point(i + 1, j, n10);
            glm::vec3 p11 = point(i + 1, j + 1, n11), p01 = point(i, j + 1, n01);
            // At the poles two corners of a patch coincide, so one of its two triangles has no
            // area and draws nothing.
            vertex(v, p00, n00), vertex(v, p10, n10), vertex(v, p11, n11);
            vertex(v, p00, n00), vertex(v, p11, n11), vertex(v, p01, n01);
        }
    if (stretch > 0)
        for (int j = 0; j < slices; ++j) {
            glm::vec3 na, nb;
            glm::vec3 a = point(stacks / 2, j, na), b = point(stacks / 2, j + 1, nb);
            // The wall drops from the raised middle ring by twice the stretch, from +0.5 to -0.5
            // for the capsule. The ring's normals are horizontal, so they serve both ends.
            glm::vec3 a2 = a - glm::vec3{0, 2 * stretch, 0}, b2 = b - glm::vec3{0, 2 * stretch, 0};
            vertex(v, a, na), vertex(v, a2, na), vertex(v, b2, nb);
            vertex(v, a, na), vertex(v, b2, nb), vertex(v, b, nb);
        }
    return v;
}

// A unit square standing in the xy plane with its normal towards -z. draw() turns face culling
// off, so it can be seen from behind as well.
Verts quadMesh() {
    Verts v;
    glm::vec3 n{0, 0, -1};
    for (glm::vec3 p : {glm::vec3{-0.5f, -0.5f, 0}, glm::vec3{0.5f, -0.5f, 0}, glm::vec3{0.5f, 0.5f, 0},
                        glm::vec3{-0.5f, -0.5f, 0}, glm::vec3{0.5f, 0.5f, 0}, glm::vec3{-0.5f, 0.5f, 0}})
        vertex(v, p, n);
    return v;
}

// The alphas are multiplied too, so a see-through material makes an opaque look see-through.
Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Compares the exact type name, so the component's header isn't needed here; a derived type that
// reports another name doesn't match.
bool hasComponent(const GameObject& go, const char* type) {
    for (auto& c : go.components())
        if (std::strcmp(c->typeName(), type) == 0) return true;
    return false;
}

// Counts the damage components now on the object. gatherFigure() compares the count with the last
// one it saw and takes a rise as a new hit.
size_t hitMarkers(const GameObject& go) {
    size_t n = 0;
    for (auto& c : go.components())
        if (std::strcmp(c->typeName(), "AddPhysicalDamage") == 0 || std::strcmp(c->typeName(), "AddMagicalDamage") == 0)
            ++n;
    return n;
}

// The chapter of a chapter scene's name ("Scene_3" -> 3), else 0.
int chapterOf(std::string_view scene) {
    // The length check admits one digit only: "Scene_3" gives 3, while "Scene_12" and "Scene_6"
    // give 0. With 0, paintImage() declines to draw a map.
    if (!scene.starts_with("Scene_") || scene.size() != 7) return 0;
    char c = scene[6];
    return c >= '1' && c <= '5' ? c - '0' : 0;
}

// The program must be in use already, since glUniform calls act on the current one. glm stores
// matrices by column, as OpenGL expects, so nothing is transposed.
void setMatrix(int location, const Matrix4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

// The quad of a flat mark on the ground, or one facing the camera.
void markQuad(std::vector<ParticleVertex>& out, Vector3 at, float size, Color c, float mark) {
    // Each corner serves twice, as the position's offset and as the coordinate the sprite shader
    // shapes. The size is the full width: 2 reaches 1 unit to each side. The six vertices share
    // one height, so the mark lies flat.
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (auto& k : corners)
        out.push_back({at.x + k[0] * size * 0.5f, at.y, at.z + k[1] * size * 0.5f, k[0], k[1], c.r, c.g, c.b, c.a, mark});
}

// How high the dragons fly above the hero's ground while they circle.
constexpr float kFlightHeight = 4.5f;
// The side of the ground's blocks of props, in world units.
constexpr float kPropBlock = 24;

// Whether any of a box lies inside the view: false only when all its corners lie beyond one side.
bool inView(const Matrix4& viewProj, Vector3 lo, Vector3 hi) {
    // The three low bits of i pick the low or high end on x, y and z, which gives the eight
    // corners in clip space.
    Vector4 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = viewProj * Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // In clip space a point is inside a side when its coordinate lies within -w to w. One
            // corner on the inner side is enough to keep the box for that side.
            bool allOut = true;
            for (const Vector4& p : c)
                if (side * p[axis] <= p.w) allOut = false;
            if (allOut) return false;
        }
    // A box near a corner of the view may get here while still being outside; that costs a
    // needless draw but never hides anything visible.
    return true;
}

} // namespace

// --- frame ---------------------------------------------------------------------------------------

struct WorldRenderer::Item {
    // Points at one of the renderer's own meshes and doesn't own it.
    const Mesh* mesh = nullptr;
    Matrix4 model{1};
    Color color;
    // Distance along the view direction, larger being farther; draw() sorts the see-through shapes
    // by it.
    float depth = 0;
};

// One posed figure waiting for drawFigures(). The mesh is borrowed from the figureMeshes_ cache,
// and the bone matrices already include the figure's placement in the world.
struct WorldRenderer::Figure {
    const std::vector<MeshVertex>* mesh = nullptr;
    std::array<Matrix4, kBoneCount> bones;
    Color body;
    Color overlay;
};

// Made anew by each draw(): beginFrame() fills in the camera and surroundings, gather() the lists,
// and the draw methods read them. Nothing here survives to the next frame.
struct WorldRenderer::Frame {
    Matrix4 view{1}, viewProj{1};
    Vector3 camera{0}, right{1, 0, 0}, up{0, 1, 0};
    // Stands in when the scene has no suitable light, or when its light lies too close to level.
    Vector3 lightDir = glm::normalize(Vector3{0.3f, -1, 0.5f});
    Color lightColor = Color::white();
    float ambient = 0.45f;
    bool lightFound = false;
    Color fog{0, 0, 0, 1};
    // So far off that the fog factor stays at 0 for ordinary distances; a place with a definition
    // puts its own range here.
    float fogStart = 1e6f, fogEnd = 2e6f;
    double now = 0;
    float dt = 0;
    float groundY = 0;
    bool onGround = false; // a place's ground is under everything
    Transform* hero = nullptr;
    std::vector<Item> opaque, seeThrough;
    std::vector<Figure> figures;
    std::vector<ParticleVertex> marks, additive, blended;
    // The figures that hold things, by their model's creation number: the figure's placement and pose.
    struct Holder {
        Matrix4 world;
        Pose pose;
        const FigureDef* def;
    };
    // Filled while gather() walks the objects, so a held thing finds its holder's pose only if the
    // holder came earlier in that walk.
    std::unordered_map<uint64_t, Holder> holders;
    // The trails met in this frame; gather() throws away the stored points of the others.
    std::vector<uint64_t> liveTrails;
};

// What is built once for a scene and kept until the scene changes. A scene without a definition
// gets a state too, with a null def, and the methods that draw the place check for that.
struct WorldRenderer::PlaceState {
    struct PropBlock {
        // A range of vertices inside propMesh.
        int first = 0, count = 0;
        Vector3 lo, hi; // its box in the world
    };
    std::string scene;
    std::vector<PropBlock> blocks;
    const PlaceDef* def = nullptr;
    PlaceSite site;
    std::vector<PlacedProp> props;
    std::vector<MapMark> marks;
    float groundY = 0;
    Mesh propMesh, groundMesh;
    uint32_t groundTexture = 0;
    // 0 means not painted yet; paintImage() makes each picture when it is first asked for.
    uint32_t mapTexture[2] = {0, 0}; // full map, mini-map
    MapView mapView[2];
};

// --- set-up --------------------------------------------------------------------------------------

WorldRenderer::WorldRenderer()
    : lit_(std::make_unique<GlProgram>()), ground_(std::make_unique<GlProgram>()),
      sprite_(std::make_unique<GlProgram>()) {
    // The chain stops at the first program that fails and leaves its reason in error_. ready_ then
    // stays false and draw() does nothing. The OpenGL context must already be current here.
    if (!lit_->build("figure", kLitVertex, kLitFragment, error_) ||
        !ground_->build("ground", kGroundVertex, kGroundFragment, error_) ||
        !sprite_->build("particle", kSpriteVertex, kSpriteFragment, error_))
        return;
    ready_ = true;
    Verts b = boxMesh(), s = roundMesh(0), c = roundMesh(0.5f), q = quadMesh();
    upload(box_, b.data(), b.size() * sizeof(MeshVertex), sizeof(MeshVertex), false);
    upload(sphere_, s.data(), s.size() * sizeof(MeshVertex), sizeof(MeshVertex), false);
    upload(capsule_, c.data(), c.size() * sizeof(MeshVertex), sizeof(MeshVertex), false);
    upload(quad_, q.data(), q.size() * sizeof(MeshVertex), sizeof(MeshVertex), false);
    // Empty for now: this sets up the vertex layout, and the contents are replaced whenever there
    // is something to draw.
    upload(marks_, nullptr, 0, sizeof(ParticleVertex), true);
    upload(particles_, nullptr, 0, sizeof(ParticleVertex), true);
}

// Returns an empty string on success, otherwise the reason. Without looks, gatherLook() turns
// every object down, so they are drawn as plain coloured shapes and no place is built.
std::string WorldRenderer::useLooks(const std::filesystem::path& assetsDir) {
    std::string why;
    looks_ = LookLibrary::load(assetsDir / "client" / "looks.json", why);
    // Without a stored place, the next updatePlace() builds one even though the scene's name is
    // still the same.
    place_.reset();
    return looks_ ? std::string() : why;
}

// The OpenGL context must still be current. The batch and the map pictures may never have been
// made; their names are then 0, which the delete calls pass over.
WorldRenderer::~WorldRenderer() {
    auto drop = [](Mesh& m) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    };
    for (Mesh* m : {&box_, &sphere_, &capsule_, &quad_, &marks_, &particles_})
        drop(*m);
    drop(figureBatch_);
    if (place_) {
        drop(place_->propMesh);
        drop(place_->groundMesh);
        glDeleteTextures(1, &place_->groundTexture);
        glDeleteTextures(2, place_->mapTexture);
    }
}

// Makes the buffer and its vertex array on first use and replaces the contents after that. The
// flag must match the vertex type: sprites for ParticleVertex, otherwise MeshVertex.
void WorldRenderer::upload(Mesh& mesh, const void* data, size_t bytes, int stride, bool sprites, bool stream) {
    if (!mesh.vao) {
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
    }
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    // Offsets are counted in floats and must follow the order of the struct's fields. For a
    // MeshVertex the position is at 0, the normal at 3, the colour at 6 and the bone at 10.
    auto at = [](size_t floats) { return reinterpret_cast<void*>(floats * sizeof(float)); };
    for (GLuint i = 0; i < 4; ++i)
        glEnableVertexAttribArray(i);
    if (sprites) {
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(3));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(5));
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(9));
    } else {
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(3));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(6));
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(10));
    }
    glBindVertexArray(0);
    // Counted in vertices, not bytes. Empty data gives 0, and drawing 0 vertices does nothing.
    mesh.count = static_cast<int>(bytes / static_cast<size_t>(stride));
}

// Keyed by the definition's address, so figures that share a definition share one mesh, built the
// first time it is wanted. The namespace is spelled out in the call because this method hides the
// free function of the same name.
const std::vector<MeshVertex>& WorldRenderer::figureMesh(const FigureDef& figure) {
    auto [it, fresh] = figureMeshes_.try_emplace(&figure);
    if (fresh) it->second = client::figureMesh(figure);
    return it->second;
}

// --- the place of a chapter ----------------------------------------------------------------------

void WorldRenderer::updatePlace(Engine& engine) {
    std::string scene = SceneManager::activeSceneName();
    // Also true for a scene without a definition, since its name is recorded as well; the survey
    // of all objects is thus made once per scene.
    if (place_ && place_->scene == scene) return;
    const PlaceDef* def = looks_ ? looks_->place(scene) : nullptr;
    GameObject* ground = nullptr;
    std::vector<GameObject*> objects = def ? engine.liveObjects() : std::vector<GameObject*>{};
    // There is no break, so if several objects qualify the last one counts. The Look is required
    // because surveySite() takes the size from it unchecked.
    for (GameObject* go : objects)
        if (go->name() == "Ground" && go->getComponent<Look>()) ground = go;
    // Returning before anything is released keeps the former place in use, and the next frame
    // tries again.
    if (def && !ground) return; // the scene is not in yet
    if (place_) {
        for (Mesh* m : {&place_->propMesh, &place_->groundMesh}) {
            glDeleteBuffers(1, &m->vbo);
            glDeleteVertexArrays(1, &m->vao);
        }
        glDeleteTextures(1, &place_->groundTexture);
        glDeleteTextures(2, place_->mapTexture);
    }
    place_ = std::make_unique<PlaceState>();
    place_->scene = scene;
    placeTitle_.clear();
    // Particles left over from the former scene must not drift into the new one.
    field_.clear();
    if (!def) return;
    place_->def = def;
    placeTitle_ = def->title;

    // The order matters: the survey sets the extent and the ground's height, which both builders
    // read.
    surveySite(objects, *ground);
    buildProps(scene);
    buildGround();
}

// The ground's extent, the spots where the game happens and the ways between them, and the marks of
// the map.
void WorldRenderer::surveySite(const std::vector<GameObject*>& objects, const GameObject& ground) {
    // Half of the ground's size to each side of its position gives the extent: at x = 10 and 40
    // wide it runs from -10 to 30. Rotation is not taken into account.
    const Look* look = ground.getComponent<Look>();
    Vector3 gp = ground.transform().position(), gs = look->size * ground.transform().lossyScale();
    PlaceSite& site = place_->site;
    site.x0 = gp.x - gs.x / 2, site.x1 = gp.x + gs.x / 2, site.z0 = gp.z - gs.z / 2, site.z1 = gp.z + gs.z / 2;
    // The position is the middle of the ground's box, so its top face lies half the height above
    // it.
    place_->groundY = gp.y + gs.y / 2;
    // These two-part vectors hold x and z of the world, z being called y. The middle of the ground
    // is the spawn unless walls are found below.
    Vector2 spawn{gp.x, gp.z};
    std::vector<Vector2> spawnWalls;
    for (GameObject* go : objects) {
        const std::string& name = go->name();
        Vector3 p = go->transform().position();
        if (name.starts_with("PlotInvisibleWall_")) spawnWalls.push_back({p.x, p.z});
        bool spot = name.starts_with("AreaTrigger") || name.starts_with("SceneTransport_") ||
                    name == "MissionQuestBoard" || name.starts_with("FightClub_") || name == "Gate";
        if (!spot) continue;
        float radius = 6;
        if (const BoxCollider* box = go->getComponent<BoxCollider>()) {
            Vector3 s = box->size * go->transform().lossyScale();
            // Half the longer side with a margin of 1.5: a trigger of 8 by 4 gets 4 + 1.5 = 5.5.
            // Without a collider the radius stays 6.
            radius = 0.5f * std::max(s.x, s.z) + 1.5f;
        }
        // Comes after the collider so that it overrides whatever size that gave.
        if (name.starts_with("FightClub_")) radius = 11;
        site.clear.push_back({{p.x, p.z}, radius});
        if (name.starts_with("SceneTransport_")) {
            const Look* l = go->getComponent<Look>();
            Color c = l ? l->color : Color{0.6f, 0.8f, 1, 1};
            // The alpha is set to 1 because the look itself may be see-through and its mark would
            // be faint.
            place_->marks.push_back({{p.x, p.z}, 3.0f, {c.r, c.g, c.b, 1}, MapMark::Shape::Diamond});
        } else if (name == "MissionQuestBoard")
            place_->marks.push_back({{p.x, p.z}, 2.5f, {1, 0.85f, 0.3f, 1}, MapMark::Shape::Square});
        else if (name.starts_with("FightClub_"))
            place_->marks.push_back({{p.x, p.z}, 2.5f, {0.9f, 0.2f, 0.2f, 1}, MapMark::Shape::Square});
    }
    // The middle of the spawn's walls is taken as the spawn: walls at x = 4 and x = 10 put it at x
    // = 7.
    if (!spawnWalls.empty()) {
        Vector2 sum{0, 0};
        for (Vector2 w : spawnWalls)
            sum += w;
        spawn = sum / static_cast<float>(spawnWalls.size());
    }
    // The spawn, with room for the camera behind the hero, and ways from it to every spot.
    site.clear.push_back({spawn, 12});
    // The spawn is in the list by now, so one of the ways has no length.
    for (const PlaceSite::Spot& s : std::vector<PlaceSite::Spot>(site.clear))
        site.ways.push_back({spawn, s.at, 4});
}

void WorldRenderer::buildProps(const std::string& scene) {
    const PlaceDef* def = place_->def;
    const PlaceSite& site = place_->site;
    // Fixed for each chapter, 1003 for "Scene_3", so every visit scatters from the same seed.
    uint32_t seed = 1000u + static_cast<uint32_t>(chapterOf(scene));
    place_->props = scatterProps(*def, *looks_, site, seed);
    // One mesh, laid out block by block of the ground, so that only the blocks in view are drawn.
    std::map<std::pair<int, int>, std::vector<const PlacedProp*>> blocks;
    // Rounding down, not towards zero, keeps the blocks equal: x = -1 falls in block -1 and x = 1
    // in block 0. Towards zero, both would share a block of double width. Here at.y is the world's
    // z.
    for (const PlacedProp& p : place_->props)
        blocks[{static_cast<int>(std::floor(p.at.x / kPropBlock)), static_cast<int>(std::floor(p.at.y / kPropBlock))}]
            .push_back(&p);
    std::vector<MeshVertex> v;
    for (auto& [cell, props] : blocks) {
        PlaceState::PropBlock block;
        block.first = static_cast<int>(v.size());
        // An inside-out box, so the first vertex sets both ends.
        block.lo = Vector3(1e9f), block.hi = Vector3(-1e9f);
        for (const PlacedProp* p : props) {
            // The props are placed relative to a ground at height 0, and this lifts them onto the
            // real one.
            Matrix4 m = glm::translate(Matrix4(1), {0, place_->groundY, 0}) * p->model;
            size_t from = v.size();
            appendPlaced(v, *p->figure, m, Color::white());
            for (size_t i = from; i < v.size(); ++i) {
                // Measured from the vertices instead of the block's edges, because a prop may
                // reach beyond its block or stand tall, and would vanish while still in view.
                block.lo = glm::min(block.lo, Vector3{v[i].x, v[i].y, v[i].z});
                block.hi = glm::max(block.hi, Vector3{v[i].x, v[i].y, v[i].z});
            }
        }
        block.count = static_cast<int>(v.size()) - block.first;
        place_->blocks.push_back(block);
    }
    upload(place_->propMesh, v.data(), v.size() * sizeof(MeshVertex), sizeof(MeshVertex), false);

}

void WorldRenderer::buildGround() {
    const PlaceDef* def = place_->def;
    const PlaceSite& site = place_->site;
    // The ground: a grid over the whole extent (fine enough for the fog to be worked out at its
    // corners), textured by the place's pattern.
    float y = place_->groundY;
    // 24 by 24 cells of six vertices make 3456 vertices. On ground 240 wide a cell is 10 across.
    const int cells = 24;
    std::vector<ParticleVertex> g;
    auto corner = [&](int i, int j) {
        float x = site.x0 + (site.x1 - site.x0) * static_cast<float>(i) / cells;
        float z = site.z0 + (site.z1 - site.z0) * static_cast<float>(j) / cells;
        // Only the position is read by the ground's shader; the rest is filler to complete the
        // vertex.
        g.push_back({x, y, z, 0, 0, 1, 1, 1, 1, 0});
    };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            corner(i, j), corner(i + 1, j), corner(i + 1, j + 1);
            corner(i, j), corner(i + 1, j + 1), corner(i, j + 1);
        }
    // The sprite layout is asked for because the grid is made of ParticleVertex.
    upload(place_->groundMesh, g.data(), g.size() * sizeof(ParticleVertex), sizeof(ParticleVertex), true);
    const int size = 128;
    std::vector<uint8_t> pixels = groundTexture(*def, size);
    glGenTextures(1, &place_->groundTexture);
    glBindTexture(GL_TEXTURE_2D, place_->groundTexture);
    // The pixels must be 128 * 128 * 4 = 65536 bytes. Only the base level is supplied, so the
    // filter below must be one that needs no mipmaps, or the texture would be incomplete.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Nearest texels: filtering the whole screen's ground costs a software renderer several
    // milliseconds a frame, and the fog hides the far ground's grain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Texture coordinates are world positions divided by the tile size and run far outside 0 to 1,
    // so the texture has to repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
}
// --- gathering -----------------------------------------------------------------------------------

void WorldRenderer::beginFrame(Engine& engine, const Camera& camera, const Viewport& viewport, Frame& f) {
    const Transform& ct = camera.transform();
    // The view undoes the camera's position and rotation. Its scale is left out, as it would
    // distort the picture.
    f.view = glm::inverse(glm::translate(Matrix4(1), ct.position()) * glm::mat4_cast(ct.rotation()));
    // The height is held at 1 or more so that an empty picture can't cause a division by zero.
    float aspect = static_cast<float>(camera.pixelWidth()) / static_cast<float>(std::max(1, camera.pixelHeight()));
    // Left-handed, so depth grows away from the camera, and with clip depth from -w to w, the
    // range that OpenGL uses by default and inView() tests.
    Matrix4 proj = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane,
                                         camera.farClipPlane);
    f.viewProj = proj * f.view;
    f.camera = ct.position();
    f.right = ct.right();
    f.up = ct.up();
    f.now = engine.time().elapsed;
    // The first frame has no earlier time and gets 0. After a stall of 2 seconds the effects
    // advance by 0.1 only, and a clock that was set back gives 0.
    f.dt = lastClock_ < 0 ? 0.0f : static_cast<float>(std::clamp(f.now - lastClock_, 0.0, 0.1));
    lastClock_ = f.now;
    // May be null when there is no hero; gatherMotes() then uses the camera's position.
    f.hero = PlayerSelectController::player.get();
    Color sky{0.42f, 0.55f, 0.7f, 1};
    if (place_ && place_->def) {
        const PlaceDef& p = *place_->def;
        sky = p.sky;
        f.fog = p.fog, f.fogStart = p.fogStart, f.fogEnd = p.fogEnd;
        f.ambient = p.ambient;
        f.groundY = place_->groundY;
        f.onGround = true;
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clearing depth obeys the depth mask, so this relies on draw() having switched the mask on
    // again at its end.
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Visits the live objects once and hands each to the first method that takes it. Figures, shapes
// and effects are only recorded here; nothing is drawn yet.
void WorldRenderer::gather(Engine& engine, Frame& f) {
    enemySpots_.clear();
    for (GameObject* go : engine.liveObjects()) {
        if (!go->activeInHierarchy()) continue;
        const Transform& t = go->transform();
        if (go->name().starts_with("Enemy_") && go->getComponent<Animator>())
            enemySpots_.push_back({t.position().x, t.position().z});
        if (!f.lightFound) {
            // The scene's own light; the heroes carry small lights of their own, which shine on nothing here.
            const Light* light = go->getComponent<Light>();
            if (light && light->isActiveAndEnabled() && go->name().find("Light") != std::string::npos) {
                Vector3 fw = t.forward();
                // Only a light that clearly tilts up or down sets the direction, and one pointing
                // upwards is turned round so that it shines down. A nearly level one still gives
                // its colour.
                if (std::fabs(fw.y) > 0.2f) f.lightDir = glm::normalize(fw.y > 0 ? -fw : fw);
                float k = std::clamp(light->intensity, 0.0f, 2.0f);
                f.lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
                if (place_ && place_->def) f.lightColor = mul(f.lightColor, place_->def->light);
                f.lightFound = true;
            }
        }
        const Look* look = go->getComponent<Look>();
        if (look && look->shape != Look::Shape::None) {
            const Renderer* renderer = go->getComponent<Renderer>();
            // A disabled renderer hides the whole object, its trail, halo and particles included.
            if (renderer && !renderer->isActiveAndEnabled()) continue;
            if (gatherLook(*go, *look, f)) continue;
            Color color = renderer ? mul(look->color, renderer->material.color) : look->color;
            Vector3 size = look->size;
            const Mesh* mesh = &box_;
            switch (look->shape) {
            case Look::Shape::Sphere:
                mesh = &sphere_;
                break;
            case Look::Shape::Capsule:
                // The capsule mesh is 2 high, unlike the others, so a look of height 2 needs a
                // scale of 1.
                mesh = &capsule_, size.y *= 0.5f;
                break;
            case Look::Shape::Quad:
                mesh = &quad_;
                break;
            case Look::Shape::Box:
            case Look::Shape::None:
                break;
            }
            Item it{mesh, t.localToWorldMatrix() * glm::scale(Matrix4(1), size), color, 0};
            // A shape in a figure's hand swings with the arm.
            for (const Transform* a = &t; a && a->parent(); a = a->parent()) {
                // Climbs from the shape through its parents until a link is found whose parent is
                // a known holder and whose own name is in that figure's list of held things. A
                // blade nested inside a held weapon is thus found through the weapon.
                auto h = f.holders.find(a->parent()->gameObject().creationIndex());
                if (h == f.holders.end()) continue;
                auto bone = h->second.def->holds.find(a->gameObject().name());
                if (bone == h->second.def->holds.end()) continue;
                // Read from right to left: the shape is taken into the figure's own space, turned
                // with the bone, and put back into the world. A bone at rest leaves it where it
                // was.
                it.model = h->second.world * h->second.pose.bones[static_cast<size_t>(bone->second)] *
                           glm::inverse(h->second.world) * it.model;
                break;
            }
            // Taken at the shape's origin, so large see-through shapes that cross each other are
            // ordered by that point alone.
            it.depth = (f.view * it.model[3]).z;
            (color.a < 0.999f ? f.seeThrough : f.opaque).push_back(it);
            continue;
        }
        // Only objects with no look, or a look without a shape, come this far.
        gatherExtras(*go, f);
    }
    gatherMotes(f);
    std::erase_if(trails_, [&](const auto& entry) {
        return std::find(f.liveTrails.begin(), f.liveTrails.end(), entry.first) == f.liveTrails.end();
    });
    // Forgets the figures not met in this frame. The flags must be lowered after this step,
    // otherwise every watch would be dropped.
    std::erase_if(hits_, [](auto& entry) { return !entry.second.seen; });
    for (auto& [key, watch] : hits_)
        watch.seen = false;
}

// True means the object has been dealt with, even if nothing came of it; false leaves it to be
// drawn as a plain shape. The first match wins: name, then the look's own figure key, then
// scenery, then material.
bool WorldRenderer::gatherLook(GameObject& go, const Look& look, Frame& f) {
    if (!looks_) return false;
    // drawPlace() draws the ground from its own mesh, so the object's box must not be drawn over
    // it.
    if (f.onGround && go.name() == "Ground") return true;
    if (const std::string* key = looks_->effectOfName(go.name())) {
        gatherEffect(go, look, *looks_->effect(*key), f);
        return true;
    }
    if (!look.figure.empty()) {
        // A key known both as an effect and as a figure is shown as the effect. A key known as
        // neither falls through to the tests below.
        if (const EffectDef* e = looks_->effect(look.figure)) {
            gatherEffect(go, look, *e, f);
            return true;
        }
        if (const FigureDef* d = looks_->figure(look.figure)) {
            gatherFigure(go, look, *d, f);
            return true;
        }
    }
    if (const SceneryDef* s = looks_->scenery(go.name())) {
        // Scenery may have a figure, an effect or both, such as a stand with a flame.
        if (const FigureDef* d = looks_->figure(s->figure)) gatherFigure(go, look, *d, f);
        if (const EffectDef* e = looks_->effect(s->effect)) gatherEffect(go, look, *e, f);
        return true;
    }
    if (const Renderer* renderer = go.getComponent<Renderer>()) {
        const std::string& path = renderer->material.path;
        if (const std::string* key = looks_->effectOfMaterial(path)) {
            gatherEffect(go, look, *looks_->effect(*key), f);
            return true;
        }
        if (const FigureDef* d = looks_->figure(path)) {
            gatherFigure(go, look, *d, f);
            return true;
        }
    }
    return false;
}

void WorldRenderer::gatherFigure(GameObject& go, const Look& look, const FigureDef& def, Frame& f) {
    const Renderer* renderer = go.getComponent<Renderer>();
    Color body = renderer ? mul(look.color, renderer->material.color) : look.color;
    // A figure without parts counts as handled but shows nothing, not even a shadow.
    if (def.parts.empty()) return;
    // The model the figure belongs to: the look's own object or the one it sits on.
    Transform* root = go.transform().parent() && go.name() == "Body" ? go.transform().parent() : &go.transform();
    // A dragon circles the hero on the ground's plane; it is drawn up at its flight height, coming
    // down over the last seconds of its flight.
    float lift = 0;
    // With 1.5 seconds or more left the lift is the full 4.5; at 0.75 seconds it is 2.25, and it
    // reaches 0 as the flight ends.
    if (def.flies)
        if (const RedDragonAI* dragon = root->gameObject().getComponent<RedDragonAI>(); dragon && dragon->flyTime > 0)
            lift = kFlightHeight * std::clamp(dragon->flyTime / 1.5f, 0.0f, 1.0f);
    Matrix4 world = glm::translate(Matrix4(1), {0, lift, 0}) * go.transform().localToWorldMatrix() * figureBase(def);
    // When the head's and body's pivots are both zero the figure is treated as having no joints,
    // and it keeps its rest shape.
    bool posed = def.pivots[static_cast<size_t>(Bone::Head)] != Vector3{0, 0, 0} ||
                 def.pivots[static_cast<size_t>(Bone::Body)] != Vector3{0, 0, 0};
    Pose pose;
    pose.bones.fill(Matrix4(1));
    if (posed) {
        Motion m;
        // Shifts each model's clock by its creation number so that a crowd doesn't move in step:
        // number 10 runs 3.7 seconds ahead of number 0.
        m.clock = f.now + static_cast<double>(root->gameObject().creationIndex() % 97) * 0.37;
        const Animator* animator = root->gameObject().getComponent<Animator>();
        std::string state;
        if (animator && animator->controller()) {
            AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo();
            state = info.name;
            m.normalizedTime = info.normalizedTime;
            m.stateLength = info.length;
        }
        m.state = state;
        // Based on the drawn height, not the object's own. For a dragon whose object is at ground
        // level this turns false once 0.5 seconds of flight or less remain.
        m.flying = def.flies && root->position().y + lift - f.groundY > 1.5f;
        HitWatch& watch = hits_[root->gameObject().creationIndex()];
        watch.seen = true;
        size_t markers = hitMarkers(root->gameObject());
        // Only a rise starts the hit reaction; a marker that stays on doesn't restart it, and one
        // that goes away just lowers the count for the next comparison.
        if (markers > watch.markers) watch.hitAt = f.now;
        watch.markers = markers;
        // -1 tells posture() that no hit has been seen.
        m.sinceHit = watch.hitAt < 0 ? -1.0f : static_cast<float>(f.now - watch.hitAt);
        pose = posture(def, m);
    }
    Figure fig;
    fig.mesh = &figureMesh(def);
    for (size_t b = 0; b < kBoneCount; ++b)
        fig.bones[b] = world * pose.bones[b];
    fig.body = body;
    fig.overlay = pose.overlay;
    f.figures.push_back(fig);
    // Stored under the root's number, because held things look for their holder through their
    // parent.
    if (!def.holds.empty()) f.holders[root->gameObject().creationIndex()] = {world, pose, &def};

    // Its shadow on the ground, fainter the higher it flies; the hero's ring.
    if (def.shadow > 0) {
        Vector3 p = root->position();
        // Without a place there is no known ground, so the object's own height is used and the
        // shadow lies at its feet.
        float ground = f.onGround ? f.groundY : p.y;
        float height = std::max(0.0f, p.y + lift - ground);
        float scale = glm::length(Vector3(go.transform().localToWorldMatrix()[0]));
        float fade = std::clamp(1 - height / 30, 0.3f, 1.0f);
        // Raised by 0.03 so that it doesn't flicker against the ground; the hero's ring sits at
        // 0.04, above the shadow. For a dragon 4.5 up the fade is 1 - 4.5 / 30 = 0.85 and the
        // shadow is about 11 percent wider.
        markQuad(f.marks, {p.x, ground + 0.03f, p.z}, 2.2f * def.shadow * scale * (1 + height / 40),
                 {0, 0, 0, 0.45f * fade}, 3);
        if (root == f.hero) {
            // Swings between 0.7 and 1, so the ring dims without going out.
            float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(f.now * 4));
            markQuad(f.marks, {p.x, ground + 0.04f, p.z}, 2.3f, {1, 0.85f, 0.25f, 0.9f * pulse}, 1);
        }
    }
}

// Passes the emitter's placement for this frame to the particle field under the object's creation
// number. draw() moves the particles on once gathering is finished.
void WorldRenderer::gatherEffect(GameObject& go, const Look& look, const EffectDef& def, Frame& f) {
    EmitterFrame e;
    e.world = go.transform().localToWorldMatrix();
    e.extent = look.size;
    e.tint = look.color;
    field_.emit(go.creationIndex(), def, e, f.dt);
}

// Adds what an object shows without a look: walls, particle volumes, weapon trails and halos. All
// of it goes into the see-through list.
void WorldRenderer::gatherExtras(GameObject& go, Frame& f) {
    const Transform& t = go.transform();
    // The walls that keep the hero in: faint, so the way is seen.
    if (hasComponent(go, "InvisiableWallCollider")) {
        if (const BoxCollider* box = go.getComponent<BoxCollider>()) {
            // Turns the unit cube into the collider's box: size first, then its offset, then the
            // object's own placement.
            Matrix4 m = t.localToWorldMatrix() * glm::translate(Matrix4(1), box->center) *
                        glm::scale(Matrix4(1), box->size);
            f.seeThrough.push_back({&box_, m, {0.55f, 0.6f, 0.75f, 0.12f}, (f.view * m[3]).z});
        }
        return;
    }
    // A playing particle system without a look of its own (its children carry the looks, when any).
    if (const ParticleSystem* ps = go.getComponent<ParticleSystem>();
        ps && ps->isPlaying() && t.childCount() == 0) {
        const Renderer* renderer = go.getComponent<Renderer>();
        Color c = renderer ? renderer->material.color : Color{1, 0.55f, 0.15f, 1};
        // Capped so that the world stays visible through the volume, whatever the material says.
        c.a = std::min(c.a, 0.45f);
        Matrix4 m = t.localToWorldMatrix() * glm::translate(Matrix4(1), ps->collisionCenter) *
                    glm::scale(Matrix4(1), ps->collisionSize);
        f.seeThrough.push_back({&sphere_, m, c, (f.view * m[3]).z});
    }
    if (const WeaponTrail* trail = go.getComponent<WeaponTrail>(); trail && trail->isActiveAndEnabled()) {
        // The points are kept between frames; this adds to them, drops the old ones and draws a
        // slab between each pair of neighbours.
        auto& points = trails_[go.creationIndex()];
        // The blade runs along the weapon's forward axis, swinging with the arm that holds it.
        Matrix4 swing(1);
        if (t.parent()) {
            auto h = f.holders.find(t.parent()->gameObject().creationIndex());
            if (h != f.holders.end()) {
                auto bone = h->second.def->holds.find(go.name());
                if (bone != h->second.def->holds.end())
                    swing = h->second.world * h->second.pose.bones[static_cast<size_t>(bone->second)] *
                            glm::inverse(h->second.world);
            }
        }
        // The band runs from 0.3 to 1.3 along the forward axis, so it is 1 unit wide.
        Vector3 base = Vector3(swing * Vector4(t.position() + t.forward() * 0.3f, 1));
        Vector3 tip = Vector3(swing * Vector4(t.position() + t.forward() * 1.3f, 1));
        if (trail->emit) points.push_back({base, tip, f.now});
        // New points go to the back, so the expired ones are at the front. This goes on after
        // emission stops, which lets the trail fade out instead of vanishing.
        while (!points.empty() && f.now - points.front().time > trail->lifeTime)
            points.pop_front();
        f.liveTrails.push_back(go.creationIndex());
        for (size_t i = 1; i < points.size(); ++i) {
            const TrailPoint &a = points[i - 1], &b = points[i];
            Vector3 mid = (a.base + a.tip + b.base + b.tip) * 0.25f;
            Vector3 along = b.tip - a.tip, span = a.tip - a.base;
            // A blade at rest gives two equal tips; the cross product below would be zero and
            // normalising it would give invalid numbers.
            if (glm::length(along) < 1e-3f || glm::length(span) < 1e-3f) continue;
            // A thin slab from one swing position to the next, fading with age.
            Matrix4 m(1);
            // The columns stretch the unit cube along the swing, along the blade and to a
            // thickness of 0.02, centred between the four ends.
            m[0] = Vector4(along, 0);
            m[1] = Vector4(span, 0);
            m[2] = Vector4(glm::normalize(glm::cross(along, span)) * 0.02f, 0);
            m[3] = Vector4(mid, 1);
            // With a lifetime of 0.5 and an age of 0.2 the life is 0.6 and the alpha 0.3. The
            // floor of 0.01 prevents a division by zero.
            float life = 1 - static_cast<float>((f.now - b.time) / std::max(0.01f, trail->lifeTime));
            f.seeThrough.push_back({&box_, m,
                                    {trail->color.r, trail->color.g, trail->color.b, 0.5f * std::clamp(life, 0.0f, 1.0f)},
                                    (f.view * m[3]).z});
        }
    }
    if (const Halo* halo = go.getComponent<Halo>(); halo && halo->isActiveAndEnabled()) {
        Color c = halo->color;
        c.a = std::min(c.a, 0.35f);
        // Only the object's position is used, so its scale doesn't change the halo; the size is
        // the diameter, as the sphere mesh is 1 across.
        Matrix4 m = glm::translate(Matrix4(1), t.position()) * glm::scale(Matrix4(1), Vector3(halo->size));
        f.seeThrough.push_back({&sphere_, m, c, (f.view * m[3]).z});
    }
}

void WorldRenderer::gatherMotes(Frame& f) {
    if (!place_ || !place_->def || place_->def->moteCount <= 0) return;
    // Dust, fireflies or embers drifting about the hero.
    Vector3 centre = f.hero ? f.hero->position() : f.camera;
    EffectDef motes;
    motes.kind = EffectDef::Kind::Rise;
    Color c = place_->def->motes;
    motes.from = {c.r, c.g, c.b, 0.8f};
    motes.to = {c.r, c.g, c.b, 0};
    motes.life = 4;
    // With 40 motes living 4 seconds each, 10 a second keep about 40 in the air.
    motes.rate = static_cast<float>(place_->def->moteCount) / motes.life;
    motes.size = 0.14f;
    motes.speed = 0.25f;
    EmitterFrame e;
    // The centre is 2.5 above the ground, half the extent's height of 5. It follows the hero
    // across the ground but not upwards.
    e.world = glm::translate(Matrix4(1), {centre.x, f.groundY + 2.5f, centre.z});
    e.extent = {34, 5, 28};
    // Key 0 stands for the motes, which belong to no object.
    field_.emit(0, motes, e, f.dt);
}

// --- drawing -------------------------------------------------------------------------------------

void WorldRenderer::setLighting(const GlProgram& p, const Frame& f) const {
    // Comes first because the uniforms below go to the program in use. The bones and the body
    // colour are left to the caller.
    glUseProgram(p.id());
    setMatrix(p.uniform("uViewProj"), f.viewProj);
    glUniform3fv(p.uniform("uCamera"), 1, glm::value_ptr(f.camera));
    glUniform3fv(p.uniform("uLightDir"), 1, glm::value_ptr(f.lightDir));
    glUniform3f(p.uniform("uLightColor"), f.lightColor.r, f.lightColor.g, f.lightColor.b);
    glUniform1f(p.uniform("uAmbient"), f.ambient);
    glUniform3f(p.uniform("uFogColor"), f.fog.r, f.fog.g, f.fog.b);
    glUniform2f(p.uniform("uFog"), f.fogStart, f.fogEnd);
    // Cleared here since drawFigures() mixes the hit overlay into the vertex colours itself.
    glUniform4f(p.uniform("uOverlay"), 0, 0, 0, 0);
}

void WorldRenderer::drawPlace(const Frame& f) {
    if (!place_ || !place_->def) return;

    const PlaceDef& def = *place_->def;
    glUseProgram(ground_->id());
    setMatrix(ground_->uniform("uViewProj"), f.viewProj);
    glUniform3fv(ground_->uniform("uCamera"), 1, glm::value_ptr(f.camera));
    glUniform1f(ground_->uniform("uTile"), def.tile);
    // A fixed share of 0.85 in place of the light's angle: with an ambient of 0.45 the ground gets
    // 0.45 + 0.55 * 0.85 = 0.92 of the light's colour.
    float light = f.ambient + (1 - f.ambient) * 0.85f;
    glUniform3f(ground_->uniform("uLight"), light * f.lightColor.r, light * f.lightColor.g, light * f.lightColor.b);
    glUniform3f(ground_->uniform("uFogColor"), f.fog.r, f.fog.g, f.fog.b);
    glUniform2f(ground_->uniform("uFog"), f.fogStart, f.fogEnd);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, place_->groundTexture);
    glUniform1i(ground_->uniform("uTexture"), 0);
    glBindVertexArray(place_->groundMesh.vao);
    glDrawArrays(GL_TRIANGLES, 0, place_->groundMesh.count);
    ++drawn_;
    if (place_->propMesh.count > 0) {
        setLighting(*lit_, f);
        std::array<Matrix4, kBoneCount> identity;
        identity.fill(Matrix4(1));
        // The props' vertices are already in world space but may carry different bone numbers, so
        // every matrix must be the identity. The array in the vertex shader must be as long as
        // kBoneCount.
        glUniformMatrix4fv(lit_->uniform("uBones"), kBoneCount, GL_FALSE, glm::value_ptr(identity[0]));
        glUniform4f(lit_->uniform("uBody"), 1, 1, 1, 1);
        glBindVertexArray(place_->propMesh.vao);
        for (const PlaceState::PropBlock& b : place_->blocks)
            if (inView(f.viewProj, b.lo, b.hi)) {
                glDrawArrays(GL_TRIANGLES, b.first, b.count);
                ++drawn_;
            }
    }
}

void WorldRenderer::drawItems(const Frame& f, bool seeThrough) {
    setLighting(*lit_, f);
    int bones = lit_->uniform("uBones"), body = lit_->uniform("uBody");
    for (const Item& it : seeThrough ? f.seeThrough : f.opaque) {
        // Sets the first matrix only, which is enough because the plain meshes use bone 0
        // throughout.
        setMatrix(bones, it.model);
        glUniform4f(body, it.color.r, it.color.g, it.color.b, it.color.a);
        glBindVertexArray(it.mesh->vao);
        glDrawArrays(GL_TRIANGLES, 0, it.mesh->count);
        ++drawn_;
    }
}

void WorldRenderer::drawFigures(const Frame& f) {
    // Every figure posed here into one batch in world space, its colours and hit overlay worked
    // out: one draw for the crowd, which a software renderer takes far better than one each.
    batch_.clear();
    for (const Figure& fig : f.figures) {
        std::array<glm::mat3, kBoneCount> turns;
        // Normals need the turn of the bone but not its shift, so the translation is cut off.
        for (size_t b = 0; b < kBoneCount; ++b)
            turns[b] = glm::mat3(fig.bones[b]);
        const Color& o = fig.overlay;
        for (const MeshVertex& v : *fig.mesh) {
            // The same rounding as in the vertex shader, so both paths pick the same bone.
            auto b = static_cast<size_t>(v.bone + 0.5f);
            Vector3 p = Vector3(fig.bones[b] * Vector4(v.x, v.y, v.z, 1));
            Vector3 n = turns[b] * Vector3(v.nx, v.ny, v.nz);
            Vector3 c{v.r, v.g, v.b};
            // An alpha of 1 marks the vertices that take the body's colour; the others keep their
            // own.
            if (v.a > 0.5f) c *= Vector3{fig.body.r, fig.body.g, fig.body.b};
            c += (Vector3{o.r, o.g, o.b} - c) * o.a;
            // Alpha 0 keeps the shader from applying the body colour again, and bone 0 is the
            // identity set below, so the vertex isn't moved twice.
            batch_.push_back({p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, 0, 0});
        }
    }
    if (batch_.empty()) return;
    setLighting(*lit_, f);
    setMatrix(lit_->uniform("uBones"), Matrix4(1));
    glUniform4f(lit_->uniform("uBody"), 1, 1, 1, 1);
    upload(figureBatch_, batch_.data(), batch_.size() * sizeof(MeshVertex), sizeof(MeshVertex), false, true);
    glBindVertexArray(figureBatch_.vao);
    glDrawArrays(GL_TRIANGLES, 0, figureBatch_.count);
    ++drawn_;
}

// Relies on draw() having switched blending on and depth writing off. Coming before the
// see-through shapes, the marks are tinted by whatever stands over them.
void WorldRenderer::drawMarks(const Frame& f) {
    if (f.marks.empty()) return;
    glUseProgram(sprite_->id());
    setMatrix(sprite_->uniform("uViewProj"), f.viewProj);
    upload(marks_, f.marks.data(), f.marks.size() * sizeof(ParticleVertex), sizeof(ParticleVertex), true, true);
    glBindVertexArray(marks_.vao);
    glDrawArrays(GL_TRIANGLES, 0, marks_.count);
    ++drawn_;
}

void WorldRenderer::drawParticles(const Frame& f) {
    std::vector<ParticleVertex> additive, blended;
    // The camera's right and up are passed so that the quads can be turned towards it.
    field_.build(f.right, f.up, additive, blended);
    glUseProgram(sprite_->id());
    setMatrix(sprite_->uniform("uViewProj"), f.viewProj);
    // The glowing particles come second and add their light over the ordinary ones. Both lists
    // share one buffer, refilled between the two draws.
    for (auto* list : {&blended, &additive}) {
        if (list->empty()) continue;
        glBlendFunc(GL_SRC_ALPHA, list == &additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        upload(particles_, list->data(), list->size() * sizeof(ParticleVertex), sizeof(ParticleVertex), true, true);
        glBindVertexArray(particles_.vao);
        glDrawArrays(GL_TRIANGLES, 0, particles_.count);
        ++drawn_;
    }
    // Puts back the usual blending, which the additive pass may have changed.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void WorldRenderer::draw(Engine& engine, const Camera* camera, const Viewport& viewport) {
    drawn_ = 0;
    if (!ready_ || !camera) return;
    // Must come before beginFrame(), which takes the sky, fog and ground height from the place.
    updatePlace(engine);
    Frame f;
    beginFrame(engine, *camera, viewport, f);
    gather(engine, f);
    // After gathering, so that this frame's new particles are included, and before drawParticles()
    // turns them into quads.
    field_.step(f.dt);

    // The state is set in full here and not assumed, since other drawing shares the context.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawPlace(f);
    drawItems(f, false);
    drawFigures(f);
    // What lies over the solid world, without hiding what is behind it: shadows and rings, the
    // see-through shapes farthest first, then the particles.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawMarks(f);
    // Blending depends on order: a near shape must be laid over a far one, and with depth writing
    // off nothing else would sort them.
    std::sort(f.seeThrough.begin(), f.seeThrough.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    drawItems(f, true);
    drawParticles(f);
    // Without this the next frame's clear would leave the old depths in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

// --- the map pictures ----------------------------------------------------------------------------

bool WorldRenderer::paintImage(ImDrawList& list, const GameObject& image, float x0, float y0, float x1, float y1) {
    // Any other image returns false, which tells the caller that nothing was drawn for it.
    int which = image.name() == "MapImage" ? 0 : image.name() == "MiniMapImage" ? 1 : -1;
    if (which < 0 || !place_ || !place_->def) return false;
    int chapter = chapterOf(place_->scene);
    const RectTransform* rect = image.getComponent<RectTransform>();
    if (!rect || chapter == 0) return false;
    MapView view;
    view.width = rect->sizeDelta.x, view.height = rect->sizeDelta.y;
    if (which == 0) {
        const MapController::MapLayout& m = MapController::mapLayout(chapter);
        // Puts the map's centre at 0: with k = 2 and a centre at x = 10, a world x of 15 lands at
        // 2 * 15 - 20 = 10.
        view.k = m.k, view.ox = -m.k * m.centerX, view.oy = -m.k * m.centerZ;
    } else if (const MapController::MiniMapLayout* m = MapController::miniMapLayout(chapter)) {
        view.k = m->k, view.ox = m->ox, view.oy = m->oy;
    } else {
        return false;
    }
    uint32_t& texture = place_->mapTexture[which];
    // Painted once and kept until the place changes, so a later change to the image's size only
    // stretches the picture.
    if (!texture) {
        const int pixels = 256;
        std::vector<uint8_t> rgba = mapPicture(*place_->def, place_->site, place_->props, place_->marks, view, pixels);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels, pixels, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        place_->mapView[which] = view;
    }
    list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), ImVec2(x0, y0), ImVec2(x1, y1));
    // The full map shows the enemies too (the mini-map has the game's own markers).
    if (which == 0) {
        // Screen pixels for each unit of the map: an image 200 pixels wide showing a width of 100
        // gives 2.
        float sx = (x1 - x0) / view.width, sy = (y1 - y0) / view.height;
        for (Vector2 e : enemySpots_) {
            float lx = view.k * e.x + view.ox, ly = view.k * e.y + view.oy;
            // Enemies beyond the map's edge are left out; their dots would otherwise land outside
            // the image.
            if (std::fabs(lx) > view.width / 2 || std::fabs(ly) > view.height / 2) continue;
            // Map positions count from the middle of the image. The vertical part is subtracted
            // because the screen's y grows downwards while the map's grows upwards.
            list.AddCircleFilled(ImVec2((x0 + x1) / 2 + lx * sx, (y0 + y1) / 2 - ly * sy), 3.5f * sx,
                                 IM_COL32(230, 40, 40, 255), 10);
        }
    }
    return true;
}

} // namespace vh::client
