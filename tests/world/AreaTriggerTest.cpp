/*
 * Walks the hero's collider into and out of trigger boxes and checks what the areas do to their
 * packs, to the shared BattleCache state and to drops left lying. A test builds an area, enters
 * it, reads produceList or the registries, then leaves, often moving BattleCache::wordTimer
 * between visits to pick another refresh window. The clock has to be set before entering, and
 * kills have to be made before leaving, because entering decides on a spawn and leaving decides
 * whether the window stays used or goes back to -1. Frames must run after each move or destroy
 * before the effects can be checked.
 */
#include "world/AreaTrigger.h"
#include "game/Game.h"

#include "WorldFixture.h"
#include "effects/FallingMagicBall.h"
#include "effects/HealthSphere.h"
#include "enemies/AquariusAI.h"
#include "enemies/BlackWitcherAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EzamoAI.h"
#include "enemies/QueenAI.h"
#include "enemies/RedDragonAI.h"
#include "items/ItemTouchAI.h"
#include "platform/Animator.h"
#include "platform/Text.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddStuningAttack.h"
#include "world/AreaTriggerBoss.h"
#include "world/AreaTriggerElite.h"
#include "world/ProduceEnemiesUitl.h"

#include <set>

using namespace vh;
using namespace vh::test;

namespace {

using Ids = std::vector<int32_t>;

// A live enemy as a player would describe it.
struct Seen {
    int32_t id, heroId, level;
    std::string name;
    float x, z;
    // Compares the floats exactly, with no tolerance, so two runs count as equal only if the
    // positions agree as well as the ids.
    friend bool operator==(const Seen&, const Seen&) = default;
};

class AreaTriggerTest : public WorldFixture {
protected:
    // The boxes here reach at most 20 units from their centres, which lie at z 0 or 20, so z -100
    // is outside each of them.
    static constexpr Vector3 kOutside{0, 1, -100};

    // The base set-up has to come first because the hero is used right after it. Parking the hero
    // outside keeps an area built at the origin from being entered before the test asks for it.
    void SetUp() override {
        WorldFixture::SetUp();
        hero->transform().setPosition(kOutside);
    }

