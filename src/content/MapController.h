#pragma once
// World (x, z) to map coordinates for the full map and the corner mini-map of each chapter. Markers
// are placed by their local position inside their panel; world x maps to map x, world z to map y.
#include "platform/GameObject.h"

namespace vh {

class MapController {
public:
    // Where world (x, z) lands on a chapter's maps, in the image's local units. The full map puts it
    // at (k (x - centerX), k (z - centerZ)), each clamped to [-limit, limit]; the mini-map at
    // (k x + ox, k z + oy), its image moved to (imageX - k x, imageY - k z) under the player.
    struct MapLayout {
        float k, centerX, centerZ, limit;
    };
    struct MiniMapLayout {
        float imageX, imageY;
        float k, ox, oy;
    };
    static const MapLayout& mapLayout(int32_t scenceId);
    // None outside chapters 1 to 5 (there neither image nor markers move).
    static const MiniMapLayout* miniMapLayout(int32_t scenceId);

    static void drawMap(Transform* playerTarget, float x, float y, float z, float eulerAnglesY);
    static void drawMiniMap(Transform* miniMap, Transform* miniMapTarget, float x, float y, float z,
                            float eulerAnglesY);
    static void drawEnemiesMiniMap(Transform* miniMap, float xFactor, float yFactor, float xOffset,
                                   float yOffset);
};

} // namespace vh
