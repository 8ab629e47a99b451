#pragma once
// The simple look the desktop client draws for an object that has no real mesh: a shape of a size
// and colour around the object's position. It does nothing by itself. `figure` names a drawing of
// the client's own (a figure or an effect in assets/client/looks.json) to show in its place.
#include "platform/GameObject.h"

namespace vh {

class Look final : public Component {
    VH_COMPONENT(Look)
public:
    enum class Shape { Box, Sphere, Capsule, Quad, None };
    Shape shape = Shape::Box;
    Vector3 size{1, 1, 1};
    Color color = Color::white();
    std::string figure;
};

} // namespace vh
