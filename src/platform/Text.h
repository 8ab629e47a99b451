#pragma once
// A screen text widget. Rich-text tags ("<color=...>", "<b>") are kept in `text` as written; drawing
// them is the client's business.
#include "platform/GameObject.h"
#include "platform/Gui.h"

#include <string>

namespace vh {

class Text final : public Behaviour {
    VH_COMPONENT(Text)
public:
    std::string text;
    int32_t fontSize = 14;
    Color color = Color::black();
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    const Font* font = nullptr;
};

} // namespace vh
