/*
 * Runs combat effects on live objects and checks them at exact frame counts. Most tests attach an
 * effect component to the fixture's hero or to an enemy, advance the engine with frames(), and
 * then ask BuffCheck or CheckTargetUtil what combat code would see. The effects keep their own
 * timers, so results depend on how many frames have passed and on the order of the calls. The last
 * test needs no scene: it checks that the effect types are registered with the fields that data
 * sets by name.
 */
#include "state/CombatFixture.h"

#include "effects/CheckTargetUtil.h"
#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "effects/MagicSheildBall.h"
#include "effects/StalkerSwordDance.h"
#include "effects/StepBack.h"
#include "game/Game.h"
#include "platform/Animator.h"
#include "platform/TypeRegistry.h"
#include "state/BuffCheck.h"

#include <cmath>

using namespace vh;
using namespace vh::test;

namespace {
// A power of two is exact in binary, so 64 frames add up to exactly one second and a timer ends on
// the expected frame. With 1/60 the sums would drift and the checks one frame before the end could
// fail.
constexpr float kFrame = 1.0f / 64;
using EffectComponents = CombatFixture;

// Builds a shield ball at an offset from the caster. `clockwise` is 1 or -1 and also picks the
// object's name; `total` is the damage the ball can still take. The ball is placed in the world
// first and then becomes the caster's child, which is how getComponentsInChildren finds it.
MagicSheildBall* ball(Engine& engine, Transform& caster, Vector3 offset, int32_t clockwise, int32_t total) {
    GameObject* go = engine.createGameObject(clockwise > 0 ? "Player_magic-8_0.2_1" : "Player_magic-9_0.2_1");
    go->transform().setPosition(caster.position() + offset);
    go->transform().setParent(&caster);
    auto* b = go->addComponent<MagicSheildBall>();
    b->fromTr = &caster;
    b->clockwise = clockwise;
    b->totalDamageCount = total;
    return b;
}
} // namespace

// Each ball takes a quarter of a hit, so two turn 100 into 50. After 20 hits each has absorbed
// 500, leaving the red one 20 and the blue one 540. The next hit loses 20 + 25, so 55 comes
// through.
TEST_F(EffectComponents, ShieldBallsHalveHitsUntilABallIsSpent) {
    // Gift level 2: each ball takes 520 in all.
    ball(engine, hero->transform(), {2, 2, 0}, 1, 520);
    ball(engine, hero->transform(), {-2, 2, 0}, -1, 1040);
    for (int hit = 0; hit < 20; ++hit)
        ASSERT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), 100), 50);
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), 100), 55) << "the red ball had 20 left";
    // The spent ball is gone after the next frame; the one left takes 25 of 100.
    frames(1, kFrame);
    EXPECT_EQ(hero->getComponentsInChildren<MagicSheildBall>().size(), 1u);
    EXPECT_EQ(BuffCheck::magicSheildCheck(&hero->transform(), 100), 75);
}

TEST_F(EffectComponents, ShieldBallsCircleTheCasterThreeDegreesAFrame) {
    hero->transform().setPosition({0, 0, 0});
    MagicSheildBall* red = ball(engine, hero->transform(), {2, 2, 0}, 1, 100);
    MagicSheildBall* blue = ball(engine, hero->transform(), {-2, 2, 0}, -1, 100);
    // 30 frames of 3 degrees make a quarter turn, which brings both balls to z = -2 from opposite
    // sides.
    frames(30, kFrame);
    Vector3 r = red->transform().position(), b = blue->transform().position();
    EXPECT_NEAR(r.x, 0, 1e-4);
    EXPECT_NEAR(r.y, 2, 1e-4);
    EXPECT_NEAR(r.z, -2, 1e-4);
    EXPECT_NEAR(b.x, 0, 1e-4);
    EXPECT_NEAR(b.z, -2, 1e-4) << "counter-clockwise from the other side meets at the same point";
    // The distance includes the height: the square root of 2 * 2 + 2 * 2.
    EXPECT_NEAR(red->distance, std::sqrt(8.0f), 1e-5);
}

