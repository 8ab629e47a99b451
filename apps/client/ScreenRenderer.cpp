#include "ScreenRenderer.h"

#include "RichText.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

ImU32 toImColor(Color c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct Token {
    std::string text;
    Color color;
    bool bold;
    bool newline = false;
};

struct Line {
    std::vector<Token> tokens;
    float width = 0;
};

} // namespace

ScreenMap ScreenMap::fit(float designW, float designH, float windowW, float windowH) {
    ScreenMap m;
    m.scale = std::max(1e-4f, std::min(windowW / designW, windowH / designH));
    m.offsetX = std::floor((windowW - designW * m.scale) * 0.5f);
    m.offsetY = std::floor((windowH - designH * m.scale) * 0.5f);
    return m;
}

void ScreenRenderer::drawText(ImDrawList& list, const Rect& rect, std::string_view text, float size,
                              Color color, bool bold, int alignment, const ScreenMap& map) {
    if (text.empty() || size <= 0) return;
    float px = size * map.scale;
    if (px < 1) return;
    // Words in their runs, so a line can break between them and keep each run's colour.
    std::vector<Token> tokens;
    for (TextRun& run : parseRichText(foldFullWidth(text), color, bold)) {
        size_t i = 0;
        while (i < run.text.size()) {
            if (run.text[i] == '\n') {
                tokens.push_back({"", run.color, run.bold, true});
                ++i;
                continue;
            }
            size_t end = i;
            while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n')
                ++end;
            while (end < run.text.size() && run.text[end] == ' ')
                ++end;
            tokens.push_back({run.text.substr(i, end - i), run.color, run.bold});
            i = end;
        }
    }
    auto measure = [&](const Token& t) {
        ImFont* f = t.bold && fonts_.bold ? fonts_.bold : fonts_.regular;
        return f->CalcTextSizeA(px, FLT_MAX, 0, t.text.data(), t.text.data() + t.text.size()).x;
    };
    float maxWidth = rect.width * map.scale;
    std::vector<Line> lines(1);
    for (Token& t : tokens) {
        if (t.newline) {
            lines.emplace_back();
            continue;
        }
        float w = measure(t);
        if (!lines.back().tokens.empty() && lines.back().width + w > maxWidth + 0.5f) lines.emplace_back();
        lines.back().width += w;
        lines.back().tokens.push_back(std::move(t));
    }
    float lineHeight = px * 1.15f;
    float total = lineHeight * static_cast<float>(lines.size());
    Vector2 topLeft = map.toWindow({rect.x, rect.y});
    float boxW = rect.width * map.scale, boxH = rect.height * map.scale;
    int column = alignment % 3, row = alignment / 3;
    float y = topLeft.y + (row == 0 ? 0 : row == 1 ? (boxH - total) * 0.5f : boxH - total);
    for (Line& line : lines) {
        // Trailing blanks take no room when lines are aligned.
        float width = line.width;
        if (!line.tokens.empty()) {
            Token& last = line.tokens.back();
            std::string trimmed = last.text.substr(0, last.text.find_last_not_of(' ') + 1);
            Token tmp = last;
            tmp.text = trimmed;
            width -= measure(last) - measure(tmp);
        }
        float x = topLeft.x + (column == 0 ? 0 : column == 1 ? (boxW - width) * 0.5f : boxW - width);
        for (const Token& t : line.tokens) {
            ImFont* f = t.bold && fonts_.bold ? fonts_.bold : fonts_.regular;
            list.AddText(f, px, ImVec2(std::round(x), std::round(y)), toImColor(t.color), t.text.data(),
                         t.text.data() + t.text.size());
            x += measure(t);
        }
        y += lineHeight;
    }
}

