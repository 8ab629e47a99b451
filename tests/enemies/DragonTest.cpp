// The four dragon lords of the valley: their flight, relief and landing by their fly times, the hit
// rules in the air and on the ground, the shared panel and the codes of their kills.
#include "BossFixture.h"

#include "effects/FireBallScript.h"
#include "enemies/RedDragonAI.h"
#include "world/ProduceEnemiesUitl.h"

#include <cmath>

using namespace vh;
using namespace vh::test;

namespace {

// The area numbers its dragons from 50000 in the order of their flight, so each id is one above
// that of the dragon it waits for.
constexpr int32_t kPyra = 50000, kSylva = 50001, kNerissa = 50002, kVioletta = 50003;

// Starts each test with all four dragons in the air and the hero 40 units from the origin. Flight
// times run from the spawn, so the seconds a test lets pass decide which dragon is circling,
// flying in or landed. Pyra, with 3 s, is the one that lands within a short test.
class DragonTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        spawnBoss(4, 1, {0, 0, -40});
    }
    // Dereferences without a check, so the dragon's model must still be in the scene.
    RedDragonAI& dragon(int32_t id) { return *ai<RedDragonAI>(id); }
    // Height is left out, so a dragon overhead counts as close and a change of altitude alone does
    // not alter the result.
    float distanceToHero(int32_t id) {
        return std::sqrt(
            Vec3::sqrHorizontalDistance(boss(id)->transform().position(), hero->transform().position()));
    }
    size_t fireBalls() const {
        size_t k = 0;
        for (GameObject* go : engine->liveObjects())
            if (go->getComponent<FireBallScript>()) ++k;
        return k;
    }
    // Kills a dragon and lets its death play out.
    void kill(int32_t id) {
        // Works on a flying dragon as well as a landed one, since only the health is written. The
        // wait covers the death animation, after which the kill is booked.
        rec(id).valueHP = 0;
        seconds(2.4f);
    }
};

TEST_F(DragonTest, TheBossAreaSendsFourDragonsEachAfterTheOneBefore) {
    // The gaps are 90, 60 and 60 s. A previous id of 0 marks the first dragon, which waits for
    // nobody.
    const std::pair<int32_t, float> flight[] = {{kPyra, 3}, {kSylva, 93}, {kNerissa, 153}, {kVioletta, 213}};
    int32_t previous = 0;
    for (auto [id, flyTime] : flight) {
        RedDragonAI& d = dragon(id);
        // The tolerance of 0.05 s leaves room for the frames of 1/64 s that have run since the
        // spawn.
        EXPECT_NEAR(d.flyTime, flyTime, 0.05f) << id;
        EXPECT_EQ(d.previousEnemyId, previous) << id;
        EXPECT_FLOAT_EQ(d.range, 16);
        EXPECT_FLOAT_EQ(d.speed, 5);
        ASSERT_TRUE(d.upperMouth01);
        EXPECT_EQ(d.upperMouth01->gameObject().name(), "UpperMouth01");
        EXPECT_TRUE(animatorOf(id).getBool("Fly"));
        previous = id;
    }
}

TEST_F(DragonTest, ADragonCirclesThenFliesInAndLandsWhenItsFlightTimeRunsOut) {
    float start = distanceToHero(kSylva);
    seconds(1);
    EXPECT_NEAR(distanceToHero(kSylva), start, 0.01f) << "circling keeps its distance";
    // An unchanged distance would also fit a dragon that hangs still, so its place is checked as
    // well.
    EXPECT_NE(boss(kSylva)->transform().position(), Vector3(-2, 0.2f, 0));

    float before = distanceToHero(kPyra);
    // Pyra has just under 2 s left here. She circles for about half a second more and then flies
    // in for about 0.7 s, which at 15 units a second is some 10 units, twice what the check asks.
    seconds(1.2f); // Pyra is in her last 1.5 s of flight
    EXPECT_LT(distanceToHero(kPyra), before - 5) << "flying in at 15 units a second";
    EXPECT_TRUE(animatorOf(kPyra).getBool("Fly"));
    // Now 3.1 s have passed, so her 3 s are used up and the landing has begun but is not over.
    seconds(0.9f);
    EXPECT_LE(dragon(kPyra).flyTime, 0);
    EXPECT_FALSE(animatorOf(kPyra).getBool("Fly"));
    EXPECT_TRUE(animatorOf(kPyra).getBool("Land"));
    EXPECT_EQ(stateOf(kPyra), "Land");
    EXPECT_NEAR(dragon(kSylva).flyTime, 90, 0.2f) << "the others fly on";
    EXPECT_TRUE(animatorOf(kSylva).getBool("Fly"));
}

