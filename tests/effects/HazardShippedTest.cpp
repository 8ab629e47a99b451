// The hazards against the shipped models: the hero's model carries trigger colliders of its own
// (sword, shield), and the bosses' bodies are large.
#include "support/FreshGame.h"

#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/CommonParticleUtil.h"
#include "effects/FallingMagicBall.h"
#include "effects/JumpStuning.h"
#include "effects/PosionPoolAfterDestory.h"
#include "effects/StepBack.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/Rigidbody.h"
#include "state/BattleCache.h"
#include "state/BuffCheck.h"
#include "state/Poison.h"
#include "state/Stuning.h"

#include <string>

using namespace vh;
using vh::test::FreshGame;

namespace {
// Fifty frames make a second, so 175 frames are 3.5 s.
constexpr float kStep = 0.02f; // one physics step per frame

// Takes its models and enemy records from the content cache instead of building them by hand, so
// the child colliders and body sizes are the real ones.
class HazardShipped : public FreshGame {
protected:
    // Registration runs once, before the first SetUp asks the cache for a model.
    static void SetUpTestSuite() { registerGame(); }
    void SetUp() override {
        FreshGame::SetUp();
        BattleCache::player.id = 1;
        BattleCache::player.limitHP = BattleCache::player.valueHP = 2280;
        BattleCache::player.phsicalDeffense = BattleCache::player.magicalDeffense = 20;
        container = engine->createGameObject("Case4rotation_AreaTrigger5_500");
        const GameObject* model = EnemyTextModuleCache::getPlayerModule(1);
        // A fatal failure here also keeps the test body from running, so no test sees a null hero.
        ASSERT_NE(model, nullptr);
        hero = Object::instantiate(*model);
        hero->setName("Player");
        hero->getComponent<Rigidbody>()->useGravity = false; // the battle screen keeps the hero on the ground
        // A static, so it has to be pointed at the new hero for every test.
        PlayerSelectController::player = &hero->transform();
    }
    // An enemy from its shipped record and model, registered under `id`, standing in the container.
    GameObject* enemy(int32_t recordId, int32_t id, Vector3 at) {
        std::optional<HeroBaseVO> record = EnemyTextModuleCache::getEnemyTextById(recordId);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // helper returns an object.
        EXPECT_TRUE(record);
        // Must precede setEnemies, so that the record is stored under the id the test gives to its
        // scripts.
        record->id = id;
        BattleCache::setEnemies(*record);
        const GameObject* model = EnemyTextModuleCache::getEnemyModuleById(record->animator);
        EXPECT_NE(model, nullptr);
        GameObject* go = Object::instantiate(*model);
        go->setName("Enemy_AreaTrigger5_" + std::to_string(id));
        go->transform().setParent(&container->transform());
        go->transform().setPosition(at);
        BattleCache::setAnimatorList(id, go->getComponent<Animator>());
        return go;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kStep);
    }
    // Every poison on the hero's model, weapons included.
    size_t poisonsOnTheHero() const { return hero->getComponentsInChildren<Poison>(true).size(); }

    GameObject* container = nullptr;
    GameObject* hero = nullptr;
};
} // namespace

// The two counts together prove the point: one poison in the whole model, and that one on the
// root, leaves none for the sword or shield.
TEST_F(HazardShipped, APoolPoisonsTheHeroNotItsWeapons) {
    GameObject* lizard = enemy(27, 60000, {0, 0, 0});
    lizard->addComponent<PosionPoolAfterDestory>()->posion_active_time = 20;
    hero->transform().setPosition({1, 0, 1});
    // Destroying the lizard is what brings the pool about; until then the component only waits.
    Object::destroy(lizard);
    frames(50);
    EXPECT_EQ(poisonsOnTheHero(), 1u);
    EXPECT_EQ(hero->getComponents<Poison>().size(), 1u);
}

