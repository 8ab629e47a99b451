#pragma once
// Draws the screens on top of the world through Dear ImGui's background draw list, in two layers:
// first what belongs to the world (widgets hung under its things, and the frame's immediate labels
// and textures: floating combat texts, names and bars over heads), then the screen's own widgets, so
// a panel the screen opens lies over every label of the world. A widget is drawn by its rectangle
// (images flat in their sprite's or fill's colour times their tint, texts in DejaVu at their size,
// colour, alignment and weight, toggles with their check, joysticks with their knob), inside what its
// masks let it show, with what ScreenDecor adds to read it at a glance. Floating texts that arrive
// at one spot together are stacked, not drawn over each other.
#include "FontAtlas.h"
#include "ScreenDecor.h"

#include "platform/WidgetLayout.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawList;

namespace vh {
class Engine;
}

namespace vh::client {

// Design pixels (the phone screen the game lays out on) to window pixels, letterboxed.
struct ScreenMap {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    Vector2 toWindow(Vector2 design) const {
        return {offsetX + design.x * scale, offsetY + design.y * scale};
    }
    Vector2 toDesign(Vector2 window) const {
        return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
    }
    static ScreenMap fit(float designW, float designH, float windowW, float windowH);
};

// The player's bars, for their numbers.
struct PlayerBars {
    int hp = 0, hpMax = 0, mp = 0, mpMax = 0;
};

class ScreenRenderer {
public:
    explicit ScreenRenderer(const FontAtlas& fonts) : fonts_(fonts) {}

    // The world's widgets and the frame's immediate labels.
    void drawWorld(Engine& engine, const std::vector<Widget>& widgets, const ScreenMap& map);
    // The screen's widgets; `held` is the widget a finger or the mouse holds down (drawn pressed), or
    // none.
    void drawScreen(const std::vector<Widget>& widgets, const ScreenMap& map, const GameObject* held,
                    const PlayerBars& bars);
    // The ring round the button the pad and keyboard menus have in focus.
    void drawFocus(const Rect& rect, const ScreenMap& map);
    // What stands for an advert while one plays: the game under a curtain.
    void drawAdvert(const ScreenMap& map);
    // A short notice over a widget ("Not enough energy"), for a second and a half.
    void notify(const Rect& over, std::string text);
    // Paints a picture over an image (the map pictures), between its window corners; called for
    // every image drawn, before the image's children.
    std::function<void(ImDrawList&, const GameObject&, Vector2, Vector2)> paintImage;

private:
    using Clock = std::chrono::steady_clock;
    struct Notice {
        Rect over;
        std::string text;
        Clock::time_point until;
    };
    // Returns the left edge (window pixels) of the first line drawn, or the rectangle's left edge.
    float drawText(ImDrawList& list, const Rect& rect, std::string_view text, float size, Color color, bool bold,
                   int alignment, const ScreenMap& map, bool shadowed = false);
    void drawIcon(ImDrawList& list, uint32_t icon, Vector2 centre, float pixels, Color color);
    // An item's picture, a skill's or gift's, or a portrait, between the image's window corners, from
    // the image's drawn colour.
    void drawPicture(ImDrawList& list, const Decor& decor, Vector2 a, Vector2 b, Color colour, bool held);
    // `afterChildren` is set to what goes over the widget's children (a bar's numbers).
    void drawWidget(ImDrawList& list, const Widget& widget, const ScreenMap& map, const GameObject* held,
                    const PlayerBars& bars, std::function<void()>& afterChildren);
    void drawNotices(ImDrawList& list, const ScreenMap& map);

    const FontAtlas& fonts_;
    std::vector<Notice> notices_;
    std::vector<const GameObject*> modal_; // this frame's panels laid over the screen (drawn opaque)
};

} // namespace vh::client
