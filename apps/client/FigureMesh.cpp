/*
 * Turns figure descriptions into triangles and works out the bone matrices that pose them. The
 * basic shapes are built once at unit size, and emit() carries them through a part's matrix into
 * flat-shaded vertices. That serves both a figure's own mesh, whose vertices keep their bone
 * number, and the placed copies, which have placement and colour baked in. Posing is separate:
 * posture() picks an act from the state name, actPose() fills a Limbs, and wingPose() then
 * overwrites or adds to it, so their order matters. Matrices act on column vectors, so the
 * rightmost factor of a product is applied first.
 */
#include "FigureMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Tri {
    Vector3 a, b, c;
};

// Unit shapes around the origin, one unit across.
std::vector<Tri> unitBox() {
    std::vector<Tri> t;
    const Vector3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vector3 f : n) {
        // Any axis not parallel to the normal will do for u. The faces looking along y take x,
        // because crossing y with itself would give a zero v and a collapsed face.
        Vector3 u = std::fabs(f.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        Vector3 v = glm::cross(f, u);
        Vector3 c = f * 0.5f;
        Vector3 p00 = c - u * 0.5f - v * 0.5f, p10 = c + u * 0.5f - v * 0.5f;
        Vector3 p11 = c + u * 0.5f + v * 0.5f, p01 = c - u * 0.5f + v * 0.5f;
        t.push_back({p00, p10, p11});
        t.push_back({p00, p11, p01});
    }
    return t;
}

std::vector<Tri> unitSphere() {
    std::vector<Tri> t;
    const int stacks = 5, slices = 8;
    auto at = [&](int i, int j) {
        // Row 0 is the top pole (y = 0.5) and row 5 the bottom one, so a row spans 36 degrees and
        // a slice 45.
        float phi = kPi * static_cast<float>(i) / stacks;
        float theta = 2 * kPi * static_cast<float>(j) / slices;
        return Vector3{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)} * 0.5f;
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            Vector3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // At a pole two corners of the quad coincide, so one of its triangles has no area: b
            // and c meet in the last row, a and d in the first. Leaving those out gives 5 * 8 * 2
            // - 16 = 64 triangles.
            if (i != stacks - 1) t.push_back({a, b, c});
            if (i != 0) t.push_back({a, c, d});
        }
    return t;
}

// A cylinder (top radius 0.5) or a cone (top radius 0) along y.
std::vector<Tri> unitRound(float topRadius) {
    std::vector<Tri> t;
    const int slices = 8;
    auto ring = [&](int j, float y, float radius) {
        float a = 2 * kPi * static_cast<float>(j) / slices;
        return Vector3{std::cos(a) * radius, y, std::sin(a) * radius};
    };
    for (int j = 0; j < slices; ++j) {
        Vector3 b0 = ring(j, -0.5f, 0.5f), b1 = ring(j + 1, -0.5f, 0.5f);
        Vector3 t0 = ring(j, 0.5f, topRadius), t1 = ring(j + 1, 0.5f, topRadius);
        t.push_back({b0, t0, t1});
        // With a top radius of 0, t0 and t1 are the same point and the triangle just pushed is
        // empty. The cone replaces it with the one side triangle it needs, so this must directly
        // follow that push. A cylinder slice ends up with four triangles, a cone slice with two.
        if (topRadius > 0) t.push_back({b0, t1, b1});
        else t.back() = {b0, t0, b1};
        t.push_back({{0, -0.5f, 0}, b0, b1});
        if (topRadius > 0) t.push_back({{0, 0.5f, 0}, t1, t0});
    }
    return t;
}

// A roof: a triangle across z (ridge on top), drawn out along x.
std::vector<Tri> unitWedge() {
    Vector3 a{-0.5f, -0.5f, -0.5f}, b{-0.5f, -0.5f, 0.5f}, c{-0.5f, 0.5f, 0};
    Vector3 a2{0.5f, -0.5f, -0.5f}, b2{0.5f, -0.5f, 0.5f}, c2{0.5f, 0.5f, 0};
    return {{a, c, b}, {a2, b2, c2}, {a, b, b2}, {a, b2, a2}, {a, a2, c2}, {a, c2, c}, {b, c, c2}, {b, c2, b2}};
}

