/*
 * Simulates short-lived particles and one-frame glows for effect objects and turns them into quads
 * for drawing. Each frame, emit is called for every live effect, then step once, then build once.
 * emit marks its emitter as seen, and step forgets emitters that were not, which is how an effect
 * ends. Glows are pushed anew by emit and cleared by build, while particles live on until their
 * age reaches their life.
 */
#include "Particles.h"

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// glm matrices are stored by column: 0 to 2 are the object's scaled axes, 3 is its position.
Vector3 column(const Matrix4& m, int i) {
    return Vector3(m[i]);
}

} // namespace

// lo and hi are shares of the extent, so -0.5 to 0.5 spans the whole look. With an extent of 2, a
// share of 0.5 is 1 unit from the centre before the world matrix applies.
Vector3 ParticleField::inBox(const EmitterFrame& f, Vector3 lo, Vector3 hi) {
    Vector3 local{uniform(lo.x, hi.x), uniform(lo.y, hi.y), uniform(lo.z, hi.z)};
    return Vector3(f.world * Vector4(local * f.extent, 1));
}

// At the limit new particles are dropped and the living ones stay.
void ParticleField::spawn(const Particle& p) {
    if (particles_.size() < kMaxParticles) particles_.push_back(p);
}

void ParticleField::emit(uint64_t key, const EffectDef& e, const EmitterFrame& f, float dt) {
    Emitter& em = emitters_[key];
    em.seen = true;
    Color from = e.tinted ? times(e.from, f.tint) : e.from;
    Color to = e.tinted ? times(e.to, f.tint) : e.to;
    // World size of the look: the smallest axis, so a flattened or stretched object keeps a sane size.
    Vector3 axes{glm::length(column(f.world, 0)) * f.extent.x, glm::length(column(f.world, 1)) * f.extent.y,
                 glm::length(column(f.world, 2)) * f.extent.z};
    // The floor of 0.05 keeps a perfectly flat look from having no radius. Axes of 2, 1 and 0.8
    // give a radius of 0.4, for which the size factor below is exactly 1.
    float radius = 0.5f * std::max(0.05f, std::min({axes.x, axes.y, axes.z}));
    Vector3 centre = column(f.world, 3);
    // The tiny offset keeps normalize from dividing by zero when the z axis is scaled to nothing.
    Vector3 forward = glm::normalize(column(f.world, 2) + Vector3{0, 0, 1e-6f});
    float size = e.size * std::clamp(radius / 0.4f, 0.6f, 4.0f);

    int count = 0;
    if (e.kind == EffectDef::Kind::Burst) {
        // For a burst, rate is a number of particles, not a rate per second. They come once, and
        // the flag holds for as long as the emitter is seen without a break.
        if (!em.burst) count = static_cast<int>(e.rate), em.burst = true;
    } else {
        // Carries the fraction over, so low rates work at any frame rate: rate 10 with a dt of
        // 0.04 owes 0.4, 0.8, then 1.2, which spawns one and leaves 0.2.
        em.owed += e.rate * dt;
        count = static_cast<int>(em.owed);
        em.owed -= static_cast<float>(count);
    }
    // One particle serves as the template for the whole loop; each case sets position, velocity,
    // life and sizes again before every spawn.
    Particle p;
    p.from = from, p.to = to, p.additive = e.additive;
    switch (e.kind) {
    case EffectDef::Kind::Glow:
        // Two halos are drawn every frame even when no particle is due: a tight one, in the core
        // colour if there is one, and a wider one at 35% alpha.
        glows_.push_back({centre, radius * 2.6f, e.core ? *e.core : from, 0, true, false});
        glows_.push_back({centre, radius * 4.5f, {from.r, from.g, from.b, from.a * 0.35f}, 0, true, false});
        for (int i = 0; i < count; ++i) {
            p.position = centre + Vector3{uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)} * radius * 0.7f;
            p.velocity = Vector3{uniform(-1, 1), uniform(-0.5f, 1.2f), uniform(-1, 1)} * 0.8f * e.speed;
            p.life = e.life * uniform(0.6f, 1.2f), p.size0 = size, p.size1 = size * 0.2f;
            spawn(p);
        }
        break;
    case EffectDef::Kind::Jet:
        for (int i = 0; i < count; ++i) {
            // Starts in a thin slice at the low z end and flies along +z, through the look.
            p.position = inBox(f, {-0.2f, -0.2f, -0.5f}, {0.2f, 0.2f, -0.4f});
            Vector3 spread{uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
            p.velocity = forward * e.speed * uniform(0.8f, 1.1f) + spread * e.speed * 0.12f;
            p.life = e.life * uniform(0.7f, 1.1f), p.size0 = size * 0.5f, p.size1 = size * 1.6f;
            spawn(p);
        }
        break;
    case EffectDef::Kind::Burst:
        for (int i = 0; i < count; ++i) {
            // The small y offset avoids normalizing a zero vector. The y range leans upwards, so
            // more particles rise than fall.
            Vector3 d = glm::normalize(Vector3{uniform(-1, 1), uniform(-0.3f, 1), uniform(-1, 1)} + Vector3{0, 1e-4f, 0});
            p.position = centre + d * radius * 0.3f;
            p.velocity = d * e.speed * uniform(0.4f, 1.0f) * std::clamp(radius, 0.5f, 3.0f);
            p.life = e.life * uniform(0.6f, 1.2f), p.size0 = size * 1.3f, p.size1 = size * 0.3f;
            spawn(p);
        }
        break;
    case EffectDef::Kind::Ring: {
        // A circle flat on the ground the size of the look, pulsing; sparks rise off its edge.
        float across = 0.5f * std::max(axes.x, axes.z);
        // The underside of the look, but not below height 0, lifted by 0.05: a centre at 1 with a
        // height of 3 gives -0.5, then 0, then 0.05.
        Vector3 ground{centre.x, std::max(centre.y - 0.5f * axes.y, 0.0f) + 0.05f, centre.z};
        glows_.push_back({ground, across * 2, from, 1, e.additive, true});
        glows_.push_back({ground, across * 2, {from.r, from.g, from.b, from.a * 0.25f}, 2, e.additive, true});
        for (int i = 0; i < count; ++i) {
            float a = uniform(0, 6.2831853f);
            p.position = ground + Vector3{std::cos(a), 0, std::sin(a)} * across * 0.95f;
            p.velocity = {0, e.speed * uniform(0.8f, 1.6f), 0};
            p.life = e.life * uniform(0.6f, 1.0f), p.size0 = e.size, p.size1 = e.size * 0.2f;
            spawn(p);
        }
        break;
    }
    case EffectDef::Kind::Rise:
        for (int i = 0; i < count; ++i) {
            p.position = inBox(f, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.2f, 0.5f});
            p.velocity = {uniform(-0.2f, 0.2f), e.speed * uniform(1.0f, 2.0f), uniform(-0.2f, 0.2f)};
            p.life = e.life * uniform(0.7f, 1.2f), p.size0 = e.size, p.size1 = e.size * 0.3f;
            spawn(p);
        }
        break;
    case EffectDef::Kind::Cloud:
        for (int i = 0; i < count; ++i) {
            p.position = inBox(f, {-0.45f, -0.3f, -0.45f}, {0.45f, 0.3f, 0.45f});
            p.velocity = Vector3{uniform(-1, 1), uniform(0.1f, 0.6f), uniform(-1, 1)} * e.speed;
            p.life = e.life * uniform(0.7f, 1.3f), p.size0 = size * 0.6f, p.size1 = size * 1.4f;
            spawn(p);
        }
        break;
    case EffectDef::Kind::Flame:
        for (int i = 0; i < count; ++i) {
            // Born only in the lowest part of the box, so the flame climbs through the look and
            // shrinks to 15% on the way.
            p.position = inBox(f, {-0.45f, -0.5f, -0.45f}, {0.45f, -0.2f, 0.45f});
            p.velocity = {uniform(-0.3f, 0.3f), e.speed * uniform(1.5f, 3.0f), uniform(-0.3f, 0.3f)};
            p.life = e.life * uniform(0.6f, 1.1f), p.size0 = size, p.size1 = size * 0.15f;
            spawn(p);
        }
        break;
    }
}

