/*
 * Checks which enemy ids ScenceTrigger hands out for a scene, both the fixed boss lists and the
 * randomly drawn area groups. Fixed results are compared exactly, order included. Random ones are
 * drawn hundreds of times and checked for size and membership, while one test scripts the engine's
 * generator to pin the exact draw sequence. The fixture's engine supplies that generator, so it
 * has to exist before a test draws.
 */
#include "world/ScenceTrigger.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vh;

namespace {

using Ids = std::vector<int32_t>;

class ScenceTriggerTest : public ::testing::Test {
protected:
    EngineConfig config() {
        EngineConfig c;
        c.seed = 7;
        return c;
    }
    // Built by calling config() during member initialisation, so config() must not read other
    // members of the fixture.
    Engine engine{config()};

    // True for an empty list, so callers check the size first.
    static bool allIn(const Ids& ids, const std::set<int32_t>& pool) {
        return std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return pool.count(id) != 0; });
    }
    // The whole list must fit a single group: {12, 15} fails for scene 1 because its ids come from
    // two groups.
    static bool fromOneGroup(const Ids& ids, const std::vector<std::set<int32_t>>& groups) {
        return std::any_of(groups.begin(), groups.end(), [&](const std::set<int32_t>& g) { return allIn(ids, g); });
    }
};

TEST_F(ScenceTriggerTest, BossTablesListEveryBossOfAScene) {
    EXPECT_EQ(ScenceTrigger::getEnemies(1), (Ids{38, 39, 40}));
    EXPECT_EQ(ScenceTrigger::getEnemies(2), (Ids{11}));
    EXPECT_EQ(ScenceTrigger::getEnemies(3), (Ids{43}));
    EXPECT_EQ(ScenceTrigger::getEnemies(4), (Ids{2, 3, 4, 5}));
    EXPECT_EQ(ScenceTrigger::getEnemies(5), (Ids{44}));
    EXPECT_TRUE(ScenceTrigger::getEnemies(0).empty());
    EXPECT_TRUE(ScenceTrigger::getEnemies(6).empty());
}