TEST_F(DragonTest, ThePredecessorsFallCutsTheFlightShortAndBringsTheNextInFast) {
    seconds(1);
    rec(kPyra).valueHP = 0;
    frames(1);
    // The relief sets the time to 1.5 s and the same frame already takes its 1/64 s off, leaving
    // 1.484375.
    EXPECT_FLOAT_EQ(dragon(kSylva).flyTime, 1.5f - 1.0f / 64);
    EXPECT_NEAR(dragon(kNerissa).flyTime, 152, 0.1f) << "only the next one is relieved";
    // Guards the next check: the fast approach is for a dragon far out, here at a squared distance
    // of at least 800, or about 28 units.
    ASSERT_GE(distanceToHero(kSylva) * distanceToHero(kSylva), 800);
    Vector3 from = boss(kSylva)->transform().position();
    frames(1);
    // One frame at 100 units a second is 100 / 64 = 1.5625 units.
    EXPECT_NEAR(Vec3::distance(boss(kSylva)->transform().position(), from), 100.0f / 64, 1e-3f)
        << "from afar it comes in at 100 units a second";
    seconds(1.5f);
    EXPECT_LE(dragon(kSylva).flyTime, 0);
    EXPECT_FALSE(animatorOf(kSylva).getBool("Fly"));
}

TEST_F(DragonTest, InTheAirOnlySpellsHurtAndTheyHandThePanelToTheDragonHit) {
    GameObject& sylva = *boss(kSylva);
    // Puts the hero right beside the dragon, so that the blows below fail because she flies and
    // not because she is far away.
    hero->transform().setPosition(sylva.transform().position() + Vector3{0, 0, -2});
    int32_t full = rec(kSylva).valueHP;
    swordHit(sylva);
    touch(sylva, "PlayerArrowCollider");
    ProduceEnemiesUitl::produceGuard(&hero->transform(), 1, 500);
    // The guard needs a frame to start before its animator can be looked up and set to an attack.
    frames(1);
    BattleCache::guardAnimator.at(ProduceEnemiesUitl::kGuardId)->play("Basic Attack", 0, 0);
    touch(sylva, "BodyCollider_100000");
    EXPECT_EQ(rec(kSylva).valueHP, full) << "blades, arrows and the guard cannot reach a flying dragon";
    spellHit(sylva, "Player_magic-ice_3_1");
    EXPECT_LT(rec(kSylva).valueHP, full);
    EXPECT_EQ(name->text, rec(kSylva).name);
    EXPECT_FLOAT_EQ(barFill(),
                    static_cast<float>(rec(kSylva).valueHP) / static_cast<float>(rec(kSylva).limitHP));

    // Taken before the loss, so the share compared below is what the bar would show had Pyra
    // redrawn it.
    int32_t pyraFull = rec(kPyra).valueHP;
    rec(kPyra).valueHP -= 1000;
    frames(1);
    EXPECT_EQ(name->text, rec(kSylva).name) << "only the dragon the panel names redraws it";
    EXPECT_NE(barFill(), static_cast<float>(rec(kPyra).valueHP) / static_cast<float>(pyraFull));
}

TEST_F(DragonTest, OnTheGroundBladesLandOnceTheLandingIsOverAndTheFightFollowsTheCycle) {
    // Just past Pyra's 3 s of flight, while the landing still plays.
    seconds(3.05f);
    ASSERT_EQ(stateOf(kPyra), "Land");
    GameObject& pyra = *boss(kPyra);
    hero->transform().setPosition(pyra.transform().position() + Vector3{0, 0, -2});
    int32_t full = rec(kPyra).valueHP;
    swordHit(pyra);
    EXPECT_EQ(rec(kPyra).valueHP, full) << "no blow lands while she touches down";
    // Outlasts the landing animation; the same blow then counts.
    seconds(1.6f);
    ASSERT_NE(stateOf(kPyra), "Land");
    swordHit(pyra);
    EXPECT_LT(rec(kPyra).valueHP, full);
    EXPECT_EQ(name->text, rec(kPyra).name);
    frames(1);
    EXPECT_TRUE(panel->activeSelf()) << "the hero stands within 10 units";

    // Without speed she cannot follow, so the hero stays 30 units off, beyond both her reach of 16
    // and the panel's 10.
    rec(kPyra).speed = 0;
    hero->transform().setPosition(pyra.transform().position() + Vector3{0, 0, -30});
    // Five steps of 3 s, enough to take in the fifth whatever part of the cycle she was in.
    seconds(15);
    EXPECT_GE(count("FireEmbers_50000"), 1u) << "her fifth step breathes fire from her mouth";
    EXPECT_FALSE(panel->activeSelf()) << "the panel's dragon is far away";
    ProduceEnemiesUitl::produceGuard(&hero->transform(), 1, 500);
    frames(1);
    BattleCache::guardAnimator.at(ProduceEnemiesUitl::kGuardId)->play("Basic Attack", 0, 0);
    int32_t beforeGuard = rec(kPyra).valueHP;
    touch(pyra, "BodyCollider_100000");
    EXPECT_LT(rec(kPyra).valueHP, beforeGuard) << "the guard reaches a landed dragon";
}

