/*
 * Maps item ids to kinds and draws each kind, and each hero, as a list of flat shapes in the unit
 * square. itemIdOfSprite takes the id out of a sprite path, itemKindOf looks it up in a table
 * built on the first call, and itemPicture picks the builder for the kind. The builders append
 * shapes back to front, so the order of the push_back calls decides what covers what. Apart from
 * the lookup table nothing is kept between calls.
 */
#include "Pictures.h"

#include "content/ItemConstant.h"
#include "platform/JsonUtility.h"
#include "platform/StringUtil.h"

#include <cmath>
#include <string>
#include <unordered_map>

namespace vh::client {

namespace {

constexpr Color kMetal{0.82f, 0.84f, 0.9f, 1};
constexpr Color kSteel{0.58f, 0.61f, 0.7f, 1};
constexpr Color kDarkSteel{0.33f, 0.35f, 0.42f, 1};
constexpr Color kGold{0.96f, 0.78f, 0.3f, 1};
constexpr Color kWood{0.58f, 0.38f, 0.2f, 1};
constexpr Color kLeather{0.42f, 0.27f, 0.16f, 1};
constexpr Color kSkin{0.93f, 0.74f, 0.6f, 1};
constexpr Color kShade{0.08f, 0.08f, 0.1f, 1};

// Moves each channel the fraction t of the way to white and keeps alpha: 0.2 with t 0.5 becomes
// 0.2 + 0.8 * 0.5 = 0.6.
Color lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// The corners must go round a convex outline in order; a shape with a dent has to be split into
// convex pieces, as armour does with its breastplate.
Shape poly(std::vector<Vector2> points, Color fill, bool outlined = true) {
    Shape s;
    s.points = std::move(points);
    s.fill = fill;
    s.outlined = outlined;
    return s;
}

// Made of four polygon corners, so that turn can slant it like any other polygon.
Shape rect(float x0, float y0, float x1, float y1, Color fill, bool outlined = true) {
    return poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fill, outlined);
}

Shape circle(float x, float y, float r, Color fill, bool outlined = true) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.centre = {x, y};
    s.radius = r;
    s.fill = fill;
    s.outlined = outlined;
    return s;
}

Shape line(std::vector<Vector2> points, float halfWidth, Color fill) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.points = std::move(points);
    s.radius = halfWidth;
    s.fill = fill;
    s.outlined = false;
    return s;
}

