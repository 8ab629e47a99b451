// The small text jobs: numbers in names and records, and outside text as a message shows it.
#include "platform/StringUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vh {
namespace {

TEST(StringUtil, parsesWholeNumbersOnly) {
    struct Case {
        std::string_view text;
        std::optional<int32_t> asInt;
        std::optional<size_t> asIndex;
    };
    const Case cases[] = {
        {"7", 7, 7},          {"-12", -12, std::nullopt}, {"+5", 5, std::nullopt},
        {"", {}, {}},         {" 7", {}, {}},             {"7 ", {}, {}},
        {"7a", {}, {}},       {"+", {}, {}},              {"+-1", {}, {}},
        {"2147483647", 2147483647, 2147483647u},          {"2147483648", {}, 2147483648u},
        {"-2147483648", INT32_MIN, {}},                   {"1.5", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::parseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(StringUtil::parseIndex(c.text), c.asIndex) << c.text;
    }
    EXPECT_EQ(StringUtil::parseFloat("0.15"), 0.15f);
    EXPECT_EQ(StringUtil::parseFloat("-2e1"), -20.0f);
    EXPECT_EQ(StringUtil::parseFloat("1.5x"), std::nullopt);
    EXPECT_EQ(StringUtil::parseFloat(""), std::nullopt);
    EXPECT_EQ(StringUtil::afterPrefix("BodyCollider_7", "BodyCollider_"), "7");
    EXPECT_EQ(StringUtil::afterPrefix("Body", "BodyCollider_"), std::nullopt);
}

TEST(StringUtil, showsOutsideTextOnOneHarmlessLine) {
    EXPECT_EQ(StringUtil::shown("tap ZiMoButton"), "tap ZiMoButton");
    EXPECT_EQ(StringUtil::shown("a\nb\tc\r"), "a\\nb\\tc\\r");
    EXPECT_EQ(StringUtil::shown("\x1b[2J\x07"), "\\x1b[2J\\x07");
    EXPECT_EQ(StringUtil::shown("\xc2\x9b" "31m"), "\\u009b31m"); // a C1 control
    EXPECT_EQ(StringUtil::shown("caf\xc3\xa9"), "caf\xc3\xa9");    // UTF-8 stays as it is
    EXPECT_EQ(StringUtil::shown("bad \xff\xfe"), "bad \\xff\\xfe");
    EXPECT_EQ(StringUtil::shown(std::string(1000, 'x'), 10), "xxxxxxxxxx... (1000 bytes)");
    // A character is never cut in two: the cut falls before it.
    EXPECT_EQ(StringUtil::shown("abc\xc3\xa9", 4), "abc... (5 bytes)");
}

} // namespace
} // namespace vh