const std::vector<Tri>& unit(FigurePart::Shape shape) {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A box is also the answer for a value outside the enum.
    static const std::vector<Tri> kBox = unitBox(), kSphere = unitSphere(), kCylinder = unitRound(0.5f),
                                  kCone = unitRound(0), kWedge = unitWedge();
    switch (shape) {
    case FigurePart::Shape::Sphere:
        return kSphere;
    case FigurePart::Shape::Cylinder:
        return kCylinder;
    case FigurePart::Shape::Cone:
        return kCone;
    case FigurePart::Shape::Wedge:
        return kWedge;
    case FigurePart::Shape::Box:
        break;
    }
    return kBox;
}

// Euler angles in degrees, applied z, then x, then y (as the scene data writes them).
Matrix4 turn(Vector3 degrees) {
    Matrix4 m(1);
    m = glm::rotate(m, glm::radians(degrees.y), Vector3{0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), Vector3{1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), Vector3{0, 0, 1});
    return m;
}

// Flat shaded: each triangle's normal, turned outward (the unit shapes are convex about their
// middle), carried through the part's placement.
void emit(std::vector<MeshVertex>& out, const Matrix4& m, const std::vector<Tri>& tris, Color c, float bone) {
    // The inverse transpose keeps normals perpendicular to their faces when a part is scaled
    // unevenly, and keeps them outward under a mirroring scale. It needs an invertible matrix, so
    // no component of a part's size may be 0.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
    for (const Tri& t : tris) {
        Vector3 n = glm::cross(t.b - t.a, t.c - t.a);
        if (glm::length(n) < 1e-9f) continue;
        // Tested in the unit shape's own space, where a + b + c points from the middle towards the
        // triangle. After the placement is applied the origin need no longer lie inside the shape.
        // Only the normal is flipped; the corners go out in the order they came.
        if (glm::dot(n, t.a + t.b + t.c) < 0) n = -n;
        n = glm::normalize(normals * n);
        for (Vector3 q : {t.a, t.b, t.c}) {
            Vector3 p = Vector3(m * Vector4(q, 1));
            out.push_back({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, bone});
        }
    }
}

Matrix4 partMatrix(const FigurePart& part) {
    // Scale, then turn, then move, so size is measured along the part's own axes. Unit shapes are
    // one across, which makes size the full extent: a box of size x = 2 reaches from -1 to 1
    // before it is turned.
    return glm::translate(Matrix4(1), part.at) * turn(part.turn) * glm::scale(Matrix4(1), part.size);
}

Matrix4 about(Vector3 pivot, const Matrix4& rotation) {
    // Moves the pivot to the origin, rotates and moves back, so the pivot itself stays put. With
    // pivot (0, 1, 0) and rx(90), the point (0, 0, 0) goes to (0, 1, -1): a positive rx swings a
    // hanging limb towards -z, a negative one towards +z.
    return glm::translate(Matrix4(1), pivot) * rotation * glm::translate(Matrix4(1), -pivot);
}

Matrix4 rx(float degrees) {
    return glm::rotate(Matrix4(1), glm::radians(degrees), Vector3{1, 0, 0});
}
Matrix4 ry(float degrees) {
    return glm::rotate(Matrix4(1), glm::radians(degrees), Vector3{0, 1, 0});
}
Matrix4 rz(float degrees) {
    return glm::rotate(Matrix4(1), glm::radians(degrees), Vector3{0, 0, 1});
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The slope is 0 at both ends, so a movement starts and stops gently; 0.25 gives 0.15625 and
    // 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

// 0 -> a, then a ramp to b between t0 and t1.
float ramp(float t, float t0, float t1, float a, float b) {
    // Holds a before t0 and b after t1, because smooth() clamps. Halfway through a ramp from 0 to
    // -150 the result is -75. The lower bound on the width prevents a division by zero when t0
    // equals t1.
    return a + (b - a) * smooth((t - t0) / std::max(1e-4f, t1 - t0));
}

} // namespace

