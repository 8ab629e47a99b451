/*
 * Turns what the scene shows into a list of timed danger zones and tests positions against them.
 * look() rebuilds the list each time, with time windows counted from that moment, so danger() must
 * be asked about the same look. Only the first-seen times outlive a look; they tell how far a
 * warning has run.
 */
#include "BotHazards.h"

#include "BotView.h"
#include "enemies/QueenAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <cmath>

namespace vh::autoplay {

namespace {

constexpr float kHeroHalf = 0.5f; // half the hero's box
constexpr float kMargin = 0.4f;   // and a little more
// The falling ball covers 8 by 8 units where the circle lies; it lands about 1.7 s after the circle
// shows.
constexpr float kFallingBallRadius = 4.5f + kMargin;
constexpr float kFallingBallSeconds = 2.2f;
// The queen's shockwave comes 1.8 s after her flame attack starts, 10 by 10 units round her.
constexpr float kLeapRadius = (5 + kHeroHalf + kMargin) * 1.15f;
// The window opens half a second before the shockwave and closes 0.8 s after it.
constexpr float kLeapFrom = 1.3f, kLeapUntil = 2.6f;

float flatLength(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

} // namespace

// The first call for an object starts its clock, so it has to be made as soon as the object
// matters.
double BotHazards::age(GameObject& go, double now) {
    Ref<GameObject> ref(&go);
    for (const Seen& s : seen_)
        if (s.object == ref) return now - s.firstSeen;
    seen_.push_back({ref, now});
    return 0;
}

void BotHazards::look(double now) {
    std::erase_if(seen_, [](const Seen& s) { return !s.object; });
    hazards_.clear();
    for (GameObject* go : engine_.liveObjects()) {
        if (!go->activeInHierarchy()) continue;
        const std::string& name = go->name();
        // The circle is tested first because its name also begins with the ball's shorter prefix.
        if (startsWith(name, "Falling_Ball_Circle")) {
            Hazard h;
            h.shape = Shape::Disc;
            h.centre = go->transform().position();
            h.radius = kFallingBallRadius;
            // A circle first seen 0.7 s ago stays dangerous for another 1.5 s.
            h.until = static_cast<float>(kFallingBallSeconds - age(*go, now));
            hazards_.push_back(h);
        } else if (startsWith(name, "Falling_Ball")) {
            const ParticleSystem* ps = go->getComponent<ParticleSystem>();
            if (!ps) continue;
            Hazard h;
            // The box is kept in local units with its object, because danger() reads the transform
            // when it is asked.
            h.object = Ref<GameObject>(go);
            h.centre = ps->collisionCenter;
            h.half = ps->collisionSize * 0.5f;
            hazards_.push_back(h);
        } else if (startsWith(name, "JumpStunning_")) {
            const BoxCollider* box = go->getComponent<BoxCollider>();
            if (!box || !box->enabled()) continue;
            Hazard h;
            h.object = Ref<GameObject>(go);
            h.centre = box->center;
            h.half = box->size * 0.5f;
            hazards_.push_back(h);
        }
    }
    // The queen gathering for her leap: her flame attack.
    BattleCache::enemiesAnimator.forEach([&](int32_t id, const Ref<Animator>& ani) {
        const Animator* a = ani.get();
        const HeroBaseVO* e = BattleCache::enemiesDic.find(id);
        if (!a || !e || e->valueHP <= 0) return;
        GameObject& body = a->gameObject();
        if (!body.getComponent<QueenAI>()) return;
        // Outside the attack her clock is dropped, so that the next flame attack counts from zero
        // again.
        if (a->getCurrentAnimatorStateInfo().name != "Flame Attack") {
            std::erase_if(seen_, [&](const Seen& s) { return s.object == Ref<GameObject>(&body); });
            return;
        }
        const double since = age(body, now);
        Hazard h;
        h.shape = Shape::Disc;
        h.centre = body.transform().position();
        h.radius = kLeapRadius;
        // At 0.5 s into the attack the window runs from 0.8 to 2.1 s ahead.
        h.from = static_cast<float>(kLeapFrom - since);
        h.until = static_cast<float>(kLeapUntil - since);
        hazards_.push_back(h);
    });
}

float BotHazards::danger(Vector3 p, float ahead) const {
    float sum = 0;
    for (const Hazard& h : hazards_) {
        if (ahead < h.from || ahead > h.until) continue;
        if (h.shape == Shape::Disc) {
            if (flatLength(p - h.centre) <= h.radius) sum += 1;
            continue;
        }
        const GameObject* go = h.object.get();
        // The object may have gone since the last look; its box then counts for nothing.
        if (!go) continue;
        const Transform& t = go->transform();
        const Vector3 middle = t.transformPoint(h.centre);
        // The point is moved to the height of the box's middle, so the hero's own height does not
        // matter.
        const Vector3 local = t.inverseTransformPoint({p.x, middle.y, p.z});
        const Vector3 scale = t.lossyScale();
        bool inside = true;
        for (int i = 0; i < 3 && inside; ++i) {
            const float s = std::max(std::fabs(scale[i]), 1e-3f);
            // The margin is in world units and the box in local ones: at scale 2, 0.9 becomes
            // 0.45. The floor on the scale avoids dividing by zero.
            inside = std::fabs(local[i] - h.centre[i]) <= h.half[i] + (kHeroHalf + kMargin) / s;
        }
        if (inside) sum += 1;
    }
    return sum;
}

} // namespace vh::autoplay
