// The bot's ways round areas it keeps out of, on the flat ground plane.
#include "autoplay/Steering.h"

#include <gtest/gtest.h>

namespace vh::autoplay {
namespace {

// A 16 by 16 area centred at (0, 0), as the chapters' ordinary areas are.
const Bounds kArea{{0, 2, 0}, {16, 4, 16}};

struct DetourCase {
    const char* what;
    Vector3 from, to;
    Vector3 expected;
};

class DetourTest : public ::testing::TestWithParam<DetourCase> {};

TEST_P(DetourTest, GoesRoundTheAreaByTheShorterSide) {
    const DetourCase& c = GetParam();
    const Vector3 next = detour(c.from, c.to, {kArea}, 3);
    EXPECT_NEAR(next.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(next.z, c.expected.z, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DetourTest,
    ::testing::Values(
        DetourCase{"a clear way goes straight", {20, 0, -20}, {20, 0, 20}, {20, 0, 20}},
        // Across the area from south to north, a little east of its middle: round its east side,
        // by the corner of the area grown by the clearance.
        DetourCase{"straight across goes by the nearer corner", {2, 0, -20}, {2, 0, 20}, {11, 0, -11}},
        DetourCase{"west of the middle goes round the west", {-2, 0, -20}, {-2, 0, 20}, {-11, 0, -11}},
        // At that corner already: on along the east side, to the far corner.
        DetourCase{"from the near corner on to the far one", {11, 0, -11}, {2, 0, 20}, {11, 0, 11}},
        // Once past the area the way is clear again.
        DetourCase{"past the far corner straight on", {11, 0, 11}, {2, 0, 20}, {2, 0, 20}},
        DetourCase{"the hero inside the area is not kept out", {0, 0, 0}, {0, 0, 30}, {0, 0, 30}},
        DetourCase{"a goal inside the area is walked to", {0, 0, -30}, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DetourTest, NearTheEdgeKeepsOnlyTheRoomThatIsLeft) {
    // One unit off the south edge, heading across: the clearance shrinks to what is left, so the way
    // round starts beside the hero rather than three units back.
    const Vector3 next = detour({3, 0, -9}, {3, 0, 20}, {kArea}, 3);
    EXPECT_NEAR(next.z, -8.9f, 1e-3f);
    EXPECT_NEAR(next.x, 8.9f, 1e-3f);
}

TEST(WayOutTest, LeavesByTheNearestSideLeaningTowardTheGoal) {
    EXPECT_NEAR(wayOut({6, 0, 1}, kArea, {6, 0, 1}, 1.5f).x, 9.5f, 1e-4f);
    EXPECT_NEAR(wayOut({1, 0, -6}, kArea, {1, 0, -6}, 1.5f).z, -9.5f, 1e-4f);
    // From the middle the side toward the goal wins.
    EXPECT_NEAR(wayOut({0, 0, 0}, kArea, {0, 0, 40}, 1.5f).z, 9.5f, 1e-4f);
}

} // namespace
} // namespace vh::autoplay
