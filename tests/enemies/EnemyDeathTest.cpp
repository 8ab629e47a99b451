// Death: the death state plays through, then experience, drops and the elite's book page are paid
// once, and the object goes 2 seconds later while its record stays for its area to clear.
#include "enemies/EnemyFixture.h"

#include "activities/IllustratedBook.h"

#include <algorithm>

using namespace vh;
using namespace vh::test;

namespace {

// Fixture for deaths: each test starts one with dying, advances time in steps and reads the payout
// from BattleCache and from the objects under the enemy's pivot.
class EnemyDeath : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // Stones, healing and equipment all lie on the ground as these models.
        for (const char* path : {"Prefabs/FireBall/Magic fire 2", "Prefabs/FireBall/Magic fire 0",
                                 "Prefabs/FireBall/Magic fire pro yellow"})
            prefab(path, "Drop");
        BattleCache::scenceId = 1;
    }
    // Health is zeroed only after one frame alive, so the AI meets its own death during the ticks
    // that follow. The x position comes from the id: 80000 stands at 0, 80001 at 1, 310 at 10.
    template <class AI> AI* dying(int32_t id) {
        AI* ai = spawn<AI>(id, {static_cast<float>(id % 100), 0.2f, 30});
        engine.tick(kFrame);
        BattleCache::enemiesDic.at(id).valueHP = 0;
        return ai;
    }
    // Drops lie beside the enemy, under its pivot.
    static int drops(const Transform& pivot) {
        // Direct children only, matched by prefix, so the enemy itself, which shares the pivot, is
        // not counted.
        int n = 0;
        for (Transform* t : pivot.children())
            if (t->gameObject().name().starts_with("Drop_Item_")) ++n;
        return n;
    }
    // Counts exact matches, so a page recorded twice shows as 2 instead of passing as present.
    static long count(const std::string& code) {
        return std::count(BattleCache::mission.begin(), BattleCache::mission.end(), code);
    }
};

} // namespace

TEST_F(EnemyDeath, PaysOnceAfterTheDeathStateThenGoesTwoSecondsLater) {
    auto* ai = dying<EnemyKnightAI>(310);
    // A Ref turns false once its object is destroyed; the raw pointer could not be tested after
    // that.
    Ref<GameObject> body = &ai->gameObject();
    Transform* pivot = ai->transform().parent();
    seconds(0.5f);
    EXPECT_EQ(stateOf(*ai), "Die");
    EXPECT_EQ(BattleCache::exp, 0) << "nothing is paid while it falls";
    EXPECT_TRUE(ai->gameObject().getComponent<BoxCollider>()->enabled());
    // About 1.1 s in total, just past the one-second "Die" state, so the payout has happened.
    seconds(0.6f);
    EXPECT_EQ(BattleCache::exp, 25 * 3); // a level-3 enemy
    EXPECT_TRUE(ai->isExped);
    EXPECT_FALSE(ai->gameObject().getComponent<BoxCollider>()->enabled());
    EXPECT_LE(drops(*pivot), 1) << "an ordinary enemy drops at most one thing";
    // About 2.9 s since death: one second of falling plus two of waiting is not yet over. The next
    // step reaches about 3.2 s and passes it.
    seconds(1.8f);
    EXPECT_TRUE(body);
    EXPECT_EQ(BattleCache::exp, 25 * 3) << "paid once";
    seconds(0.3f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(BattleCache::existEnemies(310)) << "the record waits for its area";
}

TEST_F(EnemyDeath, AKnightEliteDropsTheEliteTableAndOpensItsBookPageOnlyOnTheFirstKill) {
    ASSERT_FALSE(IllustratedBook::getBookId("1000-2").empty());
    auto* first = dying<EnemyKnightAI>(80000);
    // Marking it after dying is early enough, because rewards are chosen when the death state
    // ends, about a second later.
    first->isElite = true;
    seconds(1.1f);
    EXPECT_GE(drops(*first->transform().parent()), 16) << "fifteen stones and a healing drop at least";
    EXPECT_EQ(count("1000-2"), 1);
    EXPECT_FALSE(ExtraBossRewardAction::picIdArray.empty());

    // Emptied so that anything found here later must come from the second kill.
    ExtraBossRewardAction::picIdArray.clear();
    // A new id brings its own record and pivot, so these drops are counted apart from the first
    // enemy's, while the mission list still holds the first kill's page.
    auto* second = dying<EnemyKnightAI>(80001);
    second->isElite = true;
    seconds(1.1f);
    EXPECT_GE(drops(*second->transform().parent()), 16);
    EXPECT_EQ(count("1000-2"), 1);
    EXPECT_TRUE(ExtraBossRewardAction::picIdArray.empty());
}

TEST_F(EnemyDeath, TheCommanderAlwaysPaysTheEliteRewardsWithItsOwnPage) {
    // isElite is left alone here: the AI type by itself leads to the elite table.
    auto* ai = dying<CommanderAI>(80000);
    seconds(1.1f);
    EXPECT_GE(drops(*ai->transform().parent()), 16);
    EXPECT_EQ(count("1000-1"), 1);
    EXPECT_EQ(count("1000-2"), 0);
    EXPECT_EQ(BattleCache::exp, 75);
}

TEST_F(EnemyDeath, ARangedEnemyMarkedEliteStillPaysOrdinaryRewards) {
    auto* ai = dying<EnemyRemoteAI>(310);
    ai->isElite = true;
    seconds(1.1f);
    EXPECT_LE(drops(*ai->transform().parent()), 1);
    EXPECT_EQ(count("1000-2"), 0);
    EXPECT_EQ(BattleCache::exp, 75);
}

TEST_F(EnemyDeath, ASummonDiesWithoutRewardsButStillGoes) {
    auto* ai = dying<EnemyKnightAI>(60000);
    // This is the flag the payout sets; set beforehand, it makes the enemy count as already paid,
    // and even isElite then yields nothing.
    ai->isExped = true;
    ai->isElite = true;
    Ref<GameObject> body = &ai->gameObject();
    seconds(1.1f);
    EXPECT_EQ(BattleCache::exp, 0);
    EXPECT_EQ(drops(*ai->transform().parent()), 0);
    EXPECT_TRUE(BattleCache::mission.empty());
    seconds(2.1f);
    EXPECT_FALSE(body);
}
