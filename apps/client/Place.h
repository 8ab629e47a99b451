#pragma once
// The place of a chapter scene, made at start from its description: props scattered over the ground
// by a fixed seed (clear of the spots where the game happens and of the ways between them), a ground
// texture that tiles, and the pictures of the map and the mini-map. No GL here.
#include "LookLibrary.h"

#include <cstdint>
#include <vector>

namespace vh::client {

struct PlaceSite {
    float x0 = -50, x1 = 50, z0 = -50, z1 = 50; // the ground, seen from above
    struct Spot {
        Vector2 at;
        float radius;
    };
    struct Way {
        Vector2 from, to;
        float halfWidth;
    };
    std::vector<Spot> clear; // areas, portals, boards, the spawn
    std::vector<Way> ways;   // kept open between them
    bool isClear(Vector2 p, float margin) const;
};

struct PlacedProp {
    const FigureDef* figure = nullptr;
    std::string kind; // the figure's key
    Matrix4 model{1};
    Vector2 at{0, 0};
    float scale = 1;
    float reach = 1; // how far it spreads from `at`
};

std::vector<PlacedProp> scatterProps(const PlaceDef& place, const LookLibrary& library, const PlaceSite& site,
                                     uint32_t seed);

// RGBA, size x size, seamless when repeated.
std::vector<uint8_t> groundTexture(const PlaceDef& place, int size);

// A mark drawn on a map picture.
struct MapMark {
    enum class Shape { Dot, Square, Diamond };
    Vector2 at;   // world x, z
    float radius; // world units
    Color color;
    Shape shape = Shape::Dot;
};

// How a map image shows the world: image-local (k x + ox, k z + oy), the image `width` x `height`
// design pixels around its middle, y up.
struct MapView {
    float k = 2, ox = 0, oy = 0;
    float width = 400, height = 400;
};

// RGBA, pixels x pixels, covering the whole image.
std::vector<uint8_t> mapPicture(const PlaceDef& place, const PlaceSite& site, const std::vector<PlacedProp>& props,
                                const std::vector<MapMark>& marks, const MapView& view, int pixels);

} // namespace vh::client
