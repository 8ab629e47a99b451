#pragma once
// Clips a widget's children to the widget's own rectangle: what lies outside it is neither drawn nor
// touched (a map image larger than its corner panel shows only through the panel). The widget itself
// draws as usual. Masks nest: a child of two masks shows only where both let it.
#include "platform/GameObject.h"

namespace vh {

class Mask final : public Behaviour {
    VH_COMPONENT(Mask)
};

} // namespace vh
