#include "FloorKernel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace vh::kernel {

double threadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

double wallUs() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kCell = 2.0f;      // grid cell, world units
constexpr int kGridSide = 128;     // cells per side: the ground from -128 to 128
constexpr float kGridOrigin = -128.0f;

// A small deterministic generator, so every run does the same work.
struct Lcg {
    uint32_t state = 12345;
    float next() { // [0, 1)
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }
};

// Everything in arrays of one field each, the way a tight engine would hold it.
struct World {
    // Fighters: position on the ground, heading as an angle, walking goal and speed. The first five
    // are the player's side (hero, guard, ...); the rest are enemies, which never test each other.
    std::vector<float> x, z, yaw, goalX, goalZ, speed;
    int playerSide = 5;
    // Colliders, `per` to a fighter: offset from it and half size, in its frame.
    int per = 3;
    std::vector<float> offX, offY, offZ, halfX, halfY, halfZ;
    // Posed boxes: colliders first, then bolts. Centre, axis cosine and sine, half size, bounds.
    std::vector<float> cx, cy, cz, cosY, sinY, hx, hy, hz, ex, ez;
    std::vector<int> owner; // fighter of a collider; -1 for a bolt
    // Bolts: position and heading.
    std::vector<float> bx, by, bz, bdx, bdz;
    // Grid: (cell, box) entries sorted by cell with a counting sort.
    std::vector<uint32_t> cellStart, cursor, cellOf, boxOf, sortedBox;
    Lcg random;
};

void newGoal(World& w, size_t i) {
    float a = w.random.next() * 6.2831853f;
    float r = 1.5f + 12.0f * w.random.next();
    w.goalX[i] = r * std::cos(a);
    w.goalZ[i] = r * std::sin(a);
}

void build(World& w, const KernelSize& size) {
    const size_t n = static_cast<size_t>(size.fighters);
    w.per = size.collidersPerFighter;
    for (auto* v : {&w.x, &w.z, &w.yaw, &w.goalX, &w.goalZ, &w.speed})
        v->resize(n);
    for (size_t i = 0; i < n; ++i) {
        float a = static_cast<float>(i) * 2.39996f;
        float r = 12 + 2 * std::sqrt(static_cast<float>(i) * 0.1f);
        w.x[i] = r * std::cos(a);
        w.z[i] = r * std::sin(a);
        w.yaw[i] = a;
        w.speed[i] = 1.5f + w.random.next();
        newGoal(w, i);
    }
    const float offsets[3][6] = {
        {0, 0.9f, 0, 0.5f, 0.9f, 0.5f},    // the body box
        {0, 1.0f, 0.9f, 0.3f, 0.6f, 0.7f}, // the head box, ahead
        {0, 0.9f, 0, 0.5f, 0.9f, 0.5f},    // the torso box
    };
    for (int k = 0; k < w.per; ++k) {
        const float* o = offsets[k % 3];
        w.offX.push_back(o[0]);
        w.offY.push_back(o[1]);
        w.offZ.push_back(o[2]);
        w.halfX.push_back(o[3]);
        w.halfY.push_back(o[4]);
        w.halfZ.push_back(o[5]);
    }
    const size_t bolts = static_cast<size_t>(size.bolts);
    for (auto* v : {&w.bx, &w.by, &w.bz, &w.bdx, &w.bdz})
        v->resize(bolts);
    for (size_t b = 0; b < bolts; ++b) {
        size_t from = static_cast<size_t>(w.playerSide) + b % (n - static_cast<size_t>(w.playerSide));
        w.bx[b] = w.x[from];
        w.by[b] = 1;
        w.bz[b] = w.z[from];
        float a = w.random.next() * 6.2831853f;
        w.bdx[b] = std::cos(a);
        w.bdz[b] = std::sin(a);
    }
    const size_t boxes = n * static_cast<size_t>(w.per) + bolts;
    for (auto* v : {&w.cx, &w.cy, &w.cz, &w.cosY, &w.sinY, &w.hx, &w.hy, &w.hz, &w.ex, &w.ez})
        v->resize(boxes);
    w.owner.resize(boxes);
    w.cellStart.resize(kGridSide * kGridSide + 1);
}

