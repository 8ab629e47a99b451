#include "platform/PhysicsWorld.h"

#include "platform/Collider.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/internal/ContactGrid.h"
#include "platform/internal/PhysicsOrder.h"
#include "platform/internal/PhysicsOverlap.h"
#include "platform/internal/PhysicsShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_map>
#include <vector>

namespace vh {

namespace physics {
uint64_t nextSerial() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
} // namespace physics

namespace {

using physics::LocalShape;
using physics::ShapeKind;
using physics::WorldShape;

// Overlaps within this distance count as touching (float noise on faces that meet exactly).
constexpr btScalar kTouchTolerance = 1e-4f;
// Two boxes touch when no axis separates them; this only absorbs rounding on faces that meet.
constexpr float kBoxTouchTolerance = 1e-5f;
// How far the broadphase's box of a shape reaches beyond it on every side: the exact tests accept
// shapes a little apart (the tolerances above), and float rounding of the boxes must not lose them.
constexpr float kBoxMargin = 0.02f;

// Broadphase groups: a pair only becomes a candidate when it could ever report, so solid colliders
// without bodies (scenery) never pair with each other, nor with fixed trigger areas.
enum Group : int {
    kSolid = 1 << 0,
    kTrigger = 1 << 1,
    kSolidBody = 1 << 2,
    kTriggerBody = 1 << 3,
    kParticles = 1 << 4,
};

int colliderGroup(bool trigger, bool body) {
    if (trigger) return body ? kTriggerBody : kTrigger;
    return body ? kSolidBody : kSolid;
}

int colliderMask(int group) {
    switch (group) {
    case kSolid:
        return kTriggerBody | kSolidBody | kParticles;
    case kTrigger:
        return kSolidBody | kTriggerBody | kParticles;
    case kSolidBody:
        return kSolid | kTrigger | kTriggerBody | kParticles;
    default:
        return kSolid | kTrigger | kSolidBody | kTriggerBody | kParticles;
    }
}

int particleMask(bool withTriggers) {
    return kSolid | kSolidBody | (withTriggers ? kTrigger | kTriggerBody : 0);
}

struct SortKey {
    uint64_t object = 0; // the owner's creation number
    uint64_t serial = 0; // the component's own number, in attach order within one object
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

// The world's record of one collider or particle system.
struct Entry {
    Collider* collider = nullptr;
    ParticleSystem* system = nullptr;
    uint64_t registration = 0; // unique per registration: a re-enabled collider starts afresh
    SortKey key;
    size_t slot = 0;
    physics::Solid solid; // the world shape as of the last sync, for the touch test
    physics::Aabb box;    // around it, with kBoxMargin, for the broadphase
    // Numbers the entry's joins of the broadphase in the world's order: the pair's first side in
    // the push tests is the one that joined first.
    uint64_t joined = 0;

    Quaternion rotation{1, 0, 0, 0}; // of the world shape, for Bullet's pose
    uint32_t reshapes = 0;            // grows with every new world shape
    // Bullet's object and shape, made and posed only when the entry is in a push test.
    struct Posed {
        btCollisionObject object;
        std::unique_ptr<btCollisionShape> shape;
        Vector3 halfExtents{-1};
        float radius = -1;
        uint32_t reshapes = 0;
    };
    std::unique_ptr<Posed> posed;
    int group = 0; // 0: not in the broadphase
    int mask = 0;
    int32_t layer = 0; // particle systems: kAnyLayer
    uint32_t layers = ~0u; // particle systems: the layers of the colliders they meet

    // Flags as of the last sync, read by the pair filter.
    bool trigger = false;
    Rigidbody* body = nullptr;
    bool emitting = false;
    bool withTriggers = false;

