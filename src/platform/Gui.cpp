/*
 * Records labels and textures as commands in call order, each stamped with the tint in force at
 * that moment.
 */
#include "platform/Gui.h"

#include "platform/Resources.h"

namespace vh {

void Gui::beginFrame() {
    commands_.clear();
    // A tint left over from the last frame must not colour this one.
    color = Color::white();
}

void Gui::label(Rect rect, std::string_view text, const GuiStyle& style) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Label;
    cmd.rect = rect;
    cmd.text = std::string(text);
    cmd.style = style;
    cmd.tint = color;
    commands_.push_back(std::move(cmd));
}

void Gui::drawTexture(Rect rect, const Texture2D* texture) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Texture;
    cmd.rect = rect;
    cmd.texture = texture ? texture->path : std::string();
    cmd.tint = color;
    commands_.push_back(std::move(cmd));
}

// The pointers lead into the draw list, so they hold only until the next draw call or beginFrame.
std::vector<const DrawCommand*> Gui::labelsContaining(std::string_view fragment) const {
    std::vector<const DrawCommand*> out;
    for (auto& c : commands_)
        if (c.kind == DrawCommand::Kind::Label && c.text.find(fragment) != std::string::npos) out.push_back(&c);
    return out;
}

} // namespace vh