// Walking and turning: toward the goal at the fighter's speed, turning at most 360 degrees a second.
void walk(World& w) {
    const size_t n = w.x.size();
    for (size_t i = 0; i < n; ++i) {
        float dx = w.goalX[i] - w.x[i], dz = w.goalZ[i] - w.z[i];
        float d2 = dx * dx + dz * dz;
        if (d2 < 0.25f) {
            newGoal(w, i);
            continue;
        }
        float d = std::sqrt(d2);
        float step = std::min(d, w.speed[i] * kDt);
        w.x[i] += dx / d * step;
        w.z[i] += dz / d * step;
        float want = std::atan2(dx, dz);
        float turn = std::remainder(want - w.yaw[i], 6.2831853f);
        const float maxTurn = 6.2831853f * kDt;
        w.yaw[i] += std::clamp(turn, -maxTurn, maxTurn);
    }
}

// Every collider from its fighter's pose, world bounds recomputed; the bolts advance.
void pose(World& w) {
    const size_t n = w.x.size();
    size_t box = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c = std::cos(w.yaw[i]), s = std::sin(w.yaw[i]);
        for (int k = 0; k < w.per; ++k, ++box) {
            const float ox = w.offX[static_cast<size_t>(k)], oz = w.offZ[static_cast<size_t>(k)];
            const float hx = w.halfX[static_cast<size_t>(k)], hz = w.halfZ[static_cast<size_t>(k)];
            w.cx[box] = w.x[i] + c * ox + s * oz;
            w.cy[box] = w.offY[static_cast<size_t>(k)];
            w.cz[box] = w.z[i] - s * ox + c * oz;
            w.cosY[box] = c;
            w.sinY[box] = s;
            w.hx[box] = hx;
            w.hy[box] = w.halfY[static_cast<size_t>(k)];
            w.hz[box] = hz;
            w.ex[box] = std::fabs(c) * hx + std::fabs(s) * hz;
            w.ez[box] = std::fabs(s) * hx + std::fabs(c) * hz;
            w.owner[box] = static_cast<int>(i);
        }
    }
    const size_t bolts = w.bx.size();
    for (size_t b = 0; b < bolts; ++b, ++box) {
        w.bx[b] += w.bdx[b] * 8 * kDt;
        w.bz[b] += w.bdz[b] * 8 * kDt;
        if (w.bx[b] * w.bx[b] + w.bz[b] * w.bz[b] > 40 * 40) { // out of the fight: thrown again
            size_t from = static_cast<size_t>(w.playerSide) + b % (n - static_cast<size_t>(w.playerSide));
            w.bx[b] = w.x[from];
            w.bz[b] = w.z[from];
        }
        w.cx[box] = w.bx[b];
        w.cy[box] = w.by[b];
        w.cz[box] = w.bz[b];
        w.cosY[box] = 1;
        w.sinY[box] = 0;
        w.hx[box] = w.hy[box] = w.hz[box] = 0.5f;
        w.ex[box] = w.ez[box] = 0.5f;
        w.owner[box] = -1;
    }
}

int cellIndex(float v) {
    return std::clamp(static_cast<int>((v - kGridOrigin) / kCell), 0, kGridSide - 1);
}

// Rotated about y only: the separating axis test on the ground plane, then the heights.
bool boxesTouch(const World& w, size_t a, size_t b) {
    if (std::fabs(w.cy[a] - w.cy[b]) > w.hy[a] + w.hy[b]) return false;
    const float dx = w.cx[b] - w.cx[a], dz = w.cz[b] - w.cz[a];
    const float axes[4][2] = {{w.cosY[a], -w.sinY[a]}, {w.sinY[a], w.cosY[a]},
                              {w.cosY[b], -w.sinY[b]}, {w.sinY[b], w.cosY[b]}};
    for (const auto& axis : axes) {
        auto reach = [&](size_t i) {
            return w.hx[i] * std::fabs(axis[0] * w.cosY[i] - axis[1] * w.sinY[i]) +
                   w.hz[i] * std::fabs(axis[0] * w.sinY[i] + axis[1] * w.cosY[i]);
        };
        if (std::fabs(dx * axis[0] + dz * axis[1]) > reach(a) + reach(b)) return false;
    }
    return true;
}

