/*
 * Turns laid-out widgets and immediate draw commands into Dear ImGui calls, mapping design pixels
 * to window pixels with a ScreenMap. Everything goes into one background draw list, so call order
 * decides what lies on top: drawWorld comes before drawScreen, and drawFocus or drawAdvert after
 * what they should cover. Each widget goes through drawWidget, which chooses its drawing by
 * components and Decor and leaves words to drawText. A bar's numbers come back to drawScreen as a
 * callback, run once the bar's children are drawn. Between calls the renderer keeps pending
 * notices and the modal panels, which drawScreen rebuilds and drawWidget reads.
 */
#include "ScreenRenderer.h"

#include "Pictures.h"
#include "RichText.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vh::client {

namespace {

constexpr float kPi = 3.14159265f;

// Channels are clamped before packing, so a value above 1 or below 0 can't spill into the
// neighbouring byte; 0.2 becomes 51.
ImU32 toImColor(Color c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The weights add up to 1, so white gives 1 and black 0, the scale on which callers set their
// light or dark thresholds.
float luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// One unit of line breaking: a word with the blanks after it, or an empty text with `newline` set
// for a forced break.
struct Token {
    std::string text;
    Color color;
    bool bold;
    bool newline = false;
};

struct Line {
    std::vector<Token> tokens;
    // Sum of the token widths in window pixels, trailing blanks included; drawText takes those off
    // when it aligns the line.
    float width = 0;
};

// The walk starts at `inner` itself, so an object counts as within itself. Objects are compared by
// address.
bool within(const GameObject& inner, const GameObject& outer) {
    for (const Transform* t = &inner.transform(); t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

// A text on no picture of its own (no image on it or above it) lies over the world.
bool overTheWorld(const GameObject& go) {
    // Starts at the object itself. An image that is switched off doesn't count as a ground, so the
    // walk goes on past it.
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (const Image* image = t->gameObject().getComponent<Image>(); image && image->isActiveAndEnabled()) return false;
    return true;
}

// Digits only: an empty text, a sign, a blank or a decimal point makes it false.
bool isNumber(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A pie over `rect` from twelve o'clock, clockwise, covering `fraction` of the turn.
void sweep(ImDrawList& list, ImVec2 a, ImVec2 b, float fraction, ImU32 color) {
    ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    // Half the diagonal, so the fan reaches the corners, and the clip rectangle cuts off the rest.
    // A 60 by 80 box gives a radius of 50.
    float r = std::hypot(b.x - a.x, b.y - a.y) * 0.5f;
    list.PushClipRect(a, b, true);
    // One solid fan: anti-aliased edges would show every seam between its triangles.
    ImDrawListFlags flags = list.Flags;
    // The flags belong to the shared draw list, so the saved value must go back at the end or
    // later shapes lose their smooth edges.
    list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    // A full turn takes 48 triangles and a quarter turn 12; a very small fraction still gets two.
    int steps = std::max(2, static_cast<int>(std::ceil(48 * fraction)));
    // Window y grows downwards, so a growing angle runs clockwise. A fraction of 0.25 goes from
    // -90 degrees to 0, which is three o'clock.
    float start = -kPi / 2, end = start + 2 * kPi * fraction;
    ImVec2 prev(c.x + r * std::cos(start), c.y + r * std::sin(start));
    for (int i = 1; i <= steps; ++i) {
        float t = start + (end - start) * static_cast<float>(i) / static_cast<float>(steps);
        ImVec2 p(c.x + r * std::cos(t), c.y + r * std::sin(t));
        list.AddTriangleFilled(c, prev, p, color);
        prev = p;
    }
    list.Flags = flags;
    list.PopClipRect();
}

// At `t` 0 the result is `a`, at 1 it is `b`; alpha is blended too, and `t` isn't clamped.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha is left alone, so a pressed picture gets darker without turning see-through.
Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The shapes of a picture over the square of side `side` at `origin` (window pixels).
void drawShapes(ImDrawList& list, const std::vector<Shape>& shapes, ImVec2 origin, float side, float dim) {
    ImU32 edge = IM_COL32(16, 14, 20, 220);
    // The outline grows with the picture but never drops under a pixel: a side of 200 gives 4.4.
    // Its colour isn't affected by `dim`.
    float edgeWidth = std::max(1.0f, side * 0.022f);
    std::vector<ImVec2> points;
    for (const Shape& shape : shapes) {
        ImU32 fill = toImColor(scaled(shape.fill, dim));
        // The buffer is reused from shape to shape, so it has to be emptied first. Shape points
        // are fractions of the side: 0.5 on a side of 100 lies 50 pixels from the origin.
        points.clear();
        for (Vector2 p : shape.points)
            points.emplace_back(origin.x + p.x * side, origin.y + p.y * side);
        switch (shape.kind) {
        case Shape::Kind::Polygon:
            // ImGui fills this correctly only for a convex outline, so a concave shape has to be
            // given as several polygons.
            list.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), fill);
            if (shape.outlined) list.AddPolyline(points.data(), static_cast<int>(points.size()), edge, ImDrawFlags_Closed, edgeWidth);
            break;
        case Shape::Kind::Circle: {
            ImVec2 c(origin.x + shape.centre.x * side, origin.y + shape.centre.y * side);
            list.AddCircleFilled(c, shape.radius * side, fill, 24);
            if (shape.outlined) list.AddCircle(c, shape.radius * side, edge, 24, edgeWidth);
            break;
        }
        case Shape::Kind::Line:
            // For a line, `radius` is half the stroke's thickness, as a fraction of the side.
            list.AddPolyline(points.data(), static_cast<int>(points.size()), fill, ImDrawFlags_None,
                             std::max(1.0f, 2 * shape.radius * side));
            break;
        }
    }
}

// The currencies' colours, for their icons.
const Color kDiamondColour{0.3f, 0.9f, 1, 1};
const Color kStoneColour{0.75f, 0.45f, 0.95f, 1};

// Gives only the opening tag, so the caller must add the closing one. Alpha is dropped: red 1,
// green 0, blue 0.2 gives `<color=#ff0033>`.
std::string colourTag(Color c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}>", byte(c.r), byte(c.g), byte(c.b));
}

} // namespace

// Takes the smaller of the two ratios so the whole design fits, and centres it. A 1280 by 720
// design in a 1920 by 1200 window gets scale 1.5, offsetX 0 and offsetY 60.
ScreenMap ScreenMap::fit(float designW, float designH, float windowW, float windowH) {
    ScreenMap m;
    // The lower bound keeps the scale above zero in a window of no size, since toDesign divides by
    // it. The design sizes themselves must not be zero.
    m.scale = std::max(1e-4f, std::min(windowW / designW, windowH / designH));
    m.offsetX = std::floor((windowW - designW * m.scale) * 0.5f);
    m.offsetY = std::floor((windowH - designH * m.scale) * 0.5f);
    return m;
}

// A text is set at its own font size whatever its transform's scale, so it is laid out in its own
// box around the scaled one's centre: a notice shrunk to a few pixels must not break after every word.
static Rect textBox(const Widget& w) {
    // A zero or negative scale can't be divided out, so the rectangle is used as it stands.
    // Otherwise a 200 wide box at x 100 with scale 0.5 becomes 400 wide at x 0, with the same
    // centre.
    Vector2 s = w.scale;
    if (s.x <= 0.0f || s.y <= 0.0f || (s.x == 1.0f && s.y == 1.0f)) return w.rect;
    float width = w.rect.width / s.x, height = w.rect.height / s.y;
    return {w.rect.x + (w.rect.width - width) * 0.5f, w.rect.y + (w.rect.height - height) * 0.5f, width, height};
}

// Works in three passes: split the runs into tokens, pack the tokens greedily into lines, then
// align and draw each line. Nothing is clipped here, so text too big for the box runs over its
// edges.
float ScreenRenderer::drawText(ImDrawList& list, const Rect& rect, std::string_view text, float size, Color color,
                               bool bold, int alignment, const ScreenMap& map, bool shadowed) {
    Vector2 topLeft = map.toWindow({rect.x, rect.y});
    if (text.empty() || size <= 0) return topLeft.x;
    // Never smaller than can be read, however small the window.
    float px = std::max(size * map.scale, FontAtlas::kMinPixels);
    // Words in their runs, so a line can break between them and keep each run's colour.
    std::vector<Token> tokens;
    for (TextRun& run : parseRichText(foldFullWidth(text), color, bold)) {
        size_t i = 0;
        while (i < run.text.size()) {
            // A break becomes a token of its own, so two in a row leave an empty line that still
            // takes its height.
            if (run.text[i] == '\n') {
                tokens.push_back({"", run.color, run.bold, true});
                ++i;
                continue;
            }
            // A token takes a word and then the blanks behind it: "to the end" gives "to ", "the "
            // and "end". As the character at `i` isn't a break, at least one is taken each time
            // and the loop moves on.
            size_t end = i;
            while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n')
                ++end;
            while (end < run.text.size() && run.text[end] == ' ')
                ++end;
            tokens.push_back({run.text.substr(i, end - i), run.color, run.bold});
            i = end;
        }
    }
    // Uses the same font choice and size as the drawing below, so wrapping and alignment match
    // what appears.
    auto measure = [&](const Token& t) {
        ImFont* f = fonts_.pick(px, t.bold);
        return f->CalcTextSizeA(px, FLT_MAX, 0, t.text.data(), t.text.data() + t.text.size()).x;
    };
    float maxWidth = rect.width * map.scale;
    // Starts with one line so that `lines.back()` is valid from the first token on.
    std::vector<Line> lines(1);
    for (Token& t : tokens) {
        if (t.newline) {
            lines.emplace_back();
            continue;
        }
        float w = measure(t);
        // A token wider than the box stays on a line of its own and sticks out, as an empty line
        // accepts whatever comes first. The half pixel keeps rounding from wrapping text that just
        // fits.
        if (!lines.back().tokens.empty() && lines.back().width + w > maxWidth + 0.5f) lines.emplace_back();
        lines.back().width += w;
        lines.back().tokens.push_back(std::move(t));
    }
    float lineHeight = px * 1.15f;
    float total = lineHeight * static_cast<float>(lines.size());
    float boxW = rect.width * map.scale, boxH = rect.height * map.scale;
    // Alignment counts 0 to 8 row by row from the upper left, so 5 is column 2, row 1:
    // right-aligned, halfway down.
    int column = alignment % 3, row = alignment / 3;
    // When the lines are taller than the box, centred text sticks out above and below, and
    // bottom-aligned text only above.
    float y = topLeft.y + (row == 0 ? 0 : row == 1 ? (boxH - total) * 0.5f : boxH - total);
    float firstLeft = topLeft.x;
    bool first = true;
    // Light text over the world gets a soft shadow, so it reads on any ground.
    float shadow = std::max(1.0f, px / 16);
    for (Line& line : lines) {
        // Trailing blanks take no room when lines are aligned.
        float width = line.width;
        if (!line.tokens.empty()) {
            Token& last = line.tokens.back();
            Token tmp = last;
            // For a token of blanks only, the search gives `npos`, and adding 1 wraps it to 0, so
            // the trimmed text is empty and measures nothing.
            tmp.text = last.text.substr(0, last.text.find_last_not_of(' ') + 1);
            width -= measure(last) - measure(tmp);
        }
        float x = topLeft.x + (column == 0 ? 0 : column == 1 ? (boxW - width) * 0.5f : boxW - width);
        // Taken after alignment, from the first line that holds a token, so a caller can set an
        // icon right beside the text.
        if (first && !line.tokens.empty()) firstLeft = x, first = false;
        for (const Token& t : line.tokens) {
            ImFont* f = fonts_.pick(px, t.bold);
            // Only the drawing position is rounded, to keep glyphs sharp; `x` keeps its fraction
            // so the error doesn't add up along the line.
            ImVec2 at(std::round(x), std::round(y));
            if (shadowed && luminance(t.color) > 0.45f && t.color.a > 0.5f)
                list.AddText(f, px, ImVec2(at.x + shadow, at.y + shadow), IM_COL32(0, 0, 0, 150), t.text.data(),
                             t.text.data() + t.text.size());
            list.AddText(f, px, at, toImColor(t.color), t.text.data(), t.text.data() + t.text.size());
            x += measure(t);
        }
        y += lineHeight;
    }
    return firstLeft;
}

void ScreenRenderer::drawIcon(ImDrawList& list, uint32_t icon, Vector2 centre, float pixels, Color color) {
    // Icon code 0 means no icon. Without an icon font nothing is drawn, so callers needing a
    // substitute check `hasIcons` themselves.
    if (!fonts_.hasIcons() || icon == 0) return;
    ImFont* f = fonts_.pick(pixels, false);
    std::string glyph = utf8(icon);
    // The glyph is centred by its measured size, not by `pixels`: one 20 wide around x 100 starts
    // at 90.
    ImVec2 size = f->CalcTextSizeA(pixels, FLT_MAX, 0, glyph.data(), glyph.data() + glyph.size());
    ImVec2 at(std::round(centre.x - size.x * 0.5f), std::round(centre.y - size.y * 0.5f));
    list.AddText(f, pixels, ImVec2(at.x + 1, at.y + 1), IM_COL32(0, 0, 0, 110), glyph.data(),
                 glyph.data() + glyph.size());
    list.AddText(f, pixels, at, toImColor(color), glyph.data(), glyph.data() + glyph.size());
}

void ScreenRenderer::drawPicture(ImDrawList& list, const Decor& decor, Vector2 a, Vector2 b, Color colour, bool held) {
    const Color dark{0.09f, 0.09f, 0.12f, 1};
    float dim = held ? 0.7f : 1.0f;
    float w = b.x - a.x, h = b.y - a.y, side = std::min(w, h);
    float frame = std::max(1.5f, side * 0.035f);
    ImVec2 p0(a.x, a.y), p1(b.x, b.y);
    // The picture is opaque whatever the image's own alpha, since the ground colours are mixed
    // from this one.
    colour.a = 1;
    if (decor.kind == DecorKind::ItemPicture) {
        // On a ground of its grade's colour, lit from above, in a frame of that colour.
        Color top = scaled(mix(dark, colour, 0.55f), dim), bottom = scaled(mix(dark, colour, 0.25f), dim);
        // ImGui takes the corners clockwise from the upper left, so the top colour goes in twice,
        // then the bottom one.
        list.AddRectFilledMultiColor(p0, p1, toImColor(top), toImColor(top), toImColor(bottom), toImColor(bottom));
        list.AddRect(p0, p1, toImColor(scaled(mix(colour, Color::white(), 0.2f), dim)), 0, 0, frame);
        // The shapes get a centred square of 80% of the shorter side: in a 100 by 60 box it is 48
        // wide and starts 26 from the left.
        float inner = side * 0.8f;
        // What `detail` holds depends on the kind: an ItemKind here, a Hero for a portrait. The
        // cast is right only inside the matching branch.
        drawShapes(list, itemPicture(static_cast<ItemKind>(decor.detail), colour),
                   ImVec2((a.x + b.x - inner) * 0.5f, (a.y + b.y - inner) * 0.5f), inner, dim);
        return;
    }
    if (decor.kind == DecorKind::Portrait) {
        Color top = scaled(mix(dark, colour, 0.5f), dim), bottom = scaled(mix(dark, colour, 0.2f), dim);
        list.AddRectFilledMultiColor(p0, p1, toImColor(top), toImColor(top), toImColor(bottom), toImColor(bottom));
        // The portrait's square stands on the bottom edge, centred sideways, so a taller box shows
        // bare ground above it. The clip holds in shapes that reach past the box, and the frame
        // goes on after it, over the portrait.
        list.PushClipRect(p0, p1, true);
        drawShapes(list, portrait(static_cast<Hero>(decor.detail)), ImVec2((a.x + b.x - side) * 0.5f, b.y - side),
                   side, dim);
        list.PopClipRect();
        list.AddRect(p0, p1, toImColor(scaled({0.85f, 0.7f, 0.35f, 1}, dim)), 0, 0, frame);
        return;
    }
    // A skill or gift: its icon, light on a ground of its colour; a gift shut out is grey and locked.
    Color ground = decor.locked ? Color{0.3f, 0.3f, 0.32f, 1} : colour;
    Color top = scaled(mix(dark, ground, 0.7f), dim), bottom = scaled(mix(dark, ground, 0.4f), dim);
    list.AddRectFilledMultiColor(p0, p1, toImColor(top), toImColor(top), toImColor(bottom), toImColor(bottom));
    list.AddRect(p0, p1, toImColor(scaled(mix(ground, Color::white(), 0.25f), dim)), 0, 0, frame);
    Vector2 centre{(a.x + b.x) * 0.5f, a.y + h * 0.42f};
    // A press darkens the ground and a usable icon, while the grey of a locked icon stays the
    // same.
    drawIcon(list, decor.icon, centre, side * 0.48f,
             decor.locked ? Color{0.55f, 0.55f, 0.58f, 1} : scaled({1, 1, 1, 1}, dim));
    if (decor.locked) drawIcon(list, icons::kLock, {b.x - side * 0.2f, a.y + side * 0.2f}, side * 0.26f, {0.9f, 0.9f, 0.92f, 1});
}

// Draws from back to front: the image or its picture, then toggle and joystick, then the decor's
// icon or caption, and the widget's text last. Children are not visited here; they come as widgets
// of their own.
void ScreenRenderer::drawWidget(ImDrawList& list, const Widget& w, const ScreenMap& map, const GameObject* held,
                                const PlayerBars& bars, std::function<void()>& afterChildren) {
    if (w.rect.width <= 0 || w.rect.height <= 0) return;
    // The early returns all come before the clip is pushed. A return added further down would have
    // to pop it first, or the clip would stay on for the widgets that follow.
    if (w.clip) {
        Rect seen = w.visibleRect();
        if (seen.width <= 0 || seen.height <= 0) return;
        Vector2 a = map.toWindow({seen.x, seen.y});
        Vector2 b = map.toWindow({seen.x + seen.width, seen.y + seen.height});
        list.PushClipRect(ImVec2(a.x, a.y), ImVec2(b.x, b.y), true);
    }
    Vector2 a = map.toWindow({w.rect.x, w.rect.y});
    Vector2 b = map.toWindow({w.rect.x + w.rect.width, w.rect.y + w.rect.height});
    Vector2 centre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    const GameObject& go = *w.object;
    Decor decor = decorFor(go);
    if (const Image* image = go.getComponent<Image>(); image && image->isActiveAndEnabled()) {
        Color c = image->drawnColor();
        // A panel over other buttons hides them whole.
        if (std::find(modal_.begin(), modal_.end(), &go) != modal_.end()) c.a = 1;
        // Compared by address, so only the held widget itself darkens, not its children. Alpha
        // stays as it was.
        if (held == &go) c = {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
        if (decor.kind == DecorKind::Cooldown) {
            // The game drains the overlay from the top as the skill cools; drawn as a sweep round the
            // whole button instead, what is left of the turn being what is left to wait.
            const Transform* parent = go.transform().parent();
            const auto* rt = go.getComponent<RectTransform>();
            const auto* buttonRt = parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
            if (rt && buttonRt && rt->sizeDelta.y > 0) {
                // The present height over the overlay's full height: 30 left of 120 gives 0.25, a
                // quarter turn still to wait.
                float fraction = std::clamp(w.rect.height / rt->sizeDelta.y, 0.0f, 1.0f);
                if (fraction > 0.002f) {
                    // The overlay's own rectangle has shrunk, so the whole button is rebuilt from
                    // the parent's size, upwards from the overlay's bottom centre, which stays put
                    // while the top drains. This relies on the overlay sharing the button's bottom
                    // edge.
                    Vector2 size = buttonRt->sizeDelta * map.scale;
                    ImVec2 bottomCentre((a.x + b.x) * 0.5f, b.y);
                    ImVec2 p0(bottomCentre.x - size.x * 0.5f, bottomCentre.y - size.y);
                    ImVec2 p1(bottomCentre.x + size.x * 0.5f, bottomCentre.y);
                    sweep(list, p0, p1, fraction, toImColor(c));
                }
            }
        } else if (decor.kind == DecorKind::CurrencyIcon && fonts_.hasIcons()) {
            // Without an icon font this kind goes on to the flat rectangle below, so something
            // still shows in its place.
            drawIcon(list, decor.icon, centre, (b.y - a.y) * 1.05f, c);
        } else if (decor.kind == DecorKind::ItemPicture || decor.kind == DecorKind::SkillPicture ||
                   decor.kind == DecorKind::Portrait) {
            drawPicture(list, decor, a, b, c, held == &go);
        } else {
            list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), toImColor(c));
            // Called after the flat fill, so the hook's picture covers it. Images drawn by the
            // branches above don't reach it.
            if (paintImage) paintImage(list, go, a, b);
            // A sprite the data gives no colour of shows its name, so the screen can still be read.
            if (image->sprite && image->sprite->color == Color::white() && w.rect.width >= 48 &&
                w.rect.height >= 20) {
                // "ui/icons/bag" gives "bag". With no slash, `npos` plus 1 is 0 and the whole path
                // is kept.
                std::string name = image->sprite->path.substr(image->sprite->path.find_last_of('/') + 1);
                drawText(list, w.rect, name, std::min(14.0f, w.rect.height * 0.4f), {0.2f, 0.2f, 0.2f, 0.8f},
                         false, static_cast<int>(TextAnchor::MiddleCenter), map);
            }
        }
    }
    if (const Toggle* toggle = go.getComponent<Toggle>(); toggle && toggle->isActiveAndEnabled()) {
        // The box is 80% of the widget's height, with that height capped at 28 design pixels: a
        // widget 40 high at scale 1 gets a box of 22.4.
        float side = std::min(b.y - a.y, 28 * map.scale) * 0.8f;
        ImVec2 p0(a.x + 4 * map.scale, (a.y + b.y - side) * 0.5f), p1(p0.x + side, p0.y + side);
        list.AddRectFilled(p0, p1, IM_COL32(240, 240, 240, 230));
        if (toggle->isOn)
            list.AddRectFilled(ImVec2(p0.x + side * 0.2f, p0.y + side * 0.2f),
                               ImVec2(p1.x - side * 0.2f, p1.y - side * 0.2f), IM_COL32(40, 160, 60, 255));
    }
    if (const Joystick* stick = go.getComponent<Joystick>(); stick && stick->isActiveAndEnabled()) {
        float r = std::min(b.x - a.x, b.y - a.y) * 0.5f;
        Vector2 d = stick->direction();
        list.AddCircle(ImVec2(centre.x, centre.y), r, IM_COL32(255, 255, 255, 120), 40, 2 * map.scale);
        // The stick's y points up and the window's down, hence the minus. At a direction of length
        // 1 the knob reaches 0.6 + 0.35 = 0.95 of the radius, so it stays inside the ring.
        list.AddCircleFilled(ImVec2(centre.x + d.x * r * 0.6f, centre.y - d.y * r * 0.6f), r * 0.35f,
                             IM_COL32(255, 255, 255, 150), 32);
    }
    switch (decor.kind) {
    case DecorKind::ActionButton: {
        const Button* button = go.getComponent<Button>();
        // An object with no Button counts as unusable, as does one short of energy even when its
        // button could be pressed.
        bool usable = button && button->canBePressed() && !energyShort(go);
        drawIcon(list, decor.icon, centre, (b.y - a.y) * 0.5f,
                 usable ? Color{0.12f, 0.1f, 0.08f, 0.9f} : Color{0.25f, 0.25f, 0.25f, 0.7f});
        if (!decor.caption.empty())
            drawText(list, {w.rect.x - 15, w.rect.y + w.rect.height - 4, w.rect.width + 30, 30}, decor.caption, 15,
                     Color::white(), true, static_cast<int>(TextAnchor::MiddleCenter), map, true);
        break;
    }
    case DecorKind::HealthBar:
    case DecorKind::EnergyBar: {
        int value = decor.kind == DecorKind::HealthBar ? bars.hp : bars.mp;
        int limit = decor.kind == DecorKind::HealthBar ? bars.hpMax : bars.mpMax;
        // drawWorld passes empty bars, so the limit is 0 there and no numbers are made. The check
        // also keeps "0 / 0" off the screen.
        if (limit > 0) {
            Rect r = w.rect;
            float size = std::max(10.0f, r.height * 0.8f);
            // Runs after drawWidget has returned, so all but the draw list is captured by value.
            // The list is held by reference, so the callback must run within the same frame.
            afterChildren = [this, &list, r, value, limit, size, map] {
                drawText(list, r, std::to_string(value) + " / " + std::to_string(limit), size, Color::white(), true,
                         static_cast<int>(TextAnchor::MiddleCenter), map, true);
            };
        }
        break;
    }
    case DecorKind::MenuCaption:
        drawText(list, w.rect, decor.caption, 14, Color::white(), false, static_cast<int>(TextAnchor::MiddleCenter), map);
        break;
    case DecorKind::EmptySlot: {
        // Dark on a light slot, light on a dark one.
        const Image* image = go.getComponent<Image>();
        // A slot with no image counts as dark and gets the light caption.
        bool light = image && luminance(image->drawnColor()) > 0.5f;
        drawText(list, w.rect, decor.caption, std::clamp(w.rect.height * 0.22f, 12.0f, 18.0f),
                 light ? Color{0.15f, 0.15f, 0.18f, 0.9f} : Color{0.85f, 0.85f, 0.85f, 0.85f}, false,
                 static_cast<int>(TextAnchor::MiddleCenter), map);
        break;
    }
    default:
        break;
    }
    if (const Text* text = go.getComponent<Text>(); text && text->isActiveAndEnabled()) {
        if (decor.kind == DecorKind::Notice) {
            // On whatever it floats over, a notice stays readable on a plate of its own.
            Rect r = textBox(w);
            Vector2 p0 = map.toWindow({r.x, r.y}), p1 = map.toWindow({r.x + r.width, r.y + r.height});
            list.AddRectFilled(ImVec2(p0.x, p0.y), ImVec2(p1.x, p1.y), IM_COL32(20, 20, 30, 225), 6 * map.scale);
            list.AddRect(ImVec2(p0.x, p0.y), ImVec2(p1.x, p1.y), IM_COL32(255, 255, 255, 70), 6 * map.scale);
        }
        bool textBold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
        std::string shown = text->text;
        // The caption goes only before a bare number, so a text that already has words in it is
        // left as it is.
        if (decor.kind == DecorKind::Level && isNumber(shown)) shown = decor.caption + shown;
        // The icon goes in as a coloured character inside the text, so drawText wraps and aligns
        // it together with the digits.
        if (decor.kind == DecorKind::Price && fonts_.hasIcons())
            shown = pricedText(shown, colourTag(decor.icon == icons::kDiamond ? kDiamondColour : kStoneColour) +
                                          utf8(decor.icon) + "</color>");
        float left = drawText(list, textBox(w), shown, static_cast<float>(text->fontSize), text->color, textBold,
                              static_cast<int>(text->alignment), map, overTheWorld(go));
        if (decor.kind == DecorKind::Counter && !shown.empty()) {
            float px = static_cast<float>(text->fontSize) * map.scale;
            Color colour = decor.icon == icons::kDiamond ? kDiamondColour : kStoneColour;
            // The icon's centre lies 0.75 of the font size left of the text: at 20 pixels, a glyph
            // 20 wide ends 5 before the first letter.
            drawIcon(list, decor.icon, {left - px * 0.75f, centre.y}, px, colour);
        }
    }
    if (w.clip) list.PopClipRect();
}