    bool isParticles() const { return system != nullptr; }
};

// What the per-step scan reads for every entry, packed side by side so that an untouched collider
// costs little more than a look at its transform and its fields.
struct Watch {
    Entry* entry = nullptr;
    const Transform* transform = nullptr;
    Collider* collider = nullptr;
    ParticleSystem* system = nullptr;
    uint64_t bodyEpoch = 0;
    uint32_t transformCount = 0;
    uint32_t lineage = 0; // the transform's lineage count when the body was last looked up
    int32_t layer = 0;
    uint32_t layers = ~0u;
    bool synced = false;
    bool trigger = false;
    bool emitting = false;
    bool withTriggers = false;
    LocalShape local;
};

Entry& entryOf(const btCollisionObject* o) {
    return *static_cast<Entry*>(o->getUserPointer());
}

// Whether a candidate pair could report this step; the narrow phase only runs for those.
bool mayReport(const Entry& a, const Entry& b) {
    if (a.isParticles() || b.isParticles()) {
        if (a.isParticles() && b.isParticles()) return false;
        const Entry& p = a.isParticles() ? a : b;
        const Entry& c = a.isParticles() ? b : a;
        if (!p.emitting || (c.trigger && !p.withTriggers)) return false;
        return !c.collider->transform().isChildOf(p.system->transform());
    }
    return (a.trigger || b.trigger) && (a.body || b.body) && a.body != b.body;
}

// A moving body's solid collider against solid scenery: the body is pushed back out (the only
// collision response there is; kinematic bodies go through).
bool mayPush(const Entry& a, const Entry& b) {
    if (a.isParticles() || b.isParticles() || a.trigger || b.trigger) return false;
    if ((a.body == nullptr) == (b.body == nullptr)) return false;
    const Rigidbody* body = a.body ? a.body : b.body;
    return !body->isKinematic;
}

struct Touch {
    Entry* a;
    Entry* b;
};

// Outside the range, so the matrix never applies: particle systems take it, they meet every layer.
constexpr int32_t kAnyLayer = -1;

using LayerMatrix = std::array<uint32_t, PhysicsWorld::kLayerCount>; // bit b of row a: a ignores b

bool layerInRange(int32_t layer) {
    return layer >= 0 && layer < PhysicsWorld::kLayerCount;
}

bool layersMeet(const LayerMatrix& ignored, int32_t a, int32_t b) {
    if (!layerInRange(a) || !layerInRange(b)) return true;
    return (ignored[static_cast<size_t>(a)] & (1u << b)) == 0;
}

bool touchLess(const Touch& x, const Touch& y) {
    if (x.a->key != y.a->key) return x.a->key < y.a->key;
    return x.b->key < y.b->key;
}

// A trigger pair as remembered from one step to the next, in report order. The sort keys never
// change for a registration, so a pair keeps its place; the registrations tell a collider that
// left and came back (same keys, new registration) from one that stayed.
struct Pair {
    SortKey ka, kb;
    uint64_t ra, rb;
};

int comparePairKeys(const Pair& p, const Touch& t) {
    if (p.ka != t.a->key) return p.ka < t.a->key ? -1 : 1;
    if (p.kb != t.b->key) return p.kb < t.b->key ? -1 : 1;
    return 0;
}

// Bullet's dispatcher, for the contact points of the pairs that may push a body out of scenery; its
// algorithms ask it whether a pair needs them.
class ContactDispatcher final : public btCollisionDispatcher {
public:
    explicit ContactDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const Entry& ea = entryOf(a);
        const Entry& eb = entryOf(b);
        return mayReport(ea, eb) || mayPush(ea, eb);
    }
};

struct Push {
    Entry* body;    // the moving side
    Entry* scenery; // what it went into
    Vector3 out;    // how far the moving side must go to be clear
};

// The deepest point of penetration decides the way out.
void collectPush(const btManifoldArray& manifolds, Entry& a, Entry& b, std::vector<Push>& pushes) {
    btScalar deepest = -kTouchTolerance;
    btVector3 out(0, 0, 0);
    Entry* moving = a.body ? &a : &b;
    for (int i = 0; i < manifolds.size(); ++i) {
        const btPersistentManifold* m = manifolds[i];
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() >= deepest) continue;
            deepest = p.getDistance();
            // The normal on body 1 points toward body 0: body 0 leaves along it.
            bool movingIsFirst = m->getBody0() == &moving->posed->object;
            out = p.m_normalWorldOnB * (movingIsFirst ? -deepest : deepest);
        }
    }
    if (deepest < -kTouchTolerance) pushes.push_back({moving, moving == &a ? &b : &a, {out.x(), out.y(), out.z()}});
}

