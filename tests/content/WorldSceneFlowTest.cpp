/*
 * Follows the hero through the portals, from the portal's name and its mission gate to the
 * countdown, the scene change and the arrival position. A test sets the chapter and the missions
 * in BattleCache, creates a portal and lets standUntilTransport hold the hero on it. The hero
 * waits one second, then a three second countdown runs, and the new scene name and the cached
 * spawn are compared. The remaining tests check the notice label and the table from chapter
 * numbers to scenes.
 */
#include "content/WorldFixture.h"

#include "content/Constant.h"
#include "content/LoadSceneUtil.h"
#include "content/SceneTransportTrigger.h"
#include "platform/Gui.h"

#include <cmath>
#include <vector>

using namespace vh;
using namespace vh::test;

namespace {

class Portals : public WorldFixture {
protected:
    // The name is given before the trigger is added, because the trigger takes its target chapter
    // from it. The box reaches 1.5 to each side of `at`.
    SceneTransportTrigger* portal(const std::string& name, Vector3 at = {0, 0.2f, 0}) {
        GameObject* go = GameObject::create(name);
        go->transform().setPosition(at);
        auto* box = go->addComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {3, 3, 3};
        return go->addComponent<SceneTransportTrigger>();
    }
    // Stands on the portal until the scene changes (or `limit` seconds pass); the notices that appear
    // on the way, in order.
    std::vector<std::string> standUntilTransport(SceneTransportTrigger* p, float limit = 6) {
        placeHero(p->transform().position());
        std::vector<std::string> seen;
        // A notice left from an earlier visit is the starting value, so it is not taken for a new
        // one.
        std::string last = p->notice, start = scene();
        for (int i = 0; i < static_cast<int>(limit / kStep) && scene() == start; ++i) {
            frames(1);
            // The scene is compared first so that the portal is not read after a change of scene.
            // Callers should likewise leave `p` alone once the hero has been transported.
            if (scene() == start && !p->notice.empty() && p->notice != last) seen.push_back(last = p->notice);
            secondsOn += kStep;
        }
        return seen;
    }
    float secondsOn = 0;
};

std::string countdown(int n) {
    return Constant::SCENE_TRAN_NOTICE_ING + std::to_string(n);
}

} // namespace

TEST_F(Portals, TheNameAfterThePrefixIsTheTargetChapter) {
    EXPECT_EQ(portal("SceneTransport_4")->sceneTo, 4);
    // An unreadable number and a name with another prefix both fall back to chapter 1.
    EXPECT_EQ(portal("SceneTransport_x")->sceneTo, 1);
    EXPECT_TRUE(engine->log().contains("SceneTransport_x names no chapter"));
    EXPECT_EQ(portal("Portal_3")->sceneTo, 1);
}

TEST_F(Portals, GatesOpenWithTheirMissions) {
    struct Case {
        int32_t to;
        std::vector<std::string> missions;
        // Null stands for an open gate. The comparison is between addresses, so gateNotice has to
        // return the constant itself, not a copy.
        const std::string* closed;
    };
    // Chapters 2, 3, 4 and 6 open with "1", "2", "3" and "4"; related tags such as "2-1" or
    // "3-1-2" do not help. Chapter 5 needs "1-1", "2-1" and "3-1" together, in any order.
    const Case cases[] = {
        {1, {}, nullptr},
        {2, {}, &Constant::SCENE_TRAN_NOTICE_2},
        {2, {"1"}, nullptr},
        {3, {"1", "1-1"}, &Constant::SCENE_TRAN_NOTICE_3},
        {3, {"2"}, nullptr},
        {4, {"2", "2-1"}, &Constant::SCENE_TRAN_NOTICE_4},
        {4, {"3"}, nullptr},
        {5, {"1-1", "3-1"}, &Constant::SCENE_TRAN_NOTICE_5},
        {5, {"3-1", "1-1", "2-1"}, nullptr},
        {6, {"3-1-2", "End"}, &Constant::SCENE_TRAN_NOTICE_6},
        {6, {"4"}, nullptr},
    };
    for (const Case& c : cases) {
        BattleCache::mission = c.missions;
        EXPECT_EQ(SceneTransportTrigger::gateNotice(c.to), c.closed)
            << "to " << c.to << " with " << c.missions.size() << " missions";
    }
}

