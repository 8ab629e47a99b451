#include "WorldRenderer.h"

#include "Gl.h"

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Halo.h"
#include "platform/Light.h"
#include "platform/Look.h"
#include "platform/ParticleSystem.h"
#include "platform/Renderer.h"
#include "platform/WeaponTrail.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vh::client {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uModel;
out vec3 vNormal;
void main() {
    vNormal = uModel * aNormal;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float d = abs(dot(n, -uLightDir));
    vec3 c = uColor.rgb * (uAmbient + (1.0 - uAmbient) * d * uLightColor);
    fragColor = vec4(c, uColor.a);
}
)";

using Verts = std::vector<float>;

void vertex(Verts& v, glm::vec3 p, glm::vec3 n) {
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

Verts boxMesh() {
    Verts v;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (glm::vec3 n : normals) {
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
    Verts v;
    const int stacks = 14, slices = 20;
    auto point = [&](int i, int j, glm::vec3& n) {
        float phi = static_cast<float>(M_PI) * static_cast<float>(i) / stacks;
        float theta = 2 * static_cast<float>(M_PI) * static_cast<float>(j) / slices;
        n = {std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
        glm::vec3 p = n * 0.5f;
        p.y += (i <= stacks / 2 ? stretch : -stretch);
        return p;
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            glm::vec3 n00, n10, n11, n01;
            glm::vec3 p00 = point(i, j, n00), p10 = point(i + 1, j, n10);
            glm::vec3 p11 = point(i + 1, j + 1, n11), p01 = point(i, j + 1, n01);
            vertex(v, p00, n00), vertex(v, p10, n10), vertex(v, p11, n11);
            vertex(v, p00, n00), vertex(v, p11, n11), vertex(v, p01, n01);
        }
    if (stretch > 0)
        for (int j = 0; j < slices; ++j) {
            glm::vec3 na, nb;
            glm::vec3 a = point(stacks / 2, j, na), b = point(stacks / 2, j + 1, nb);
            glm::vec3 a2 = a - glm::vec3{0, 2 * stretch, 0}, b2 = b - glm::vec3{0, 2 * stretch, 0};
            vertex(v, a, na), vertex(v, a2, na), vertex(v, b2, nb);
            vertex(v, a, na), vertex(v, b2, nb), vertex(v, b, nb);
        }
    return v;
}

Verts quadMesh() {
    Verts v;
    glm::vec3 n{0, 0, -1};
    for (glm::vec3 p : {glm::vec3{-0.5f, -0.5f, 0}, glm::vec3{0.5f, -0.5f, 0}, glm::vec3{0.5f, 0.5f, 0},
                        glm::vec3{-0.5f, -0.5f, 0}, glm::vec3{0.5f, 0.5f, 0}, glm::vec3{-0.5f, 0.5f, 0}})
        vertex(v, p, n);
    return v;
}

uint32_t compile(GLenum kind, const char* source, const char*& error) {
    GLuint s = glCreateShader(kind);
    const std::string text = glslSource(source);
    const char* lines = text.c_str();
    glShaderSource(s, 1, &lines, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = kind == GL_VERTEX_SHADER ? "the vertex shader did not compile"
                                         : "the fragment shader did not compile";
        glDeleteShader(s);
        return 0;
    }
    return s;
}

struct Item {
    int mesh = 0; // 0 box, 1 sphere, 2 capsule, 3 quad
    glm::mat4 model;
    Color color;
    float depth = 0;
};

Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

WorldRenderer::WorldRenderer() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error_);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error_) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error_ = "the shaders did not link";
        glDeleteProgram(p);
        return;
    }
    program_ = p;
    uMvp_ = glGetUniformLocation(p, "uMvp");
    uModel_ = glGetUniformLocation(p, "uModel");
    uColor_ = glGetUniformLocation(p, "uColor");
    uLightDir_ = glGetUniformLocation(p, "uLightDir");
    uLightColor_ = glGetUniformLocation(p, "uLightColor");
    uAmbient_ = glGetUniformLocation(p, "uAmbient");
    Verts b = boxMesh(), s = roundMesh(0), c = roundMesh(0.5f), q = quadMesh();
    upload(box_, b.data(), b.size());
    upload(sphere_, s.data(), s.size());
    upload(capsule_, c.data(), c.size());
    upload(quad_, q.data(), q.size());
}

