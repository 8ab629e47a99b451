#pragma once
// A short red notice under a panel (package and store results) that disappears after one second.
#include "platform/GameObject.h"

#include <string>

namespace vh {

struct Font;

class NoticeUtil {
public:
    static constexpr float kLifetime = 1;

    // The notice object, named `objectname`, 2 units below `parentTr` and under it, for `lifetime`
    // seconds; none without a parent to show it under.
    static GameObject* notice(const std::string& objectname, const std::string& content, const Font* font,
                              Transform* parentTr, float lifetime = kLifetime);
};

} // namespace vh
