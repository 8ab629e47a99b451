// The drop rolls: which ids an ordinary enemy, a boss and an elite drop for given draws. Every draw is
// scripted; decimal bounds compare with the draw widened to double, so a draw equal to the float
// nearest such a bound lands on the side that the double comparison gives.
#include "support/FreshGame.h"

#include "items/ItemDropUtil.h"

#include <vector>

using namespace vh;
using vh::test::FreshGame;

namespace {

using Ids = std::vector<int32_t>;
using U = ItemDropUtil;

class DropRoll : public FreshGame {
protected:
    void script(std::vector<float> draws) { engine->random().script(std::move(draws)); }
    static Ids ids(const std::vector<ItemVO>& records) {
        Ids out;
        for (const ItemVO& r : records)
            out.push_back(r.id);
        return out;
    }
    static Ids repeat(int32_t id, size_t n) { return Ids(n, id); }
    static Ids join(Ids a, const Ids& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Every scripted draw was used, and no other.
    void expectDrawsUsed() const { EXPECT_FALSE(engine->random().scripted()); }
};

TEST_F(DropRoll, TheCommonRollPicksFromTheFirstColumnTheDrawMeets) {
    struct Case {
        int32_t scene;
        float r;
        const Ids* table;
    };
    const Case cases[] = {
        {1, 0.25f, &U::enemisDropEquip1},
        {1, 0.5f, &U::enemisDropEquip1},
        {1, 0.6f, &U::enemisDropEquip2},
        {1, 0.8f, &U::enemisDropEquip3}, // the float nearest 0.8 is above it
        {1, 1.0f, &U::enemisDropEquip3},
        {2, 0.29f, &U::enemisDropEquip1},
        {2, 0.3f, &U::enemisDropEquip2}, // likewise above 0.3
        {3, 0.7f, &U::enemisDropEquip2}, // the float nearest 0.7 is below it
        {3, 0.985f, &U::enemisDropEquip3},
        {3, 0.99f, &U::enemisDropEquip4},
        {4, 0.6f, &U::enemisDropEquip3},
        {4, 0.975f, &U::enemisDropEquip3},
        {4, 0.98f, &U::enemisDropEquip4},
        {5, 0.97f, &U::enemisDropEquip4},
        {5, 0.96f, &U::enemisDropEquip3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " r " << c.r);
        for (float index : {0.0f, 0.999f}) {
            script({c.r, index});
            Ids out = {42};
            U::dropItemCommon(c.scene, out);
            EXPECT_EQ(out, (Ids{42, index == 0 ? c.table->front() : c.table->back()}));
            expectDrawsUsed();
        }
    }
}

TEST_F(DropRoll, TheCommonRollOutsideTheFiveScenesAddsNothingAndDrawsNothing) {
    for (int32_t scene : {0, 6, -1}) {
        Ids out;
        const uint64_t before = engine->random().drawCount();
        U::dropItemCommon(scene, out);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(engine->random().drawCount(), before);
    }
}

TEST_F(DropRoll, AnOrdinaryEnemyDropsAtMostOneItem) {
    struct Case {
        std::vector<float> draws;
        Ids expected;
    };
    const Case cases[] = {
        {{0.0f}, {U::kStoneId}},
        {{0.1f}, {U::kStoneId}},
        {{0.2f, 0.4f, 0}, {5000}}, // above 0.2 in double: the equipment roll, scene 1's first column
        {{0.25f, 0.5f, 0.999f}, {5034}},
        {{0.25f, 0.9f, 0}, {5002}},
        {{0.49f, 0.81f, 0.999f}, {5036}},
        {{0.5f}, {U::kHealId}},
        {{0.7f}, {U::kHealId}}, // below 0.7 in double
        {{0.75f}, {}},
        {{1.0f}, {}},
    };
    BattleCache::scenceId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.draws[0]);
        script(c.draws);
        EXPECT_EQ(ids(U::getDropItems(1)), c.expected);
        expectDrawsUsed();
    }
}

TEST_F(DropRoll, ABossAlwaysPaysItsStonesByScenePlusThreeHealingDrops) {
    const std::pair<int32_t, size_t> stones[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 5}, {7, 1}};
    for (auto [scene, n] : stones) {
        SCOPED_TRACE(scene);
        script({0, 0}); // one further roll, and it is exactly 0: nothing
        EXPECT_EQ(ids(U::getDropItemsByBoss(scene)), join(repeat(U::kStoneId, n), repeat(U::kHealId, 3)));
        expectDrawsUsed();
    }
    // Outside the five scenes the further rolls give nothing, whatever they draw.
    script({0.999f, 0.1f, 0.5f, 0.99f});
    EXPECT_EQ(ids(U::getDropItemsByBoss(7)), join(repeat(U::kStoneId, 1), repeat(U::kHealId, 3)));
    expectDrawsUsed();
}

