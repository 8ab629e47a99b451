/*
 * Checks how world positions become map positions and how finished missions are marked in the text
 * lines. The map tests pick a chapter through BattleCache::scenceId, call MapController directly
 * with a hero position and heading, and read the local positions of the image and the markers.
 * Enemy markers depend on earlier calls: one call creates a marker, the next places it, and
 * BattleCache::enemiesMiniTarget remembers it in between. Frames are run just where a destroyed
 * object has to disappear.
 */
#include "content/WorldFixture.h"

#include "content/Constant.h"
#include "content/MapController.h"
#include "content/MissionController.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <cmath>

using namespace vh;
using namespace vh::test;

namespace {

class Maps : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        panel = GameObject::create("MiniMapPanel");
        image = GameObject::create("MiniMap");
        image->transform().setParent(&panel->transform(), false);
        marker = GameObject::create("MiniMapTarget");
        marker->transform().setParent(&panel->transform(), false);
        // A marker drawn tilted keeps its tilt; only its screen-axis angle follows the heading.
        marker->transform().setLocalEulerAngles({10, 20, 0});
    }
    // Registers the enemy's animator under its id, the same key its marker later has in
    // enemiesMiniTarget. Several tests rely on the object name, since the marker's name is built
    // from it.
    GameObject* enemy(int32_t id, Vector3 at) {
        GameObject* go = GameObject::create("Enemy_AreaTrigger_3_" + std::to_string(id));
        go->transform().setPosition(at);
        BattleCache::setAnimatorList(id, go->addComponent<Animator>());
        return go;
    }
    // Map drawing works in the panel's plane, so a depth other than zero is reported as a failure
    // before it is dropped.
    static Vector2 local(const GameObject* go) {
        Vector3 p = go->transform().localPosition();
        EXPECT_EQ(p.z, 0);
        return {p.x, p.y};
    }
    GameObject* panel = nullptr;
    GameObject* image = nullptr;
    GameObject* marker = nullptr;
};

void expectNear(Vector2 actual, Vector2 wanted, const std::string& what) {
    EXPECT_NEAR(actual.x, wanted.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, wanted.y, 1e-3) << what;
}

} // namespace

TEST_F(Maps, TheFullMapPlacesTheMarkerByChapterAndClampsIt) {
    struct Case {
        int32_t chapter;
        Vector3 at;
        Vector2 marker;
    };
    // Chapter 1 doubles the world position: (3, -4) gives (6, -8), and 120 gives 240, which is cut
    // to 200. Chapter 2 shifts first and has a tighter limit of 100: x = -14.6 gives 2 * (-14.6 +
    // 38) = 46.8, and z = -14.5 gives 2 * (-14.5 - 12) = -53. Chapters 0 and 6 give the same
    // result as chapter 1 would.
    const Case cases[] = {
        {1, {3, 0.2f, -4}, {6, -8}},
        {1, {120, 0.2f, -101}, {200, -200}},
        {6, {-7, 0.2f, 9}, {-14, 18}},
        {0, {-7, 0.2f, 9}, {-14, 18}},
        {2, {20, 0.2f, 12}, {100, 0}}, // 2 * 58 = 116 is past the right edge
        {2, {-14.6f, 0.2f, -14.5f}, {46.8f, -53}},
        {2, {-100, 0.2f, -60}, {-100, -100}},
        {3, {107, 0.2f, -10}, {128, -108.8f}},
        {3, {-200, 0.2f, 300}, {-200, 200}},
        {4, {1.64f, 0.2f, -8.4f}, {49.28f, -122.8f}},
        {5, {-3.83f, 0.2f, 35.65f}, {-7.66f, -118.7f}},
        {5, {10, 0.2f, 250}, {20, 200}},
    };
    for (const Case& c : cases) {
        BattleCache::scenceId = c.chapter;
        MapController::drawMap(&marker->transform(), c.at.x, c.at.y, c.at.z, 45);
        expectNear(local(marker), c.marker,
                   "chapter " + std::to_string(c.chapter) + " at " + Vec3::toString(c.at));
    }
    Vector3 angles = marker->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 20, 1e-3);
    // A heading of 45 becomes 360 - 45 = 315, because the marker's angle runs the opposite way.
    EXPECT_NEAR(angles.z, 315, 1e-3) << "turned against the heading";
}