// Bullet's pools of contact manifolds and pair algorithms (4,096 each by default, cleared when the
// world is made: a sixth of the instructions from start to the first frame). A push test takes one
// algorithm and its manifold and gives them back before the next.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 8;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return info;
}

btVector3 bt(Vector3 v) {
    return {v.x, v.y, v.z};
}

struct TriggerReport {
    Ref<GameObject> receiver;
    Ref<Collider> other;
    TriggerPhase phase;
};
struct ParticleReport {
    Ref<GameObject> receiver;
    Ref<GameObject> other;
};

// The collider's object, then its body's object when that is another one.
template <class F> void forEachReceiver(const Entry& e, F&& f) {
    GameObject& own = e.collider->gameObject();
    f(own);
    if (e.body && &e.body->gameObject() != &own) f(e.body->gameObject());
}

} // namespace

struct PhysicsWorld::Impl {
    LayerMatrix ignoredLayers{};
    btDefaultCollisionConfiguration config{poolSizes()};
    ContactDispatcher dispatcher{&config};
    btDispatcherInfo dispatchInfo;
    btManifoldArray manifolds;
    physics::ContactGrid grid;
    uint64_t joins = 0;     // broadphase joins so far (Entry::joined)
    uint32_t relayered = 0; // layers whose pairs must be found again at the next step

    // Same slots in both.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<Watch> watches;
    std::unordered_map<uint64_t, Entry*> byRegistration;

    std::vector<Rigidbody*> bodies;
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf;
    // Grows whenever a rigid body joins or leaves, so colliders look for their body again.
    uint64_t bodyEpoch = 1;
    uint64_t nextRegistration = 1;

    std::vector<Pair> previous; // trigger pairs touching in the last step, in report order
    std::vector<Pair> current;
    std::vector<Touch> enters, stays, exits;
    std::vector<TriggerReport> triggerReports; // this step's, in delivery order
    std::vector<ParticleReport> particleReports;
    size_t lastTriggerPairs = 0;
    size_t lastParticleContacts = 0;

    // This step's findings: touching trigger pairs, particle contacts, pushes out of scenery.
    std::vector<Touch> triggers;
    std::vector<Touch> particles; // a: the system, b: the collider
    std::vector<Push> pushes;

    Entry& insert(Component& c, uint64_t serial, Collider* collider, ParticleSystem* system) {
        auto e = std::make_unique<Entry>();
        e->collider = collider;
        e->system = system;
        e->registration = nextRegistration++;
        e->key = {c.gameObject().creationIndex(), serial};
        e->slot = entries.size();
        if (system) e->layer = kAnyLayer;
        Watch w;
        w.layer = e->layer;
        w.entry = e.get();
        w.transform = &c.transform();
        w.collider = collider;
        w.system = system;
        watches.push_back(w);
        Entry& ref = *e;
        byRegistration[ref.registration] = &ref;
        entries.push_back(std::move(e));
        return ref;
    }

    void erase(Entry& e) {
        byRegistration.erase(e.registration);
        size_t slot = e.slot;
        grid.remove(static_cast<uint32_t>(slot));
        if (slot != entries.size() - 1) {
            entries[slot] = std::move(entries.back());
            watches[slot] = watches.back();
            entries[slot]->slot = slot;
            grid.move(static_cast<uint32_t>(entries.size() - 1), static_cast<uint32_t>(slot));
        }
        entries.pop_back();
        watches.pop_back();
    }

    void addBody(Rigidbody& b) {
        bodyOf.try_emplace(&b.gameObject(), &b);
        bodies.push_back(&b);
        ++bodyEpoch;
    }