    // The collider is complete before the area component joins it. With the default centre the box
    // covers y 0 to 4 and 8 units each way on x and z, so a hero at y 1 in the middle is inside.
    template <class T = AreaTrigger> T* makeArea(const std::string& name, Vector3 at = {0, 2, 0}, float size = 16) {
        GameObject* go = GameObject::create(name);
        go->transform().setPosition(at);
        auto* box = go->addComponent<BoxCollider>();
        box->size = {size, 4, size};
        box->isTrigger = true;
        T* area = go->addComponent<T>();
        frames(1); // start
        return area;
    }
    // Takes x and z from the area but fixes y at 1, which lies within the box height for the areas
    // used here. The trigger reaction needs the frames, so nothing should be checked between the
    // move and their end.
    void enter(const SpawnArea& area) {
        Vector3 p = area.transform().position();
        hero->transform().setPosition({p.x, 1, p.z});
        frames(2);
    }
    void leave() {
        hero->transform().setPosition(kOutside);
        frames(2);
    }
    // Sets health to zero in the records and removes nothing. Call it before leave(), since
    // leaving drops the records and at() would then find no entry.
    void killAll(const SpawnArea& area) {
        for (int32_t id : area.produceList.keys()) BattleCache::enemiesDic.at(id).valueHP = 0;
    }
    // Starts from the animator registry and skips handles whose object is gone. The result keeps
    // the order of keys(), which the tests rely on when they index or compare packs.
    static std::vector<Seen> living() {
        std::vector<Seen> out;
        for (int32_t id : BattleCache::enemiesAnimator.keys()) {
            Animator* a = BattleCache::enemiesAnimator.at(id).get();
            if (!a) continue;
            const HeroBaseVO& r = BattleCache::enemiesDic.at(id);
            Vector3 p = a->transform().position();
            out.push_back({id, r.heroId, r.level, r.name, p.x, p.z});
        }
        return out;
    }
};

// Follows one pack from entry to registration: which records were picked, their ids, their places
// and the window mark.
TEST_F(AreaTriggerTest, WalkingInSpawnsTheTablesPackOnTheRing) {
    AreaTrigger* area = makeArea("AreaTrigger_5", {10, 2, 20});
    enter(*area);
    std::vector<Seen> pack = living();
    ASSERT_EQ(pack.size(), 2u); // scene 1, areas 1..10: two from one group
    EXPECT_TRUE(BattleCache::isInFight);
    const std::vector<std::set<int32_t>> groups = {{12, 13, 14}, {15, 16}, {18, 19, 20, 21}};
    bool oneGroup = false;
    // Both picks must lie in the same set. For example 12 and 14 pass through the first, while 12
    // and 15 share none and leave oneGroup false.
    for (const auto& g : groups) oneGroup |= g.count(pack[0].heroId) && g.count(pack[1].heroId);
    EXPECT_TRUE(oneGroup);
    // The first enemy stands on the area's centre and the second 2 units towards negative x, so a
    // centre of (10, 20) gives (10, 20) and (8, 20).
    const float ring[2][2] = {{10, 20}, {8, 20}};
    for (size_t i = 0; i < 2; ++i) {
        const HeroBaseVO content = *EnemyTextModuleCache::getEnemyTextById(pack[i].heroId);
        // Ids are the area number followed by two digits counting from 10, so area 5 gives 510 and
        // 511.
        EXPECT_EQ(pack[i].id, 510 + static_cast<int32_t>(i));
        EXPECT_EQ(pack[i].name, content.name);
        EXPECT_EQ(pack[i].level, content.level);
        EXPECT_FLOAT_EQ(pack[i].x, ring[i][0]);
        EXPECT_FLOAT_EQ(pack[i].z, ring[i][1]);
        EXPECT_NE(one("Enemy_AreaTrigger_5_" + std::to_string(pack[i].id)), nullptr);
    }
    // The key joins the scene id and the area's object name, so equally named areas in different
    // scenes keep separate marks. The value is the index of the window in which the pack was
    // spawned.
    EXPECT_EQ(BattleCache::refreshTimePot_list.at("1_AreaTrigger_5"), 0);
}

TEST_F(AreaTriggerTest, TheSameSeedGivesTheSamePack) {
    auto run = [this] {
        // The old engine is released before its successor is built, so the two runs share no
        // random state. The hero belongs to the old engine, which is why one is made again below
        // and PlayerSelectController::player is pointed at it.
        engine.reset();
        EngineConfig config;
        config.dataDir = dir.string();
        config.seed = 11;
        engine = std::make_unique<Engine>(config);
        resetGameState();
        // Scene and level are set after resetGameState(), which would otherwise put them back to
        // their starting values.
        BattleCache::scenceId = 1;
        BattleCache::level = 1;
        hero = GameObject::create("Player");
        hero->addComponent<Rigidbody>()->useGravity = false;
        hero->addComponent<BoxCollider>();
        PlayerSelectController::player = &hero->transform();
        enter(*makeArea("AreaTrigger_21"));
        return living();
    };
    std::vector<Seen> first = run();
    EXPECT_GE(first.size(), 5u); // a mixed area: five to seven
    EXPECT_LE(first.size(), 7u);
    // Vector equality covers the pack size, the order and each field of Seen.
    EXPECT_EQ(run(), first);
}

TEST_F(AreaTriggerTest, RefreshWindowsOfThirtySeconds) {
    struct Step {
        const char* what;
        float clock;
        bool killAll;
        size_t wantSpawned;
    };
    // Spawned at 31 s and cleared: 59 s is the same window, 60 s the next.
    AreaTrigger* area = makeArea("AreaTrigger_5");
    // With 30-second windows, 31 and 59 both divide down to 1 and 60 gives 2. The kill in the
    // first step matters: leaving a live pack would free the area, and the visit at 59 would spawn
    // again.
    for (Step s : {Step{"first visit", 31, true, 2}, Step{"same window", 59, false, 0}, Step{"next window", 60, false, 2}}) {
        BattleCache::wordTimer = s.clock;
        enter(*area);
        EXPECT_EQ(area->produceList.size(), s.wantSpawned) << s.what;
        if (s.killAll) killAll(*area);
        leave();
        EXPECT_FALSE(BattleCache::isInFight);
        EXPECT_TRUE(area->produceList.empty());
    }
}

// Leaving has two stages: the records go at once, while the pivots stay in the scene for 0.2 s.
// Code that looks an enemy up by id has to cope with an object that no longer has a record.
TEST_F(AreaTriggerTest, LeavingWithoutAKillFreesTheAreaAndThePackVanishes) {
    AreaTrigger* area = makeArea("AreaTrigger_5");
    enter(*area);
    Ids first = area->produceList.keys();
    ASSERT_EQ(first.size(), 2u);
    leave();
    EXPECT_EQ(BattleCache::refreshTimePot_list.at("1_AreaTrigger_5"), -1);
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
    EXPECT_EQ(named("Case4rotation_").size(), 2u); // still there for 0.2 s
    seconds(0.25f);
    EXPECT_TRUE(named("Case4rotation_").empty());
    // The test does not move the clock to a later window, so this second pack comes from the -1
    // mark.
    enter(*area);
    EXPECT_EQ(area->produceList.size(), 2u);
}

TEST_F(AreaTriggerTest, LeavingAfterOneKillWaitsForTheNextWindow) {
    AreaTrigger* area = makeArea("AreaTrigger_5");
    BattleCache::wordTimer = 5;
    enter(*area);
    // One dead enemy out of two is enough to keep the window used. The clock at 5 is window 0, so
    // the next visit finds nothing, and 30 opens window 1.
    BattleCache::enemiesDic.at(area->produceList.keys()[0]).valueHP = 0;
    leave();
    seconds(0.5f);
    enter(*area);
    EXPECT_TRUE(area->produceList.empty());
    // An entry that spawns nothing must not leave the hero marked as fighting.
    EXPECT_FALSE(BattleCache::isInFight);
    leave();
    BattleCache::wordTimer = 30;
    enter(*area);
    EXPECT_EQ(area->produceList.size(), 2u);
}

TEST_F(AreaTriggerTest, ASecondEntryWhileThePackLivesChangesNothing) {
    AreaTrigger* area = makeArea("AreaTrigger_5");
    enter(*area);
    Ids pack = area->produceList.keys();
    // Serves as a probe: an entry that is acted on clears the kept drops, so this entry surviving
    // shows that the second call stopped before doing any work.
    BattleCache::reservedItems_list["AreaTrigger_9"].push_back(ReservedItemVO{});
    // Step out of the box and straight back in within the same frame pair.
    area->onTriggerEnter(*hero->getComponent<BoxCollider>());
    EXPECT_EQ(area->produceList.keys(), pack);
    EXPECT_EQ(BattleCache::enemiesDic.size(), 2u);
    EXPECT_FALSE(BattleCache::reservedItems_list.empty());
}

TEST_F(AreaTriggerTest, StayingKeepsTheFightFlagByEveryLivingEnemy) {
    AreaTrigger* area = makeArea("AreaTrigger_5");
    enter(*area);
    EXPECT_TRUE(BattleCache::isInFight);
    // An enemy of another area still alive keeps the fight on.
    AreaTrigger* other = makeArea("AreaTrigger_6", {60, 2, 0});
    // Spawned directly, because the hero has to stay inside area 5. The flag then depends on an
    // enemy whose own box, spanning x 52 to 68, does not contain the hero.
    ProduceEnemiesUitl::produceArea({12}, other->gameObject(), 6, other->produceList);
    // Area 5 is now without a living enemy, yet the flag must hold because of the one in area 6.
    // It drops after that one dies too.
    killAll(*area);
    frames(2);
    EXPECT_TRUE(BattleCache::isInFight);
    killAll(*other);
    frames(2);
    EXPECT_FALSE(BattleCache::isInFight);
}

TEST_F(AreaTriggerTest, OnlyTheHeroCounts) {
    AreaTrigger* area = makeArea("AreaTrigger_5");
    // The stranger is left at its default position, where the box is centred, and has a body and a
    // collider like the hero. An empty list therefore comes from the check on who entered, not
    // from a lack of contact.
    GameObject* stranger = GameObject::create("PlayerGuard_Player_100000");
    stranger->addComponent<Rigidbody>()->useGravity = false;
    stranger->addComponent<BoxCollider>();
    frames(2);
    EXPECT_TRUE(area->produceList.empty());
    EXPECT_FALSE(BattleCache::isInFight);
}

TEST_F(AreaTriggerTest, BadNamesAndNumbersSpawnNothingButSayWhich) {
    // A null logLine means that no message is checked for that name. Area 900 would give ids from
    // 90010, beyond 50000 where the boss ids begin.
    struct Case {
        const char* name;
        const char* logLine;
    } cases[] = {{"AreaTrigger_x", "AreaTrigger_x carries no area number"},
                 {"AreaTrigger_900", "AreaTrigger_900 is outside the ordinary enemy ids"},
                 {"SpawnZone_3", nullptr}};
    float x = 0;
    for (const Case& c : cases) {
        // Steps of 40 units keep the 16-unit boxes apart, so a visit touches one area at a time.
        AreaTrigger* area = makeArea(c.name, {x += 40, 2, 0});
        enter(*area);
        EXPECT_TRUE(area->produceList.empty()) << c.name;
        if (c.logLine) {
            EXPECT_TRUE(logged(c.logLine)) << c.name;
        }
        // The window and the flag are still marked.
        EXPECT_EQ(area->refreshTimePot, 0) << c.name;
        leave();
    }
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
}

// Covers the round trip of a drop: an area that is destroyed stores the drops below it under its
// name, and a later area of that name puts them back.
TEST_F(AreaTriggerTest, DropsLyingInAnAreaOutliveTheSceneAndComeBack) {
    AreaTrigger* area = makeArea("AreaTrigger_5", {10, 2, 0});
    enter(*area);
    killAll(*area);
    // One drop under the first enemy's pivot.
    GameObject* pivot = area->produceList.values()[0].get();
    GameObject* drop = GameObject::create("Drop_Item_x_Karl's Stone");
    // The drop hangs below the pivot so that it belongs to the area's own hierarchy. The parent is
    // set first, so the position that follows is a world position and does not shift with the
    // pivot.
    drop->transform().setParent(&pivot->transform());
    drop->transform().setPosition({12, 0.2f, 3});
    auto* touch = drop->addComponent<ItemTouchAI>();
    touch->dropItemId = 20000;
    touch->dropItemName = "Karl's Stone";
    touch->dropItemLevel = 2;
    touch->dropItemPosition = 4;
    // Destruction is completed by the frame that follows, so the stored state can be read only
    // after it.
    Object::destroy(&area->gameObject()); // the scene unloads
    frames(1);
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
    EXPECT_TRUE(named("Enemy_").empty());
    EXPECT_FALSE(BattleCache::isInFight);
    ASSERT_TRUE(BattleCache::reservedItems_list.contains("AreaTrigger_5"));
    const auto& kept = BattleCache::reservedItems_list.at("AreaTrigger_5");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, 20000);
    EXPECT_EQ(kept[0].level, 2);
    // The single position number of the touched item comes back as a list with one element.
    EXPECT_EQ(kept[0].position, Ids{4});
    EXPECT_FLOAT_EQ(kept[0].dropPosition.x, 12);
    // A cleared area stays in its window across the reload.
    EXPECT_EQ(BattleCache::refreshTimePot_list.at("1_AreaTrigger_5"), 0);

