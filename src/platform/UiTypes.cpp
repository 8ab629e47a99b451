/*
 * Registers the widget components and the joystick with TypeRegistry, pairing chosen members with
 * string names. Each add call opens one type, and the chained field calls hang member pointers on
 * it. The names are plain strings, so renaming a C++ member leaves its registered name as it was.
 */
#include "platform/EngineTypes.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Joystick.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/TypeRegistry.h"

namespace vh {

// Screen widgets and the joysticks.
void registerUiTypes() {
    // WidgetLayout.cpp computes a parented or root widget's rectangle from these five members,
    // together with the transform's local position and scale.
    TypeRegistry::add<RectTransform>()
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("pivot", &RectTransform::pivot)
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax);
    // The two enum fields also pass a table from names to enumerators; a new enumerator needs its
    // own row here to gain a name.
    TypeRegistry::add<Text>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("fontStyle", &Text::fontStyle,
               {{"Normal", FontStyle::Normal},
                {"Bold", FontStyle::Bold},
                {"Italic", FontStyle::Italic},
                {"BoldAndItalic", FontStyle::BoldAndItalic}})
        .field("alignment", &Text::alignment,
               {{"UpperLeft", TextAnchor::UpperLeft},
                {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},
                {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter},
                {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},
                {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}})
        .field("font", &Text::font);
    TypeRegistry::add<Image>().field("sprite", &Image::sprite).field("color", &Image::color);
    TypeRegistry::add<Button>()
        .field("onClick", &Button::onClick)
        .field("interactable", &Button::interactable);
    TypeRegistry::add<Toggle>()
        .field("isOn", &Toggle::isOn)
        .field("interactable", &Toggle::interactable)
        .field("onValueChanged", &Toggle::onValueChanged);
    // No fields: layout tests only whether the mask is present and active, and clips to the
    // widget's own rectangle.
    TypeRegistry::add<Mask>();
    TypeRegistry::add<Joystick>().field("slot", &Joystick::slot);
}

} // namespace vh
