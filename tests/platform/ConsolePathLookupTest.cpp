/*
 * Checks lookup paths of ConsolePaths, where one registered function answers for whatever stands
 * below its name. The probe returns the segments it receives, so the test sees exactly how a path
 * was split.
 */
#include "platform/ConsolePaths.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {

struct LookupPath : ::testing::Test {
    void SetUp() override {
        ConsolePaths::addLookup("probe", [](const std::vector<std::string>& rest) {
            Json out = Json::array();
            for (const std::string& seg : rest)
                out.push_back(seg);
            return out;
        });
    }
    void TearDown() override { ConsolePaths::remove("probe"); }
};

} // namespace

TEST_F(LookupPath, GetsTheSegmentsBelowItWithEscapedDotsKept) {
    EXPECT_EQ(ConsolePaths::get("probe"), Json::array());
    EXPECT_EQ(ConsolePaths::get("probe.a.b"), (Json{"a", "b"}));
    // The escaped dot loses its backslash and stays inside the segment, giving one segment, not
    // two.
    EXPECT_EQ(ConsolePaths::get(R"(probe.Player_magic-4_0\.15_1)"), (Json{"Player_magic-4_0.15_1"}));
    EXPECT_EQ(ConsolePaths::get(R"(probe.a\b)"), (Json{R"(a\b)"})) << "a lone backslash is kept";
    EXPECT_THROW(ConsolePaths::set("probe.a", Json(1)), ConsolePathError) << "read-only";
}
