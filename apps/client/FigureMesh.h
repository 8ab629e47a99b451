#pragma once
// Builds the triangles of the client's figures and props from their parts, flat shaded for the
// low-poly look, and poses a figure's bones from its model's animation state. No GL here: the
// world renderer uploads what this makes.
#include "LookLibrary.h"

#include <array>
#include <string_view>
#include <vector>

namespace vh::client {

// One vertex: position, normal, colour (alpha 1: a multiple of the model's own colour, else
// fixed) and the bone it hangs from.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float r, g, b, a;
    float bone;
};

// The triangles of one part, in the figure's own units.
void addPart(std::vector<MeshVertex>& out, const FigurePart& part);
// Every part of the figure, in the figure's own units (feet at 0, bones unposed).
std::vector<MeshVertex> figureMesh(const FigureDef& figure);
// The figure placed by `model` (its origin and turn included), bones flattened, colours fixed by
// `body` (props, merged into one mesh of a place).
void appendPlaced(std::vector<MeshVertex>& out, const FigureDef& figure, const Matrix4& model, Color body);
// From the figure's own units to the look's object: its origin and turn.
Matrix4 figureBase(const FigureDef& figure);

// What the figure's model is doing, read from its animator and the game's hit markers.
struct Motion {
    std::string_view state; // the animator's current state ("" without one)
    float normalizedTime = 0;
    float stateLength = 1;
    double clock = 0;       // seconds, for idle breathing and wing beats
    float sinceHit = -1;    // seconds since the last hit landed on it; negative: none recently
    bool flying = false;    // high above the ground
};

struct Pose {
    std::array<Matrix4, kBoneCount> bones; // in the figure's own units
    // Colour laid over the figure: the white flash of a hit, then the red of the knock-back.
    Color overlay{0, 0, 0, 0};
};

// The kinds of animation state the figures tell apart, by the state names the models use.
enum class Act { Idle, Walk, Attack, Claw, Cast, Roll, Flinch, Die, Fly, Land };
Act actOf(std::string_view state);

Pose posture(const FigureDef& figure, const Motion& motion);

} // namespace vh::client