// An arc of an ellipse from angle a0 to a1 (radians, y down), as polygon corners.
std::vector<Vector2> arc(Vector2 c, float rx, float ry, float a0, float a1, int steps) {
    // Gives steps + 1 corners, both ends included, so steps must be above zero. With y down, the
    // angles from pi to 2 pi run over the top: at 1.5 pi the sine is -1 and the corner lies at c.y
    // - ry.
    std::vector<Vector2> out;
    for (int i = 0; i <= steps; ++i) {
        float t = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
    return out;
}

// Shapes laid out along a vertical axis, turned about the picture's middle: a weapon held slanting.
void turn(std::vector<Shape>& shapes, size_t from, float degrees) {
    // With y down a positive angle turns clockwise on screen. The sword's tip at (0.5, 0.04),
    // turned by 45 degrees, lands near (0.825, 0.175) in the upper right.
    float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    auto rot = [&](Vector2 p) {
        float x = p.x - 0.5f, y = p.y - 0.5f;
        return Vector2{0.5f + x * c - y * s, 0.5f + x * s + y * c};
    };
    // Shapes before index `from` stay upright. Points and centre are both turned, whichever the
    // kind uses; radii stay as they are, since a rotation keeps lengths.
    for (size_t i = from; i < shapes.size(); ++i) {
        for (Vector2& p : shapes[i].points)
            p = rot(p);
        shapes[i].centre = rot(shapes[i].centre);
    }
}

constexpr float kPi = 3.14159265f;

std::vector<Shape> helmet(Color accent) {
    std::vector<Shape> s;
    // A plume in the grade's colour, the dome, the cheek guards with the visor's slit and a nose guard.
    s.push_back(poly({{0.5f, 0.1f}, {0.62f, 0.16f}, {0.56f, 0.3f}, {0.44f, 0.3f}, {0.38f, 0.16f}}, accent));
    // The half circle runs from (0.2, 0.52) over (0.5, 0.22) to (0.8, 0.52), and closing the
    // polygon gives the dome its flat lower edge.
    s.push_back(poly(arc({0.5f, 0.52f}, 0.3f, 0.3f, kPi, 2 * kPi, 16), kMetal));
    s.push_back(poly({{0.2f, 0.5f}, {0.8f, 0.5f}, {0.78f, 0.78f}, {0.6f, 0.86f}, {0.4f, 0.86f}, {0.22f, 0.78f}}, kSteel));
    // The slit goes in before the nose guard, which then splits it into two eye openings.
    s.push_back(rect(0.27f, 0.54f, 0.73f, 0.61f, kShade, false));
    s.push_back(rect(0.47f, 0.5f, 0.53f, 0.8f, kMetal));
    // This band comes last to hide the seam where the dome, ending at 0.52, overlaps the cheek
    // guards, starting at 0.5.
    s.push_back(rect(0.2f, 0.47f, 0.8f, 0.52f, kGold));
    return s;
}

std::vector<Shape> sword(Color accent) {
    std::vector<Shape> s;
    // Laid out upright, then turned to slant from the lower left to the upper right.
    s.push_back(poly({{0.5f, 0.04f}, {0.56f, 0.14f}, {0.56f, 0.64f}, {0.44f, 0.64f}, {0.44f, 0.14f}}, kMetal));
    s.push_back(line({{0.5f, 0.14f}, {0.5f, 0.6f}}, 0.008f, kSteel));
    s.push_back(rect(0.3f, 0.64f, 0.7f, 0.7f, kGold));
    s.push_back(rect(0.46f, 0.7f, 0.54f, 0.86f, kLeather));
    s.push_back(circle(0.5f, 0.9f, 0.05f, accent));
    // Turning has to follow the last push_back, because it moves just the shapes already in the
    // list.
    turn(s, 0, 45);
    return s;
}

std::vector<Shape> staff(Color accent) {
    std::vector<Shape> s;
    s.push_back(rect(0.465f, 0.26f, 0.535f, 0.96f, kWood));
    // Prongs holding an orb of the grade's colour, with its glow.
    s.push_back(poly({{0.4f, 0.16f}, {0.46f, 0.22f}, {0.5f, 0.32f}, {0.44f, 0.3f}}, kGold));
    s.push_back(poly({{0.6f, 0.16f}, {0.56f, 0.3f}, {0.5f, 0.32f}, {0.54f, 0.22f}}, kGold));
    // The see-through glow reaches 0.06 beyond the orb and lies under it. An outline would give it
    // a hard edge.
    s.push_back(circle(0.5f, 0.17f, 0.15f, {accent.r, accent.g, accent.b, 0.35f}, false));
    s.push_back(circle(0.5f, 0.17f, 0.09f, lighter(accent, 0.25f)));
    s.push_back(circle(0.47f, 0.14f, 0.025f, {1, 1, 1, 0.85f}, false));
    turn(s, 0, 30);
    return s;
}

std::vector<Shape> shield(Color accent) {
    std::vector<Shape> s;
    // A heater shield: rim, face in the grade's colour, a cross and a boss.
    s.push_back(poly({{0.16f, 0.12f}, {0.84f, 0.12f}, {0.84f, 0.5f}, {0.5f, 0.92f}, {0.16f, 0.5f}}, kSteel));
    s.push_back(poly({{0.23f, 0.19f}, {0.77f, 0.19f}, {0.77f, 0.49f}, {0.5f, 0.83f}, {0.23f, 0.49f}}, accent, false));
    s.push_back(rect(0.46f, 0.19f, 0.54f, 0.8f, kGold, false));
    s.push_back(rect(0.23f, 0.38f, 0.77f, 0.46f, kGold, false));
    s.push_back(circle(0.5f, 0.42f, 0.07f, kMetal));
    return s;
}

std::vector<Shape> armour(Color accent) {
    std::vector<Shape> s;
    // A breastplate between two pauldrons, a belt and the grade's colour on its plate.
    s.push_back(circle(0.24f, 0.28f, 0.12f, kSteel));
    s.push_back(circle(0.76f, 0.28f, 0.12f, kSteel));
    // The plate is two mirrored halves meeting at x 0.5, because the dip for the neck at (0.5,
    // 0.3) would make a single outline concave.
    s.push_back(poly({{0.5f, 0.3f}, {0.4f, 0.2f}, {0.28f, 0.22f}, {0.26f, 0.5f}, {0.32f, 0.86f}, {0.5f, 0.88f}}, kMetal));
    s.push_back(poly({{0.5f, 0.3f}, {0.5f, 0.88f}, {0.68f, 0.86f}, {0.74f, 0.5f}, {0.72f, 0.22f}, {0.6f, 0.2f}}, kMetal));
    s.push_back(poly({{0.5f, 0.38f}, {0.62f, 0.44f}, {0.58f, 0.6f}, {0.5f, 0.66f}, {0.42f, 0.6f}, {0.38f, 0.44f}}, accent));
    s.push_back(rect(0.3f, 0.7f, 0.7f, 0.77f, kLeather));
    s.push_back(rect(0.46f, 0.69f, 0.54f, 0.78f, kGold));
    return s;
}

std::vector<Shape> amulet(Color accent) {
    std::vector<Shape> s;
    // A chain from the top corners down to a gem in a gold setting.
    s.push_back(line({{0.2f, 0.1f}, {0.28f, 0.36f}, {0.42f, 0.52f}}, 0.02f, kGold));
    s.push_back(line({{0.8f, 0.1f}, {0.72f, 0.36f}, {0.58f, 0.52f}}, 0.02f, kGold));
    // The setting follows the chain to cover its inner ends: (0.42, 0.52) is about 0.14 from this
    // centre, inside the radius of 0.2.
    s.push_back(circle(0.5f, 0.64f, 0.2f, kGold));
    s.push_back(poly({{0.5f, 0.48f}, {0.64f, 0.6f}, {0.5f, 0.8f}, {0.36f, 0.6f}}, accent));
    s.push_back(poly({{0.5f, 0.52f}, {0.58f, 0.6f}, {0.5f, 0.62f}, {0.42f, 0.6f}}, lighter(accent, 0.5f), false));
    return s;
}

std::vector<Shape> stone(Color accent) {
    std::vector<Shape> s;
    // A cut stone seen from above a corner: its top lit, its two sides in shade.
    Color top = lighter(accent, 0.35f);
    Color left{accent.r * 0.8f, accent.g * 0.8f, accent.b * 0.8f, 1};
    Color right{accent.r * 0.55f, accent.g * 0.55f, accent.b * 0.55f, 1};
    // The three faces share the corner (0.5, 0.5) and their edges in pairs, so moving one of those
    // corners means moving it in each face that uses it.
    s.push_back(poly({{0.5f, 0.14f}, {0.84f, 0.32f}, {0.5f, 0.5f}, {0.16f, 0.32f}}, top));
    s.push_back(poly({{0.16f, 0.32f}, {0.5f, 0.5f}, {0.5f, 0.88f}, {0.16f, 0.7f}}, left));
    s.push_back(poly({{0.5f, 0.5f}, {0.84f, 0.32f}, {0.84f, 0.7f}, {0.5f, 0.88f}}, right));
    return s;
}

// The accent is ignored, so potions of different grades look alike.
std::vector<Shape> potion(Color) {
    std::vector<Shape> s;
    // A round flask of red draught with its neck and cork.
    s.push_back(rect(0.42f, 0.2f, 0.58f, 0.42f, {0.8f, 0.9f, 0.95f, 1}));
    s.push_back(rect(0.4f, 0.1f, 0.6f, 0.2f, kWood));
    s.push_back(circle(0.5f, 0.62f, 0.27f, {0.8f, 0.9f, 0.95f, 1}));
    // Smaller than the glass and set 0.02 lower, so the glass shows thicker above the draught
    // (0.07) than below it (0.03).
    s.push_back(circle(0.5f, 0.64f, 0.22f, {0.86f, 0.12f, 0.18f, 1}, false));
    s.push_back(circle(0.42f, 0.56f, 0.05f, {1, 1, 1, 0.7f}, false));
    return s;
}

ItemKind kindOfRecord(const Json& record) {
    // The record must be an object. Its slot is the first element of "position"; a missing, empty
    // or non-integer one counts as no slot.
    const Json& position = record.contains("position") ? record["position"] : Json();
    if (!position.is_array() || position.empty() || !position[0].is_number_integer()) {
        // No equipment slot: a pick-up, Karl's Stone (the currency) or a potion.
        std::string name = record.value("name", std::string());
        // Potion is the fallback here: a record without a slot whose name lacks "Stone" becomes
        // one, whatever it is. The search is case-sensitive.
        return name.find("Stone") != std::string::npos ? ItemKind::Stone : ItemKind::Potion;
    }
    switch (position[0].get<int>()) {
    case 0:
        return ItemKind::Helmet;
    case 1: {
        std::string name = record.value("name", std::string()), animator = record.value("animator", std::string());
        // Both kinds of weapon share slot 1, so "Staff" in either the name or the animator tells
        // them apart.
        return name.find("Staff") != std::string::npos || animator.find("Staff") != std::string::npos
                   ? ItemKind::Staff
                   : ItemKind::Sword;
    }
    case 2:
        return ItemKind::Shield;
    case 3:
        return ItemKind::Armour;
    case 4:
        return ItemKind::Amulet;
    default:
        return ItemKind::Unknown;
    }
}

} // namespace