    // The hero still stands where the area was. Without this move the new area could be entered as
    // soon as it starts, and entering would clear the kept drops before they are checked.
    hero->transform().setPosition(kOutside);
    AreaTrigger* again = makeArea("AreaTrigger_5", {10, 2, 0});
    // The new component has to pick up the mark left in BattleCache. Starting from a free state
    // would let a reload bring a cleared pack back.
    EXPECT_EQ(again->refreshTimePot, 0);
    GameObject* back = one("Drop_Item_Karl's Stone");
    ASSERT_NE(back, nullptr);
    // The restored drop hangs directly below the area, since the enemy pivot that held it is gone,
    // but it keeps its world position.
    EXPECT_EQ(back->transform().parent(), &again->transform());
    EXPECT_FLOAT_EQ(back->transform().position().z, 3);
    // Walking in again clears every kept drop.
    enter(*again);
    EXPECT_TRUE(BattleCache::reservedItems_list.empty());
}

// The counterpart of the test above: with no kill and no drop the window is given back, and no
// empty entry is stored for the area.
TEST_F(AreaTriggerTest, UnloadingAnUntouchedPackFreesTheArea) {
    AreaTrigger* area = makeArea("AreaTrigger_5");
    enter(*area);
    Object::destroy(&area->gameObject());
    frames(1);
    EXPECT_EQ(BattleCache::refreshTimePot_list.at("1_AreaTrigger_5"), -1);
    EXPECT_TRUE(BattleCache::reservedItems_list.empty());
}