void ScreenRenderer::drawWidget(ImDrawList& list, const Widget& w, const ScreenMap& map, const GameObject* held) {
    if (w.rect.width <= 0 || w.rect.height <= 0) return;
    if (w.clip) {
        Rect seen = w.visibleRect();
        if (seen.width <= 0 || seen.height <= 0) return;
        Vector2 a = map.toWindow({seen.x, seen.y});
        Vector2 b = map.toWindow({seen.x + seen.width, seen.y + seen.height});
        list.PushClipRect(ImVec2(a.x, a.y), ImVec2(b.x, b.y), true);
    }
    Vector2 a = map.toWindow({w.rect.x, w.rect.y});
    Vector2 b = map.toWindow({w.rect.x + w.rect.width, w.rect.y + w.rect.height});
    const GameObject& go = *w.object;
    if (const Image* image = go.getComponent<Image>(); image && image->isActiveAndEnabled()) {
        Color c = image->drawnColor();
        if (held == &go) c = {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
        list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), toImColor(c));
        if (paintImage) paintImage(list, go, a, b);
        // A sprite the data gives no colour of shows its name, so the screen can still be read.
        if (image->sprite && image->sprite->color == Color::white() && w.rect.width >= 48 &&
            w.rect.height >= 20) {
            std::string name = image->sprite->path.substr(image->sprite->path.find_last_of('/') + 1);
            drawText(list, w.rect, name, std::min(14.0f, w.rect.height * 0.4f), {0.2f, 0.2f, 0.2f, 0.8f}, false,
                     static_cast<int>(TextAnchor::MiddleCenter), map);
        }
    }
    if (const Toggle* toggle = go.getComponent<Toggle>(); toggle && toggle->isActiveAndEnabled()) {
        float side = std::min(b.y - a.y, 28 * map.scale) * 0.8f;
        ImVec2 p0(a.x + 4 * map.scale, (a.y + b.y - side) * 0.5f), p1(p0.x + side, p0.y + side);
        list.AddRectFilled(p0, p1, IM_COL32(240, 240, 240, 230));
        if (toggle->isOn)
            list.AddRectFilled(ImVec2(p0.x + side * 0.2f, p0.y + side * 0.2f),
                               ImVec2(p1.x - side * 0.2f, p1.y - side * 0.2f), IM_COL32(40, 160, 60, 255));
    }
    if (const Joystick* stick = go.getComponent<Joystick>(); stick && stick->isActiveAndEnabled()) {
        ImVec2 centre((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        float r = std::min(b.x - a.x, b.y - a.y) * 0.5f;
        Vector2 d = stick->direction();
        list.AddCircle(centre, r, IM_COL32(255, 255, 255, 120), 40, 2 * map.scale);
        list.AddCircleFilled(ImVec2(centre.x + d.x * r * 0.6f, centre.y - d.y * r * 0.6f), r * 0.35f,
                             IM_COL32(255, 255, 255, 150), 32);
    }
    if (const Text* text = go.getComponent<Text>(); text && text->isActiveAndEnabled())
        drawText(list, w.rect, text->text, static_cast<float>(text->fontSize), text->color,
                 text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic,
                 static_cast<int>(text->alignment), map);
    if (w.clip) list.PopClipRect();
}

void ScreenRenderer::drawWorld(Engine& engine, const std::vector<Widget>& widgets, const ScreenMap& map) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const Widget& w : widgets)
        if (w.world) drawWidget(list, w, map, nullptr);
    for (const DrawCommand& cmd : engine.gui().drawList()) {
        if (cmd.kind == DrawCommand::Kind::Texture) {
            const Texture2D* tex = cmd.texture.empty() ? nullptr : engine.resources().texture(cmd.texture);
            Color c = mul(tex ? tex->color : Color::white(), cmd.tint);
            Vector2 a = map.toWindow({cmd.rect.x, cmd.rect.y});
            Vector2 b = map.toWindow({cmd.rect.x + cmd.rect.width, cmd.rect.y + cmd.rect.height});
            list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), toImColor(c));
            continue;
        }
        const GuiStyle& s = cmd.style;
        drawText(list, cmd.rect, cmd.text, static_cast<float>(s.fontSize), mul(s.textColor, cmd.tint),
                 s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic,
                 static_cast<int>(s.alignment), map);
    }
}

void ScreenRenderer::drawScreen(const std::vector<Widget>& widgets, const ScreenMap& map, const GameObject* held) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const Widget& w : widgets)
        if (!w.world) drawWidget(list, w, map, held);
}

} // namespace vh::client