void addPart(std::vector<MeshVertex>& out, const FigurePart& part) {
    // The alpha is a flag for whoever draws the mesh, not an opacity. The body colour is not known
    // here, so it is left to be multiplied in later.
    Color c{part.colour.x, part.colour.y, part.colour.z, part.bodyColour ? 1.0f : 0.0f};
    emit(out, partMatrix(part), unit(part.shape), c, static_cast<float>(part.bone));
}

std::vector<MeshVertex> figureMesh(const FigureDef& figure) {
    std::vector<MeshVertex> out;
    for (const FigurePart& part : figure.parts)
        addPart(out, part);
    return out;
}

Matrix4 figureBase(const FigureDef& figure) {
    // Turned about the figure's own zero point first, then moved to the origin. Neither addPart()
    // nor posture() includes this, so it has to go to the left of the bone matrices.
    return glm::translate(Matrix4(1), figure.origin) * turn(figure.turn);
}

void appendPlaced(std::vector<MeshVertex>& out, const FigureDef& figure, const Matrix4& model, Color body) {
    Matrix4 base = model * figureBase(figure);
    for (const FigurePart& part : figure.parts) {
        Color c{part.colour.x, part.colour.y, part.colour.z, 0};
        // The body colour is multiplied in now and alpha set to 0, so nothing is left to tint at
        // drawing time. Products above 1 are cut when emitted: 1.5 * 0.8 = 1.2 becomes 1.
        if (part.bodyColour) c = {c.r * body.r, c.g * body.g, c.b * body.b, 0};
        emit(out, base * partMatrix(part), unit(part.shape), {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 0},
             0);
    }
}

Act actOf(std::string_view s) {
    struct Name {
        std::string_view name;
        Act act;
    };
    static constexpr Name kNames[] = {
        {"Walking", Act::Walk},          {"arthur_walk_01", Act::Walk},    {"Basic Attack", Act::Attack},
        {"arthur_attack_01", Act::Attack}, {"Claw Attack", Act::Claw},     {"Flame Attack", Act::Cast},
        {"Fly Flame Attack", Act::Cast}, {"arthur_active_01", Act::Cast},  {"arthur_passive_01", Act::Cast},
        {"arthur_roll_01", Act::Roll},   {"Defend", Act::Flinch},          {"Die", Act::Die},
        {"arthur_dead_01", Act::Die},    {"Flying", Act::Fly},             {"Hover", Act::Fly},
        {"Land", Act::Land},
    };
    for (const Name& n : kNames)
        if (n.name == s) return n.act;
    return Act::Idle;
}