TEST_F(AreaTriggerTest, BossAreaWindowsAndLeaving) {
    AreaTriggerBoss* boss = makeArea<AreaTriggerBoss>("AreaTriggerBoss_1", {0, 2, 0}, 24);
    BattleCache::wordTimer = 100;
    enter(*boss);
    ASSERT_EQ(boss->produceList.keys(), Ids{50000});
    // Left alive: free again at once, gone two seconds later.
    leave();
    EXPECT_EQ(BattleCache::refreshTimePot_list.at("1_AreaTriggerBoss_1"), -1);
    // 1.5 s is short of the two-second delay and the further second brings the total to 2.5, so
    // the two checks bracket the removal.
    seconds(1.5f);
    EXPECT_EQ(named("Case4rotation_").size(), 1u);
    seconds(1);
    EXPECT_TRUE(named("Case4rotation_").empty());
    enter(*boss);
    ASSERT_EQ(boss->produceList.size(), 1u);
    killAll(*boss);
    leave();
    // The boss was killed at clock 100. The visit at 179 falls into the same window and 180 starts
    // the next, so boss windows are longer than the 30 seconds of ordinary areas.
    BattleCache::wordTimer = 179;
    enter(*boss);
    EXPECT_TRUE(boss->produceList.empty());
    leave();
    BattleCache::wordTimer = 180;
    enter(*boss);
    EXPECT_EQ(boss->produceList.size(), 1u);
}

