#pragma once
// The 2D layout of a screen widget: its size, its position relative to its anchors and the pivot it
// is placed and scaled by (0..1 across the widget). Bars are filled by the object's transform scale.
#include "platform/GameObject.h"

namespace vh {

class RectTransform final : public Component {
    VH_COMPONENT(RectTransform)
public:
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};

    // The widget's rectangle around its pivot, in its own units.
    Rect rect() const;
};

} // namespace vh
