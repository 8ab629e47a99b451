/*
 * Steps the engine frame by frame to check two knight effects: a breath flame that flies along the
 * hero's facing and hurts the enemies it enters, and a sword trail that emits while the hero's
 * attack state plays. The flame tests place foes through the fixture and read the damage back from
 * their records in BattleCache. The trail test drives the hero's Animator by hand and reads the
 * emit flag that SwordTrail switches, with role and hero taken from the static
 * PlayerSelectController. The last test needs no fixture and checks the wiring on shipped models.
 */
#include "effects/SpellFixture.h"

#include "effects/CommonParticleUtil.h"
#include "effects/DragonBreath.h"
#include "effects/SwordTrail.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/WeaponTrail.h"

#include <memory>

using namespace vh;
using namespace vh::test;

namespace {

using KnightEffects = SpellFixture;

// 1.1 x 162, the hero's magic offence, against no defence.
constexpr int32_t kBreathHit = 178;

std::shared_ptr<AnimatorController> heroStates() {
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"arthur_idle_01", 1, true, ""});
    c->states.push_back({"arthur_attack_01", 0.5f, false, ""}); // stays after its end, counting past 1
    return c;
}

} // namespace

TEST_F(KnightEffects, TheFlameBurnsEveryEnemyOnItsWayOnceAndGoesSixUnits) {
    prefab("Prefabs/FireBallRotator/FlamesParticleEffect", "FlamesParticleEffect");
    hero->transform().setPositionAndRotation({0, 0, 0}, Quat::euler(0, 90, 0)); // facing +x
    foe(5, {2, 0, 0});
    foe(6, {4.5f, 0, 0});
    GameObject* bystander = engine.createGameObject("Bystander");
    // Stands between the two foes with a solid box, so the flame must pass it to reach the second
    // foe at 4.5.
    bystander->transform().setPosition({3, 0, 0});
    bystander->addComponent<BoxCollider>();
    bystander->addComponent<Rigidbody>()->isKinematic = true;
    GameObject* flame = CommonParticleUtil::produceDragonBreath(&hero->transform(), 0.1f);
    ASSERT_NE(flame, nullptr);
    // The Ref turns false once the flame is destroyed; the raw pointer may only be read while it
    // holds.
    Ref<GameObject> alive(flame);
    frames(1, kFrame);
    // The hero turns away at once; the flame keeps his facing at the cast.
    hero->transform().setRotation(Quat::euler(0, 0, 0));
    // 0.3 s is 19.2 frames, rounded up to 20. With the frame above this makes 19, so x is 20 * 19
    // / 64, about 5.94, one frame before the end.
    frames(framesOf(0.3f) - 2, kFrame);
    ASSERT_TRUE(alive);
    Vector3 p = flame->transform().position();
    EXPECT_NEAR(p.x, 20 * kFrame * static_cast<float>(framesOf(0.3f) - 1), 1e-3);
    EXPECT_NEAR(p.z, 0, 1e-4);
    frames(1, kFrame);
    EXPECT_FALSE(alive) << "0.3 s: about six units";
    EXPECT_EQ(lost(5), kBreathHit);
    EXPECT_EQ(lost(6), kBreathHit);
    EXPECT_TRUE(named("orginal_Knight_Dragon_Breath").empty()) << "the anchor went with the flame";
}

TEST_F(KnightEffects, EachEnteringIsAHit) {
    GameObject* enemy = foe(5, {0, 0, 0});
    GameObject* flame = engine.createGameObject("Knight_Dragon_Breath");
    auto* box = flame->addComponent<BoxCollider>();
    box->isTrigger = true;
    flame->addComponent<DragonBreath>()->damgeFactor = 0.1f;
    frames(2, kFrame);
    EXPECT_EQ(lost(5), kBreathHit);
    frames(10, kFrame);
    EXPECT_EQ(lost(5), kBreathHit) << "staying inside is no new hit";
    enemy->transform().setPosition({10, 0, 0});
    // The flame has to see the enemy outside before it returns, or the return would not count as a
    // new entering.
    frames(2, kFrame);
    enemy->transform().setPosition({0, 0, 0});
    frames(2, kFrame);
    EXPECT_EQ(lost(5), 2 * kBreathHit) << "no lock: it hits again on the next entering";
}

TEST_F(KnightEffects, TheSwordTrailShowsWhileTheHeroSwings) {
    auto* animator = hero->addComponent<Animator>();
    animator->setController(heroStates());
    GameObject* sword = engine.createGameObject("Sword");
    sword->transform().setParent(&hero->transform());
    auto* trail = sword->addComponent<WeaponTrail>();
    trail->emit = false;
    sword->addComponent<SwordTrail>()->trail = trail;

    frames(1, kFrame);
    EXPECT_FALSE(trail->emit);
    animator->play("arthur_attack_01", 0, 0);
    frames(1, kFrame);
    EXPECT_TRUE(trail->emit);
    // The trail reads the state before the animators advance: the last of these frames reads exactly 1.
    frames(framesOf(0.5f), kFrame);
    // A frame is 1/32 of the half-second swing, so the next one reads 33/32 and ends the trail.
    EXPECT_TRUE(trail->emit) << "still swinging at normalised time 1";
    frames(1, kFrame); // the swing's state has played through and stays
    EXPECT_FALSE(trail->emit);

    // The stalker's swords fly: her trail is left as it is.
    PlayerSelectController::roleId = 3;
    // The swing is over, so a switched trail would go off here; the fresh swing below tests the
    // opposite direction.
    trail->emit = true;
    frames(2, kFrame);
    EXPECT_TRUE(trail->emit);
    animator->play("arthur_attack_01", 0, 0);
    trail->emit = false;
    frames(2, kFrame);
    EXPECT_FALSE(trail->emit);

    PlayerSelectController::roleId = 2;
    // The swing started above is still running, so only the missing hero keeps the trail off.
    PlayerSelectController::player.reset();
    frames(2, kFrame);
    EXPECT_FALSE(trail->emit) << "no hero in the scene, nothing changes";
}

TEST(KnightSwordTrail, TheShippedHeroSwordsSwitchTheirOwnTrails) {
    registerGame();
    Engine engine;
    resetGameState();
    for (const char* path : {"Prefabs/PrefabPlayer/prefaps/arthur_01", "Prefabs/Mryotaisu/Prefabs/Muryotaisu",
                             "Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02"}) {
        SCOPED_TRACE(path);
        const GameObject* tmpl = EnemyTextModuleCache::getCommonModuleByPath(path);
        ASSERT_NE(tmpl, nullptr);
        GameObject* model = Object::instantiate(*tmpl);
        Transform* sword = model->transform().findDeep("Sword");
        ASSERT_NE(sword, nullptr);
        auto* switcher = sword->gameObject().getComponent<SwordTrail>();
        ASSERT_NE(switcher, nullptr);
        EXPECT_EQ(switcher->trail.get(), sword->gameObject().getComponent<WeaponTrail>());
    }
    // With no fixture to tear down, the test clears the static game state itself for the tests
    // after it.
    resetGameState();
}