// In scene 1 the phase picks one boss counting from 1, so phase 2 gives 39 and phases 0 and 4 give
// none. Scene 4 returns all four bosses even for phase 9.
TEST_F(ScenceTriggerTest, BossOfAPhase) {
    struct Case {
        int32_t scene, phase;
        Ids bosses;
    } cases[] = {
        {1, 1, {38}}, {1, 2, {39}}, {1, 3, {40}}, {1, 4, {}},           {1, 0, {}},
        {2, 1, {11}}, {2, 2, {}},   {3, 1, {43}}, {4, 1, {2, 3, 4, 5}}, {4, 9, {2, 3, 4, 5}},
        {5, 1, {44}}, {6, 1, {}},   {0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScenceTrigger::getBoss(c.scene, c.phase), c.bosses) << c.scene << "/" << c.phase;
}

// In scene 1, areas up to 10 give exactly two enemies and 11 to 20 give three to five. Scene 3
// skips area 11 here because that one is a mixed area.
TEST_F(ScenceTriggerTest, AreaEnemiesFollowTheSceneAndTheAreaNumber) {
    const std::vector<std::set<int32_t>> s1 = {{12, 13, 14}, {15, 16}, {18, 19, 20, 21}};
    const std::vector<std::set<int32_t>> s3 = {{27, 28, 29}, {30, 31, 32, 33}};
    struct Rule {
        int32_t scene;
        std::vector<int32_t> areas;
        size_t least, most;
        std::vector<std::set<int32_t>> groups; // all ids from one of these
    } rules[] = {
        {1, {1, 5, 10}, 2, 2, s1},
        {1, {11, 20}, 3, 5, s1},
        {2, {1, 15, 40}, 3, 5, {{23, 24, 25, 26}}},
        {3, {1, 10}, 2, 2, s3},
        {3, {12, 20}, 3, 5, s3},
        {4, {1, 15, 40}, 3, 5, {{6, 7, 8, 9}}},
        {5, {1, 10}, 2, 2, {{6, 7, 8, 9}}},
        {5, {0, 11, 99}, 3, 5, {{6, 7, 8, 9}}},
    };
    for (const Rule& r : rules)
        for (int32_t area : r.areas) {
            std::set<size_t> sizes;
            for (int trial = 0; trial < 200; ++trial) {
                Ids ids = ScenceTrigger::getEnemies(r.scene, area);
                ASSERT_TRUE(ids.size() >= r.least && ids.size() <= r.most) << r.scene << "/" << area;
                ASSERT_TRUE(fromOneGroup(ids, r.groups)) << r.scene << "/" << area;
                sizes.insert(ids.size());
            }
            // Each permitted size must turn up: a range of 3 to 5 needs three distinct sizes, a
            // range of 2 to 2 just one.
            EXPECT_EQ(sizes.size(), r.most - r.least + 1) << r.scene << "/" << area;
        }
    EXPECT_TRUE(ScenceTrigger::getEnemies(6, 3).empty());
    EXPECT_TRUE(ScenceTrigger::getEnemies(0, 3).empty());
}

TEST_F(ScenceTriggerTest, MixedAreasAddAtMostTwoDistinctElites) {
    struct Mixed {
        int32_t scene, area;
        std::set<int32_t> elite, primary;
    } cases[] = {
        {1, 25, {17, 22}, {18, 19, 20, 21}},
        {1, 0, {17, 22}, {18, 19, 20, 21}},
        {3, 11, {34, 35, 36, 37}, {30, 31, 32, 33}},
        {3, 21, {34, 35, 36, 37}, {30, 31, 32, 33}},
    };
    for (const Mixed& c : cases) {
        int withElites = 0;
        for (int trial = 0; trial < 300; ++trial) {
            Ids ids = ScenceTrigger::getEnemies(c.scene, c.area);
            // The total of five to seven includes the elites.
            ASSERT_TRUE(ids.size() >= 5 && ids.size() <= 7) << c.scene << "/" << c.area;
            Ids elites;
            for (int32_t id : ids)
                if (c.elite.count(id)) elites.push_back(id);
                else ASSERT_TRUE(c.primary.count(id)) << id;
            ASSERT_LE(elites.size(), 2u);
            if (elites.size() == 2) {
                ASSERT_NE(elites[0], elites[1]);
            }
            withElites += !elites.empty();
        }
        // Elites are a matter of chance, so some trials must have them and some must not.
        EXPECT_GT(withElites, 0);
        EXPECT_LT(withElites, 300);
    }
}

TEST_F(ScenceTriggerTest, MixedListDrawsElitesFirstThenFillsWithPrimaries) {
    const Ids primary = {18, 19, 20, 21}, elite = {17, 22};
    // Two attempts; both pick elite 22 with a low roll: taken once. Then four primaries.
    engine.random().script({0.75f, 0.75f, 0.3f, 0.75f, 0.1f, 0.1f, 0.3f, 0.6f, 0.9f});
    Ids result;
    // A roll of 0.75 over two elites lands on index 1, which is 22. The count of 5 includes it,
    // leaving four primaries: 0.1, 0.3, 0.6 and 0.9 over four ids give 18, 19, 20 and 21.
    ScenceTrigger::setResultList(5, primary, elite, result);
    EXPECT_EQ(result, (Ids{22, 18, 19, 20, 21}));
    // One attempt whose roll is above 0.4: no elite.
    engine.random().script({0.2f, 0.0f, 0.45f, 0.9f, 0.9f, 0.0f, 0.0f, 0.0f});
    result.clear();
    ScenceTrigger::setResultList(5, primary, elite, result);
    EXPECT_EQ(result, (Ids{21, 21, 18, 18, 18}));
    // One attempt count, two values for the attempt and five primaries use up all eight numbers; a
    // skipped draw would leave some behind.
    EXPECT_FALSE(engine.random().scripted());
}

TEST_F(ScenceTriggerTest, TablesWithoutPrimariesContributeNothing) {
    Ids all;
    ScenceTrigger::setResultList(ScenceTrigger::table(ScenceTrigger::scence3), all);
    EXPECT_EQ(all, (Ids{27, 28, 29, 30, 31, 32, 33}));
    Ids none;
    // Asking for three from an empty list must give nothing, not index into it.
    ScenceTrigger::setResultList(3, Ids{}, none);
    EXPECT_TRUE(none.empty());
}

} // namespace
