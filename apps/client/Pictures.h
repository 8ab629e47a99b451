#pragma once
// The pictures the screens show where the game names a sprite the data gives only a colour: an item
// by its kind (a helmet, a sword or a staff, a shield, armour, an amulet, Karl's Stone, a potion) and
// a hero's portrait. Each is a few flat shapes in a unit square (x right, y down, 0..1), drawn by the
// screen renderer at any size, so nothing is shipped as a picture file. An item's kind comes from its
// record in the compiled-in item table (its equipment slot, and for a weapon whether it is a staff);
// the game's own record cache is never touched.
#include "platform/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vh::client {

enum class ItemKind { Unknown, Helmet, Sword, Staff, Shield, Armour, Amulet, Stone, Potion };

enum class Hero { Knight, Wizard, Stalker };

// The kind of the item of that id, Unknown for an id with no record.
ItemKind itemKindOf(int32_t itemId);
// The item id of a sprite path the game shows items by ("sprite/item/item_5004"), or none.
std::optional<int32_t> itemIdOfSprite(std::string_view spritePath);

struct Shape {
    enum class Kind { Polygon, Circle, Line };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points; // a convex polygon's corners, or a line's points
    Vector2 centre{0, 0};        // a circle's
    float radius = 0;            // a circle's radius, a line's half width
    Color fill;
    bool outlined = true;        // a thin dark edge round it, so it reads on any background
};

// `accent` is the item's grade colour, given to its gem, plume, orb or emblem.
std::vector<Shape> itemPicture(ItemKind kind, Color accent);
std::vector<Shape> portrait(Hero hero);

} // namespace vh::client
