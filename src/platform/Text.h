#pragma once
// A screen text widget.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class Text final : public Behaviour {
    VH_COMPONENT(Text)
public:
    std::string text;
};

} // namespace vh