// Goes over the commands twice: first to collect the label rectangles, so that stacking can see
// them all together, then to draw each with its offset.
void ScreenRenderer::drawWorld(Engine& engine, const std::vector<Widget>& widgets, const ScreenMap& map) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    std::function<void()> unused;
    for (const Widget& w : widgets)
        if (w.world) drawWidget(list, w, map, nullptr, {}, unused);
    const std::vector<DrawCommand>& commands = engine.gui().drawList();
    std::vector<Rect> labels;
    for (const DrawCommand& cmd : commands)
        if (cmd.kind == DrawCommand::Kind::Label)
            labels.push_back({cmd.rect.x, cmd.rect.y, cmd.rect.width, static_cast<float>(cmd.style.fontSize)});
    std::vector<Vector2> offsets = stackedLabelOffsets(labels);
    size_t label = 0;
    for (const DrawCommand& cmd : commands) {
        if (cmd.kind == DrawCommand::Kind::Texture) {
            const Texture2D* tex = cmd.texture.empty() ? nullptr : engine.resources().texture(cmd.texture);
            // A missing or unknown texture counts as white, which leaves the tint alone as the
            // colour.
            Color c = mul(tex ? tex->color : Color::white(), cmd.tint);
            Vector2 a = map.toWindow({cmd.rect.x, cmd.rect.y});
            Vector2 b = map.toWindow({cmd.rect.x + cmd.rect.width, cmd.rect.y + cmd.rect.height});
            list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), toImColor(c));
            continue;
        }
        const GuiStyle& s = cmd.style;
        // Offsets are matched to labels by order alone, so both loops must agree on what a label
        // is. A new kind of command that fell through to here would shift the count.
        Vector2 offset = offsets[label++];
        Rect at{cmd.rect.x + offset.x, cmd.rect.y + offset.y, cmd.rect.width, cmd.rect.height};
        drawText(list, at, cmd.text, static_cast<float>(s.fontSize), mul(s.textColor, cmd.tint),
                 s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic,
                 static_cast<int>(s.alignment), map, true);
    }
}

