/*
 * Checks how rigidbodies move under velocity, gravity and constraints, how solid scenery pushes
 * them out, and how colliders find the body they belong to. The fixture's helpers build objects,
 * boxes and bodies; step runs one physics step and returns the trigger events heard in it, such as
 * "Area enter Foot". A step lasts 0.02 s, so 50 of them make one second, and the expected numbers
 * are worked out from that. The type registry is checked as well, so that data can name the
 * physics fields.
 */
#include "PhysicsTestScene.h"

#include "platform/EngineTypes.h"
#include "platform/MeshCollider.h"
#include "platform/TypeRegistry.h"

using namespace vh;
using namespace vh::test;

namespace {

// The tolerance holds for each axis by itself, not for the distance between the points.
void expectVec(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PhysicsBodies : public PhysicsScene {
protected:
    // Drops the events of the steps it runs, so it suits tests that look only at motion.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            step();
    }
};

// No step is run, so the new pose must be readable straight after the call. The position is in
// world space: under a parent at x = 10 the hero ends at x = 1, not 11. Freezing all axes does not
// hold back these direct moves.
TEST_F(PhysicsBodies, MovePositionAndRotationApplyAtOnce) {
    GameObject* parent = object("Parent", {10, 0, 0});
    GameObject* hero = object("Hero", {}, parent);
    Rigidbody* rb = body(hero);
    rb->constraints = RigidbodyConstraints::FreezeAll;
    rb->movePosition({1, 0.2f, 3});
    rb->moveRotation(Quat::euler(0, 90, 0));
    expectVec(hero->transform().position(), {1, 0.2f, 3});
    expectVec(rb->position(), {1, 0.2f, 3});
    EXPECT_TRUE(Quat::approximately(rb->rotation(), Quat::euler(0, 90, 0)));
}

// Without gravity the body simply covers velocity times time: (1, 0, -2) after one second.
TEST_F(PhysicsBodies, VelocityAndGravityIntegrateEachStep) {
    GameObject* ball = object("Ball");
    Rigidbody* rb = body(ball);
    rb->velocity = {1, 0, -2};
    steps(50); // one second
    expectVec(ball->transform().position(), {1, 0, -2});

    rb->velocity = {};
    rb->useGravity = true;
    ball->transform().setPosition({});
    steps(50);
    // Velocity first, then position: y = g dt^2 (1 + 2 + ... + 50).
    EXPECT_NEAR(rb->velocity.y, -9.81f, 1e-3f);
    // 1 + 2 + ... + 50 is 1275, which gives about -5.003. The exact curve would give -4.905; the
    // difference comes from stepping the velocity before the position, and swapping the two would
    // fail here.
    EXPECT_NEAR(ball->transform().position().y, -9.81f * 0.02f * 0.02f * 1275, 1e-3f);
}

// A free body starts with y velocity 1, so it ends at 1 - 5.003 = -4.003. A frozen axis loses its
// velocity as well as its motion, while a kinematic body keeps the velocity it was given,
// untouched by gravity, and does not move by it.
TEST_F(PhysicsBodies, FrozenAxesAndKinematicBodiesStayPut) {
    using C = RigidbodyConstraints;
    struct Case {
        const char* what;
        C constraints;
        bool kinematic;
        Vector3 position; // after one second at velocity (1, 1, 1) with gravity
        Vector3 velocity;
    } cases[] = {
        {"free", C::None, false, {1, 1 - 9.81f * 0.02f * 0.02f * 1275, 1}, {1, 1 - 9.81f, 1}},
        {"y frozen", C::FreezePositionY, false, {1, 0, 1}, {1, 0, 1}},
        {"x and z frozen",
         C::FreezePositionX | C::FreezePositionZ,
         false,
         {0, 1 - 9.81f * 0.02f * 0.02f * 1275, 0},
         {0, 1 - 9.81f, 0}},
        {"all frozen", C::FreezeAll, false, {0, 0, 0}, {0, 0, 0}},
        {"rotation frozen only",
         C::FreezeRotation,
         false,
         {1, 1 - 9.81f * 0.02f * 0.02f * 1275, 1},
         {1, 1 - 9.81f, 1}},
        {"kinematic", C::None, true, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = object("Body");
        Rigidbody* rb = body(go);
        rb->useGravity = true;
        rb->velocity = {1, 1, 1};
        rb->constraints = c.constraints;
        rb->isKinematic = c.kinematic;
        steps(50);
        // The wider tolerance leaves room for rounding that builds up over 50 steps.
        expectVec(go->transform().position(), c.position, 2e-3f);
        expectVec(rb->velocity, c.velocity, 2e-3f);
        Object::destroyImmediate(go);
    }
}

// The boxes are one unit wide, so the area spans 2.1 to 3.1. After one step the foot spans 0.5 to
// 1.5 and misses it; after two it spans 1.5 to 2.5 and enters. The body's object hears the event
// too, although the collider sits on its child, while the area is told of the foot and not of the
// hero.
TEST_F(PhysicsBodies, ABodyCarriesItsCollidersIntoTriggers) {
    GameObject* area = object("Area", {2.6f, 0, 0});
    box(area, true);
    GameObject* hero = object("Hero");
    body(hero)->velocity = {50, 0, 0}; // one unit per step
    box(object("Foot", {}, hero));
    EXPECT_EQ(step(), Heard{});
    EXPECT_EQ(step(), (Heard{"Area enter Foot", "Foot enter Area", "Hero enter Area"}));
}

TEST_F(PhysicsBodies, SolidSceneryPushesMovingBodiesBackOut) {
    // A wall from x = 2 to 4; a body of width 1 moved to x = 1.8 sits 0.3 inside it.
    GameObject* wall = object("Wall", {3, 0, 0});
    box(wall, false, {2, 4, 4});
    GameObject* hero = object("Hero");
    box(hero);
    Rigidbody* rb = body(hero);
    rb->movePosition({1.8f, 0, 0});
    // At x = 1.8 the body spans 1.3 to 2.3. The step moves it back by the overlap of 0.3, to 1.5,
    // where its edge meets the wall at 2.
    step();
    expectVec(hero->transform().position(), {1.5f, 0, 0}, 2e-3f);
    step();
    expectVec(hero->transform().position(), {1.5f, 0, 0}, 2e-3f); // touching, no longer inside: stays

    struct Case {
        const char* what;
        bool kinematic, triggerWall, freezeX;
    } cases[] = {{"kinematic bodies pass", true, false, false},
                 {"trigger walls do not push", false, true, false},
                 {"a frozen axis is not pushed", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets all three switches again, so nothing is left over from the case before
        // and only one differs from the setup that pushes.
        wall->getComponent<BoxCollider>()->isTrigger = c.triggerWall;
        rb->isKinematic = c.kinematic;
        rb->constraints = c.freezeX ? RigidbodyConstraints::FreezePositionX : RigidbodyConstraints::None;
        rb->movePosition({1.8f, 0, 0});
        step();
        expectVec(hero->transform().position(), {1.8f, 0, 0});
    }
}

TEST_F(PhysicsBodies, BoundsOfAScaledRotatedBox) {
    GameObject* parent = object("Parent", {10, 0, 0});
    parent->transform().setLocalScale({-1, 2, 1}); // mirrored: sizes stay positive
    GameObject* go = object("Crate", {}, parent);
    go->transform().setLocalScale({1, 1, 0.5f});
    go->transform().setLocalEulerAngles({0, 90, 0}); // local +x turns to world -z
    BoxCollider* c = box(go, false, {2, 4, 6});
    c->center = {1, 0, 0};
    Bounds b = c->bounds();
    // Half sizes (1, 2, 3) scaled by (1, 2, 0.5) are (1, 4, 1.5); the yaw swaps x and z.
    expectVec(b.extents, {1.5f, 4, 1});
    expectVec(b.size(), {3, 8, 2});
    // The yaw turns the centre offset (1, 0, 0) into (0, 0, -1), and the parent adds 10 in x. The
    // corners are this centre minus and plus the extents, as in 10 - 1.5 = 8.5.
    expectVec(b.center, {10, 0, -1});
    expectVec(b.min(), {8.5f, -4, -2});
    expectVec(b.max(), {11.5f, 4, 0});

    auto* sphere = go->addComponent<SphereCollider>();
    // The scale is largest in y, at 2, so the radius becomes 0.75 * 2 = 1.5 on all three axes.
    sphere->radius = 0.75f;
    expectVec(sphere->bounds().extents, {1.5f, 1.5f, 1.5f}); // largest axis of the lossy scale

    auto* mesh = go->addComponent<MeshCollider>();
    mesh->meshCenter = {0, 1, 0};
    mesh->meshSize = {2, 2, 2};
    // The offset of 1 in y is doubled by the scale. The half sizes (1, 1, 1) scale to (1, 2, 0.5),
    // and the yaw then swaps x and z.
    expectVec(mesh->bounds().center, {10, 2, 0});
    expectVec(mesh->bounds().extents, {0.5f, 2, 1});
}

TEST_F(PhysicsBodies, AttachedRigidbodyIsTheNearestOnTheWayUp) {
    GameObject* root = object("Root");
    Rigidbody* outer = body(root);
    GameObject* mid = object("Mid", {}, root);
    GameObject* leaf = object("Leaf", {}, mid);
    BoxCollider* c = box(leaf);
    EXPECT_EQ(c->attachedRigidbody(), outer);
    // The collider has already answered with the outer body. A body added in between must change
    // the answer, so an earlier result may not be kept past this point.
    Rigidbody* inner = body(mid);
    EXPECT_EQ(c->attachedRigidbody(), inner);
    EXPECT_EQ(box(object("Alone"))->attachedRigidbody(), nullptr);
}

TEST(PhysicsTypes, DataNamesTheFieldsAndConstraints) {
    // Has to come before the lookups, which go by type name.
    registerEngineTypes();
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    } cases[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"MeshCollider", {"isTrigger", "center", "meshCenter", "meshSize"}},
        {"Rigidbody", {"velocity", "useGravity", "isKinematic", "constraints"}},
        {"ParticleSystem",
         {"collision", "collisionCenter", "collisionSize", "collidesWithTriggers", "playOnAwake",
          "duration"}},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::find(c.type);
        ASSERT_NE(info, nullptr) << c.type;
        ASSERT_TRUE(info->create) << c.type;
        // The count is compared too, so a field added to a type fails here until it is listed
        // above.
        EXPECT_EQ(info->fields.size(), c.fields.size()) << c.type;
        for (const char* f : c.fields)
            EXPECT_NE(info->field(f), nullptr) << c.type << "." << f;
    }
    ASSERT_NE(TypeRegistry::find("Collider"), nullptr);
    // The base type is registered but cannot be created from data; only the concrete colliders
    // can.
    EXPECT_FALSE(TypeRegistry::find("Collider")->create);

    // A base field written through the concrete type lands in the collider.
    Engine engine;
    auto* go = GameObject::create("Crate");
    auto* c = go->addComponent<BoxCollider>();
    *static_cast<bool*>(TypeRegistry::find("BoxCollider")->field("isTrigger")->address(*c)) = true;
    EXPECT_TRUE(c->isTrigger);

    const FieldInfo* constraints = TypeRegistry::find("Rigidbody")->field("constraints");
    // Gives -1 for a name the data does not know, so a missing name shows up as a wrong value in
    // the checks below.
    auto named = [&](const char* name) {
        for (auto& [n, v] : constraints->enumNames)
            if (n == name) return v;
        return -1;
    };
    EXPECT_EQ(named("FreezePosition"), static_cast<int>(RigidbodyConstraints::FreezePosition));
    // Pinned as a plain number: renumbering the enum would slip past a comparison with the enum
    // itself.
    EXPECT_EQ(named("FreezeAll"), 126);
}

} // namespace

