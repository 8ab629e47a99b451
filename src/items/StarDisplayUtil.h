#pragma once
// An item's star grade as a row of star icons on its item image.
#include <cstdint>

namespace vh {

class GameObject;

class StarDisplayUtil {
public:
    static constexpr const char* kStarSprite = "sprite/Cristalred";

    // Adds `star` icons "icon_star_1", "icon_star_2", ... under `icon`; callers clear first.
    static void display(int32_t star, GameObject* icon);
    // Removes the star icons under `icon`.
    static void clear(GameObject* icon);
};

} // namespace vh
