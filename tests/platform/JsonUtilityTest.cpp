/*
 * Pins down how records are turned into JSON text and read back. Writing must match one exact
 * string, while reading merges into a record that already holds values, so the tests know or set
 * those values first and check what survived. The nested Inner list takes both directions through
 * arrays and sub-objects.
 */
#include "platform/JsonUtility.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {
struct Inner {
    int32_t a = 0;
    float b = 0;
};
VH_JSON_RECORD(Inner, a, b)

struct Record {
    int32_t level = 7;
    std::string name = "x";
    float speed = 0.1f;
    bool flag = false;
    std::vector<Inner> items;
    Vector3 where{0, 0, 0};
};
VH_JSON_RECORD(Record, level, name, speed, flag, items, where)
} // namespace

TEST(JsonUtility, WritesKeysInDeclarationOrderCompactWithShortFloats) {
    Record r;
    r.items.push_back({3, 2.5f});
    // 0.2f must print as 0.2 rather than its longer exact value, and the whole number -25 must
    // keep a fraction as -25.0.
    r.where = {1.5f, 0.2f, -25};
    EXPECT_EQ(JsonUtility::toJson(r),
              R"({"level":7,"name":"x","speed":0.1,"flag":false,"items":[{"a":3,"b":2.5}],)"
              R"("where":{"x":1.5,"y":0.2,"z":-25.0}})");
}

TEST(JsonUtility, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Record r;
    ASSERT_TRUE(JsonUtility::fromJson(R"({"name":"y","extra":[1,2],"items":[{"b":1}]})", r));
    EXPECT_EQ(r.level, 7);
    EXPECT_EQ(r.name, "y");
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0].a, 0);
    EXPECT_EQ(r.items[0].b, 1.0f);
}

TEST(JsonUtility, BadInputFailsAndLeavesTheRecordAsItWas) {
    const char* bad[] = {
        R"({"level":"seven"})",          // wrong type
        R"({"level":99999999999})",      // out of range for int32
        R"({"level":1.5})",              // not an integer
        R"({"speed":1e300})",            // out of range for float
        R"({"flag":1})",                 // not a boolean
        R"({"name":"a)",                 // truncated
        "[1,2]",                         // not an object
        "{\"name\":\"\xff\xfe\"}",       // invalid UTF-8
    };
    for (const char* text : bad) {
        Record r;
        // 3 differs from the default 7, so both a partial write and a reset to defaults would show
        // up.
        r.level = 3;
        std::string error;
        EXPECT_FALSE(JsonUtility::fromJson(text, r, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(r.level, 3) << text;
    }
    // Extreme nesting has to end in an ordinary failure, not in an exhausted stack.
    std::string deep(100000, '[');
    Record r;
    EXPECT_FALSE(JsonUtility::fromJson(deep, r));
    // 2.0 has no fractional part and fits an int32, unlike the 1.5 rejected above.
    EXPECT_TRUE(JsonUtility::fromJson(R"({"level":2.0})", r));
    EXPECT_EQ(r.level, 2);
}