TEST_F(EffectComponents, ChannelBarDrawsFrameThenBarThenLabel) {
    GameObject* canvas = engine.createGameObject("Canvas");
    canvas->transform().setPosition({300, 200, 0});
    auto* c = hero->addComponent<FireShootChanneling>();
    c->channeling_time = 2;
    c->canvasTr = &canvas->transform();
    // One second of a two-second channel, so the bar is half of the frame's width, 100 of 200. The
    // frame and the label are both centred on the canvas's x of 300.
    frames(64, kFrame);
    EXPECT_EQ(c->max_time, 2);
    const auto& list = engine.gui().drawList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::Texture);
    EXPECT_EQ(list[0].rect, (Rect{200, 250, 200, 25}));
    EXPECT_EQ(list[1].kind, DrawCommand::Kind::Texture);
    EXPECT_EQ(list[1].rect, (Rect{200, 250, 100, 25}));
    EXPECT_EQ(list[2].text, "Channeling");
    EXPECT_EQ(list[2].rect, (Rect{250, 220, 100, 25}));
    EXPECT_EQ(list[2].style.fontSize, 30);
    EXPECT_EQ(list[2].style.textColor, Color::green());
    // The second second ends the channel: the component removes itself and draws nothing more.
    frames(64, kFrame);
    EXPECT_EQ(hero->getComponent<FireShootChanneling>(), nullptr);
    EXPECT_TRUE(engine.gui().drawList().empty());
}

TEST_F(EffectComponents, TimedSkillStatesEndOnTime) {
    auto* dance = hero->addComponent<StalkerSwordDance>();
    // 1 + 0.4 * 5 is 3 seconds, or 192 frames. The state must hold after 191 and be over after
    // 192.
    dance->active_time = 1 + 0.4f * 5;
    auto* dragon = hero->addComponent<DragonKnight>();
    EXPECT_EQ(dragon->transform_time, 15);
    dragon->transform_time = 11;
    frames(3 * 64 - 1, kFrame);
    EXPECT_TRUE(BuffCheck::swordDanceCheck(&hero->transform()));
    frames(1, kFrame);
    EXPECT_FALSE(BuffCheck::swordDanceCheck(&hero->transform()));
    // Both timers started together, so the 11 seconds of the dragon form are the 192 frames
    // already run plus 8 * 64 more.
    frames(8 * 64 - 1, kFrame);
    EXPECT_TRUE(BuffCheck::dragonKnightCheck(&hero->transform()));
    frames(1, kFrame);
    EXPECT_FALSE(BuffCheck::dragonKnightCheck(&hero->transform()));
}

TEST_F(EffectComponents, StepBackLeapsAwayOnceThenRestsSixSeconds) {
    GameObject* commander = enemy(80000, 10, 30);
    commander->transform().setPosition({0, 1, 0});
    hero->transform().setPosition({0, 5, -5});
    auto* s = commander->addComponent<StepBack>();
    s->active_rate = 1;
    // The check only starts the leap by recording the attacker; the movement happens in the frames
    // that follow.
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    frames(7, kFrame);
    // Six frames of 60 units per second straight away from the attacker, heights ignored.
    Vector3 p = commander->transform().position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_FLOAT_EQ(p.y, 1);
    // 6 * 60 / 64 is 5.625 units along +z, because the attacker stands at z = -5. Seven frames
    // have run by now, and the leap is already over.
    EXPECT_NEAR(p.z, 6 * 60 * kFrame, 1e-4);
    EXPECT_FALSE(s->fromTr);
    EXPECT_EQ(s->active_time, StepBack::kIdle);
    EXPECT_EQ(s->stepBack_cd, 6);
    EXPECT_TRUE(s->isIllusion);
    // While the cooldown runs, a new hit must not record an attacker. Six seconds later the
    // cooldown is idle again and the same call starts another leap.
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    EXPECT_FALSE(s->fromTr) << "resting";
    frames(6 * 64, kFrame);
    EXPECT_EQ(s->stepBack_cd, StepBack::kIdle);
    EXPECT_FALSE(s->isIllusion);
    BuffCheck::stepBackCheck(&commander->transform(), &hero->transform());
    EXPECT_TRUE(s->fromTr);
}

