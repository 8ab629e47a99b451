/*
 * Builds what a place looks like from its definition: scattered props, a repeating ground texture
 * and a map seen from above. The texture and the map both take their ground colours from groundAt,
 * which rests on integer hashing, so a point keeps its colour from call to call. scatterProps
 * should run before mapPicture, which draws the props it is given. PlaceSite supplies the bounds
 * and the areas to keep free, and in its 2D points y stands for world z.
 */
#include "Place.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace vh::client {

namespace {

constexpr float kTau = 6.2831853f;

// Spreads each input bit over the whole word, so neighbouring cells get unrelated values. The
// arithmetic is unsigned and wraps on overflow by definition.
uint32_t mixBits(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Keeps 24 bits, which a float holds exactly, and gives 0 to 1 with both ends possible. Changing a
// multiplier changes every pattern built on it.
float hash(int x, int y, uint32_t seed) {
    uint32_t h = mixBits(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u);
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// C++ keeps the sign of the dividend in %, so the period is added first: for -1 and period 4, -1 +
// 4 = 3, and 3 % 4 = 3.
int wrap(int v, int period) {
    return ((v % period) + period) % period;
}

// Value noise repeating every `period` cells over the unit square.
float noise(float u, float v, int period, uint32_t seed) {
    // floor, unlike a cast, rounds negative coordinates down, so the fractions stay between 0 and
    // 1 there too.
    float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    // Smooths the fractions so the slope is zero at the cell borders; plain linear blending would
    // show the grid.
    fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
    // Corners are wrapped before hashing, so the last cell blends into the first and the pattern
    // has no seam.
    auto h = [&](int a, int b) { return hash(wrap(a, period), wrap(b, period), seed); };
    float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// The weights add up to 1, which keeps the sum between 0 and 1. The periods are whole numbers, so
// the sum repeats over the unit square too.
float fbm(float u, float v, uint32_t seed) {
    return 0.5f * noise(u, v, 4, seed) + 0.3f * noise(u, v, 8, seed + 1) + 0.2f * noise(u, v, 16, seed + 2);
}

// Distances to the nearest and the second nearest of jittered points, one per cell, repeating.
struct Cells {
    float d1, d2;
    int cx, cy;
};
Cells voronoi(float u, float v, int period, uint32_t seed) {
    float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // The starting distances of 9 exceed those of the points in the cell itself, so both are
    // replaced during the search.
    Cells best{9, 9, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx, cy = iy + dy;
            int wx = wrap(cx, period), wy = wrap(cy, period);
            // The point lies between 0.15 and 0.85 of its cell. The hash takes the wrapped cell
            // but the position the unwrapped one, so a cell across the border has the same point
            // at the right distance.
            float px = static_cast<float>(cx) + 0.15f + 0.7f * hash(wx, wy, seed);
            float py = static_cast<float>(cy) + 0.15f + 0.7f * hash(wx, wy, seed + 9);
            float d = std::hypot(px - x, py - y);
            if (d < best.d1) {
                // The old nearest must move to d2 before d1 is overwritten. The wrapped cell is
                // kept so that a stone crossing the border gets one colour on both sides.
                best.d2 = best.d1, best.d1 = d, best.cx = wx, best.cy = wy;
            } else if (d < best.d2) {
                best.d2 = d;
            }
        }
    return best;
}

// Clamps t and sets alpha to 1, dropping the alpha of both inputs.
Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The result may pass 1; byte clamps it when the pixel is written.
Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

uint8_t byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color groundAt(const PlaceDef& p, float u, float v) {
    const std::string& kind = p.pattern;
    if (kind == "cobble") {
        Cells c = voronoi(u, v, 10, 11);
        float stone = hash(c.cx, c.cy, 5);
        Color base = scaled(mix(p.ground0, p.ground1, stone * 0.6f), 0.88f + 0.24f * noise(u, v, 32, 3));
        // Near zero where two stones are equally far away, so a small value marks the joint
        // between them.
        float edge = c.d2 - c.d1;
        return edge < 0.09f ? scaled(p.ground1, 0.55f) : base;
    }
    if (kind == "sand") {
        float n = fbm(u, v, 21);
        // Seven whole waves fit into v from 0 to 1, and the bend along u is one full wave, so the
        // ripples meet at the tile's edges.
        float ripple = std::sin((v + 0.12f * n) * kTau * 7 + 0.5f * std::sin(u * kTau));
        return scaled(mix(p.ground0, p.ground1, 0.5f + 0.35f * ripple), 0.95f + 0.1f * noise(u, v, 32, 4));
    }
    if (kind == "rock") {
        Cells c = voronoi(u, v, 6, 31);
        Color base = scaled(mix(p.ground0, p.ground1, fbm(u, v, 33)), 0.85f + 0.3f * hash(c.cx, c.cy, 2));
        float edge = c.d2 - c.d1;
        // Cracks get more red and less green and blue than the rock beside them: a red of 0.2
        // becomes 0.2 * 1.8 + 0.25 = 0.61.
        if (edge < 0.04f) return {std::min(1.0f, base.r * 1.8f + 0.25f), base.g * 0.9f, base.b * 0.6f, 1};
        return base;
    }
    if (kind == "void") {
        Color base = mix(p.ground0, p.ground1, fbm(u, v, 41));
        Cells c = voronoi(u, v, 8, 43);
        // About two cells in five hold a speck, which fades outwards: at distance 0.03 it is mixed
        // in by 1 - 0.03 / 0.06 = 0.5.
        if (c.d1 < 0.06f && hash(c.cx, c.cy, 44) > 0.6f) return mix(base, {0.75f, 0.5f, 1, 1}, 1 - c.d1 / 0.06f);
        return base;
    }
    // Grass (and any other pattern): soft patches with blades.
    float n = fbm(u, v, 51);
    Color base = mix(p.ground0, p.ground1, n);
    // On a grid of 128 by 128, about a tenth of the squares turn lighter and a tenth darker.
    float blade = hash(static_cast<int>(u * 128), static_cast<int>(v * 128), 52);
    return scaled(base, blade > 0.9f ? 1.2f : blade < 0.1f ? 0.8f : 1.0f);
}

} // namespace

// A point exactly at radius plus margin counts as clear.
bool PlaceSite::isClear(Vector2 p, float margin) const {
    for (const Spot& s : clear)
        if (glm::length(p - s.at) < s.radius + margin) return false;
    for (const Way& w : ways) {
        Vector2 d = w.to - w.from;
        float len2 = glm::dot(d, d);
        // Finds the nearest point on the way; clamping t rounds off its ends. A way of length zero
        // is treated as a point, which avoids dividing by zero.
        float t = len2 > 0 ? std::clamp(glm::dot(p - w.from, d) / len2, 0.0f, 1.0f) : 0.0f;
        if (glm::length(p - (w.from + d * t)) < w.halfWidth + margin) return false;
    }
    return true;
}

std::vector<PlacedProp> scatterProps(const PlaceDef& place, const LookLibrary& library, const PlaceSite& site,
                                     uint32_t seed) {
    std::vector<PlacedProp> out;
    // The draws come from one sequence, so adding, removing or reordering a draw moves the props
    // placed after it, even for the same seed.
    std::minstd_rand random(seed);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    float w = site.x1 - site.x0, d = site.z1 - site.z0;
    for (const PropRule& rule : place.props) {
        const FigureDef* figure = library.figure(rule.figure);
        if (!figure) continue;
        // The figure's footprint: how far its parts reach from its foot, seen from above.
        float reach = 0.5f;
        // A part at x 1, z 0 with a size of 2 by 1 reaches 1 + 0.5 * 2 = 2.
        for (const FigurePart& part : figure->parts)
            reach = std::max(reach, std::hypot(part.at.x, part.at.z) + 0.5f * std::max(part.size.x, part.size.z));
        // The first props of the rule go to the border: a count of 10 with edge 0.25 gives 2.5,
        // rounded to 3.
        int edgeCount = static_cast<int>(std::lround(static_cast<float>(rule.count) * rule.edge));
        for (int i = 0; i < rule.count; ++i) {
            float scale = uniform(rule.minScale, rule.maxScale);
            // A few tries for a free spot; a crowded place simply gets fewer props.
            for (int attempt = 0; attempt < 12; ++attempt) {
                Vector2 at;
                if (i < edgeCount) {
                    // Along the border: a band an eighth of the way in.
                    float t = uniform(0, 1), in = uniform(0.01f, 0.12f);
                    // Rounding can make the distribution return 4 itself; the modulo folds that
                    // back to side 0.
                    switch (static_cast<int>(uniform(0, 4)) % 4) {
                    case 0: at = {site.x0 + t * w, site.z0 + in * d}; break;
                    case 1: at = {site.x0 + t * w, site.z1 - in * d}; break;
                    case 2: at = {site.x0 + in * w, site.z0 + t * d}; break;
                    default: at = {site.x1 - in * w, site.z0 + t * d}; break;
                    }
                } else {
                    // Keeps 2 units from the border. The distribution needs its low end no higher
                    // than its high end, so the site must measure at least 4 units each way.
                    at = {uniform(site.x0 + 2, site.x1 - 2), uniform(site.z0 + 2, site.z1 - 2)};
                }
                float room = reach * scale;
                if (!site.isClear(at, room + 1)) continue;
                bool crowded = false;
                for (const PlacedProp& p : out)
                    if (glm::length(p.at - at) < 0.8f * (p.reach + room)) crowded = true;
                if (crowded) continue;
                float lift = rule.floatMax > 0 ? uniform(rule.floatMin, rule.floatMax) : 0.0f;
                // The matrices apply in reverse order: the figure is scaled, turned about its own
                // foot, then moved. Translating last keeps the turn from swinging it round the
                // world's origin.
                Matrix4 m = glm::translate(Matrix4(1), {at.x, lift, at.y});
                m = glm::rotate(m, uniform(0, kTau), Vector3{0, 1, 0});
                m = glm::scale(m, Vector3(scale));
                out.push_back({figure, rule.figure, m, at, scale, room});
                break;
            }
        }
    }
    return out;
}

std::vector<uint8_t> groundTexture(const PlaceDef& place, int size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, so the first and last columns are half a pixel from the
            // edge and copies laid side by side continue evenly.
            Color c = groundAt(place, (static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = 255;
        }
    return rgba;
}

std::vector<uint8_t> mapPicture(const PlaceDef& place, const PlaceSite& site, const std::vector<PlacedProp>& props,
                                const std::vector<MapMark>& marks, const MapView& view, int pixels) {
    std::vector<uint8_t> rgba(static_cast<size_t>(pixels) * static_cast<size_t>(pixels) * 4);
    float k = view.k;
    // Picture pixel -> image-local units -> world, and back.
    auto toWorld = [&](float px, float py) {
        // Pixel rows run down while local y runs up, hence the opposite signs. With 100 pixels and
        // a width of 200, pixel 0 gives 0.005 * 200 - 100 = -99. view.k must not be zero.
        float lx = (px + 0.5f) / static_cast<float>(pixels) * view.width - view.width / 2;
        float ly = view.height / 2 - (py + 0.5f) / static_cast<float>(pixels) * view.height;
        return Vector2{(lx - view.ox) / k, (ly - view.oy) / k};
    };
    auto toPixel = [&](Vector2 w) {
        // Gives continuous coordinates, in which the centre of pixel 0 is 0.5; disc adds the same
        // half when it measures distances.
        float lx = k * w.x + view.ox, ly = k * w.y + view.oy;
        return Vector2{(lx + view.width / 2) / view.width * static_cast<float>(pixels),
                       (view.height / 2 - ly) / view.height * static_cast<float>(pixels)};
    };
    auto put = [&](int x, int y, Color c, float alpha) {
        // Discs may hang over the picture's edge, so pixels outside are dropped here.
        if (x < 0 || y < 0 || x >= pixels || y >= pixels) return;
        uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(pixels) + static_cast<size_t>(x)) * 4];
        p[0] = byte((static_cast<float>(p[0]) / 255) * (1 - alpha) + c.r * alpha);
        p[1] = byte((static_cast<float>(p[1]) / 255) * (1 - alpha) + c.g * alpha);
        p[2] = byte((static_cast<float>(p[2]) / 255) * (1 - alpha) + c.b * alpha);
        p[3] = 255;
    };
    Color outside = scaled(place.sky, 0.6f);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            Vector2 w = toWorld(static_cast<float>(x), static_cast<float>(y));
            Color c = outside;
            if (w.x >= site.x0 && w.x <= site.x1 && w.y >= site.z0 && w.y <= site.z1) {
                // The ground's own pattern, calmed: from above its grain would only be noise.
                Color plain = mix(place.ground0, place.ground1, 0.4f);
                // The pattern is stretched to four tiles per repeat and mixed in at 30 percent.
                c = scaled(mix(plain, groundAt(place, w.x / (place.tile * 4), w.y / (place.tile * 4)), 0.3f), 1.15f);
                // The ways kept open read as paths.
                for (const PlaceSite::Way& way : site.ways) {
                    Vector2 d = way.to - way.from;
                    float len2 = glm::dot(d, d);
                    float t = len2 > 0 ? std::clamp(glm::dot(w - way.from, d) / len2, 0.0f, 1.0f) : 0.0f;
                    // A path is drawn at 0.6 of its kept width: a half width of 5 shows as 3.
                    // Where ways cross, the colour is mixed in again and grows stronger.
                    if (glm::length(w - (way.from + d * t)) < way.halfWidth * 0.6f) c = mix(c, {0.85f, 0.78f, 0.6f, 1}, 0.35f);
                }
                float edge = std::min({w.x - site.x0, site.x1 - w.x, w.y - site.z0, site.z1 - w.y});
                if (edge < 1.5f) c = scaled(c, 0.5f);
            }
            // This pass writes every pixel at full strength, giving the discs a background to
            // blend with.
            put(x, y, c, 1);
        }
    auto disc = [&](Vector2 at, float radius, Color c, MapMark::Shape shape) {
        Vector2 p = toPixel(at);
        // Never below 1.5 pixels, so small things stay visible. Radius 3 with k 2, width 200 and
        // 100 pixels gives 3 pixels.
        float r = std::max(1.5f, radius * k / view.width * static_cast<float>(pixels));
        for (int y = static_cast<int>(p.y - r - 1); y <= static_cast<int>(p.y + r + 1); ++y)
            for (int x = static_cast<int>(p.x - r - 1); x <= static_cast<int>(p.x + r + 1); ++x) {
                float dx = static_cast<float>(x) + 0.5f - p.x, dy = static_cast<float>(y) + 0.5f - p.y;
                float dist = shape == MapMark::Shape::Square    ? std::max(std::fabs(dx), std::fabs(dy))
                             : shape == MapMark::Shape::Diamond ? std::fabs(dx) + std::fabs(dy)
                                                                : std::hypot(dx, dy);
                if (dist <= r) put(x, y, c, c.a);
                else if (dist <= r + 1) put(x, y, scaled(c, 0.4f), 0.6f * c.a);
            }
    };
    for (const PlacedProp& prop : props) {
        const FigurePart* first = prop.figure && !prop.figure->parts.empty() ? &prop.figure->parts.front() : nullptr;
        // A prop shows in its biggest part's colour, darker, as seen from above.
        Color c{0.3f, 0.3f, 0.3f, 0.9f};
        float biggest = 0;
        if (prop.figure)
            for (const FigurePart& part : prop.figure->parts) {
                float v = part.size.x * part.size.z;
                if (v > biggest) biggest = v, first = &part;
            }
        // Without a usable part, or when the chosen one takes the body colour, the grey set above
        // stays.
        if (first && !first->bodyColour) c = {first->colour.x * 0.8f, first->colour.y * 0.8f, first->colour.z * 0.8f, 0.9f};
        // Half the side of a square with the same footprint: 4 by 4 gives an area of 16 and a
        // radius of 2, times the scale.
        float radius = 0.5f * std::sqrt(std::max(biggest, 0.5f)) * prop.scale;
        disc(prop.at, radius, c, prop.kind.find("house") != std::string::npos ? MapMark::Shape::Square : MapMark::Shape::Dot);
    }
    // Marks come after the props so that they stay on top; among themselves later ones cover
    // earlier ones.
    for (const MapMark& m : marks)
        disc(m.at, m.radius, m.color, m.shape);
    return rgba;
}

} // namespace vh::client
