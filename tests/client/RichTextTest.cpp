/*
 * Feeds fixed inputs to the rich text parser, the colour parser and the full-width folding, and
 * compares the results with literal expectations. Parsed runs are first flattened by describe into
 * one string, so a table row can state the text, colour, weight and order of its runs together.
 * The three tests share no state.
 */
#include "RichText.h"

#include <gtest/gtest.h>

using namespace vh;
using namespace vh::client;

namespace {

// An empty list gives an empty string, which the row with empty input relies on. Alpha is left
// out, so the #00ff0080 row checks only red, green and blue.
std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        char color[32];
        std::snprintf(color, sizeof color, "%.2f,%.2f,%.2f", r.color.r, r.color.g, r.color.b);
        out += "[" + r.text + "|" + color + (r.bold ? "|b" : "") + "]";
    }
    return out;
}

} // namespace

TEST(RichText, TagsSplitTheTextIntoRunsOfOneColourAndWeight) {
    const Color white = Color::white();
    const struct {
        const char* text;
        bool bold;
        const char* runs;
    } cases[] = {
        {"plain", false, "[plain|1.00,1.00,1.00]"},
        {"Hit <color=#ff0000>120</color>!", false,
         "[Hit |1.00,1.00,1.00][120|1.00,0.00,0.00][!|1.00,1.00,1.00]"},
        {"<color=yellow>Lv <b>5</b></color>", false, "[Lv |1.00,1.00,0.00][5|1.00,1.00,0.00|b]"},
        {"<color=#00ff0080>a<color=blue>b</color>c</color>", false,
         "[a|0.00,1.00,0.00][b|0.00,0.00,1.00][c|0.00,1.00,0.00]"},
        // A bold widget stays bold after a stray closing tag.
        {"<b>x</b></b>y", true, "[x|1.00,1.00,1.00|b][y|1.00,1.00,1.00|b]"},
        {"<size=40>big</size> <i>slanted</i>", false, "[big slanted|1.00,1.00,1.00]"},
        // What is not a known tag is shown as written.
        {"a < b and <unknown> and <color=nope>x", false,
         "[a < b and <unknown> and <color=nope>x|1.00,1.00,1.00]"},
        {"open <color=#fff", false, "[open <color=#fff|1.00,1.00,1.00]"},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(parseRichText(c.text, white, c.bold)), c.runs) << c.text;
}

TEST(RichText, ColoursReadHexWithAlphaAndNamesOnly) {
    Color c;
    ASSERT_TRUE(parseColor("#80ff0040", c));
    // Two hex digits make one channel: 80 is 128 and 40 is 64, each divided by 255.
    EXPECT_NEAR(c.r, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
    EXPECT_TRUE(parseColor("\"red\"", c));
    EXPECT_FALSE(parseColor("#12345", c));
    EXPECT_FALSE(parseColor("#gg0000", c));
    EXPECT_FALSE(parseColor("purplish", c));
}

TEST(RichText, FullWidthPunctuationIsDrawnAsItsAsciiLookAlike) {
    EXPECT_EQ(foldFullWidth("Night Town\xEF\xBC\x9AThat Day"), "Night Town:That Day");
    // The literal is split because B is a hex digit and would otherwise be read as part of the x90
    // escape.
    EXPECT_EQ(foldFullWidth("\xE3\x80\x90"
                            "Boss\xE3\x80\x91\xE3\x80\x80x"),
              "[Boss] x");
    // Other characters, and a sequence cut short, pass through untouched.
    EXPECT_EQ(foldFullWidth("\xE2\x86\x92 \xC3\x97 \xE4\xB8\x80 \xEF\xBC"),
              "\xE2\x86\x92 \xC3\x97 \xE4\xB8\x80 \xEF\xBC");
}