TEST_F(AreaTriggerTest, BossBehaviourFollowsTheSceneWithThePanel) {
    GameObject* panel = GameObject::create("RedHP");
    GameObject* line = GameObject::create("RedHPLine");
    Text* label = GameObject::create("BossName")->addComponent<Text>();
    // The panel fields are filled before entering because the spawn on entry hands them to the
    // boss behaviour. Centres are 60 units apart and boxes 40 wide, so neighbouring scenes' areas
    // do not overlap.
    auto setUp = [&](int32_t scene, const std::string& name) {
        BattleCache::scenceId = scene;
        auto* boss = makeArea<AreaTriggerBoss>(name, {static_cast<float>(scene) * 60, 2, 0}, 40);
        boss->redHP = panel;
        boss->redHPLine = &line->transform();
        boss->bossName = label;
        enter(*boss);
        return boss;
    };
    // produceList holds the pivot, and the enemy itself is its first child, so components have to
    // be looked up one level down.
    auto instanceOf = [](const AreaTriggerBoss& a, int32_t id) {
        return &a.produceList.at(id)->transform().child(0)->gameObject();
    };

    auto* town = setUp(1, "AreaTriggerBoss_2");
    GameObject* ursa = (instanceOf(*town, 50000));
    ASSERT_NE(ursa->getComponent<AquariusAI>(), nullptr);
    EXPECT_EQ(ursa->getComponent<AquariusAI>()->enemyHeroId, 39);
    EXPECT_EQ(ursa->getComponent<AquariusAI>()->redHP.get(), panel);
    EXPECT_EQ(ursa->getComponent<AquariusAI>()->bossName.get(), label);
    // Leaving before the next set-up removes the boss record, which frees id 50000. The lookups
    // below count on each scene starting from that id again.
    leave();

    auto* woods = setUp(2, "AreaTriggerBoss_1");
    EXPECT_EQ((instanceOf(*woods, 50000))->getComponent<BlackWitcherAI>()->currentPharse, 1);
    leave();
    auto* desert = setUp(3, "AreaTriggerBoss_1");
    GameObject* ezamo = (instanceOf(*desert, 50000));
    ASSERT_NE(ezamo->getComponent<EzamoAI>(), nullptr);
    EXPECT_FALSE(ezamo->getComponent<FallingMagicBall>()->isDragon);
    EXPECT_EQ(ezamo->getComponent<FallingMagicBall>()->enemyId, 50000);
    leave();
    auto* voidArea = setUp(5, "AreaTriggerBoss_1");
    EXPECT_NE((instanceOf(*voidArea, 50000))->getComponent<QueenAI>(), nullptr);
    leave();

    auto* valley = setUp(4, "AreaTriggerBoss_1");
    ASSERT_EQ(valley->produceList.size(), 4u);
    // Each dragon starts with a different flyTime, so their flights are staggered: 3, then 93, 153
    // and 213.
    struct Dragon {
        int32_t id, heroId;
        float flyTime;
    } dragons[] = {{50000, 2, 3}, {50001, 3, 93}, {50002, 4, 153}, {50003, 5, 213}};
    for (const Dragon& d : dragons) {
        GameObject* g = (instanceOf(*valley, d.id));
        auto* ai = g->getComponent<RedDragonAI>();
        ASSERT_NE(ai, nullptr) << d.heroId;
        EXPECT_EQ(ai->enemyId, d.id);
        EXPECT_EQ(ai->produceHeroId, d.heroId);
        EXPECT_NEAR(ai->flyTime, d.flyTime, 0.05f) << "less the frame it has flown";
        EXPECT_EQ(ai->animator.get(), g->getComponent<Animator>());
        // Comparing presence with a condition tests both directions: the dragon with this heroId
        // must have the component and the other three must not. The three lines below do the same
        // for theirs.
        EXPECT_EQ(g->getComponent<AddStuningAttack>() != nullptr, d.heroId == 2);
        EXPECT_EQ(g->getComponent<HealthSphere>() != nullptr, d.heroId == 3);
        EXPECT_EQ(g->getComponent<FallingMagicBall>() != nullptr, d.heroId == 4);
        EXPECT_EQ(g->getComponent<AddPhysicalOffenseTimesDamage>() != nullptr, d.heroId == 5);
    }
    EXPECT_EQ((instanceOf(*valley, 50000))->getComponent<AddStuningAttack>()->stunning_time, 1);
    EXPECT_FLOAT_EQ((instanceOf(*valley, 50003))->getComponent<AddPhysicalOffenseTimesDamage>()->active_rate, 0.5f);
}

