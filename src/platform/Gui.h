#pragma once
// Immediate-mode screen drawing. Components call it from onGUI; the frame's draw list is kept for the
// desktop client and for tests. Coordinates are pixels from the top-left of the screen.
#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vh {

struct Texture2D;
struct Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct GuiStyle {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
    const Font* font = nullptr;
};

struct DrawCommand {
    enum class Kind { Label, Texture };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;    // label text
    GuiStyle style;      // label style
    std::string texture; // resource path of the texture, empty for none
    Color tint = Color::white();
};

class Gui {
public:
    void label(Rect rect, std::string_view text, const GuiStyle& style = {});
    void drawTexture(Rect rect, const Texture2D* texture);
    // Tint applied to what follows, like the engine's GUI colour.
    Color color = Color::white();

    const std::vector<DrawCommand>& drawList() const { return commands_; }
    // Labels drawn this frame whose text contains `fragment`.
    std::vector<const DrawCommand*> labelsContaining(std::string_view fragment) const;
    void beginFrame();

private:
    std::vector<DrawCommand> commands_;
};

} // namespace vh
