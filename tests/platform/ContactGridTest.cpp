// The broadphase grid against a brute-force search: whatever boxes come, move, change bucket or
// leave, it finds every overlapping pair that may report exactly once.
#include "platform/internal/ContactGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

using vh::Vector3;
using vh::physics::Aabb;
using vh::physics::ContactGrid;

namespace {

struct Model {
    bool placed = false;
    uint32_t bucket = 0;
    bool initiator = false;
    Aabb box;
};

class GridFixture {
public:
    explicit GridFixture(uint32_t seed) : rng_(seed) {
        // A symmetric matrix of which buckets meet, with some buckets meeting themselves.
        for (uint32_t a = 0; a < ContactGrid::kBucketCount; ++a)
            for (uint32_t b = a; b < ContactGrid::kBucketCount; ++b)
                if (pick(3) != 0) {
                    meets_[a] |= ContactGrid::BucketMask(1) << b;
                    meets_[b] |= ContactGrid::BucketMask(1) << a;
                }
    }

    uint32_t pick(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(rng_); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    Aabb randomBox() {
        Aabb b;
        const uint32_t kind = pick(20);
        const float span = kind == 0 ? uniform(30, 200) : kind == 1 ? 0 : uniform(0.1f, 6);
        b.min = {uniform(-60, 60), uniform(-3, 3), uniform(-60, 60)};
        b.max = b.min + Vector3(span, uniform(0, 4), kind == 2 ? uniform(40, 90) : span);
        if (kind == 3) b.min.x = b.max.x = std::numeric_limits<float>::quiet_NaN();
        if (kind == 4) b.max.z = 3e9f; // beyond what the grid's cells reach
        return b;
    }

    void place(uint32_t slot) {
        Model& m = models_[slot];
        m.placed = true;
        m.bucket = pick(6) == 0 ? ContactGrid::kOtherBucket : pick(4);
        m.initiator = pick(2) == 0;
        m.box = randomBox();
        grid_.place(slot, m.bucket, m.initiator, m.box);
    }

    // Moves a box a little or far, keeping or changing its bucket.
    void nudge(uint32_t slot) {
        Model& m = models_[slot];
        const float d = pick(3) == 0 ? uniform(-30, 30) : uniform(-1, 1);
        m.box.min.x += d;
        m.box.max.x += d;
        m.box.min.z -= d;
        m.box.max.z -= d;
        if (pick(5) == 0) m.initiator = !m.initiator;
        grid_.place(slot, m.bucket, m.initiator, m.box);
    }

    // The world's swap-remove: the last slot takes the place of the removed one.
    void removeSlot(uint32_t slot) {
        grid_.remove(slot);
        const uint32_t last = static_cast<uint32_t>(models_.size() - 1);
        if (slot != last) {
            models_[slot] = models_[last];
            grid_.move(last, slot);
        }
        models_.pop_back();
    }

    // Now and then an entry the grid has not seen yet (the world places it at its first step).
    void add() {
        models_.emplace_back();
        if (pick(4) != 0) place(static_cast<uint32_t>(models_.size() - 1));
    }

    void step() {
        const uint32_t op = pick(10);
        if (models_.empty() || op < 3) add();
        else if (op < 4) removeSlot(pick(static_cast<uint32_t>(models_.size())));
        else if (op < 5) {
            const uint32_t slot = pick(static_cast<uint32_t>(models_.size()));
            if (models_[slot].placed) {
                grid_.remove(slot);
                models_[slot].placed = false;
            } else {
                place(slot);
            }
        } else {
            const uint32_t slot = pick(static_cast<uint32_t>(models_.size()));
            if (models_[slot].placed) nudge(slot);
        }
    }

    // Every pair found, with how often, against the pairs there should be.
    void check() {
        std::map<std::pair<uint32_t, uint32_t>, int> found;
        grid_.forEachPair([&](uint32_t, uint32_t bucket) { return meets_[bucket]; },
                          [&](uint32_t i, uint32_t j) {
                              ASSERT_TRUE(models_[i].initiator);
                              ++found[{std::min(i, j), std::max(i, j)}];
                          });
        std::map<std::pair<uint32_t, uint32_t>, int> expected;
        for (uint32_t i = 0; i < models_.size(); ++i)
            for (uint32_t j = i + 1; j < models_.size(); ++j) {
                const Model& a = models_[i];
                const Model& b = models_[j];
                if (!a.placed || !b.placed || !(a.initiator || b.initiator)) continue;
                if (!(meets_[a.bucket] & (ContactGrid::BucketMask(1) << b.bucket))) continue;
                if (vh::physics::overlaps(a.box, b.box)) expected[{i, j}] = 1;
            }
        ASSERT_EQ(found, expected);
        for (uint32_t i = 0; i < models_.size(); ++i) EXPECT_EQ(grid_.contains(i), models_[i].placed);
    }

    size_t size() const { return models_.size(); }

private:
    std::mt19937 rng_;
    ContactGrid::BucketMask meets_[ContactGrid::kBucketCount] = {};
    ContactGrid grid_;
    std::vector<Model> models_;
};

TEST(ContactGrid, FindsEveryOverlappingPairOnceWhateverMovesOrLeaves) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        GridFixture f(seed);
        for (int round = 0; round < 400; ++round) {
            f.step();
            if (round % 20 == 19) {
                ASSERT_NO_FATAL_FAILURE(f.check()) << "seed " << seed << ", round " << round;
            }
        }
        EXPECT_GT(f.size(), 30u);
    }
}

TEST(ContactGrid, BoxesThatOnlyTouchAtAFaceOrSpanNothingStillPair) {
    ContactGrid grid;
    const ContactGrid::BucketMask all = ~ContactGrid::BucketMask(0);
    // Meeting exactly on a cell border, and a point box on that border.
    grid.place(0, 1, true, {{0, 0, 0}, {ContactGrid::kCellSize, 1, 1}});
    grid.place(1, 1, false, {{ContactGrid::kCellSize, 0, 0}, {2 * ContactGrid::kCellSize, 1, 1}});
    grid.place(2, 2, false, {{ContactGrid::kCellSize, 1, 1}, {ContactGrid::kCellSize, 1, 1}});
    int pairs = 0;
    grid.forEachPair([&](uint32_t, uint32_t) { return all; }, [&](uint32_t i, uint32_t) {
        EXPECT_EQ(i, 0u);
        ++pairs;
    });
    EXPECT_EQ(pairs, 2);
}

} // namespace
