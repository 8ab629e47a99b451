// The battle screen's maps and mission lines, drawn by the map and mission code of the chapters.
#include "BattleFixture.h"

#include "content/Constant.h"

using namespace vh;
using namespace vh::test;

namespace {

using P = PlayerActionController;

class BattleScreenMap : public BattleScene {
protected:
    static void expectAt(const Ref<Image>& image, Vector3 local) {
        Vector3 p = image->transform().localPosition();
        EXPECT_NEAR(p.x, local.x, 1e-4f);
        EXPECT_NEAR(p.y, local.y, 1e-4f);
    }
    static void expectAt(const Ref<Transform>& t, Vector3 local) {
        Vector3 p = t->localPosition();
        EXPECT_NEAR(p.x, local.x, 1e-4f);
        EXPECT_NEAR(p.y, local.y, 1e-4f);
    }
};

TEST_F(BattleScreenMap, OpenMapsFollowTheHero) {
    BattleCache::scenceId = 1;
    loadBattle();
    P* s = screen();
    // The hero's x and z are doubled to give map units, so (3, -4) marks (6, -8). The mini map
    // moves the other way with 5 added to y, 5 + 8 = 13, while its marker is at -8 + 5 = -3. A yaw
    // of 90 turns the marker by -90, read back as 270.
    hero()->transform().setPositionAndRotation({3, 0.2f, -4}, Quat::euler(0, 90, 0));
    s->mapOpenClick();
    expectAt(s->playerTarget, {6, -8, 0});
    s->miniMapClick();
    expectAt(s->miniMap, {-6, 13, 0});
    expectAt(s->miniMapTarget, {6, -3, 0});
    EXPECT_NEAR(s->miniMapTarget->transform().localEulerAngles().z, 270, 1e-3f);

    hero()->transform().setPosition({5, 0.2f, 1});
    frames(1);
    expectAt(s->playerTarget, {10, 2, 0});
    expectAt(s->miniMap, {-10, 3, 0});
    s->mapCloseClick();
    s->miniMapClick();
    // The hero moves while both maps are closed, so the unchanged positions show that nothing was
    // drawn.
    hero()->transform().setPosition({0, 0.2f, 0});
    frames(1);
    SCOPED_TRACE("a closed map is not drawn");
    expectAt(s->playerTarget, {10, 2, 0});
    expectAt(s->miniMap, {-10, 3, 0});
}

TEST_F(BattleScreenMap, OpeningTheMissionsMarksTheFinishedOnes) {
    // Mission 1 is listed as finished and 2 is not, so of these two only the text of 1 gets the
    // completed mark.
    BattleCache::mission = {"1"};
    loadBattle();
    P* s = screen();
    s->missionOpenClick();
    const std::string& done = (*s->missionDetailObjectList.find("1"))->text;
    EXPECT_NE(done.find(Constant::MISSION_COMPLETED), std::string::npos) << done;
    EXPECT_EQ((*s->missionDetailObjectList.find("2"))->text, Constant::MISSION_2);
}

} // namespace
