// The battle screen template with the hero models the game ships.
#include "support/FreshGame.h"

#include "game/Game.h"
#include "platform/Input.h"
#include "platform/MeshRenderer.h"
#include "platform/Resources.h"
#include "player/PlayerActionController.h"
#include "player/PlayerMoveController.h"

using namespace vh;
using vh::test::FreshGame;

namespace {

// Starts from the game's real resources instead of a made-up battle. The static game state is
// reset on both sides of a test, so a chosen role cannot leak into the next one.
class ShippedHeroes : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        FreshGame::TearDown();
    }
};

TEST_F(ShippedHeroes, EachHeroStandsOnTheBattleScreenAndWalks) {
    for (int32_t role : {1, 2, 3}) {
        SCOPED_TRACE(role);
        SetUp();
        // The role has to be set before setPlayer() and before the canvas is instantiated, since
        // the hero is made to match it.
        PlayerSelectController::roleId = role;
        BattleCache::setPlayer();
        const GameObject* canvas = Resources::loadPrefab("UI/BattleCanvas");
        ASSERT_NE(canvas, nullptr);
        GameObject* world = GameObject::create("World");
        Object::instantiate(*canvas, &world->transform());
        // The hero appears with the first tick; before it there is no player to look at.
        engine->tick(1.0f / 64);
        ASSERT_TRUE(PlayerSelectController::player);
        GameObject& hero = PlayerSelectController::player->gameObject();
        // The hero hangs beside the canvas under World, not inside the canvas.
        EXPECT_EQ(hero.transform().parent(), &world->transform());
        auto* move = hero.getComponent<PlayerMoveController>();
        ASSERT_NE(move, nullptr);
        ASSERT_TRUE(move->swordObject && move->sheildObject);
        EXPECT_TRUE(
            static_cast<PlayerActionController*>(engine->firstComponentOfType("PlayerActionController"))
                ->protectSheild);
        const MeshRenderer* shieldMesh = move->sheildObject->getComponentInChildren<MeshRenderer>(true);
        ASSERT_NE(shieldMesh, nullptr);
        // Roles 2 and 3 have the shield object too, with its mesh switched off, so code may use
        // sheildObject for any of the three.
        EXPECT_EQ(shieldMesh->enabled(), role == 1) << "only the Knight carries a shield of his own";

        engine->input().queueStick(Joystick::kLeft, 1, 0);
        Vector3 from = hero.transform().position();
        for (int i = 0; i < 64; ++i)
            engine->tick(1.0f / 64);
        Vector3 to = hero.transform().position();
        // 64 ticks of 1/64 s make one second at 8 units. The distance is measured from where the
        // hero stood, as his start belongs to the shipped template.
        EXPECT_FLOAT_EQ(to.x - from.x, 8);
        EXPECT_FLOAT_EQ(to.y, 0.2f);
        EXPECT_FLOAT_EQ(to.z, from.z);
        EXPECT_NEAR(hero.transform().eulerAngles().y, 90, 1e-3f);
        TearDown();
    }
}

} // namespace
