// The fighters with the shipped data: their registration for scene and model data, and a shipped
// enemy against the shipped hero from the first step to its death.
#include "support/FreshGame.h"

#include "enemies/CommanderAI.h"
#include "enemies/EnemyKnightAI.h"
#include "enemies/EnemyRemoteAI.h"
#include "enemies/PlayerGuradAI.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/Rigidbody.h"
#include "platform/TypeRegistry.h"
#include "player/PlayerMoveController.h"
#include "state/ExpUtil.h"

#include <cmath>

using namespace vh;
using namespace vh::test;

namespace {

// One tick in seconds. 1/64 is exact in binary floating point, so spans such as 0.5 or 2.5 seconds
// are whole numbers of ticks with no drift.
constexpr float kStep = 1.0f / 64;

class ShippedEnemy : public FreshGame {
protected:
    // Registration runs once for the suite, before any SetUp, so the TypeRegistry lookups find the
    // fighters.
    static void SetUpTestSuite() { registerGame(); }
    void SetUp() override {
        FreshGame::SetUp();
        BattleCache::player.id = 1;
        BattleCache::player.level = BattleCache::level = 1;
        // Maximum and current health start equal, so later checks can read the damage taken as
        // 2280 - valueHP.
        BattleCache::player.limitHP = BattleCache::player.valueHP = 2280;
        BattleCache::player.limitMP = 100;
        BattleCache::player.phsicalOffense = BattleCache::player.magicalOffense = 162;
        BattleCache::player.phsicalDeffense = BattleCache::player.magicalDeffense = 20;
        PlayerSelectController::roleId = 1;
        const GameObject* model = EnemyTextModuleCache::getPlayerModule(1);
        ASSERT_NE(model, nullptr);
        hero = Object::instantiate(*model);
        hero->setName("Player");
        hero->getComponent<Rigidbody>()->useGravity = false;
        hero->addComponent<PlayerMoveController>();
        PlayerSelectController::player = &hero->transform();
    }
    // Runs the engine for s seconds of game time in fixed steps. Adding 0.5 before the cast rounds
    // to the nearest tick count: 2.5 s gives 160 ticks.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kStep + 0.5f); i < n; ++i)
            engine->tick(kStep);
    }
    GameObject* hero = nullptr;
};

} // namespace

TEST_F(ShippedEnemy, SceneDataSetsTheFightersFields) {
    struct Case {
        const char* type;
        const char* json;
    };
    const Case cases[] = {
        {"EnemyKnightAI", R"({"enemyId": 310, "isElite": true, "range": 6})"},
        {"EnemyRemoteAI", R"({"enemyId": 311, "isElite": false, "range": 120})"},
        {"CommanderAI", R"({"enemyId": 80000, "isExped": true, "range": 6})"},
        {"PlayerGuradAI", R"({"guardId": 100000, "range": 6})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* info = TypeRegistry::find(c.type);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->create);
        std::unique_ptr<Component> made = info->create();
        FieldReadResult result;
        Json data = Json::parse(c.json);
        TypeRegistry::readFields(*made, data, result);
        // Each key that was read must be written back with the same value. Only the keys of the
        // case are compared, so a component may write further fields.
        for (auto& [key, value] : data.items())
            EXPECT_EQ(TypeRegistry::writeFields(*made)[key], value) << key;
    }
}

TEST_F(ShippedEnemy, AGhoulChasesTheHeroHurtsHimByTheDamageRuleAndFallsToHisSword) {
    BattleCache::scenceId = 1;
    std::optional<HeroBaseVO> record = EnemyTextModuleCache::getEnemyTextById(12);
    ASSERT_TRUE(record);
    // The record looked up as 12 is stored under 110. The object names, the animator list and
    // ai->enemyId use the same number, so they must change together.
    record->id = 110;
    BattleCache::setEnemies(*record);
    const GameObject* model = EnemyTextModuleCache::getEnemyModuleById(record->animator);
    ASSERT_NE(model, nullptr);
    GameObject* pivot = engine->createGameObject("Case4rotation_AreaTrigger1_110");
    GameObject* ghoul = Object::instantiate(*model);
    ghoul->setName("Enemy_AreaTrigger1_110");
    ghoul->transform().setParent(&pivot->transform());
    ghoul->transform().setPosition({0, 0.2f, 12});
    // Gives the colliders the enemy's id, so "HeadCollider_" becomes "HeadCollider_110". A renamed
    // child no longer equals either bare prefix, so it is renamed only once.
    for (Transform* t : ghoul->transform().children())
        for (const char* part : {"HeadCollider_", "BodyCollider_"})
            if (t->gameObject().name() == part) t->gameObject().setName(part + std::to_string(110));
    BattleCache::setAnimatorList(110, ghoul->getComponent<Animator>());
    auto* ai = ghoul->addComponent<EnemyKnightAI>();
    ai->enemyId = 110;

    // It walks in at its record's speed and stops within its reach, where its blows land.
    seconds(2);
    EXPECT_TRUE(ghoul->getComponent<Animator>()->getBool("Walk"));
    seconds(6);
    const float apart =
        std::sqrt(Vec3::sqrHorizontalDistance(ghoul->transform().position(), hero->transform().position()));
    // The range is held against the squared distance: a range of 6 would mean a reach of about
    // 2.45.
    EXPECT_LE(apart * apart, ai->range);
    // One blow takes the enemy's offense less the hero's defense of 20. The health lost must be a
    // whole number of such blows, and at least one.
    const int32_t blow = record->phsicalOffense - BattleCache::player.phsicalDeffense;
    EXPECT_GT(BattleCache::player.valueHP, 0);
    EXPECT_EQ((2280 - BattleCache::player.valueHP) % blow, 0);
    EXPECT_GE((2280 - BattleCache::player.valueHP) / blow, 1);

    // The hero turns to it and swings until it falls; its death pays its level's experience.
    hero->transform().setRotation(
        Quat::lookRotation(ghoul->transform().position() - hero->transform().position()));
    Animator* heroAni = hero->getComponent<Animator>();
    // At most 40 swings of half a second, so an enemy that takes no damage fails the check below
    // after 20 seconds instead of hanging the test.
    for (int i = 0; i < 40 && BattleCache::enemiesDic.at(110).valueHP > 0; ++i) {
        heroAni->play("arthur_attack_01", 0, 0);
        seconds(0.5f);
    }
    // Exactly 0 is expected, so the last blow must not leave the health negative.
    EXPECT_EQ(BattleCache::enemiesDic.at(110).valueHP, 0);
    seconds(2);
    EXPECT_EQ(BattleCache::exp, 25 * record->level);
    // The Ref is taken while the body still exists and turns false once it is destroyed, which a
    // raw pointer could not show.
    Ref<GameObject> body = ghoul;
    seconds(2.5f);
    EXPECT_FALSE(body);
}