TEST_F(AreaTriggerTest, FightCircleClearsItsElitesWhenTheHeroStepsOut) {
    GameObject* club = GameObject::create("FightClub_22");
    club->transform().setPosition({0, 1.5f, 0});
    // The circle is given ready-made enemies: they are spawned here and their ids are handed over
    // through produceList below.
    Ids ids = ProduceEnemiesUitl::produceElite({17}, &club->transform());
    GameObject* circleGo = GameObject::create("FightCircle");
    // With false the circle keeps its zero local offset and lands on the club at y 1.5. Its box
    // then covers y -0.5 to 3.5, which includes the hero at y 1.
    circleGo->transform().setParent(&club->transform(), false);
    auto* box = circleGo->addComponent<BoxCollider>();
    box->size = {20, 4, 20};
    box->isTrigger = true;
    auto* circle = circleGo->addComponent<AreaTriggerElite>();
    circle->produceList = ids;
    circle->parentTr = &club->transform();
    hero->transform().setPosition({0, 1, 0});
    frames(4);
    EXPECT_TRUE(BattleCache::isInFight);
    leave();
    frames(1);
    EXPECT_FALSE(BattleCache::isInFight);
    EXPECT_TRUE(named("Case4rotation_FightClub_22").empty());
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
    // The circle is switched off and not destroyed, so the object can still be read here after its
    // elites are gone.
    EXPECT_FALSE(circleGo->activeSelf());
}

} // namespace
