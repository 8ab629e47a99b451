/*
 * Puts playing particle systems among box colliders, runs single fixed steps and checks who hears
 * of the contact. A hit is told to the system's object, to the collider's object and, where the
 * collider belongs to a body on another object, to that body's object as well. Further tests cover
 * which colliders count, how long a system plays, and what happens when a listener destroys the
 * system in the middle of delivery.
 */
#include "PhysicsTestScene.h"

using namespace vh;
using namespace vh::test;

namespace {

class PhysicsParticles : public PhysicsScene {
protected:
    ParticleSystem* flame(GameObject* go) { return go->addComponent<ParticleSystem>(); }
};

TEST_F(PhysicsParticles, ContactsReachBothSidesAndTheBodyEveryStep) {
    GameObject* fire = object("Fire");
    ParticleSystem* ps = flame(fire);
    ps->collisionSize = {4, 1, 1};
    GameObject* wall = object("Wall", {-1.5f, 0, 0});
    box(wall);
    GameObject* hero = object("Hero", {10, 0, 0});
    body(hero);
    // Foot's position is local to Hero: 10 - 8.5 = 1.5, so it spans 1..2 and lies within Fire's
    // box of -2..2. Hero itself is far away and hears of the contact only through its body.
    box(object("Foot", {-8.5f, 0, 0}, hero));

    Heard expected{"Fire particle Wall", "Wall particle Fire", "Fire particle Foot", "Foot particle Fire",
                   "Hero particle Fire"};
    EXPECT_EQ(step(), expected);
    // Particle contacts have no enter or stay phase; the same lines come again on each step while
    // the system plays.
    EXPECT_EQ(step(), expected);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(step(), Heard{});
    ps->play();
    EXPECT_EQ(step(), expected);
}

TEST_F(PhysicsParticles, WhichCollidersTheParticlesHit) {
    struct Case {
        const char* what;
        void (*setUp)(GameObject* fire, ParticleSystem* ps, BoxCollider* target);
        bool hits;
    } cases[] = {
        {"solid scenery", [](GameObject*, ParticleSystem*, BoxCollider*) {}, true},
        {"trigger, not asked for", [](GameObject*, ParticleSystem*, BoxCollider* t) { t->isTrigger = true; },
         false},
        {"trigger, asked for",
         [](GameObject*, ParticleSystem* ps, BoxCollider* t) {
             t->isTrigger = true;
             ps->collidesWithTriggers = true;
         },
         true},
        {"own object's collider",
         [](GameObject* fire, ParticleSystem*, BoxCollider* t) {
             // Fire stands at the origin, so the target stays where it was and only its parent
             // changes.
             t->transform().setParent(&fire->transform(), true);
         },
         false},
        {"collision off", [](GameObject*, ParticleSystem* ps, BoxCollider*) { ps->collision = false; },
         false},
        {"disabled collider", [](GameObject*, ParticleSystem*, BoxCollider* t) { t->setEnabled(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* fire = object("Fire");
        ParticleSystem* ps = flame(fire);
        GameObject* target = object("Target", {0.5f, 0, 0});
        BoxCollider* collider = box(target);
        c.setUp(fire, ps, collider);
        Heard heard = step();
        // A hit writes two lines, one from each side.
        EXPECT_EQ(heard.size(), c.hits ? 2u : 0u);
        Object::destroyImmediate(fire);
        Object::destroyImmediate(target);
    }
    // The system's own collider is skipped as well.
    GameObject* fire = object("Fire");
    flame(fire);
    box(fire);
    EXPECT_EQ(step(), Heard{});
}

TEST_F(PhysicsParticles, PlaysOnActivationForItsDuration) {
    GameObject* fire = object("Fire");
    // Inactive before the component is added, so the system cannot start before its duration is
    // set.
    fire->setActive(false);
    ParticleSystem* ps = flame(fire);
    ps->duration = 0.1f; // five steps
    box(object("Wall"));
    EXPECT_FALSE(ps->isPlaying());
    fire->setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    int hits = 0;
    // The halving turns the two lines of a hit into one. Ten steps are twice the duration, so a
    // system that played on would count more than 5.
    for (int i = 0; i < 10; ++i)
        hits += static_cast<int>(step().size()) / 2;
    EXPECT_EQ(hits, 5);
    EXPECT_FALSE(ps->isPlaying());

    GameObject* idle = object("Idle");
    ParticleSystem* quiet = idle->addComponent<ParticleSystem>();
    EXPECT_TRUE(quiet->isPlaying()); // plays on awake by default
    quiet->stop();
    // Activation consults this flag again each time, so clearing it is what keeps the system quiet
    // below.
    quiet->playOnAwake = false;
    idle->setActive(false);
    idle->setActive(true);
    EXPECT_FALSE(quiet->isPlaying());
}

// Destroys the particle system that touches it.
class Extinguisher : public Behaviour {
    VH_COMPONENT(Extinguisher)
public:
    void onParticleCollision(GameObject& other) override {
        // The name has to be read before the object is destroyed.
        contactLog().push_back("douse " + other.name());
        Object::destroyImmediate(&other);
    }
};

TEST_F(PhysicsParticles, ReportsNamingADestroyedSystemAreSkipped) {
    GameObject* fire = object("Fire");
    flame(fire);
    // Made without object(), so Pool has no Recorder and only the Extinguisher writes for it.
    GameObject* pool = GameObject::create("Pool");
    pool->addComponent<Extinguisher>();
    box(pool);
    GameObject* wall = object("Wall");
    box(wall);
    // Pool was made before Wall, so it hears first and the Wall's reports name a dead system.
    EXPECT_EQ(step(), (Heard{"Fire particle Pool", "douse Fire"}));
    EXPECT_EQ(step(), Heard{});
}

} // namespace
