/*
 * Splits tagged text into runs of one colour and weight, reads the colour values those tags carry,
 * and folds some full-width characters to ASCII. parseRichText goes through the text once with a
 * stack of colours and a bold depth; each tag that can change either first closes the run
 * collected so far. It asks parseColor about a colour tag's value, and a refusal there leaves the
 * tag in the text. foldFullWidth works on plain bytes, knows nothing of tags and is not called by
 * the parser.
 */
#include "RichText.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace vh::client {

namespace {

// Gives -1 for anything that is not a hex digit, which parseColor turns into a refusal; 'F' and
// 'f' both give 15.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Takes off one pair of quotes, and only when both ends carry the same one. A lone quote or a
// mixed pair stays, so the colour lookup then fails on it.
std::string_view unquoted(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool parseColor(std::string_view text, Color& out) {
    text = unquoted(text);
    if (!text.empty() && text.front() == '#') {
        std::string_view hex = text.substr(1);
        // Both lengths are even and at most 8, which keeps hex[i + 1] inside the text and i / 2
        // inside the four channels below.
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1 and keeps that value when only six digits are given; with "ff000080"
        // the last pair gives 128 / 255, about 0.5.
        std::array<float, 4> ch{1, 1, 1, 1};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    // The colour names rich text knows, with the values it gives them.
    static const std::array<std::pair<std::string_view, uint32_t>, 23> kNames{{
        {"aqua", 0x00ffff},     {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},     {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
        {"grey", 0x808080},     {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff},  {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
        {"orange", 0xffa500},   {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
        {"teal", 0x008080},     {"white", 0xffffff},  {"yellow", 0xffff00},
    }};
    for (auto& [name, rgb] : kNames)
        if (equalsIgnoringCase(text, name)) {
            out = {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(rgb & 0xff) / 255.0f, 1};
            return true;
        }
    // Neither form matched; `out` is left untouched on every refusal.
    return false;
}

std::string foldFullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        // Every code point folded here is three bytes long in UTF-8 (U+3000..U+FFFF).
        if (b == 0xE3 || b == 0xEF) {
            // A sequence cut off by the end of the text is not decoded; its bytes are copied as
            // they are.
            if (i + 2 < text.size()) {
                uint32_t cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
                char folded = 0;
                // This block lies a fixed 0xFEE0 above ASCII '!' to '~': U+FF1A becomes 0x3A, a
                // colon.
                if (cp >= 0xFF01 && cp <= 0xFF5E)
                    folded = static_cast<char>(cp - 0xFEE0);
                else if (cp == 0x3000)
                    folded = ' ';
                else if (cp == 0x3010)
                    folded = '[';
                else if (cp == 0x3011)
                    folded = ']';
                if (folded) {
                    out += folded;
                    // The loop's own ++i steps over the third byte.
                    i += 2;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<TextRun> parseRichText(std::string_view text, Color color, bool bold) {
    std::vector<TextRun> runs;
    // The caller's colour is the bottom entry and is never popped, so colors.back() is valid
    // throughout.
    std::vector<Color> colors{color};
    int boldDepth = bold ? 1 : 0;
    std::string current;
    // Has to run before the colour stack or bold depth changes, since the run takes their present
    // values. Empty text gives no run, so tags standing side by side leave nothing behind.
    auto flush = [&] {
        if (current.empty()) return;
        runs.push_back({std::move(current), colors.back(), boldDepth > 0});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string tag(text.substr(i + 1, end - i - 1));
                // Only the part before '=' is lowered; "COLOR=Red" becomes "color=Red", and
                // parseColor ignores the case of the rest itself.
                for (char& ch : tag) {
                    if (ch == '=') break;
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                }
                bool known = true;
                Color c;
                if (tag.starts_with("color=") && parseColor(std::string_view(tag).substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b") {
                    flush();
                    // The floor is the caller's weight: in text that starts bold, a surplus "</b>"
                    // is swallowed without making it plain.
                    if (boldDepth > (bold ? 1 : 0)) --boldDepth;
                } else if (tag == "i" || tag == "/i" || tag == "/size" || tag.starts_with("size=")) {
                    // Drawn upright and at the widget's size.
                } else {
                    known = false;
                }
                if (known) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // After an unknown tag only its '<' is copied and the scan goes on at the next character,
        // so in "<x<b>" the "<x" stays as text and "<b>" still takes effect.
        current += text[i++];
    }
    flush();
    return runs;
}

} // namespace vh::client