void ScreenRenderer::drawScreen(const std::vector<Widget>& widgets, const ScreenMap& map, const GameObject* held,
                                const PlayerBars& bars) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // What goes over a widget's children waits until the last of them is drawn.
    std::vector<std::pair<const GameObject*, std::function<void()>>> pending;
    // `pending` is a stack of bars whose children are still being drawn. Entries run, innermost
    // first, once the next widget isn't within them; null runs them all. This needs each widget's
    // descendants to follow it directly in the list.
    auto flushUntil = [&](const GameObject* next) {
        while (!pending.empty() && !(next && within(*next, *pending.back().first))) {
            pending.back().second();
            pending.pop_back();
        }
    };
    // The objects go to `modal_` for drawWidget to make opaque, while the local indices mark where
    // the curtain goes. Both must be ready before the first widget is drawn.
    modal_.clear();
    std::vector<size_t> modal = modalPanels(widgets);
    for (size_t i : modal)
        modal_.push_back(widgets[i].object);
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets[i];
        if (w.world) continue;
        // Comes before the curtain, so the numbers of a bar under a panel are dimmed along with
        // the bar.
        flushUntil(w.object);
        if (std::find(modal.begin(), modal.end(), i) != modal.end()) {
            // What lies under a panel laid over the screen steps back.
            Vector2 a = map.toWindow({0, 0}), b = map.toWindow({1280, 720});
            // Covers the 1280 by 720 design area, not the letterbox margins. Each modal panel lays
            // its own, so a second one darkens the first.
            list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), IM_COL32(0, 0, 0, 140));
        }
        std::function<void()> after;
        drawWidget(list, w, map, held, bars, after);
        if (after) pending.emplace_back(w.object, std::move(after));
    }
    flushUntil(nullptr);
    // Last, so notices lie over every widget and any curtain.
    drawNotices(list, map);
}

