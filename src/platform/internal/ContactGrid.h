#pragma once
// The collision world's broadphase: which of its colliders and particle boxes are near enough to
// be tested this step. Each entry is kept by its slot in the world (a small number, dense) with its
// world box, a bucket and whether it starts searches:
//   - buckets: 0 holds particle systems, 1 + L colliders on layer L, and kOtherBucket colliders on a
//     layer outside the range. A search only looks into the buckets its entry meets (the layer
//     matrix, a particle system's layer mask), so two crowds on layers that ignore each other cost
//     nothing however they overlap.
//   - initiators: entries that can report with any partner at all (colliders of a rigid body,
//     particle systems). Two entries that are not initiators never pair (scenery and fixed trigger
//     areas), so only initiators search.
// Boxes live in the cells of a uniform grid over x and z (their span in y is compared, not
// gridded); a box over more than kMaxCells cells is kept in its bucket's list of large ones. A
// search visits the cells its box covers in each bucket it meets, and finds each pair once: from
// the initiator if only one side is, else from the side in the lower bucket, then the lower slot;
// a pair met in several cells counts only in the cell where both boxes start.
//
// Nothing here decides a report: the world runs the exact tests on the pairs found, so the grid
// only has to find every pair whose boxes overlap (it may find more). Its order of discovery never
// reaches a report either: the world sorts what it collects.
#include "platform/Math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vh::physics {

struct Aabb {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
};

// Closed boxes: touching faces overlap. False when either holds NaN.
inline bool overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z &&
           a.min.y <= b.max.y && a.max.y >= b.min.y;
}

class ContactGrid {
public:
    static constexpr uint32_t kParticleBucket = 0;
    static constexpr uint32_t kOtherBucket = 33;
    static constexpr uint32_t kBucketCount = 34;
    using BucketMask = uint64_t;
    static constexpr float kCellSize = 4.0f;
    static constexpr int64_t kMaxCells = 64;

    // Puts the entry of `slot` into the grid, or moves it there.
    void place(uint32_t slot, uint32_t bucket, bool initiator, const Aabb& box);
    void remove(uint32_t slot);
    // The entry kept at `from` is now at `to`, whose own entry was removed first.
    void move(uint32_t from, uint32_t to);
    bool contains(uint32_t slot) const { return slot < items_.size() && items_[slot].placed; }

    // Calls pair(i, j) once for each pair of entries whose boxes overlap where i is an initiator
    // and j lies in a bucket of meets(i, bucket of i); both sides meet each other (the caller's
    // masks are symmetric), so the pair is found from one side only, as above.
    template <class Meets, class Pair> void forEachPair(Meets&& meets, Pair&& pair) const;

private:
    static constexpr uint32_t kNone = 0xffffffffu;

    struct Item {
        Aabb box;
        int32_t cx0 = 0, cz0 = 0, cx1 = 0, cz1 = 0;
        uint32_t firstNode = kNone; // its memberships, chained through Node::sibling
        uint32_t bucket = 0;
        bool initiator = false;
        bool large = false;
        bool placed = false;
    };
    // One membership of an entry: in a cell, or in its bucket's list of large boxes.
    struct Node {
        uint32_t slot;
        uint32_t cell; // index into cells_
        uint32_t prev, next;
        uint32_t sibling;
    };
    // Members in two lists: [0] entries that do not search, [1] initiators.
    struct Cell {
        uint64_t key = 0;
        uint32_t heads[2] = {kNone, kNone};
        uint32_t count = 0;
    };

