/*
 * Checks which collider pairs report enter, stay and exit, to whom and in what order. A step
 * returns the lines heard during it, and a line names the receiver first and what it met second.
 * Pairs are remembered between steps, so a test can set up an overlap, change one thing and step
 * again to see whether the pair goes on, ends with an exit or is silently dropped. Tests that loop
 * over cases destroy their objects at once, so the next case starts without old pairs.
 */
#include "PhysicsTestScene.h"

#include "platform/MeshCollider.h"

using namespace vh;
using namespace vh::test;

namespace {

class PhysicsContacts : public PhysicsScene {};

TEST_F(PhysicsContacts, MovingTriggerEntersStaysAndExitsABody) {
    GameObject* blade = object("Blade", {-3, 0, 0});
    box(blade, true);
    GameObject* hero = object("Hero");
    box(hero);
    // Even a kinematic body, which the step does not move, is enough to make the pair report.
    body(hero)->isKinematic = true;

    EXPECT_EQ(step(), Heard{});
    blade->transform().setPosition({-0.5f, 0, 0});
    EXPECT_EQ(step(), (Heard{"Blade enter Hero", "Hero enter Blade"}));
    EXPECT_EQ(step(), (Heard{"Blade stay Hero", "Hero stay Blade"}));
    // The blade now spans 0.4 to 1.4 and still overlaps by 0.1; jumping to the other side of the
    // hero does not end the pair.
    blade->transform().setPosition({0.9f, 0, 0});
    EXPECT_EQ(step(), (Heard{"Blade stay Hero", "Hero stay Blade"}));
    blade->transform().setPosition({3, 0, 0});
    EXPECT_EQ(step(), (Heard{"Blade exit Hero", "Hero exit Blade"}));
    EXPECT_EQ(step(), Heard{});
}

TEST_F(PhysicsContacts, APairNeedsATriggerAndABodyOnOneSideEach) {
    struct Side {
        bool trigger, body;
    };
    // The rule the table spells out: at least one trigger and at least one body, on the same side
    // or on opposite ones. Two triggers do report when one has a body, and two solids do not, even
    // with two bodies.
    struct Case {
        const char* what;
        Side a, b;
        bool reports;
    } cases[] = {
        {"trigger and body", {true, false}, {false, true}, true},
        {"trigger body and scenery", {true, true}, {false, false}, true},
        {"two triggers, one body", {true, true}, {true, false}, true},
        {"trigger and solid, each a body", {true, true}, {false, true}, true},
        {"trigger and scenery", {true, false}, {false, false}, false},
        {"two triggers, no body", {true, false}, {true, false}, false},
        {"two solid bodies", {false, true}, {false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = object("A");
        box(a, c.a.trigger);
        if (c.a.body) body(a);
        GameObject* b = object("B", {0.5f, 0, 0});
        box(b, c.b.trigger);
        if (c.b.body) body(b);
        EXPECT_EQ(step(), (c.reports ? Heard{"A enter B", "B enter A"} : Heard{}));
        Object::destroyImmediate(a);
        Object::destroyImmediate(b);
    }
}

TEST_F(PhysicsContacts, ChildColliderReportsToItselfAndToItsBodysObject) {
    GameObject* target = object("Target");
    box(target);
    // Hero's own box will meet Target's at x 0.5, but both are solid, so that touch adds no lines.
    GameObject* hero = object("Hero", {1, 0, 0});
    body(hero);
    box(hero);
    // The offset is local: the sword sits at world x 0.4 and spans -0.1 to 0.9, reaching into
    // Target.
    GameObject* sword = object("Sword", {-0.6f, 0, 0}, hero);
    // Sword hears as the collider itself and Hero as the object with its body, while Target hears
    // of Sword just once.
    box(sword, true);

    // The sword also overlaps the hero's own box, but colliders of one body never report to each other.
    EXPECT_EQ(step(), (Heard{"Target enter Sword", "Sword enter Target", "Hero enter Target"}));
    // Moving the body carries the child collider out.
    hero->transform().setPosition({10, 0, 0});
    EXPECT_EQ(step(), (Heard{"Target exit Sword", "Sword exit Target", "Hero exit Target"}));
}

TEST_F(PhysicsContacts, LeavingTheWorldDropsPairsWithoutExit) {
    // Each action takes the blade's collider out of the simulation in a different way. Lambdas
    // without captures convert to plain function pointers, so an action gets what it needs as
    // arguments.
    struct Case {
        const char* what;
        void (*leave)(GameObject* blade, GameObject* holder);
    } cases[] = {
        {"destroyed at the end of the frame", [](GameObject* blade, GameObject*) { Object::destroy(blade); }},
        {"collider destroyed at once",
         [](GameObject* blade, GameObject*) { Object::destroyImmediate(blade->getComponent<Collider>()); }},
        {"object deactivated", [](GameObject* blade, GameObject*) { blade->setActive(false); }},
        {"parent deactivated", [](GameObject*, GameObject* holder) { holder->setActive(false); }},
        {"collider disabled",
         [](GameObject* blade, GameObject*) { blade->getComponent<Collider>()->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* hero = object("Hero");
        box(hero);
        body(hero);
        GameObject* holder = object("Holder");
        GameObject* blade = object("Blade", {}, holder);
        box(blade, true);
        // Makes sure a pair exists, or the missing exit below would prove nothing.
        ASSERT_EQ(step(), (Heard{"Hero enter Blade", "Blade enter Hero"}));
        c.leave(blade, holder);
        // Stays are allowed here, since the deferred destroy may leave the blade in place for a
        // while. Several steps are run so that a late exit would show as well.
        for (int i = 0; i < 3; ++i)
            for (const std::string& line : step())
                EXPECT_EQ(line.find("exit"), std::string::npos) << line;
        Object::destroyImmediate(hero);
        // Takes Blade along as its child, if it is still there.
        Object::destroyImmediate(holder);
    }
}

TEST_F(PhysicsContacts, ReenabledColliderEntersAgain) {
    GameObject* hero = object("Hero");
    box(hero);
    body(hero);
    GameObject* blade = object("Blade");
    BoxCollider* c = box(blade, true);
    step();
    c->setEnabled(false);
    EXPECT_EQ(step(), Heard{});
    c->setEnabled(true);
    // An enter rather than a stay: disabling made the step forget the pair, so coming back counts
    // as new.
    EXPECT_EQ(step(), (Heard{"Hero enter Blade", "Blade enter Hero"}));
}

TEST_F(PhysicsContacts, ReportsFollowCreationOrderThenAttachOrder) {
    // Created in name order but laid out in reverse, so space does not hint at the order.
    GameObject* t1 = object("T1", {0.6f, 0, 0});
    box(t1, true);
    GameObject* multi = object("Multi", {0.3f, 0, 0});
    // Two colliders on one object make two separate pairs with Hero; #0 is the sphere, attached
    // first, and #1 the box.
    multi->addComponent<SphereCollider>()->isTrigger = true;
    box(multi, true);
    // Neighbouring triggers overlap as well, for instance T3 up to x -0.1 and Multi from -0.2, but
    // neither has a body, so those pairs stay silent.
    GameObject* t3 = object("T3", {-0.6f, 0, 0});
    box(t3, true);
    GameObject* hero = object("Hero");
    box(hero);
    body(hero);

    // Hero was created last, so it comes second in every pair, and the pairs follow the creation
    // order of the triggers.
    Heard expected{"T1 enter Hero",    "Hero enter T1",      "Multi enter Hero", "Hero enter Multi#0",
                   "Multi enter Hero", "Hero enter Multi#1", "T3 enter Hero",    "Hero enter T3"};
    EXPECT_EQ(step(), expected);
    hero->transform().setPosition({50, 0, 0});
    Heard exits;
    // Taken by value because replace edits the string; 5 is the length of "enter". Exits must come
    // in the same order as the enters.
    for (std::string line : expected)
        exits.push_back(line.replace(line.find("enter"), 5, "exit"));
    EXPECT_EQ(step(), exits);
}

TEST_F(PhysicsContacts, TouchingCountsAndAGapDoesNot) {
    struct Case {
        const char* what;
        bool sphere;
        float x; // the other shape's centre; a unit box sits at the origin
        bool touches;
    } cases[] = {
        {"faces meet", false, 1.0f, true},    {"boxes overlap", false, 0.7f, true},
        {"boxes apart", false, 1.01f, false}, {"sphere meets face", true, 1.0f, true},
        {"sphere inside", true, 0.2f, true},  {"sphere apart", true, 1.01f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = object("A");
        box(a, true);
        GameObject* b = object("B", {c.x, 0, 0});
        if (c.sphere)
            b->addComponent<SphereCollider>(); // radius 0.5
        else
            box(b);
        body(b);
        // A touching pair gives one line per side. The half widths add up to 1, so x = 1.0 meets
        // exactly and counts, while 1.01 leaves a gap of 0.01.
        EXPECT_EQ(step().size(), c.touches ? 2u : 0u);
        Object::destroyImmediate(a);
        Object::destroyImmediate(b);
    }
}

TEST_F(PhysicsContacts, ShapesFollowSizeCentreScaleAndRotation) {
    // The blade starts out spanning x 2.5 to 3.5, and Hero ends at 0.5. Each change makes the
    // blade's box reach Hero without moving either object.
    struct Case {
        const char* what;
        void (*change)(GameObject* holder, BoxCollider* c);
    } cases[] = {
        {"size",
         [](GameObject*, BoxCollider* c) {
             // Grows to 3 each way from x 3, so it spans 0 to 6.
             c->size = {6, 1, 1};
         }},
        {"centre",
         [](GameObject*, BoxCollider* c) {
             // Puts the box centre at x 0.3 while the object stays at 3.
             c->center = {-2.7f, 0, 0};
         }},
        {"parent scale",
         [](GameObject* holder, BoxCollider*) {
             // The blade sits at the holder's origin, so scaling widens the box to span 0 to 6 but
             // does not shift it.
             holder->transform().setLocalScale({6, 1, 1});
         }},
        {"parent rotation",
         [](GameObject* holder, BoxCollider* c) {
             // Length along z alone does not reach Hero; the turn below lays it along x, from 0 to
             // 6.
             c->size = {1, 1, 6};
             holder->transform().setLocalEulerAngles({0, 90, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* hero = object("Hero");
        box(hero);
        body(hero);
        GameObject* holder = object("Holder", {3, 0, 0});
        GameObject* blade = object("Blade", {}, holder);
        BoxCollider* collider = box(blade, true);
        EXPECT_EQ(step(), Heard{});
        // No physics call follows the edit, so the next step has to read the shape afresh.
        c.change(holder, collider);
        EXPECT_EQ(step(), (Heard{"Hero enter Blade", "Blade enter Hero"}));
        Object::destroyImmediate(hero);
        Object::destroyImmediate(holder);
    }
}

TEST_F(PhysicsContacts, FlagChangesWhileOverlappingEndOrStartThePair) {
    GameObject* hero = object("Hero");
    box(hero);
    GameObject* blade = object("Blade");
    BoxCollider* c = box(blade, true);
    EXPECT_EQ(step(), Heard{});
    // The overlap itself is old; gaining a body is what makes it a reporting pair.
    Rigidbody* rb = body(hero);
    EXPECT_EQ(step(), (Heard{"Hero enter Blade", "Blade enter Hero"}));
    // Both colliders stay in the world, so losing the trigger ends the pair with an exit, unlike
    // disabling or destroying one.
    c->isTrigger = false;
    EXPECT_EQ(step(), (Heard{"Hero exit Blade", "Blade exit Hero"}));
    c->isTrigger = true;
    // Restores the pair, so that removing the body has something to end.
    step();
    Object::destroyImmediate(rb);
    EXPECT_EQ(step(), (Heard{"Hero exit Blade", "Blade exit Hero"}));
}

// Destroys whatever touches it, at once.
class Crusher : public Behaviour {
    VH_COMPONENT(Crusher)
public:
    void onTriggerEnter(Collider& other) override {
        // The name is read first, because the object is gone after the next line. Writing to the
        // contact log puts this entry among the lines a step returns.
        contactLog().push_back("crush " + other.gameObject().name());
        Object::destroyImmediate(&other.gameObject());
        // Adds a collider while the step is still handing out reports, so the set of colliders
        // both shrinks and grows under it. Debris has no body and gets no Recorder, so it stays
        // silent.
        GameObject::create("Debris")->addComponent<BoxCollider>()->isTrigger = true;
    }
};

TEST_F(PhysicsContacts, CallbacksMayDestroyWhatLaterReportsName) {
    // Gets no Recorder, so its one line is the crush entry.
    GameObject* crusher = GameObject::create("Crusher");
    crusher->addComponent<Crusher>();
    box(crusher, true);
    GameObject* hero = object("Hero");
    box(hero);
    body(hero);
    GameObject* other = object("Other");
    // Created after Crusher, so its pair with Hero comes up when Hero is already destroyed.
    box(other, true);
    // Every later report of this step names Hero, who is gone by then.
    EXPECT_EQ(step(), Heard{"crush Hero"});
    // Crusher, Other and Debris remain, and without a body among them no pair can report.
    EXPECT_EQ(step(), Heard{});
}

TEST_F(PhysicsContacts, TemplatesStayOutAndTheirClonesJoin) {
    GameObject* prefab = engine.createGameObject("Flame", true);
    prefab->addComponent<Recorder>();
    auto* c = prefab->addComponent<BoxCollider>();
    c->isTrigger = true;
    c->size = {2, 2, 2};
    // This box spans x -1 to 1 and y 0 to 2, so it would overlap Hero if the template took part.
    c->center = {0, 1, 0};
    GameObject* hero = object("Hero");
    box(hero);
    body(hero);
    EXPECT_EQ(engine.physics().colliderCount(), 1u);
    EXPECT_EQ(step(), Heard{});

    GameObject* clone = Object::instantiate(*prefab);
    auto* copy = clone->getComponent<BoxCollider>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isTrigger);
    EXPECT_EQ(copy->center, Vector3(0, 1, 0));
    // The clone counts as a new collider with its own serial. That also sets its place in the
    // report order: the template is older than Hero, yet Hero comes first below.
    EXPECT_NE(copy->serial(), c->serial());
    EXPECT_EQ(step(), (Heard{"Hero enter Flame(Clone)", "Flame(Clone) enter Hero"}));
}

TEST_F(PhysicsContacts, MeshColliderIsItsBoundsBox) {
    GameObject* hero = object("Hero");
    box(hero);
    body(hero);
    GameObject* rock = object("Rock", {4, 0, 0});
    auto* mesh = rock->addComponent<MeshCollider>();
    mesh->isTrigger = true;
    // Reaches from x 3 to 5, clear of Hero, which ends at 0.5.
    mesh->meshSize = {2, 2, 2};
    EXPECT_EQ(step(), Heard{});
    // An offset of -3 moves the box to span 0 to 2 without moving Rock.
    mesh->meshCenter = {-3, 0, 0};
    EXPECT_EQ(step(), (Heard{"Hero enter Rock", "Rock enter Hero"}));
}

} // namespace
