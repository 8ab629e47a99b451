// Trigger pairs between turned shapes whose bounds overlap: only the true shapes decide whether they
// touch, including the axes that come from two boxes' crossed edges.
#include "PhysicsTestScene.h"

using namespace vh;
using namespace vh::test;

namespace {

class PhysicsTouch : public PhysicsScene {};

TEST_F(PhysicsTouch, TurnedShapesTouchOnlyWhereTheyReallyMeet) {
    struct Case {
        const char* what;
        bool sphere;      // the body's shape: a unit box, or a sphere of radius 0.5
        Vector3 turn;     // the trigger box's turn (a unit box at the origin)
        Vector3 bodyTurn; // the body box's turn
        Vector3 at;       // the body's centre
        bool touches;
    } cases[] = {
        // Diamonds side by side: their bounds overlap, their faces leave a gap of 0.06.
        {"turned faces apart", false, {0, 45, 0}, {0, 45, 0}, {0.75f, 0, 0.75f}, false},
        {"turned faces meet", false, {0, 45, 0}, {0, 45, 0}, {0.68f, 0, 0.68f}, true},
        // Two crossed edges, one above the other: no face separates them, only the edges' cross.
        {"crossed edges apart", false, {0, 0, 45}, {45, 0, 0}, {0, 1.45f, 0}, false},
        {"crossed edges meet", false, {0, 0, 45}, {45, 0, 0}, {0, 1.38f, 0}, true},
        // A sphere off the box's corner: within reach of both faces' planes, not of the corner.
        {"sphere off the corner", true, {}, {}, {0.9f, 0.9f, 0}, false},
        {"sphere on the corner", true, {}, {}, {0.75f, 0.75f, 0}, true},
        {"sphere on a turned edge", true, {0, 45, 0}, {}, {1.2f, 0, 0}, true},
        {"sphere off a turned face", true, {0, 45, 0}, {}, {0.85f, 0, 0.85f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = object("A");
        a->transform().setLocalEulerAngles(c.turn);
        box(a, true);
        GameObject* b = object("B", c.at);
        b->transform().setLocalEulerAngles(c.bodyTurn);
        if (c.sphere)
            b->addComponent<SphereCollider>();
        else
            box(b);
        body(b);
        EXPECT_EQ(step(), c.touches ? (Heard{"A enter B", "B enter A"}) : Heard{});
        Object::destroyImmediate(a);
        Object::destroyImmediate(b);
    }
}

} // namespace