WorldRenderer::~WorldRenderer() {
    for (Mesh* m : {&box_, &sphere_, &capsule_, &quad_}) {
        if (m->vbo) glDeleteBuffers(1, &m->vbo);
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
    }
    if (program_) glDeleteProgram(program_);
}

void WorldRenderer::upload(Mesh& mesh, const float* data, size_t floats) {
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floats * sizeof(float)), data, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    mesh.count = static_cast<int>(floats / 6);
}

void WorldRenderer::draw(Engine& engine, const Camera* camera, const Viewport& viewport) {
    drawn_ = 0;
    if (!program_ || !camera) return;
    const Transform& ct = camera->transform();
    glm::mat4 view =
        glm::inverse(glm::translate(glm::mat4(1), ct.position()) * glm::mat4_cast(ct.rotation()));
    float aspect =
        static_cast<float>(camera->pixelWidth()) / static_cast<float>(std::max(1, camera->pixelHeight()));
    glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, camera->nearClipPlane,
                                           camera->farClipPlane);
    glm::mat4 viewProj = proj * view;

    std::vector<Item> opaque, seeThrough;
    glm::vec3 lightDir = glm::normalize(glm::vec3{0.3f, -1, 0.5f});
    Color lightColor = Color::white();
    bool lightFound = false;
    auto add = [&](int mesh, const glm::mat4& model, Color color) {
        Item it;
        it.mesh = mesh;
        it.model = model;
        it.color = color;
        glm::vec4 v = view * model[3];
        it.depth = v.z;
        (color.a < 0.999f ? seeThrough : opaque).push_back(it);
    };

    const double now = engine.time().elapsed;
    std::vector<uint64_t> liveTrails;
    for (GameObject* go : engine.liveObjects()) {
        if (!go->activeInHierarchy()) continue;
        const Transform& t = go->transform();
        if (!lightFound) {
            // The scene's own light; the heroes carry small lights of their own, which shine on nothing here.
            const Light* light = go->getComponent<Light>();
            if (light && light->isActiveAndEnabled() && go->name().find("Light") != std::string::npos) {
                glm::vec3 f = t.forward();
                if (std::fabs(f.y) > 0.2f) lightDir = glm::normalize(f.y > 0 ? -f : f);
                float k = std::clamp(light->intensity, 0.0f, 2.0f);
                lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
                lightFound = true;
            }
        }
        const Look* look = go->getComponent<Look>();
        if (look && look->shape != Look::Shape::None) {
            const Renderer* renderer = go->getComponent<Renderer>();
            if (renderer && !renderer->isActiveAndEnabled()) continue;
            Color color = renderer ? mul(look->color, renderer->material.color) : look->color;
            glm::vec3 size = look->size;
            int mesh = 0;
            switch (look->shape) {
            case Look::Shape::Box:
                mesh = 0;
                break;
            case Look::Shape::Sphere:
                mesh = 1;
                break;
            case Look::Shape::Capsule:
                mesh = 2, size.y *= 0.5f;
                break;
            case Look::Shape::Quad:
                mesh = 3;
                break;
            case Look::Shape::None:
                break;
            }
            add(mesh, t.localToWorldMatrix() * glm::scale(glm::mat4(1), size), color);
            continue;
        }
        // The walls that keep the hero in: faint, so the way is seen.
        bool wall = false;
        for (auto& c : go->components())
            if (std::strcmp(c->typeName(), "InvisiableWallCollider") == 0) wall = true;
        if (wall) {
            if (const BoxCollider* box = go->getComponent<BoxCollider>()) {
                glm::mat4 m = t.localToWorldMatrix() * glm::translate(glm::mat4(1), box->center) *
                              glm::scale(glm::mat4(1), box->size);
                add(0, m, {0.55f, 0.6f, 0.75f, 0.18f});
            }
            continue;
        }
        if (const ParticleSystem* ps = go->getComponent<ParticleSystem>(); ps && ps->isPlaying()) {
            const Renderer* renderer = go->getComponent<Renderer>();
            Color c = renderer ? renderer->material.color : Color{1, 0.55f, 0.15f, 1};
            c.a = std::min(c.a, 0.45f);
            glm::mat4 m = t.localToWorldMatrix() * glm::translate(glm::mat4(1), ps->collisionCenter) *
                          glm::scale(glm::mat4(1), ps->collisionSize);
            add(1, m, c);
        }
        if (const WeaponTrail* trail = go->getComponent<WeaponTrail>();
            trail && trail->isActiveAndEnabled()) {
            auto& points = trails_[go->creationIndex()];
            // The blade runs along the weapon's forward axis.
            if (trail->emit)
                points.push_back({t.position() + t.forward() * 0.3f, t.position() + t.forward() * 1.3f, now});
            while (!points.empty() && now - points.front().time > trail->lifeTime)
                points.pop_front();
            liveTrails.push_back(go->creationIndex());
            for (size_t i = 1; i < points.size(); ++i) {
                const TrailPoint &a = points[i - 1], &b = points[i];
                glm::vec3 mid = (a.base + a.tip + b.base + b.tip) * 0.25f;
                glm::vec3 along = b.tip - a.tip, span = a.tip - a.base;
                if (glm::length(along) < 1e-3f || glm::length(span) < 1e-3f) continue;
                // A thin slab from one swing position to the next, fading with age.
                glm::mat4 m(1);
                m[0] = glm::vec4(along, 0);
                m[1] = glm::vec4(span, 0);
                m[2] = glm::vec4(glm::normalize(glm::cross(along, span)) * 0.02f, 0);
                m[3] = glm::vec4(mid, 1);
                float life = 1 - static_cast<float>((now - b.time) / std::max(0.01f, trail->lifeTime));
                add(0, m,
                    {trail->color.r, trail->color.g, trail->color.b, 0.5f * std::clamp(life, 0.0f, 1.0f)});
            }
        }
        if (const Halo* halo = go->getComponent<Halo>(); halo && halo->isActiveAndEnabled()) {
            Color c = halo->color;
            c.a = std::min(c.a, 0.35f);
            add(1,
                glm::translate(glm::mat4(1), t.position()) * glm::scale(glm::mat4(1), glm::vec3(halo->size)),
                c);
        }
    }

    std::erase_if(trails_, [&](const auto& entry) {
        return std::find(liveTrails.begin(), liveTrails.end(), entry.first) == liveTrails.end();
    });

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glUniform3fv(uLightDir_, 1, glm::value_ptr(lightDir));
    glUniform3f(uLightColor_, lightColor.r, lightColor.g, lightColor.b);
    glUniform1f(uAmbient_, 0.45f);
    const Mesh* meshes[4] = {&box_, &sphere_, &capsule_, &quad_};
    auto drawItem = [&](const Item& it) {
        glm::mat4 mvp = viewProj * it.model;
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
        glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix3fv(uModel_, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(uColor_, it.color.r, it.color.g, it.color.b, it.color.a);
        glBindVertexArray(meshes[it.mesh]->vao);
        glDrawArrays(GL_TRIANGLES, 0, meshes[it.mesh]->count);
        ++drawn_;
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& it : opaque)
        drawItem(it);
    // See-through shapes last, farthest first, without hiding what lies behind them.
    std::sort(seeThrough.begin(), seeThrough.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& it : seeThrough)
        drawItem(it);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

} // namespace vh::client
