#pragma once
// World (x, z) to map coordinates for the full map and the corner mini-map of each chapter. Markers
// are placed by their local position inside their panel; world x maps to map x, world z to map y.
#include "platform/GameObject.h"

namespace vh {

class MapController {
public:
    static void drawMap(Transform* playerTarget, float x, float y, float z, float eulerAnglesY);
    static void drawMiniMap(Transform* miniMap, Transform* miniMapTarget, float x, float y, float z,
                            float eulerAnglesY);
    static void drawEnemiesMiniMap(Transform* miniMap, float xFactor, float yFactor, float xOffset,
                                   float yOffset);
};

} // namespace vh
