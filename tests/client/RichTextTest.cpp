/*
 * Checks how marked-up text is cut into coloured and bold runs, how colours are read, and how
 * full-width punctuation is folded to ASCII. Small tables pin the exact results, and one test then
 * sends the game's own texts through folding and parsing, in that order, to see that no tag is
 * left showing.
 */
#include "RichText.h"

#include "content/Constant.h"
#include "items/ItemTransformUtil.h"
#include "items/PackageAction.h"

#include <gtest/gtest.h>

#include <regex>

using namespace vh;
using namespace vh::client;

namespace {

// Writes each run as [text|r,g,b] with |b added for bold, so a whole result compares as one
// string. Alpha is left out, so the half-transparent green in the table reads as plain green; the
// colour test below checks alpha.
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

// Each case gives the text, the widget's own weight and the expected runs. Closing an inner colour
// brings back the outer one, as with a, b and c below, and size and italic tags vanish without
// splitting the run.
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
        // Quoted colours, in either quotes, and names in any case, as the game writes them.
        {"<color='red'>1 diamond</color>", false, "[1 diamond|1.00,0.00,0.00]"},
        {"<color=\"purple\">Axe</color>", false, "[Axe|0.50,0.00,0.50]"},
        {"[<color='#C0BCBC'>Set</color>]", false, "[[|1.00,1.00,1.00][Set|0.75,0.74,0.74][]|1.00,1.00,1.00]"},
        {"<COLOR=Silver>x</COLOR> <B>y</B>", false, "[x|0.75,0.75,0.75][ |1.00,1.00,1.00][y|1.00,1.00,1.00|b]"},
        {"<color='red\">odd</color>", false, "[<color='red\">odd|1.00,1.00,1.00]"},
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
    // Two hex digits make a channel over 255: 80 is 128 and the trailing 40, the alpha, is 64.
    EXPECT_NEAR(c.r, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
    EXPECT_TRUE(parseColor("\"red\"", c));
    // Refused are five digits, digits that are not hex, an unknown name and a quote left open.
    EXPECT_FALSE(parseColor("#12345", c));
    EXPECT_FALSE(parseColor("#gg0000", c));
    EXPECT_FALSE(parseColor("purplish", c));
    EXPECT_FALSE(parseColor("'red", c));
}

// Every text of the language table, and the texts the game composes around names, show no tag.
TEST(RichText, NoTextOfTheGameShowsATag) {
    // Each text goes with a label saying where it came from, for the failure message.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& key : Constant::keys())
        texts.emplace_back(key, Constant::text(key));
    for (int lv : {1, 7, 11, 15})
        texts.emplace_back("item name at level " + std::to_string(lv), PackageAction::getItemNameColorByLv("Axe", lv));
    for (const std::vector<int32_t>* series :
         {&ItemTransformUtil::series1, &ItemTransformUtil::series2, &ItemTransformUtil::series3})
        texts.emplace_back("series", ItemTransformUtil::seriesMatch(*series));
    // Guards against a table that failed to load: with no texts the loop below would pass without
    // checking anything.
    ASSERT_GT(texts.size(), 250u);
    // Finds an opening or closing tag in any case, with spaces allowed; the \b keeps a longer word
    // that merely starts with b or i from counting.
    const std::regex tag(R"(<\s*/?\s*(color|b|i|size)\b)", std::regex::icase);
    int coloured = 0;
    for (const auto& [what, text] : texts) {
        std::vector<TextRun> runs = parseRichText(foldFullWidth(text), Color::white(), false);
        for (const TextRun& run : runs) {
            EXPECT_FALSE(std::regex_search(run.text, tag)) << what << ": " << text;
            coloured += run.color != Color::white();
        }
    }
    // Shows that colour tags really became colours; dropping them all would also leave no tag in
    // sight.
    EXPECT_GT(coloured, 8);
}

TEST(RichText, FullWidthPunctuationIsDrawnAsItsAsciiLookAlike) {
    EXPECT_EQ(foldFullWidth("Night Town\xEF\xBC\x9AThat Day"), "Night Town:That Day");
    // The literal is split after \x90 because a hex escape takes in as many hex digits as follow,
    // and the B of Boss is one.
    EXPECT_EQ(foldFullWidth("\xE3\x80\x90"
                            "Boss\xE3\x80\x91\xE3\x80\x80x"),
              "[Boss] x");
    // Other characters, and a sequence cut short, pass through untouched.
    EXPECT_EQ(foldFullWidth("\xE2\x86\x92 \xC3\x97 \xE4\xB8\x80 \xEF\xBC"),
              "\xE2\x86\x92 \xC3\x97 \xE4\xB8\x80 \xEF\xBC");
}