TEST_F(PhysicsBodies, AColliderMovedUnderABodyOrAwayFromItFollowsItsNewAncestors) {
    // A trigger and a solid box overlap; neither has a body, so the pair is silent. Hung under a body
    // (its grandparent's, as for a weapon in a hand), the trigger reports; taken away, it exits;
    // back again without moving in the world, it enters again.
    GameObject* target = object("Target", {0.5f, 0, 0});
    // Spans 0 to 1 in x, while the blade at the origin spans -0.5 to 0.5, so the two overlap from
    // the first step on.
    box(target);
    GameObject* fighter = object("Fighter", {0, 0, 0});
    GameObject* hand = object("Hand", {}, fighter);
    body(fighter);
    GameObject* blade = object("Blade");
    box(blade, true);
    EXPECT_EQ(step(), Heard{});
    // The hand stands at the origin, so the blade stays where it was in the world. Only its
    // ancestors change, and that alone must wake the pair.
    blade->transform().setParent(&hand->transform());
    EXPECT_EQ(step(), (Heard{"Target enter Blade", "Blade enter Target", "Fighter enter Target"}));
    blade->transform().setParent(nullptr);
    // The exit goes to the sides as they are now: the body is no longer one of them.
    EXPECT_EQ(step(), (Heard{"Target exit Blade", "Blade exit Target"}));
    // The hand moves under the body, then the blade joins it: the lookup follows the new chain.
    hand->transform().setParent(nullptr);
    hand->transform().setParent(&fighter->transform());
    blade->transform().setParent(&hand->transform(), true);
    EXPECT_EQ(step(), (Heard{"Target enter Blade", "Blade enter Target", "Fighter enter Target"}));
}