    void removeBody(Rigidbody& b, size_t slot) {
        if (slot != bodies.size() - 1) {
            bodies[slot] = bodies.back();
            bodies[slot]->slot_ = static_cast<int32_t>(slot);
        }
        bodies.pop_back();
        const GameObject* go = &b.gameObject();
        if (auto it = bodyOf.find(go); it != bodyOf.end() && it->second == &b) {
            bodyOf.erase(it);
            // Another body on the same object takes over, the first attached.
            for (Rigidbody* other : go->getComponents<Rigidbody>())
                if (other != &b && other->world_) {
                    bodyOf.emplace(go, other);
                    break;
                }
        }
        ++bodyEpoch;
    }

    // The registered body on the object or its nearest ancestor that has one.
    Rigidbody* bodyAbove(const Transform* t) const {
        if (bodyOf.empty()) return nullptr;
        for (; t; t = t->parent())
            if (auto it = bodyOf.find(&t->gameObject()); it != bodyOf.end()) return it->second;
        return nullptr;
    }

    void integrate(float dt) {
        for (Rigidbody* b : bodies) {
            if (b->isKinematic) continue;
            Vector3 v = b->velocity;
            if (b->useGravity) v.y += kGravity * dt;
            if (hasAll(b->constraints, RigidbodyConstraints::FreezePositionX)) v.x = 0;
            if (hasAll(b->constraints, RigidbodyConstraints::FreezePositionY)) v.y = 0;
            if (hasAll(b->constraints, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
            b->velocity = v;
            if (v == Vector3(0)) continue; // leave still bodies untouched, so their colliders stay cached
            Transform& t = b->transform();
            t.setPosition(t.position() + v * dt);
        }
    }

    // Moves each body out of the scenery it went into, in a stable order; frozen axes stay.
    void resolvePushes() {
        if (pushes.empty()) return;
        std::sort(pushes.begin(), pushes.end(), [](const auto& x, const auto& y) {
            return x.body->key != y.body->key ? x.body->key < y.body->key : x.scenery->key < y.scenery->key;
        });
        std::unordered_map<Rigidbody*, Vector3> moves;
        for (const auto& p : pushes) {
            Vector3& m = moves[p.body->body];
            // Several colliders of one body in one wall: the deepest counts once; different walls add.
            for (int axis = 0; axis < 3; ++axis)
                if (std::fabs(p.out[axis]) > std::fabs(m[axis])) m[axis] = p.out[axis];
        }
        for (const auto& p : pushes) {
            auto it = moves.find(p.body->body);
            if (it == moves.end()) continue;
            Rigidbody* b = it->first;
            Vector3 m = it->second;
            moves.erase(it);
            if (hasAll(b->constraints, RigidbodyConstraints::FreezePositionX)) m.x = 0;
            if (hasAll(b->constraints, RigidbodyConstraints::FreezePositionY)) m.y = 0;
            if (hasAll(b->constraints, RigidbodyConstraints::FreezePositionZ)) m.z = 0;
            if (m == Vector3(0)) continue;
            Transform& t = b->transform();
            t.setPosition(t.position() + m);
        }
    }

    // Returns whether the entry (re)joined the broadphase: it then has a new join number, and its
    // box goes into the grid.
    bool placeInBroadphase(Entry& e, int group, int mask, bool again = false) {
        if (group == e.group && mask == e.mask && !again) return false;
        e.group = group;
        e.mask = mask;
        if (!group) {
            grid.remove(static_cast<uint32_t>(e.slot));
            return false;
        }
        e.joined = ++joins;
        return true;
    }

    void placeInGrid(const Entry& e) {
        uint32_t bucket = physics::ContactGrid::kParticleBucket;
        if (!e.isParticles())
            bucket = layerInRange(e.layer) ? static_cast<uint32_t>(e.layer) + 1 : physics::ContactGrid::kOtherBucket;
        // Only these can report with any partner; scenery and fixed areas wait to be found.
        const bool initiator = e.group == kSolidBody || e.group == kTriggerBody || e.group == kParticles;
        grid.place(static_cast<uint32_t>(e.slot), bucket, initiator, e.box);
    }

    // Every collider and particle box brought up to date; after a change of the layer matrix, the
    // colliders of the layers concerned rejoin, so that the pair cache only holds what the new matrix
    // allows and gains what it allows again.
    void syncAll() {
        for (Watch& h : watches)
            sync(h);
        if (!relayered) return;
        for (auto& e : entries)
            if (e->group && layerInRange(e->layer) && (relayered & (1u << e->layer)))
                placeInBroadphase(*e, e->group, e->mask, true);
        relayered = 0;
    }

    // The broadphase's candidates, then the exact tests: touching trigger pairs, particle contacts
    // and pushes out of scenery.
    void detect() {
        triggers.clear();
        particles.clear();
        pushes.clear();
        using Grid = physics::ContactGrid;
        // The buckets each bucket of colliders meets, by the matrix; every collider meets those of
        // layers outside the range, and they meet everything.
        constexpr Grid::BucketMask kOther = Grid::BucketMask(1) << Grid::kOtherBucket;
        std::array<Grid::BucketMask, Grid::kBucketCount> meets{};
        for (size_t layer = 0; layer < kLayerCount; ++layer)
            meets[layer + 1] = (Grid::BucketMask(~ignoredLayers[layer]) << 1) | kOther;
        meets[Grid::kOtherBucket] = ((Grid::BucketMask(1) << Grid::kBucketCount) - 1) & ~Grid::BucketMask(1);
        grid.forEachPair(
            [&](uint32_t slot, uint32_t bucket) {
                if (bucket != Grid::kParticleBucket) return meets[bucket];
                return (Grid::BucketMask(entries[slot]->layers) << 1) | kOther;
            },
            [&](uint32_t i, uint32_t j) { test(*entries[i], *entries[j]); });
    }

    // One pair the grid found. The side that joined the broadphase first goes first, in the touch
    // tests as in Bullet's contact algorithms, whose results depend on the order.
    void test(Entry& x, Entry& y) {
        if (!(x.group & y.mask) || !(y.group & x.mask)) return;
        Entry* a = &x;
        Entry* b = &y;
        if (b->joined < a->joined) std::swap(a, b);
        if (mayReport(*a, *b)) {
            // Trigger pairs and particle contacts only ask whether the shapes touch.
            if (!physics::touches(a->solid, b->solid, kTouchTolerance, kBoxTouchTolerance)) return;
            if (a->isParticles() || b->isParticles()) {
                if (b->isParticles()) std::swap(a, b);
                particles.push_back({a, b});
            } else {
                if (b->key < a->key) std::swap(a, b);
                triggers.push_back({a, b});
            }
            return;
        }
        if (mayPush(*a, *b)) push(*a, *b);
    }

    // Bullet's object for the entry, at its world shape as of the last sync.
    static const btCollisionObject& pose(Entry& e) {
        if (!e.posed) {
            e.posed = std::make_unique<Entry::Posed>();
            e.posed->object.setUserPointer(&e);
            e.posed->object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        } else if (e.posed->reshapes == e.reshapes) {
            return e.posed->object;
        }
        Entry::Posed& p = *e.posed;
        const physics::Solid& w = e.solid;
        if (!p.shape || w.halfExtents != p.halfExtents || w.radius != p.radius) {
            std::unique_ptr<btCollisionShape> shape;
            if (w.kind == ShapeKind::Box) {
                auto box = std::make_unique<btBoxShape>(bt(w.halfExtents));
                // Box tests here are exact; a margin would only blur thin boxes.
                box->setMargin(0);
                shape = std::move(box);
            } else {
                shape = std::make_unique<btSphereShape>(w.radius);
            }
            p.object.setCollisionShape(shape.get());
            p.shape = std::move(shape);
            p.halfExtents = w.halfExtents;
            p.radius = w.radius;
        }
        btQuaternion q(e.rotation.x, e.rotation.y, e.rotation.z, e.rotation.w);
        p.object.setWorldTransform(btTransform(q, bt(w.center)));
        p.reshapes = e.reshapes;
        return p.object;
    }

    // Bullet's contact points of a solid body's collider in scenery: a fresh algorithm each step,
    // so no point is left over from an earlier one and the result depends on the two shapes as they
    // are now. (An algorithm kept from step to step, as Bullet's own pair cache keeps them, would
    // keep the contact threshold of the shapes as they were when the pair was first found: the same
    // unless one of them was resized while the two were near.)
    void push(Entry& a, Entry& b) {
        const btCollisionObject& oa = pose(a);
        const btCollisionObject& ob = pose(b);
        btCollisionObjectWrapper wa(nullptr, oa.getCollisionShape(), &oa, oa.getWorldTransform(), -1, -1);
        btCollisionObjectWrapper wb(nullptr, ob.getCollisionShape(), &ob, ob.getWorldTransform(), -1, -1);
        btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (!algorithm) return;
        btManifoldResult result(&wa, &wb);
        algorithm->processCollision(&wa, &wb, dispatchInfo, &result);
        manifolds.resize(0);
        algorithm->getAllContactManifolds(manifolds);
        collectPush(manifolds, a, b, pushes);
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }

    // The touching trigger pairs against the previous step: enters, stays and exits. Both lists are
    // in report order, so one merge finds all three, exits in order too.
    void compareTriggerPairs() {
        std::vector<Touch>& touching = triggers;
        std::sort(touching.begin(), touching.end(), touchLess);
        enters.clear();
        stays.clear();
        exits.clear();
        current.clear();
        current.reserve(touching.size());
        auto exitIfAlive = [&](const Pair& p) {
            auto a = byRegistration.find(p.ra);
            auto b = byRegistration.find(p.rb);
            // A side that left the world took its pairs with it, silently.
            if (a == byRegistration.end() || b == byRegistration.end()) return;
            exits.push_back({a->second, b->second});
        };
        size_t old = 0;
        for (const Touch& t : touching) {
            while (old < previous.size() && comparePairKeys(previous[old], t) < 0)
                exitIfAlive(previous[old++]);
            bool stayed = false;
            if (old < previous.size() && comparePairKeys(previous[old], t) == 0) {
                const Pair& p = previous[old++];
                stayed = p.ra == t.a->registration && p.rb == t.b->registration;
                if (!stayed) exitIfAlive(p);
            }
            (stayed ? stays : enters).push_back(t);
            current.push_back({t.a->key, t.b->key, t.a->registration, t.b->registration});
        }
        while (old < previous.size())
            exitIfAlive(previous[old++]);
        previous.swap(current);
        lastTriggerPairs = touching.size();
    }

    // Each pair reports to both sides: enters first, then stays, then exits.
    void collectTriggerReports() {
        triggerReports.clear();
        triggerReports.reserve((enters.size() + stays.size() + exits.size()) * 2);
        auto report = [&](const std::vector<Touch>& list, TriggerPhase phase) {
            for (const Touch& t : list) {
                Ref<Collider> a(t.a->collider), b(t.b->collider);
                forEachReceiver(*t.a, [&](GameObject& go) {
                    triggerReports.push_back({Ref<GameObject>(go), b, phase});
                });
                forEachReceiver(*t.b, [&](GameObject& go) {
                    triggerReports.push_back({Ref<GameObject>(go), a, phase});
                });
            }
        };
        report(enters, TriggerPhase::Enter);
        report(stays, TriggerPhase::Stay);
        report(exits, TriggerPhase::Exit);
    }

    // Particle contacts report every step while they overlap: to the system's object, then to the
    // collider's receivers.
    void collectParticleReports() {
        std::vector<Touch>& hits = particles;
        std::sort(hits.begin(), hits.end(), touchLess);
        lastParticleContacts = hits.size();
        particleReports.clear();
        particleReports.reserve(hits.size() * 2);
        for (const Touch& t : hits) {
            Ref<GameObject> systemObject(t.a->system->gameObject());
            Ref<GameObject> colliderObject(t.b->collider->gameObject());
            particleReports.push_back({systemObject, colliderObject});
            forEachReceiver(*t.b, [&](GameObject& go) {
                particleReports.push_back({Ref<GameObject>(go), systemObject});
            });
        }
    }

    void advanceParticleClocks(float dt) {
        for (Watch& h : watches) {
            ParticleSystem* s = h.system;
            if (!s || !s->playing_) continue;
            s->elapsed_ += dt;
            // The tolerance keeps a duration of five steps at five despite float sums.
            if (s->duration > 0 && s->elapsed_ + 1e-5f >= s->duration) s->playing_ = false;
        }
    }

    // Callbacks may destroy what later reports name, so every handle is resolved again.
    void deliver(Engine& engine) {
        for (const TriggerReport& r : triggerReports) {
            GameObject* receiver = r.receiver.get();
            Collider* other = r.other.get();
            if (receiver && other) engine.sendTrigger(*receiver, *other, r.phase);
        }
        for (const ParticleReport& r : particleReports) {
            GameObject* receiver = r.receiver.get();
            GameObject* other = r.other.get();
            if (receiver && other) engine.sendParticleCollision(*receiver, *other);
        }
    }

    void sync(Watch& h) {
        LocalShape local;
        bool trigger = false, emitting = false, withTriggers = false;
        int32_t layer = kAnyLayer;
        uint32_t layers = ~0u;
        if (h.collider) {
            h.collider->localShape(local);
            trigger = h.collider->isTrigger;
            layer = h.collider->layer;
        } else {
            local.kind = ShapeKind::Box;
            local.center = h.system->collisionCenter;
            local.size = h.system->collisionSize;
            emitting = h.system->playing_ && h.system->collision;
            withTriggers = h.system->collidesWithTriggers;
            layers = h.system->collidesWithLayers;
        }
        bool moved = !h.synced || h.transform->changeCount() != h.transformCount;
        bool reshaped = moved || !(local == h.local);
        // The body above a collider changes only with its chain of ancestors or the bodies in the world.
        bool rebody = h.collider && (!h.synced || h.bodyEpoch != bodyEpoch || h.lineage != h.transform->lineageCount());
        const bool relayer = layer != h.layer || layers != h.layers;
        if (!reshaped && !rebody && !relayer && trigger == h.trigger && emitting == h.emitting &&
            withTriggers == h.withTriggers)
            return;

        Entry& e = *h.entry;
        if (reshaped) {
            WorldShape w = physics::toWorld(local, *h.transform);
            h.transformCount = h.transform->changeCount();
            h.local = local;
            e.rotation = w.rotation;
            ++e.reshapes;
            e.solid = physics::toSolid(w);
            // The box from the same axes as the touch tests.
            const glm::mat3& m = e.solid.axes;
            const Vector3 extents = w.kind == ShapeKind::Sphere
                                        ? Vector3(w.radius)
                                        : glm::abs(m[0]) * w.halfExtents.x + glm::abs(m[1]) * w.halfExtents.y +
                                              glm::abs(m[2]) * w.halfExtents.z;
            const Vector3 reach = extents + Vector3(kBoxMargin);
            e.box = {w.center - reach, w.center + reach};
        }
        h.trigger = e.trigger = trigger;
        h.emitting = e.emitting = emitting;
        h.withTriggers = e.withTriggers = withTriggers;
        if (relayer && h.collider && !layerInRange(layer))
            Debug::logWarning("collider on " + h.collider->gameObject().name() + " has layer " +
                              std::to_string(layer) + ", outside 0.." + std::to_string(kLayerCount - 1) +
                              ": it meets every layer");
        h.layer = e.layer = layer;
        h.layers = e.layers = layers;
        bool joined;
        if (h.collider) {
            if (rebody) {
                e.body = bodyAbove(h.transform);
                h.bodyEpoch = bodyEpoch;
                h.lineage = h.transform->lineageCount();
            }
            int group = colliderGroup(trigger, e.body != nullptr);
            // A new layer means new partners: the entry rejoins so its pairs are found afresh.
            joined = placeInBroadphase(e, group, colliderMask(group), relayer);
        } else {
            joined = placeInBroadphase(e, emitting ? kParticles : 0, particleMask(withTriggers), relayer);
        }
        if (e.group && (reshaped || joined)) placeInGrid(e);
        h.synced = true;
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries) {
        if (e->collider) {
            e->collider->world_ = nullptr;
            e->collider->entry_ = nullptr;
        } else {
            e->system->world_ = nullptr;
            e->system->entry_ = nullptr;
        }
    }
    for (Rigidbody* b : impl_->bodies) {
        b->world_ = nullptr;
        b->slot_ = -1;
    }
}

size_t PhysicsWorld::colliderCount() const {
    return static_cast<size_t>(std::count_if(impl_->entries.begin(), impl_->entries.end(),
                                             [](auto& e) { return e->collider != nullptr; }));
}
size_t PhysicsWorld::particleSystemCount() const {
    return impl_->entries.size() - colliderCount();
}
size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}
size_t PhysicsWorld::triggerPairCount() const {
    return impl_->lastTriggerPairs;
}
size_t PhysicsWorld::particleContactCount() const {
    return impl_->lastParticleContacts;
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.world_) return;
    Entry& e = impl_->insert(collider, collider.serial(), &collider, nullptr);
    collider.world_ = this;
    collider.entry_ = &e;
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.world_ != this) return;
    impl_->erase(*static_cast<Entry*>(collider.entry_));
    collider.world_ = nullptr;
    collider.entry_ = nullptr;
}