TEST_F(EffectComponents, EnemiesGoForTheHeroWithoutALiveGuard) {
    GameObject* asking = enemy(5, 10, 30);
    EXPECT_EQ(CheckTargetUtil::checkTarget(&asking->transform()), &hero->transform());
    // The guard is listed, but its reference is empty, so being in the table is not enough to be
    // chosen.
    BattleCache::guardAnimator.add(100000, Ref<Animator>());
    EXPECT_EQ(CheckTargetUtil::checkTarget(&asking->transform()), &hero->transform())
        << "a guard without its controller";
    PlayerSelectController::player.reset();
    EXPECT_EQ(CheckTargetUtil::checkTarget(&asking->transform()), nullptr);
}

// The guard is chosen when its squared horizontal distance is at most the hero's plus 15. Both are
// measured from the asking enemy, which stands at the origin.
TEST_F(EffectComponents, TheGuardWinsWithinFifteenOnTheSquaredDistance) {
    GameObject* asking = enemy(5, 10, 30);
    asking->transform().setPosition({0, 0, 0});
    GameObject* guardObject = engine.createGameObject("PlayerGuard_x_100000");
    Ref<Animator> guardAnimator(guardObject->addComponent<Animator>());
    BattleCache::guardAnimator.add(100000, guardAnimator);
    struct Case {
        Vector3 guard, hero;
        bool guardChosen;
    } cases[] = {
        {{0, 0, std::sqrt(20.0f)}, {0, 0, std::sqrt(10.0f)}, true},   // 20 <= 10 + 15
        {{0, 0, std::sqrt(30.0f)}, {0, 0, std::sqrt(10.0f)}, false},  // 30 > 25
        {{0, 100, 0}, {1, 0, 0}, true},                               // heights do not count
        {{std::sqrt(25.0f), 0, 0}, {0, 0, std::sqrt(10.0f)}, true},   // the tie goes to the guard
    };
    for (const Case& c : cases) {
        guardObject->transform().setPosition(c.guard);
        hero->transform().setPosition(c.hero);
        Transform* chosen = CheckTargetUtil::checkTarget(&asking->transform());
        EXPECT_EQ(chosen, c.guardChosen ? &guardObject->transform() : &hero->transform())
            << c.guard.x << "," << c.guard.y << "," << c.guard.z;
    }
    // The guard now stands on the enemy and the hero is 50 away, so distance favours the guard and
    // only its state can rule it out.
    guardObject->transform().setPosition({0, 0, 0});
    hero->transform().setPosition({0, 0, 50});
    guardObject->setActive(false);
    EXPECT_EQ(CheckTargetUtil::checkTarget(&asking->transform()), &hero->transform()) << "deactivated guard";
    guardObject->setActive(true);
    // The table entry stays behind after the object is destroyed, so checkTarget has to notice
    // that the reference is dead.
    Object::destroyImmediate(guardObject);
    EXPECT_EQ(CheckTargetUtil::checkTarget(&asking->transform()), &hero->transform()) << "destroyed guard";
}

TEST(EffectRegistration, EffectTypesCarryTheirDataFields) {
    // This is a plain TEST without a fixture, so it registers the types itself.
    registerGame();
    struct Case {
        const char* type;
        const char* field;
    } cases[] = {
        {"AddPoisonAttack", "sustainability_time"},
        {"AddPoisonAttack", "poison_damage_per_sec"},
        {"StealHealth", "active_rate"},
        {"Undefeated", "undefeated_rate"},
        {"ReduceArmor", "reduce_armor_value"},
        {"ReducePhyColddown", "reducePhyCD"},
        {"Poison", "fromPosionPool"},
        {"BloodSword", "swordTransform"},
        {"AddPhysicalDamage", "param"},
        {"DisplayGetItem", "itemLevel"},
        {"MagicSheildBall", "totalDamageCount"},
        {"FireShootChanneling", "canvasTr"},
        {"StalkerSwordDance", "active_time"},
        {"DragonKnight", "transform_time"},
        {"StepBack", "stepBack_cd"},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::find(c.type);
        // Fatal because `info` is dereferenced next. Fields are looked up by their exact spelling,
        // so renaming one breaks the data that uses it.
        ASSERT_NE(info, nullptr) << c.type;
        EXPECT_NE(info->field(c.field), nullptr) << c.type << "." << c.field;
        EXPECT_TRUE(info->create) << c.type;
    }
    // The base type is registered but has no factory, so it can be found by name but not created
    // from data.
    EXPECT_FALSE(TypeRegistry::find("AttackerBuff")->create) << "the shared base is not placed on its own";
}