void ParticleField::step(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
        // Slows the particle, to 97% at a dt of 0.02. The floor at 0 stops it on a very long
        // frame, where the factor would otherwise turn negative and reverse it.
        p.velocity *= std::max(0.0f, 1 - 1.5f * dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Must run before the flags are cleared below, or every emitter would go and bursts would fire
    // again.
    std::erase_if(emitters_, [](auto& entry) { return !entry.second.seen; });
    for (auto& [key, em] : emitters_)
        em.seen = false;
}

// Appends to both lists without clearing them; emptying them between frames is up to the caller.
void ParticleField::build(Vector3 right, Vector3 up, std::vector<ParticleVertex>& additive,
                          std::vector<ParticleVertex>& blended) {
    // size is the full width, hence the half axes. A flat quad lies in the ground plane, the
    // others face along the given right and up.
    auto quad = [&](Vector3 at, float size, Color c, float mark, bool add, bool flat) {
        Vector3 a = flat ? Vector3{1, 0, 0} : right, b = flat ? Vector3{0, 0, 1} : up;
        a *= size * 0.5f, b *= size * 0.5f;
        auto& out = add ? additive : blended;
        // Two triangles. The same -1 to 1 pairs go into the vertex as its place within the quad.
        const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (auto& k : corners) {
            Vector3 p = at + a * k[0] + b * k[1];
            out.push_back({p.x, p.y, p.z, k[0], k[1], c.r, c.g, c.b, c.a, mark});
        }
    };
    for (const Glow& g : glows_)
        quad(g.position, g.size, g.color, g.mark, g.additive, g.flat);
    for (const Particle& p : particles_) {
        // step has removed particles that reached their life, so t stays below 1 for those it has
        // aged. Sizes 0.5 to 0.1 at a quarter of the life give 0.4.
        float t = p.age / p.life;
        quad(p.position, p.size0 + (p.size1 - p.size0) * t, lerp(p.from, p.to, t), p.mark, p.additive, p.flat);
    }
    // Without this, the glows of earlier frames would pile up, as emit adds them again each time.
    glows_.clear();
}

} // namespace vh::client