    static uint64_t cellKey(uint32_t bucket, int32_t cx, int32_t cz) {
        constexpr uint64_t kMask = (1u << 29) - 1;
        return (uint64_t(bucket) << 58) | ((uint64_t(uint32_t(cx)) & kMask) << 29) | (uint64_t(uint32_t(cz)) & kMask);
    }
    // The cell of a coordinate; false when it is too far out (or not a number) to grid.
    static bool cellOf(float v, int32_t& c) {
        const float f = std::floor(v * (1.0f / kCellSize));
        if (!(f > -float(1 << 28) && f < float(1 << 28))) return false;
        c = static_cast<int32_t>(f);
        return true;
    }
    uint32_t findCell(uint64_t key) const {
        if (table_.empty()) return kNone;
        const size_t mask = table_.size() - 1;
        for (size_t h = hashOf(key) & mask;; h = (h + 1) & mask) {
            const uint32_t c = table_[h];
            if (c == kNone) return kNone;
            if (cells_[c].key == key) return c;
        }
    }
    static size_t hashOf(uint64_t key) {
        key ^= key >> 31;
        key *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(key ^ (key >> 29));
    }
    uint32_t addCell(uint64_t key);
    void dropCell(uint32_t cell);
    void link(uint32_t slot, Item& item);
    void unlink(Item& item);
    void grow();

    // Mode of a search from bucket `from` into bucket `into`: which members of the other bucket the
    // searching initiator takes (see the header comment).
    template <class Pair>
    void visitList(uint32_t head, uint32_t i, const Item& a, bool sameBucket, bool byCell, int32_t cx, int32_t cz,
                   Pair& pair) const {
        for (uint32_t n = head; n != kNone; n = nodes_[n].next) {
            const uint32_t j = nodes_[n].slot;
            if (sameBucket && j <= i) continue;
            const Item& b = items_[j];
            if (byCell && (std::max(a.cx0, b.cx0) != cx || std::max(a.cz0, b.cz0) != cz)) continue;
            if (overlaps(a.box, b.box)) pair(i, j);
        }
    }

    std::vector<Item> items_; // by slot
    std::vector<Node> nodes_;
    std::vector<uint32_t> freeNodes_;
    std::vector<Cell> cells_; // [0, kBucketCount): each bucket's large boxes; then the grid's cells
    std::vector<uint32_t> freeCells_;
    std::vector<uint32_t> table_; // open addressing over the grid's cells by key
    size_t tableUsed_ = 0;
    uint32_t bucketItems_[kBucketCount] = {};
    BucketMask nonEmpty_ = 0;
};

template <class Meets, class Pair> void ContactGrid::forEachPair(Meets&& meets, Pair&& pair) const {
    const uint32_t n = static_cast<uint32_t>(items_.size());
    for (uint32_t i = 0; i < n; ++i) {
        const Item& a = items_[i];
        if (!a.placed || !a.initiator) continue;
        const BucketMask scan = meets(i, a.bucket) & nonEmpty_;
        if (!scan) continue;
        if (a.large) {
            // Rare (a body's collider over many cells): every entry of the buckets it meets.
            for (uint32_t j = 0; j < n; ++j) {
                const Item& b = items_[j];
                if (j == i || !b.placed || !(scan & (BucketMask(1) << b.bucket))) continue;
                if (b.initiator && (b.bucket < a.bucket || (b.bucket == a.bucket && j < i))) continue;
                if (overlaps(a.box, b.box)) pair(i, j);
            }
            continue;
        }
        for (BucketMask rest = scan; rest; rest &= rest - 1) {
            const uint32_t y = static_cast<uint32_t>(std::countr_zero(rest));
            // Initiators of a lower bucket found this one themselves; of the same bucket, the lower slots.
            const bool takeInitiators = y >= a.bucket;
            const bool same = y == a.bucket;
            for (int32_t cz = a.cz0; cz <= a.cz1; ++cz)
                for (int32_t cx = a.cx0; cx <= a.cx1; ++cx) {
                    const uint32_t c = findCell(cellKey(y, cx, cz));
                    if (c == kNone) continue;
                    visitList(cells_[c].heads[0], i, a, false, true, cx, cz, pair);
                    if (takeInitiators) visitList(cells_[c].heads[1], i, a, same, true, cx, cz, pair);
                }
            const Cell& large = cells_[y];
            visitList(large.heads[0], i, a, false, false, 0, 0, pair);
            if (takeInitiators) visitList(large.heads[1], i, a, same, false, 0, 0, pair);
        }
    }
}

} // namespace vh::physics