TEST_F(DropRoll, ABossRollsOneToThreeFurtherItems) {
    struct Case {
        int32_t scene;
        std::vector<float> draws; // after k = 1
        int32_t expected;
    };
    const Case cases[] = {
        // The ability roll, with its own draw over the ability tables.
        {2, {0.2f, 0.9f, 0}, 9},
        {2, {0.2f, 0.2f, 0}, 10005},
        {2, {0.2f, 0.5f, 0}, 10006},
        {2, {0.2f, 0.5f, 0.5f}, 10007},
        {3, {0.1f, 0.995f, 0.5f}, 10001},
        // Just above 0.3 in double: the equipment roll, not the ability roll.
        {1, {0.3f, 0.1f, 0}, 5000},
        {1, {0.5f, 0.6f, 0}, 5001},
        {5, {0.9f, 0.99f, 0.999f}, 5038},
        {5, {0.92f}, 7}, // the float nearest 0.92 is above it: the fixed rare id
        // The fixed rare ids by scene, then the rarest.
        {1, {0.95f}, 5038},
        {2, {0.95f}, 3},
        {3, {0.95f}, 2},
        {4, {0.98f, 0.5f}, 1}, // the float nearest 0.98 is above it: the rarest case, with its own draw
        {4, {0.95f}, 5007},
        {5, {0.95f}, 7},
        {1, {0.99f}, 3},
        {2, {1.0f}, 2},
        {3, {0.99f}, 6},
        {4, {0.99f, 0.6f}, 7},
        {5, {0.99f, 0.4f}, 1},
        {5, {0.99f, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " r " << c.draws[0]);
        std::vector<float> draws = {0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        script(draws);
        Ids got = ids(U::getDropItemsByBoss(c.scene));
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back(), c.expected);
        expectDrawsUsed();
    }
    // k = 3: three further rolls.
    script({0.999f, 0.95f, 0.95f, 0.95f});
    Ids got = ids(U::getDropItemsByBoss(5));
    EXPECT_EQ(got, join(join(repeat(U::kStoneId, 5), repeat(U::kHealId, 3)), {7, 7, 7}));
}

TEST_F(DropRoll, AnEliteDropsOneItemFromItsPoolWithFifteenStonesAndOneHealingDrop) {
    struct Case {
        int32_t s;
        std::vector<float> draws;
        int32_t expected;
    };
    const Case cases[] = {
        {3, {0.5f, 0}, 5003},      // 70%: the ten of Equip4 followed by the two of Skills4
        {3, {0.5f, 0.95f}, 10001}, // the twelfth of that pool
        {3, {0.7f, 0}, 5003},      // below 0.7 in double
        {3, {0.8f, 0}, 1},         // 30%: Equip5 followed by Skills5
        {3, {0.8f, 0.99f}, 7},
        {1, {0.49f, 0.999f}, 5038},
        {1, {0.5f, 0}, 9}, // Skills3 followed by Skills2
        {1, {0.5f, 0.999f}, 10007},
        {2, {0.69f, 0}, 5003},
        {2, {0.75f, 0.5f}, 8}, // Skills3 followed by Skills4
        {4, {0.95f}, 10001},   // no choice of pool, so no draw for one
        {5, {0}, 1},
        {5, {0.999f}, 7},
    };
    const Ids tail = join(repeat(U::kStoneId, 15), {U::kHealId});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " r " << c.draws[0]);
        script(c.draws);
        EXPECT_EQ(ids(U::getDropItemsByElite(c.s)), join({c.expected}, tail));
        expectDrawsUsed();
    }
    // Without a pool the elite still pays its stones and its healing drop.
    EXPECT_EQ(ids(U::getDropItemsByElite(0)), tail);
}

TEST_F(DropRoll, IdsBecomeRecordsInOrderAndUnknownIdsAreLeftOut) {
    std::vector<ItemVO> records = U::getItem({20000, 4242, 5000, 20001, 0, 7});
    EXPECT_EQ(ids(records), (Ids{20000, 5000, 20001, 7}));
    EXPECT_EQ(records[0].name, "Karl's Stone");
    EXPECT_EQ(records[1].name, "Leather Cap");
    EXPECT_EQ(records[1].position, (Ids{0}));
}

} // namespace