namespace {

// The matrices for one pose: each limb about its own pivot, the body's lean, and the move of the
// whole figure. limb has no initial value here, so posture() fills it with identities before the
// acts set the ones they move.
struct Limbs {
    Matrix4 whole{1}, lean{1};
    std::array<Matrix4, kBoneCount> limb;
};

// The limbs, the lean and the whole figure's move for what the model is doing.
void actPose(const FigureDef& f, Act act, const Motion& m, Limbs& p) {
    auto pivot = [&](Bone b) { return f.pivots[static_cast<size_t>(b)]; };
    // A rough figure height taken from the head pivot, which scales the bobbing and falling: a
    // pivot at 1.5 gives 1.8. The minimum of 0.5 keeps some movement in a figure whose head pivot
    // is at 0.
    float height = std::max(0.5f, pivot(Bone::Head).y * 1.2f);
    float t = std::clamp(m.normalizedTime, 0.0f, 1.0f);
    // Repeating acts use the fractional part, so 2.25 loops of a walk read as 0.25. One-shot acts
    // use the clamped t and hold their last pose once the time passes 1.
    float cycle = m.normalizedTime - std::floor(m.normalizedTime);
    auto clock = static_cast<float>(m.clock);
    Matrix4 &whole = p.whole, &lean = p.lean;
    auto set = [&](Bone b, const Matrix4& r) { p.limb[static_cast<size_t>(b)] = about(pivot(b), r); };
    switch (act) {
    case Act::Walk: {
        // Each arm swings against the leg on its side. At a quarter cycle s is 1, with the left
        // leg at 35 degrees and the left arm at -28.
        float s = std::sin(cycle * 2 * kPi);
        set(Bone::LegL, rx(35 * s));
        set(Bone::LegR, rx(-35 * s));
        set(Bone::ArmL, rx(-28 * s));
        set(Bone::ArmR, rx(28 * s));
        set(Bone::Tail, ry(12 * s));
        // The cosine peaks when the sine is 0, so the figure is highest as the legs pass each
        // other and lowest at full stride, twice in a cycle.
        whole = glm::translate(Matrix4(1), {0, 0.025f * height * std::fabs(std::cos(cycle * 2 * kPi)), 0});
        break;
    }
    case Act::Attack: {
        // Wind up until 0.3, strike until 0.55, then recover. Neighbouring ramps share their end
        // values, so the arm does not jump; keep that when changing an angle. At t = 0.425 the
        // strike is halfway, at -87.5 degrees.
        float arm = t < 0.3f ? ramp(t, 0, 0.3f, 0, -150) : t < 0.55f ? ramp(t, 0.3f, 0.55f, -150, -25)
                                                                   : ramp(t, 0.55f, 1, -25, 0);
        float twist = t < 0.3f ? ramp(t, 0, 0.3f, 0, 18) : t < 0.55f ? ramp(t, 0.3f, 0.55f, 18, -22)
                                                                   : ramp(t, 0.55f, 1, -22, 0);
        set(Bone::ArmR, rx(arm));
        set(Bone::ArmL, rx(-0.2f * arm));
        set(Bone::Head, rx(0.15f * arm));
        lean = about(pivot(Bone::Body), ry(twist));
        break;
    }
    case Act::Claw: {
        // The second ramp starts only at 0.5 and holds its first value before that, so the claws
        // stay fully out from 0.35 to 0.5. Cast uses the same hold from 0.3 to 0.75.
        float swipe = t < 0.35f ? ramp(t, 0, 0.35f, 0, 1) : ramp(t, 0.5f, 1, 1, 0);
        set(Bone::ArmL, rx(-100 * swipe) * rz(-35 * swipe));
        set(Bone::ArmR, rx(-100 * swipe) * rz(35 * swipe));
        set(Bone::Head, rx(20 * swipe));
        lean = about(pivot(Bone::Body), rx(12 * swipe));
        break;
    }
    case Act::Cast: {
        float raise = t < 0.3f ? ramp(t, 0, 0.3f, 0, 1) : ramp(t, 0.75f, 1, 1, 0);
        set(Bone::ArmL, rx(-110 * raise) * rz(-15 * raise));
        set(Bone::ArmR, rx(-110 * raise) * rz(15 * raise));
        set(Bone::Head, rx(-18 * raise));
        lean = about(pivot(Bone::Body), rx(-8 * raise));
        break;
    }
    case Act::Roll:
        // A full turn about a point 0.4 of the height above the feet. It ends at 360 degrees,
        // which is the upright pose again, so leaving the state causes no jump.
        whole = about({0, height * 0.4f, 0}, rx(360 * smooth(t)));
        break;
    case Act::Flinch: {
        // Knocked back: the body rocks away from the blow.
        float k = 1 - smooth(t);
        lean = about(pivot(Bone::Body), rx(-20 * k));
        set(Bone::Head, rx(-14 * k));
        set(Bone::ArmL, rx(25 * k) * rz(-20 * k));
        set(Bone::ArmR, rx(25 * k) * rz(20 * k));
        break;
    }
    case Act::Die: {
        // The fall is complete at t = 0.625 and the body lies still afterwards. It tips about the
        // figure's zero point at the feet, towards -z, and sinks slightly.
        float fall = smooth(std::min(1.0f, t * 1.6f));
        whole = glm::translate(Matrix4(1), {0, -0.05f * height * fall, 0}) * rx(-85 * fall);
        set(Bone::ArmL, rx(-60 * fall));
        set(Bone::ArmR, rx(-60 * fall));
        break;
    }
    case Act::Land:
    case Act::Fly:
    case Act::Idle: {
        // Driven by the clock rather than the animation's time, so breathing goes on smoothly
        // whatever the length of the state. For Land and Fly, wingPose() adds the wings.
        float breathe = std::sin(clock * 2.2f);
        set(Bone::ArmL, rz(-3 - 2 * breathe));
        set(Bone::ArmR, rz(3 + 2 * breathe));
        set(Bone::Head, rx(2 * breathe));
        set(Bone::Tail, ry(8 * std::sin(clock * 1.3f)));
        whole = glm::translate(Matrix4(1), {0, 0.008f * height * breathe, 0});
        break;
    }
    }
}

// Wings beat in the air and fold on the ground; a limbless floating thing bobs.
void wingPose(const FigureDef& f, Act act, const Motion& m, Limbs& p) {
    auto pivot = [&](Bone b) { return f.pivots[static_cast<size_t>(b)]; };
    float height = std::max(0.5f, pivot(Bone::Head).y * 1.2f);
    auto clock = static_cast<float>(m.clock);
    Matrix4& whole = p.whole;
    auto set = [&](Bone b, const Matrix4& r) { p.limb[static_cast<size_t>(b)] = about(pivot(b), r); };
    bool winged = f.flies;
    // A flying figure may also be in the air while attacking or walking, which the state alone
    // does not tell, hence the flying flag. Casting counts on its own only for the state that
    // names a flying attack.
    bool airborne = winged && (m.flying || act == Act::Fly || (act == Act::Cast && m.state == "Fly Flame Attack"));
    if (winged) {
        if (airborne || act == Act::Land) {
            float beat = std::sin(clock * (act == Act::Land ? 4.0f : 6.5f));
            set(Bone::WingL, rz(35 * beat));
            set(Bone::WingR, rz(-35 * beat));
            // Replaces the arm and leg poses actPose() has just set, even those of an attack; its
            // head, lean and whole stay. Walking keeps its own limb swing.
            if (act != Act::Walk) {
                set(Bone::LegL, rx(45));
                set(Bone::LegR, rx(45));
                set(Bone::ArmL, rx(30));
                set(Bone::ArmR, rx(30));
            }
            // On the right, the bob follows the figure's own up axis after whole has tilted it;
            // the floating bob below is on the left and stays vertical.
            whole = whole * glm::translate(Matrix4(1), {0, 0.04f * height * beat, 0});
        } else {
            // Folded along the back on the ground.
            set(Bone::WingL, rz(-50) * ry(-20));
            set(Bone::WingR, rz(50) * ry(20));
        }
    } else if (!pivot(Bone::LegL).y && !pivot(Bone::ArmL).y) {
        // A floating thing with no limbs bobs.
        whole = glm::translate(Matrix4(1), {0, 0.08f * std::sin(clock * 3), 0}) * whole;
    }
}

} // namespace