// Keeps a copy of the rectangle, so the notice stays in place if the widget moves or goes away.
// Repeated calls are not merged: each adds a notice with its own time.
void ScreenRenderer::notify(const Rect& over, std::string text) {
    notices_.push_back({over, std::move(text), Clock::now() + std::chrono::milliseconds(1500)});
}

void ScreenRenderer::drawNotices(ImDrawList& list, const ScreenMap& map) {
    auto now = Clock::now();
    // Expired notices are dropped only here, so they stay in the list until the screen is next
    // drawn.
    notices_.erase(std::remove_if(notices_.begin(), notices_.end(), [&](const Notice& n) { return n.until < now; }),
                   notices_.end());
    for (const Notice& n : notices_) {
        // The text box ends 4 above the widget and is 60 wider on each side; the plate is 20
        // narrower again. Over a widget 100 wide, the box is 220 and the plate 180.
        Rect r{n.over.x - 60, n.over.y - 34, n.over.width + 120, 30};
        Vector2 a = map.toWindow({r.x + 20, r.y + 2}), b = map.toWindow({r.x + r.width - 20, r.y + r.height - 2});
        list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), IM_COL32(20, 20, 30, 200), 6 * map.scale);
        drawText(list, r, n.text, 16, {1, 0.85f, 0.4f, 1}, true, static_cast<int>(TextAnchor::MiddleCenter), map);
    }
}