// A single check starts the illusion, and all later strikes come from it. Seven seconds leave room
// for hits near 0, 3 and 6 s, but not for one near 9 s.
TEST_F(HazardShipped, TheCommandersIllusionStrikesTheHeroEveryThreeSeconds) {
    GameObject* commander = enemy(22, 80000, {0, 0.2f, 0});
    auto* step = commander->addComponent<StepBack>();
    step->active_rate = 1;
    step->enemyId = 80000;
    hero->transform().setPosition({0, 0, 1.2f});
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    int strikes = 0;
    int32_t hp = BattleCache::player.valueHP;
    for (int frame = 0; frame < 7 * 50; ++frame) {
        frames(1);
        // Counts frames in which health changed, so several hits within one frame would pass as
        // one strike.
        if (BattleCache::player.valueHP != hp) ++strikes;
        hp = BattleCache::player.valueHP;
    }
    EXPECT_EQ(strikes, 3) << "at the first touch, about 3 s and about 6 s later";
}

// The hero stands on the +x side of the queen, so being pushed outward raises its x from 3.
TEST_F(HazardShipped, TheQueensShockwaveStunsAndPushesTheHeroAsAWhole) {
    GameObject* queen = enemy(44, 50000, {0, 0.6f, 0});
    hero->transform().setPosition({3, 0, 0});
    Transform* sword = hero->transform().findDeep("PlayerSwordCollider");
    ASSERT_NE(sword, nullptr);
    // Local, not world: the sword travels with the hero, so only a push on the sword itself would
    // change this value.
    Vector3 swordInHand = sword->localPosition();
    auto* jump = queen->addComponent<JumpStuning>();
    jump->targetTransform = &queen->transform();
    jump->enemyId = 50000;
    // 2.4 s, just past the end of the shockwave at about 2.3 s.
    frames(120); // the crush at 1.8 s, the shockwave for half a second
    EXPECT_EQ(hero->getComponentsInChildren<Stuning>(true).size(), 1u);
    EXPECT_EQ(hero->getComponents<Stuning>().size(), 1u);
    EXPECT_GT(hero->transform().position().x, 4) << "pushed outward";
    EXPECT_EQ(sword->localPosition(), swordInHand) << "the sword stays in the hand";
}

// The hero must not move between the mark and the ball, since the test is about one who stands
// still.
TEST_F(HazardShipped, AHeroStandingStillIsMarkedAndHitASecondLater) {
    GameObject* elite = enemy(34, 80000, {6, 0.2f, 0});
    auto* balls = elite->addComponent<FallingMagicBall>();
    balls->enemyId = 80000;
    balls->isDragon = false;
    hero->transform().setPosition({0, 0, 0});
    frames(175); // the mark at 3.5 s
    // Being marked does not stun; only the ball that follows does.
    ASSERT_EQ(hero->getComponents<Stuning>().size(), 0u);
    // Runs on to 5.5 s, which leaves the ball due at about 4.5 s a second to come down.
    frames(100); // the ball a second later, falling from a height of 10
    EXPECT_EQ(hero->transform().position(), Vector3(0, 0, 0)) << "the warning circle does not shove the hero";
    EXPECT_EQ(hero->getComponents<Stuning>().size(), 1u) << "the ball fell on the hero";
    // No exact figure, as the damage depends on the shipped record of the elite.
    EXPECT_LT(BattleCache::player.valueHP, 2280);
}

// The ball is eight units wide and explodes on the first thing it meets: standing next to the hero,
// where a player fights them, its carriers' own bodies must not be that thing.
TEST_F(HazardShipped, AFallingBallPassesItsCarrierAndLandsOnTheHero) {
    struct Case {
        const char* who;
        int32_t record;
        Vector3 at;
    } cases[] = {{"Ezamo", 43, {2.5f, 0.2f, 0}}, {"the knight elite", 34, {1.5f, 0.2f, 0}},
                 {"dragon 4", 4, {3, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        SetUp();
        GameObject* carrier = enemy(c.record, 50000, c.at);
        hero->transform().setPosition({0, 0, 0});
        Ref<GameObject> ball(CommonParticleUtil::produceFallingBall(&carrier->transform(), {0, 0, 0}, 50000, 1));
        ASSERT_TRUE(ball);
        frames(50);
        EXPECT_FALSE(ball);
        EXPECT_EQ(hero->getComponents<Stuning>().size(), 1u) << "the ball fell on the hero";
        EXPECT_LT(BattleCache::player.valueHP, 2280);
        TearDown();
    }
}