ItemKind itemKindOf(int32_t itemId) {
    // Read once from the compiled-in table.
    static const std::unordered_map<int32_t, ItemKind> kinds = [] {
        std::unordered_map<int32_t, ItemKind> out;
        for (const auto& [name, text] : ItemConstant::all()) {
            // With exceptions turned off, text that fails to parse gives a discarded value. That
            // is not an object, so the next line skips the record instead of losing the whole
            // table.
            Json record = Json::parse(*text, nullptr, false);
            if (!record.is_object() || !record.contains("id") || !record["id"].is_number_integer()) continue;
            // If two records share an id, the one read later wins.
            out[record["id"].get<int32_t>()] = kindOfRecord(record);
        }
        return out;
    }();
    // The table is const once built, and the language guarantees that its initialiser runs once
    // even with several threads, so lookups need no lock.
    auto it = kinds.find(itemId);
    return it == kinds.end() ? ItemKind::Unknown : it->second;
}

// Gives none for a path without the prefix; otherwise parseInt decides whether the rest is a
// number.
std::optional<int32_t> itemIdOfSprite(std::string_view path) {
    std::optional<std::string_view> id = StringUtil::afterPrefix(path, "sprite/item/item_");
    if (!id) return std::nullopt;
    return StringUtil::parseInt(*id);
}