TEST_F(DragonTest, AFlyingFlameAttackThrowsOneFireballAndHoldsTheFlight) {
    Animator& sylva = animatorOf(kSylva);
    // Starts the attack by hand instead of waiting for the dragon to choose it.
    sylva.play("Fly Flame Attack", 0, 0);
    frames(1);
    ASSERT_EQ(fireBalls(), 1u);
    Ref<GameObject> first;
    for (GameObject* go : engine->liveObjects())
        if (go->getComponent<FireBallScript>()) first = go;
    // Read after the first frame of the attack, when the flight time is already on hold.
    float held = dragon(kSylva).flyTime;
    // These 96 frames are 1.5 s. The loop compares identity rather than a count, so it also holds
    // if the fireball is gone before the end, but a second one would fail it.
    for (int i = 0; i < 96; ++i) {
        frames(1);
        for (GameObject* go : engine->liveObjects())
            if (go->getComponent<FireBallScript>()) {
                EXPECT_EQ(go, first.get()) << "one fireball per attack";
            }
    }
    EXPECT_FLOAT_EQ(dragon(kSylva).flyTime, held) << "the flight time waits while the attack plays";
    seconds(1);
    EXPECT_LT(dragon(kSylva).flyTime, held) << "and runs again after it";
}

TEST_F(DragonTest, TheFourthLordFallenInAnyOrderCompletesTheValleyOnce) {
    // Two of the four codes are present, out of order, so completion has to depend on the set and
    // not on the sequence.
    BattleCache::mission = {"3-1-4", "3-1-2"}; // Nerissa and Pyra fell on an earlier visit
    kill(kVioletta);
    EXPECT_EQ(BattleCache::mission, (std::vector<std::string>{"3-1-4", "3-1-2", "3-1-5"}));
    EXPECT_TRUE(ExtraBossRewardAction::picIdArray.empty()) << "a single lord opens no page";
    EXPECT_FALSE(dot->activeSelf());
    // The fourth code and the valley's own "3-1" arrive with the same kill, in that order.
    kill(kSylva);
    EXPECT_EQ(BattleCache::mission, (std::vector<std::string>{"3-1-4", "3-1-2", "3-1-5", "3-1-3", "3-1"}));
    EXPECT_EQ(ExtraBossRewardAction::picIdArray, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(dot->activeSelf());
    // Both codes are already in the list, so these kills must leave it at five entries.
    kill(kPyra);
    kill(kNerissa);
    EXPECT_EQ(std::count(BattleCache::mission.begin(), BattleCache::mission.end(), "3-1"), 1);
    EXPECT_EQ(BattleCache::mission.size(), 5u);
}

} // namespace

namespace {

// The area removes its pack the moment the hero steps out; a lord already down when that happens has
// fallen all the same, while one still alive earns nothing.
TEST_F(DragonTest, ALordDownWhenTheHeroLeavesBeforeItsDeathPlaysOutStillCounts) {
    BattleCache::mission = {"3-1-2", "3-1-3", "3-1-5"};
    // Experience may drop when a level is gained, so level and experience are joined into one
    // number that still grows. For example, level 2 with 10 gives 2000010, more than level 1 with
    // 900, which is 1000900.
    const int64_t before = int64_t{BattleCache::level} * 1000000 + BattleCache::exp;
    rec(kNerissa).valueHP = 0;
    // Short enough that the death is still playing when the area is left.
    seconds(0.5f);
    area->getComponent<AreaTriggerBoss>()->onTriggerExit(*hero->getComponent<BoxCollider>());
    seconds(2.5f);
    EXPECT_FALSE(BattleCache::existEnemies(kNerissa));
    EXPECT_EQ(BattleCache::mission, (std::vector<std::string>{"3-1-2", "3-1-3", "3-1-5", "3-1-4", "3-1"}));
    EXPECT_EQ(ExtraBossRewardAction::picIdArray, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_GT(int64_t{BattleCache::level} * 1000000 + BattleCache::exp, before) << "and pays its experience";
}

TEST_F(DragonTest, LordsAliveWhenTheHeroLeavesEarnNothing) {
    seconds(0.5f);
    area->getComponent<AreaTriggerBoss>()->onTriggerExit(*hero->getComponent<BoxCollider>());
    // The same wait as for the fallen lord above, so a late reward for a living one would show up
    // here.
    seconds(2.5f);
    EXPECT_TRUE(BattleCache::mission.empty());
}

} // namespace
