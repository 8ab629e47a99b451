/*
 * Checks the rotation and transform maths with hand-computed values. The quaternion tests build
 * rotations from degrees and judge them by where they send the unit axes. The transform tests
 * create an Engine first, then pose objects through parents and read back world and local values.
 * The last test covers name lookup, where active state and hierarchy order decide the answer.
 */
#include "platform/Engine.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {
// Compares per component with an absolute tolerance. EXPECT lets the test run on, and a failure is
// reported at these lines rather than at the caller's.
void expectVec(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

// The combined cases pin the order. Were yaw applied before roll, right would go to back, which
// roll leaves alone, instead of ending at up.
TEST(Euler, AppliesZThenXThenYAndReadsBackNormalised) {
    // Yaw 90 turns forward (+z) to +x: left-handed, y up.
    expectVec(Quat::euler(0, 90, 0) * Vec3::forward, Vec3::right);
    // Pitch 90 tilts forward down.
    expectVec(Quat::euler(90, 0, 0) * Vec3::forward, Vec3::down);
    // Roll 90 turns right to up.
    expectVec(Quat::euler(0, 0, 90) * Vec3::right, Vec3::up);
    // z first, then x, then y: roll 90 then yaw 90 sends right to up (y axis untouched by yaw).
    expectVec(Quat::euler(0, 90, 90) * Vec3::right, Vec3::up);
    // With x then y: pitch 90 (forward -> down) then yaw leaves down as down.
    expectVec(Quat::euler(90, 45, 0) * Vec3::forward, Vec3::down);

    // Angles must come back in [0, 360): -90 + 360 = 270, 450 - 360 = 90, and -0.0001 becomes
    // 359.9999.
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}},    {{10, 20, 30}, {10, 20, 30}}, {{-20, 0, 0}, {340, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},     {{30, -45, 200}, {30, 315, 200}}, {{0, 0, -0.0001f}, {0, 0, 359.9999f}},
    };
    for (auto& c : cases) {
        Vector3 e = Quat::eulerAngles(Quat::euler(c.in));
        expectVec(e, c.out, 2e-3f);
        // The tolerance above would accept exactly 360 for 359.9999, so the half-open range needs
        // its own check.
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
}

// At pitch 90 yaw and roll turn about the same axis, so the angles read back may differ from 30
// and 40. Two rotated axes fix the whole rotation, hence the comparison by axes.
TEST(Euler, GimbalLockKeepsTheRotation) {
    Quaternion q = Quat::euler(90, 30, 40);
    Quaternion back = Quat::euler(Quat::eulerAngles(q));
    expectVec(back * Vec3::forward, q * Vec3::forward);
    expectVec(back * Vec3::right, q * Vec3::right);
}

TEST(Transform, WorldAndLocalPoseThroughParents) {
    Engine engine;
    auto* parent = GameObject::create("parent");
    auto* child = GameObject::create("child");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    // With false the child keeps its local values, so it takes on the parent's scale and yaw.
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10, giving x = 12.
    child->transform().setParent(&parent->transform(), false);
    child->transform().setLocalPosition({0, 0, 1});
    expectVec(child->transform().position(), {12, 0, 0});
    expectVec(child->transform().lossyScale(), {2, 2, 2});
    expectVec(child->transform().eulerAngles(), {0, 90, 0});

    // Keeping the world pose on re-parenting.
    auto* other = GameObject::create("other");
    other->transform().setPosition({-5, 1, 0});
    child->transform().setParent(&other->transform());
    expectVec(child->transform().position(), {12, 0, 0});
    // World minus the new parent's position: 12 - (-5) = 17 and 0 - 1 = -1.
    expectVec(child->transform().localPosition(), {17, -1, 0});
    expectVec(child->transform().lossyScale(), {2, 2, 2});

    // Moving the parent moves the child (cached world pose is refreshed).
    other->transform().setPosition({0, 0, 0});
    expectVec(child->transform().position(), {17, -1, 0});
    expectVec(other->transform().inverseTransformPoint(child->transform().position()), {17, -1, 0});
}

TEST(Transform, LookAtRotateAndRotateAround) {
    Engine engine;
    Transform& t = GameObject::create("t")->transform();
    t.lookAt(Vector3{5, 0, 0});
    expectVec(t.forward(), Vec3::right);
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3);

    t.setRotation(Quat::identity);
    t.rotate({0, 90, 0});
    t.rotate({0, 90, 0});
    EXPECT_NEAR(t.eulerAngles().y, 180, 1e-3);

    t.setRotation(Quat::identity);
    t.setPosition({1, 0, 0});
    // Turns the position about the pivot and the object itself by the same angle, so both are
    // checked.
    t.rotateAround({0, 0, 0}, Vec3::up, 90);
    expectVec(t.position(), {0, 0, -1});
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3);

    expectVec(Quat::lookRotation({0, 0, -1}) * Vec3::forward, {0, 0, -1});
    // A zero direction has no heading; the result must leave forward unchanged.
    expectVec(Quat::lookRotation(Vec3::zero) * Vec3::forward, Vec3::forward);
    EXPECT_TRUE(Quat::approximately(Quat::euler(0, 0.0001f, 0), Quat::identity));
    EXPECT_FALSE(Quat::approximately(Quat::euler(35, 0, 0), Quat::identity));
}

TEST(Transform, FindSearchesChildrenIncludingInactiveInHierarchyOrder) {
    Engine engine;
    auto* root = GameObject::create("root");
    auto* a = GameObject::create("a");
    auto* b = GameObject::create("b");
    auto* sword1 = GameObject::create("Sword");
    auto* sword2 = GameObject::create("Sword");
    a->transform().setParent(&root->transform());
    b->transform().setParent(&root->transform());
    sword1->transform().setParent(&a->transform());
    sword2->transform().setParent(&b->transform());
    // Switching off a also makes sword1 inactive in the hierarchy, yet the searches from root must
    // still reach it. It wins over sword2 because a was parented before b.
    a->setActive(false);
    EXPECT_EQ(root->transform().findDeep("Sword"), &sword1->transform());
    EXPECT_EQ(root->transform().find("a/Sword"), &sword1->transform());
    // find follows a path from direct children, so a grandchild's bare name gives null; findDeep
    // descends.
    EXPECT_EQ(root->transform().find("Sword"), nullptr);
    EXPECT_FALSE(sword1->activeInHierarchy());
    EXPECT_EQ(GameObject::find("Sword"), sword2); // the active one only
}
