#pragma once
// The rich-text tags screen texts carry, split into runs of one colour and weight: "<color=#ff0000>",
// "<color=#ff000080>", "<color=red>", "<color='red'>", "<color=\"purple\">", "<b>", "<i>", "<size=30>"
// (tag names in any case). A tag the client does not know, or one that is not closed by '>', stays
// in the text as written, as the game's engine shows it.
#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vh::client {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
};

std::vector<TextRun> parseRichText(std::string_view text, Color color, bool bold);
// "#rrggbb", "#rrggbbaa" or a rich-text colour name (aqua, black, blue, brown, cyan, darkblue,
// fuchsia, green, grey, gray, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red,
// silver, teal, white, yellow), bare or in single or double quotes; false for anything else.
bool parseColor(std::string_view text, Color& out);

// The language table writes some punctuation in its full-width forms ("：", "【", "】"), which
// DejaVu does not carry; they are drawn as their ASCII look-alikes.
std::string foldFullWidth(std::string_view text);

} // namespace vh::client