TEST_F(Portals, AClosedGateShowsItsMessageAndNeverCountsDown) {
    BattleCache::scenceId = 1;
    SceneTransportTrigger* p = portal("SceneTransport_3");
    BattleCache::mission = {"1", "1-1"};
    std::vector<std::string> seen = standUntilTransport(p, 5);
    EXPECT_EQ(scene(), "Here");
    EXPECT_EQ(seen, std::vector<std::string>{Constant::SCENE_TRAN_NOTICE_3});
    // After 5 seconds on the portal an uninterrupted wait would be near 5, so the value shows
    // repeated restarts.
    EXPECT_LT(p->stayTime, 1) << "a closed gate starts the wait again";
    EXPECT_EQ(BattleCache::scenceId, 1);
}

TEST_F(Portals, AnOpenPortalCountsThreeTwoOneAfterTheFirstSecond) {
    BattleCache::scenceId = 1;
    BattleCache::mission = {"1"};
    BattleCache::isInFight = true;
    SceneTransportTrigger* p = portal("SceneTransport_2");
    std::vector<std::string> seen = standUntilTransport(p);
    EXPECT_EQ(seen, (std::vector<std::string>{countdown(3), countdown(2), countdown(1)}));
    // The tolerance is five frames.
    EXPECT_NEAR(secondsOn, 4, 0.1) << "one second on the portal, then three of countdown";
    EXPECT_EQ(scene(), "Scene_2");
    EXPECT_EQ(BattleCache::scenceId, 2);
    EXPECT_FALSE(BattleCache::isInFight);
    EXPECT_EQ(BattleCache::playerPosition, (Vector3{-14.6f, 0.2f, -14.5f})) << "the chapter's default spawn";
}

TEST_F(Portals, SteppingOffAndOnRestartsTheCountdownWithoutTheWait) {
    BattleCache::mission = {"1"};
    SceneTransportTrigger* p = portal("SceneTransport_2");
    placeHero(p->transform().position());
    // One second of waiting and 1.5 of countdown: "3" has had its second and "2" is showing.
    run(2.5f);
    ASSERT_EQ(p->notice, countdown(2));
    placeHero({20, 0.2f, 0});
    frames(2);
    // Leaving refills the countdown but keeps the wait already served, which is why the second
    // visit takes 3 seconds instead of 4.
    EXPECT_EQ(p->trCdTime, 3);
    std::vector<std::string> seen = standUntilTransport(p);
    EXPECT_EQ(seen, (std::vector<std::string>{countdown(3), countdown(2), countdown(1)}));
    EXPECT_NEAR(secondsOn, 3, 0.1);
    EXPECT_EQ(scene(), "Scene_2");
}

TEST_F(Portals, OnlyTheHeroItselfCounts) {
    BattleCache::mission = {"1"};
    SceneTransportTrigger* p = portal("SceneTransport_2");
    // The sword alone on the portal does nothing.
    placeHero(p->transform().position() + Vector3{0, 0, -2.2f});
    run(2);
    EXPECT_EQ(p->stayTime, 0);
    EXPECT_TRUE(p->notice.empty());
}

struct Return {
    int32_t from;
    Vector3 position;
    Quaternion rotation;
};

class ReturnToTown : public Portals, public ::testing::WithParamInterface<Return> {};

TEST_P(ReturnToTown, ArrivesNextToTheChaptersPortal) {
    // The chapter being left selects the arrival point, so it must be set before the hero is
    // transported.
    BattleCache::scenceId = GetParam().from;
    standUntilTransport(portal("SceneTransport_1"));
    EXPECT_EQ(scene(), "Scene_1");
    EXPECT_EQ(BattleCache::scenceId, 1);
    EXPECT_EQ(BattleCache::playerPosition, GetParam().position);
    EXPECT_EQ(BattleCache::playerRotation, GetParam().rotation);
}

INSTANTIATE_TEST_SUITE_P(FromEachChapter, ReturnToTown,
                         ::testing::Values(Return{2, {-34.1f, 0.2f, 48.1f}, Quat::fromXYZW(0, 0.9f, 0, 0.5f)},
                                           Return{3, {37.1f, 0.2f, 37.2f}, Quat::fromXYZW(0, -0.7f, 0, 0.7f)},
                                           Return{
                                               4, {-1.9f, 0.2f, -41.7f}, Quat::fromXYZW(0, -0.4f, 0, 0.9f)},
                                           // Chapter 5 has no arrival point: the town's default spawn.
                                           Return{5, {0, 0.2f, -25}, Quat::identity}),
                         [](const auto& info) { return "From" + std::to_string(info.param.from); });

TEST_F(Portals, SteppingOffBeforeTheEndStoresNoArrivalPoint) {
    BattleCache::scenceId = 2;
    SceneTransportTrigger* p = portal("SceneTransport_1");
    placeHero(p->transform().position());
    run(2.2f);
    ASSERT_EQ(p->notice, countdown(2));
    placeHero({20, 0.2f, 0});
    run(1);
    // This constant in z marks the position as unset. The arrival point is stored with the
    // transport itself, not when the countdown starts.
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition);
}