bool playerSide(const World& w, size_t box) {
    return w.owner[box] >= 0 && w.owner[box] < w.playerSide;
}

// The enemies' colliders and the bolts go into the grid; the player's side looks them up. Enemies
// never test each other, as the layers have it.
int64_t contacts(World& w) {
    const size_t boxes = w.cx.size();
    std::fill(w.cellStart.begin(), w.cellStart.end(), 0u);
    w.cellOf.clear();
    w.boxOf.clear();
    for (size_t i = 0; i < boxes; ++i) {
        if (playerSide(w, i)) continue;
        const int x0 = cellIndex(w.cx[i] - w.ex[i]), x1 = cellIndex(w.cx[i] + w.ex[i]);
        const int z0 = cellIndex(w.cz[i] - w.ez[i]), z1 = cellIndex(w.cz[i] + w.ez[i]);
        for (int zc = z0; zc <= z1; ++zc)
            for (int xc = x0; xc <= x1; ++xc) {
                const auto cell = static_cast<uint32_t>(zc * kGridSide + xc);
                w.cellOf.push_back(cell);
                w.boxOf.push_back(static_cast<uint32_t>(i));
                ++w.cellStart[cell + 1];
            }
    }
    for (size_t c = 1; c < w.cellStart.size(); ++c)
        w.cellStart[c] += w.cellStart[c - 1];
    w.sortedBox.resize(w.boxOf.size());
    w.cursor.assign(w.cellStart.begin(), w.cellStart.end() - 1);
    for (size_t e = 0; e < w.cellOf.size(); ++e)
        w.sortedBox[w.cursor[w.cellOf[e]]++] = w.boxOf[e];

    int64_t found = 0;
    const size_t queries = static_cast<size_t>(w.playerSide * w.per);
    for (size_t a = 0; a < queries; ++a) {
        const int x0 = cellIndex(w.cx[a] - w.ex[a]), x1 = cellIndex(w.cx[a] + w.ex[a]);
        const int z0 = cellIndex(w.cz[a] - w.ez[a]), z1 = cellIndex(w.cz[a] + w.ez[a]);
        for (int zc = z0; zc <= z1; ++zc)
            for (int xc = x0; xc <= x1; ++xc) {
                const auto cell = static_cast<size_t>(zc * kGridSide + xc);
                for (uint32_t p = w.cellStart[cell]; p < w.cellStart[cell + 1]; ++p) {
                    const size_t b = w.sortedBox[p];
                    if (std::fabs(w.cx[a] - w.cx[b]) > w.ex[a] + w.ex[b]) continue;
                    if (std::fabs(w.cz[a] - w.cz[b]) > w.ez[a] + w.ez[b]) continue;
                    // Counted once: in the cell holding the low corner of the two bounds' overlap.
                    const int ox = cellIndex(std::max(w.cx[a] - w.ex[a], w.cx[b] - w.ex[b]));
                    const int oz = cellIndex(std::max(w.cz[a] - w.ez[a], w.cz[b] - w.ez[b]));
                    if (oz != zc || ox != xc) continue;
                    if (boxesTouch(w, a, b)) ++found;
                }
            }
    }
    return found;
}

} // namespace

KernelResult run(int frames, KernelSize size) {
    World w;
    build(w, size);
    int64_t found = 0;
    for (int f = 0; f < 60; ++f) { // warm-up: caches and the walk settle
        walk(w);
        pose(w);
        found += contacts(w);
    }
    found = 0;
    const double cpu0 = threadCpuUs(), wall0 = wallUs();
    for (int f = 0; f < frames; ++f) {
        walk(w);
        pose(w);
        found += contacts(w);
    }
    KernelResult r;
    r.frameUs = (threadCpuUs() - cpu0) / frames;
    r.wallUs = (wallUs() - wall0) / frames;
    r.contacts = found / frames;
    return r;
}

} // namespace vh::kernel