Pose posture(const FigureDef& f, const Motion& m) {
    Pose pose;
    Act act = actOf(m.state);
    Limbs p;
    p.limb.fill(Matrix4(1));
    actPose(f, act, m, p);
    wingPose(f, act, m, p);
    Matrix4 body = p.whole * p.lean;
    // A limb first turns about its pivot in the unposed figure, then follows the lean and the
    // whole move, which keeps it attached to the body. Limbs do not hang from one another, and a
    // matrix set for Body itself would be ignored here.
    for (size_t b = 0; b < kBoneCount; ++b)
        pose.bones[b] = b == static_cast<size_t>(Bone::Body) ? body : body * p.limb[b];

    // White for 0.08 s, then red fading to nothing at 0.45 s; at 0.265 s it is half gone, with
    // alpha 0.275. A negative sinceHit matches neither range and leaves the overlay clear.
    if (m.sinceHit >= 0 && m.sinceHit < 0.08f)
        pose.overlay = {1, 1, 1, 0.65f};
    else if (m.sinceHit >= 0.08f && m.sinceHit < 0.45f)
        pose.overlay = {1, 0.12f, 0.08f, 0.55f * (1 - (m.sinceHit - 0.08f) / 0.37f)};
    // Red for as long as the flinch lasts, with alpha never under 0.3; a stronger alpha from the
    // hit just above is kept.
    if (act == Act::Flinch) pose.overlay = {1, 0.12f, 0.08f, std::max(pose.overlay.a, 0.3f)};
    return pose;
}

} // namespace vh::client