void ScreenRenderer::drawAdvert(const ScreenMap& map) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    Vector2 a = map.toWindow({0, 0}), b = map.toWindow({1280, 720});
    // Not quite opaque, so the game shows faintly through. It covers only what was drawn before
    // this call.
    list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), IM_COL32(8, 8, 14, 235));
    drawText(list, {0, 300, 1280, 60}, kAdvertCaption, 40, {1, 0.85f, 0.4f, 1}, true,
             static_cast<int>(TextAnchor::MiddleCenter), map);
    drawText(list, {0, 370, 1280, 40}, kAdvertDetail, 20, {0.8f, 0.8f, 0.85f, 1}, false,
             static_cast<int>(TextAnchor::MiddleCenter), map);
}

void ScreenRenderer::drawFocus(const Rect& rect, const ScreenMap& map) {
    if (rect.width <= 0 || rect.height <= 0) return;
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // The ring lies 3 design pixels outside the button, so it frames it without covering its edge,
    // and stays at least 2 window pixels thick.
    float pad = 3 * map.scale;
    Vector2 a = map.toWindow({rect.x, rect.y});
    Vector2 b = map.toWindow({rect.x + rect.width, rect.y + rect.height});
    list.AddRect(ImVec2(a.x - pad, a.y - pad), ImVec2(b.x + pad, b.y + pad), IM_COL32(255, 214, 64, 255),
                 4 * map.scale, 0, std::max(2.0f, 3 * map.scale));
}

} // namespace vh::client