std::vector<Shape> itemPicture(ItemKind kind, Color accent) {
    // Forces the accent opaque, so a see-through grade colour can't let the shapes beneath show.
    // The staff's glow sets its own alpha.
    accent.a = 1;
    switch (kind) {
    case ItemKind::Helmet:
        return helmet(accent);
    case ItemKind::Sword:
        return sword(accent);
    case ItemKind::Staff:
        return staff(accent);
    case ItemKind::Shield:
        return shield(accent);
    case ItemKind::Armour:
        return armour(accent);
    case ItemKind::Amulet:
        return amulet(accent);
    case ItemKind::Stone:
        return stone(accent);
    case ItemKind::Potion:
        return potion(accent);
    case ItemKind::Unknown:
        break;
    }
    // Unknown kinds, such as ids without a record, get a plain disc in the accent colour.
    return {circle(0.5f, 0.5f, 0.25f, accent)};
}

std::vector<Shape> portrait(Hero hero) {
    // The colours of the heroes' figures: the Knight's blue, the Wizard's green, the Stalker's purple.
    const Color coat = hero == Hero::Knight ? Color{0.31f, 0.44f, 0.66f, 1}
                       : hero == Hero::Wizard ? Color{0.18f, 0.55f, 0.48f, 1}
                                              : Color{0.56f, 0.31f, 0.66f, 1};
    std::vector<Shape> s;
    // Shoulders and neck, then the head and what each wears on it.
    s.push_back(poly({{0.1f, 1.0f}, {0.16f, 0.8f}, {0.34f, 0.72f}, {0.66f, 0.72f}, {0.84f, 0.8f}, {0.9f, 1.0f}}, coat));
    // The neck overlaps the shoulders, which start at 0.72, and has no outline, so no dark line
    // cuts it off from the head drawn over it.
    s.push_back(rect(0.43f, 0.6f, 0.57f, 0.76f, kSkin, false));
    switch (hero) {
    case Hero::Knight:
        // The face spans x 0.31 to 0.69. The cheek guards cover its sides up to 0.34 and from
        // 0.66, so the face must come before them.
        s.push_back(circle(0.5f, 0.46f, 0.19f, kSkin));
        s.push_back(poly(arc({0.5f, 0.44f}, 0.22f, 0.24f, kPi, 2 * kPi, 14), kMetal));
        s.push_back(rect(0.28f, 0.42f, 0.34f, 0.66f, kSteel));
        s.push_back(rect(0.66f, 0.42f, 0.72f, 0.66f, kSteel));
        s.push_back(rect(0.28f, 0.4f, 0.72f, 0.45f, kGold));
        s.push_back(rect(0.48f, 0.4f, 0.52f, 0.58f, kSteel));
        s.push_back(poly({{0.5f, 0.12f}, {0.58f, 0.16f}, {0.54f, 0.24f}, {0.46f, 0.24f}, {0.42f, 0.16f}}, {0.8f, 0.15f, 0.15f, 1}));
        s.push_back(poly({{0.34f, 0.72f}, {0.66f, 0.72f}, {0.6f, 0.84f}, {0.4f, 0.84f}}, kSteel));
        break;
    case Hero::Wizard:
        s.push_back(circle(0.5f, 0.5f, 0.17f, kSkin));
        s.push_back(poly({{0.36f, 0.58f}, {0.64f, 0.58f}, {0.6f, 0.72f}, {0.5f, 0.8f}, {0.4f, 0.72f}}, {0.9f, 0.9f, 0.92f, 1}));
        // Brim and cone use the coat's colour at 0.7 strength, so the hat matches the coat yet
        // stands out from it.
        s.push_back(poly({{0.16f, 0.4f}, {0.84f, 0.4f}, {0.8f, 0.45f}, {0.2f, 0.45f}}, {coat.r * 0.7f, coat.g * 0.7f, coat.b * 0.7f, 1}));
        s.push_back(poly({{0.5f, 0.04f}, {0.66f, 0.4f}, {0.34f, 0.4f}}, {coat.r * 0.7f, coat.g * 0.7f, coat.b * 0.7f, 1}));
        s.push_back(rect(0.36f, 0.34f, 0.64f, 0.39f, kGold, false));
        s.push_back(circle(0.44f, 0.5f, 0.02f, kShade, false));
        s.push_back(circle(0.56f, 0.5f, 0.02f, kShade, false));
        break;
    case Hero::Stalker:
        // The hood goes behind the face; a second piece in the same colour covers the forehead
        // afterwards, and together they frame the face.
        s.push_back(poly({{0.5f, 0.18f}, {0.72f, 0.3f}, {0.74f, 0.7f}, {0.26f, 0.7f}, {0.28f, 0.3f}}, {0.16f, 0.1f, 0.18f, 1}));
        s.push_back(circle(0.5f, 0.47f, 0.16f, kSkin));
        s.push_back(poly({{0.34f, 0.3f}, {0.66f, 0.3f}, {0.66f, 0.4f}, {0.5f, 0.44f}, {0.34f, 0.4f}}, {0.16f, 0.1f, 0.18f, 1}, false));
        s.push_back(rect(0.34f, 0.5f, 0.66f, 0.53f, {0.5f, 0.2f, 0.6f, 1}, false));
        s.push_back(circle(0.44f, 0.47f, 0.02f, kShade, false));
        s.push_back(circle(0.56f, 0.47f, 0.02f, kShade, false));
        break;
    }
    return s;
}

} // namespace vh::client