void PhysicsWorld::add(ParticleSystem& system) {
    if (system.world_) return;
    Entry& e = impl_->insert(system, system.serial(), nullptr, &system);
    system.world_ = this;
    system.entry_ = &e;
}

void PhysicsWorld::remove(ParticleSystem& system) {
    if (system.world_ != this) return;
    impl_->erase(*static_cast<Entry*>(system.entry_));
    system.world_ = nullptr;
    system.entry_ = nullptr;
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.world_) return;
    body.world_ = this;
    body.slot_ = static_cast<int32_t>(impl_->bodies.size());
    impl_->addBody(body);
}

void PhysicsWorld::remove(Rigidbody& body) {
    if (body.world_ != this) return;
    impl_->removeBody(body, static_cast<size_t>(body.slot_));
    body.world_ = nullptr;
    body.slot_ = -1;
}


void PhysicsWorld::ignoreLayerCollision(int32_t a, int32_t b, bool ignore) {
    if (!layerInRange(a) || !layerInRange(b)) {
        Debug::logWarning("ignoreLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
                          "): layers are 0.." + std::to_string(kLayerCount - 1) + ", nothing changed");
        return;
    }
    if (getIgnoreLayerCollision(a, b) == ignore) return;
    LayerMatrix& m = impl_->ignoredLayers;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (ignore) {
        m[ua] |= 1u << b;
        m[ub] |= 1u << a;
    } else {
        m[ua] &= ~(1u << b);
        m[ub] &= ~(1u << a);
    }
    impl_->relayered |= (1u << a) | (1u << b);
}

bool PhysicsWorld::getIgnoreLayerCollision(int32_t a, int32_t b) const {
    return !layersMeet(impl_->ignoredLayers, a, b);
}

void PhysicsWorld::step(float dt) {
    Impl& w = *impl_;
    w.integrate(dt);
    w.syncAll();
    w.detect();
    w.resolvePushes();
    w.compareTriggerPairs();
    w.collectTriggerReports();
    w.collectParticleReports();
    w.advanceParticleClocks(dt);
    w.deliver(engine_);
}

} // namespace vh