TEST_F(Maps, TheMiniMapKeepsTheHeroAtTheCentreOfEachChapter) {
    // Image and marker move in opposite directions, so the hero stays put in the panel while the
    // map slides under it. In chapter 2 the marker's x is 2 * 3 + 73 = 79 and the image's is -78;
    // the marker's y is 2 * -4 - 30.7 = -38.7.
    struct Case {
        int32_t chapter;
        Vector2 image, marker;
    };
    // The hero at (3, 0.2, -4) everywhere.
    const Case cases[] = {
        {1, {-6, 13}, {6, -3}},
        {2, {-78, 51}, {79, -38.7f}},
        {3, {6.11f, 112.37f}, {-5.61f, -110.87f}},
        {4, {-56.72f, 110.1f}, {54.72f, -110.8f}},
        {5, {-6.66f, 191.3f}, {6.86f, -198.9f}},
    };
    for (const Case& c : cases) {
        BattleCache::scenceId = c.chapter;
        MapController::drawMiniMap(&image->transform(), &marker->transform(), 3, 0.2f, -4, 90);
        expectNear(local(image), c.image, "image in chapter " + std::to_string(c.chapter));
        expectNear(local(marker), c.marker, "marker in chapter " + std::to_string(c.chapter));
        EXPECT_NEAR(marker->transform().localEulerAngles().z, 270, 1e-3);
    }
}

TEST_F(Maps, TheEndingsMiniMapOnlyTurnsTheMarker) {
    enemy(310, {1, 0, 1});
    image->transform().setLocalPosition({7, 8, 0});
    marker->transform().setLocalPosition({1, 2, 0});
    BattleCache::scenceId = 6;
    MapController::drawMiniMap(&image->transform(), &marker->transform(), 3, 0.2f, -4, 30);
    // The second call matters: an enemy marker made by the first one would be placed here, so both
    // steps are ruled out.
    MapController::drawMiniMap(&image->transform(), &marker->transform(), 3, 0.2f, -4, 30);
    EXPECT_EQ(local(image), (Vector2{7, 8}));
    EXPECT_EQ(local(marker), (Vector2{1, 2}));
    EXPECT_NEAR(marker->transform().localEulerAngles().z, 330, 1e-3);
    EXPECT_TRUE(BattleCache::enemiesMiniTarget.empty());
}