TEST_F(Portals, TheLastPortalLeadsToTheEnding) {
    BattleCache::scenceId = 5;
    // "4" opens the gate; without "End" the target stays the ending.
    BattleCache::mission = {"1-1", "2-1", "3-1", "4"};
    standUntilTransport(portal("SceneTransport_6"));
    EXPECT_EQ(scene(), "VictoryInTheEnd");
    EXPECT_EQ(BattleCache::scenceId, 6);
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition) << "the ending has no spawn";
}

TEST_F(Portals, OnceTheEndingIsSeenTheLastPortalLeadsToTown) {
    BattleCache::scenceId = 5;
    // The added "End" turns the same portal towards chapter 1, and chapter 5 has no arrival point
    // there, so the default spawn is used.
    BattleCache::mission = {"1-1", "2-1", "3-1", "4", "End"};
    standUntilTransport(portal("SceneTransport_6"));
    EXPECT_EQ(scene(), "Scene_1");
    EXPECT_EQ(BattleCache::scenceId, 1);
    EXPECT_EQ(BattleCache::playerPosition, (Vector3{0, 0.2f, -25}));
}

TEST_F(Portals, APortalToNoChapterNeverCountsDown) {
    // Chapter 7 gives neither a gate message nor a countdown, so five seconds pass without any
    // notice.
    SceneTransportTrigger* p = portal("SceneTransport_7");
    std::vector<std::string> seen = standUntilTransport(p, 5);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(scene(), "Here");
}

TEST_F(Portals, TheNoticeIsAGreenLabelOverThePortalForASecond) {
    SceneTransportTrigger* p = portal("SceneTransport_2", {4, 0.2f, 6});
    p->height = 30;
    p->notice = "hello";
    frames(1);
    // Taken after the frame, once the camera has moved to the hero, so that it matches the view
    // the label was placed with.
    Vector3 screen = CameraFollow::mainCamera->worldToScreenPoint(p->transform().position());
    auto labels = engine->gui().labelsContaining("hello");
    ASSERT_EQ(labels.size(), 1u);
    // The 30 subtracted at the end is the portal's height, which lifts the label.
    EXPECT_EQ(labels[0]->rect, (Rect{screen.x - 45, 700 - 13 * screen.z - 30, 100, 20}));
    EXPECT_EQ(labels[0]->style.fontSize, 50);
    EXPECT_EQ(labels[0]->style.fontStyle, FontStyle::Bold);
    EXPECT_EQ(labels[0]->style.alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(labels[0]->style.textColor, Color::green());
    // 49 frames in total, or 0.98 seconds, so the notice is still up; the five frames after it
    // cross the one second limit.
    run(0.96f);
    EXPECT_EQ(p->notice, "hello");
    run(0.1f);
    EXPECT_TRUE(p->notice.empty());
    EXPECT_TRUE(engine->gui().labelsContaining("hello").empty());
    EXPECT_NEAR(p->noticeTime, 1 - kStep, 1e-4) << "ready for the next notice";
}

TEST_F(Portals, EveryChapterNumberHasAScene) {
    struct Case {
        int32_t id;
        const char* scene;
        bool spawn;
        Vector3 at;
    };
    // Numbers 0 and 9 lead to the town, like 1. The ending is the one row without a spawn.
    const Case cases[] = {
        {0, "Scene_1", true, {0, 0.2f, -25}},       {1, "Scene_1", true, {0, 0.2f, -25}},
        {3, "Scene_3", true, {-8.4f, 0.2f, -3.4f}}, {5, "Scene_5", true, {-3.83f, 0.2f, 35.65f}},
        {6, "VictoryInTheEnd", false, {}},          {9, "Scene_1", true, {0, 0.2f, -25}},
    };
    for (const Case& c : cases) {
        BattleCache::scenceId = c.id;
        // getSceneName also fills in the default spawn when no position is stored, so the marker
        // is put back before each call.
        BattleCache::playerPosition = {0, 0, BattleCache::kNoStoredPosition};
        EXPECT_EQ(LoadSceneUtil::getSceneName(), c.scene) << c.id;
        if (c.spawn) {
            EXPECT_EQ(BattleCache::playerPosition, c.at) << c.id;
        } else {
            EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition) << c.id;
        }
    }
    BattleCache::scenceId = 2;
    BattleCache::playerPosition = {1, 2, 3};
    EXPECT_EQ(LoadSceneUtil::getSceneName(), "Scene_2");
    EXPECT_EQ(BattleCache::playerPosition, (Vector3{1, 2, 3})) << "a stored position stays";
}
