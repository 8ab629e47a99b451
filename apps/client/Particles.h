#pragma once
// The effect objects of the game drawn as particles: each live effect object is an emitter of its
// kind (a glowing bolt with sparks, a jet of flame, a burst, a circle on the ground, rising sparkles,
// slow clouds, licking flames). Particles live in the world, so a moving bolt leaves its sparks
// behind. No GL here: the world renderer draws the quads this builds.
#include "LookLibrary.h"

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace vh::client {

// One corner of a particle's quad: world position, the quad's own coordinates (-1..1), colour and
// the kind of mark (0 a soft dot, 1 a ring, 2 a filled disc).
struct ParticleVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
    float mark;
};

// What the renderer knows of an effect object this frame.
struct EmitterFrame {
    Matrix4 world{1};      // the object's placement
    Vector3 extent{1, 1, 1}; // the look's size in the object's units
    Color tint = Color::white();
};

class ParticleField {
public:
    static constexpr size_t kMaxParticles = 5000;

    explicit ParticleField(uint32_t seed = 7) : random_(seed) {}

    // Once a frame for each live effect object, keyed by the object's creation number.
    void emit(uint64_t key, const EffectDef& effect, const EmitterFrame& frame, float dt);
    // Ages every particle; forgets emitters that were not seen since the last call.
    void step(float dt);
    // Quads facing the camera (its right and up axes), split by how they blend. The frame's glows
    // (the cores of bolts, the circles) are drawn once and forgotten.
    void build(Vector3 cameraRight, Vector3 cameraUp, std::vector<ParticleVertex>& additive,
               std::vector<ParticleVertex>& blended);

    size_t size() const { return particles_.size(); }
    void clear() {
        particles_.clear();
        emitters_.clear();
        glows_.clear();
    }

private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, life = 1, size0 = 0.3f, size1 = 0.1f;
        Color from, to;
        float mark = 0;
        bool additive = true, flat = false;
    };
    struct Emitter {
        float owed = 0;
        bool burst = false;
        bool seen = true;
    };
    // Drawn for this frame only: the bright core of a bolt, the circle of a ring.
    struct Glow {
        Vector3 position;
        float size;
        Color color;
        float mark;
        bool additive, flat;
    };
    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    Vector3 inBox(const EmitterFrame& f, Vector3 lo, Vector3 hi);
    void spawn(const Particle& p);

    std::vector<Particle> particles_;
    std::unordered_map<uint64_t, Emitter> emitters_;
    std::vector<Glow> glows_;
    std::minstd_rand random_;
};

} // namespace vh::client