TEST_F(Maps, EnemyMarkersAppearOneCallLateFollowTheirEnemyAndGoWithIt) {
    BattleCache::scenceId = 2;
    GameObject* first = enemy(310, {-20, 0.2f, 10});
    // The hero stays at the origin, so changes in the marker's position come from the enemy alone.
    auto draw = [&] { MapController::drawMiniMap(&image->transform(), &marker->transform(), 0, 0.2f, 0, 0); };
    draw();
    ASSERT_TRUE(BattleCache::enemiesMiniTarget.contains(310));
    // A Ref, unlike the raw pointer taken from it below, can be tested after the marker is
    // destroyed.
    Ref<GameObject> made = BattleCache::enemiesMiniTarget.at(310);
    ASSERT_TRUE(made);
    GameObject* m = made.get();
    EXPECT_EQ(m->name(), "Minimap_Target_Enemy_AreaTrigger_3_310");
    EXPECT_EQ(m->transform().parent(), &image->transform());
    EXPECT_EQ(m->transform().localScale(), (Vector3{0.5f, 0.5f, 0}));
    ASSERT_NE(m->getComponent<Image>(), nullptr);
    EXPECT_EQ(m->getComponent<Image>()->spritePath(), "Sprite/Cristalred");
    EXPECT_EQ(local(m), (Vector2{0, 0})) << "placed on the next call";

    draw();
    // Works out to (33, -10.7), using the offsets that chapter 2 also applies to the hero's
    // marker.
    expectNear(local(m), {2 * -20.0f + 73, 2 * 10.0f - 30.7f}, "with the chapter's scale and offsets");
    first->transform().setPosition({-10, 0.2f, 0});
    enemy(311, {5, 0.2f, 5});
    draw();
    expectNear(local(m), {53, -30.7f}, "follows its enemy");
    EXPECT_TRUE(BattleCache::enemiesMiniTarget.contains(311)) << "a newcomer gets its marker";

    Object::destroy(first);
    // Destruction takes effect during a frame, so the enemy is gone only after this one. The draw
    // that follows drops the entry and destroys the marker, which needs a further frame to vanish.
    frames(1);
    draw();
    EXPECT_FALSE(BattleCache::enemiesMiniTarget.contains(310));
    frames(1);
    EXPECT_FALSE(made) << "the marker of a vanished enemy is destroyed";
    EXPECT_TRUE(BattleCache::enemiesMiniTarget.contains(311));
}

TEST_F(Maps, AMarkerDestroyedElsewhereIsLeftAlone) {
    BattleCache::scenceId = 1;
    enemy(310, {1, 0.2f, 1});
    // Scale 2 on both axes with offsets 0 and 5, which are chapter 1's values: z = -4 gives 2 * -4
    // + 5 = -3, as in the centring test.
    MapController::drawEnemiesMiniMap(&image->transform(), 2, 2, 0, 5);
    Object::destroy(*BattleCache::enemiesMiniTarget.find(310));
    frames(1);
    MapController::drawEnemiesMiniMap(&image->transform(), 2, 2, 0, 5);
    // The dead entry still counts as present while its enemy lives, so the key decides whether a
    // marker is made, not the object behind it.
    EXPECT_TRUE(BattleCache::enemiesMiniTarget.contains(310)) << "no second marker while the entry stays";
    EXPECT_EQ(image->transform().childCount(), 0);
}

TEST_F(Maps, FinishedMissionsAreMarkedDoneOnce) {
    Dictionary<std::string, Ref<Text>> lines;
    auto line = [&](const std::string& tag, const std::string& text) {
        auto* t = GameObject::create("mission_" + tag)->addComponent<Text>();
        t->text = text;
        // Starts white so that the change to grey, or its absence, can be seen.
        t->color = Color::white();
        lines.add(tag, t);
        return t;
    };
    Text* one = line("1", Constant::MISSION_1);
    Text* two = line("2", Constant::MISSION_2);
    Text* lord = line("1-1", Constant::MISSION_1_1);
    // "End" and "9" have no text line and must be passed over; the order of the list is not the
    // order of the lines.
    BattleCache::mission = {"1-1", "End", "1", "9"};
    MissionController::checkMission(lines);
    // A repeated call must not put a second "[Done]" in front.
    MissionController::checkMission(lines);
    EXPECT_EQ(one->text, "[Done]" + Constant::MISSION_1);
    EXPECT_EQ(lord->text, "[Done]" + Constant::MISSION_1_1);
    EXPECT_EQ(one->color, Color::grey());
    EXPECT_EQ(two->text, Constant::MISSION_2);
    EXPECT_EQ(two->color, Color::white());

    // Destroyed at once, without a frame, while its tag stays in both the dictionary and the
    // mission list. The next check therefore meets an empty Ref and still has to reach mission
    // "2".
    Object::destroyImmediate(&lord->gameObject());
    BattleCache::mission.push_back("2");
    MissionController::checkMission(lines);
    EXPECT_EQ(two->text, "[Done]" + Constant::MISSION_2) << "a line that is gone is skipped";
}
