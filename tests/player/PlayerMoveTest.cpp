/*
 * Checks what moves, hurts, stuns and kills the hero in a loaded battle. Input is queued on the
 * engine and takes effect as frames are stepped, while many hits are handed straight to the move
 * controller to leave physics out. Results are read back from the hero's transform and animator,
 * from the marker components that hits leave on him, and from the static battle state. That state
 * is shared, so table tests set the scene up afresh for each row. One frame is 1/64 s, which keeps
 * the expected times and distances exact.
 */
#include "BattleFixture.h"

#include "effects/FireShootChanneling.h"
#include "platform/Input.h"
#include "platform/ParticleSystem.h"
#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/CrushMove.h"
#include "state/DisplayHitted.h"
#include "state/ProtectSheild.h"
#include "state/Stuning.h"
#include "state/Undefeated.h"

#include <cmath>
#include <fmt/format.h>
#include <vector>

using namespace vh;
using namespace vh::test;

namespace {

class PlayerMove : public BattleScene {
protected:
    // The base set-up comes first, since loadBattle() builds on it. The hero then starts at the
    // origin with 1000 health.
    void SetUp() override {
        BattleScene::SetUp();
        loadBattle();
    }
    void stick(float x, float y) { engine->input().queueStick(Joystick::kLeft, x, y); }
    Vector3 at() const { return hero()->transform().position(); }
    float yaw() const { return hero()->transform().eulerAngles().y; }
    int32_t hp() const { return BattleCache::player.valueHP; }
    // Touches the hero with one of the enemy's attack colliders, as a contact would.
    void touch(GameObject* enemyObject, const char* part) {
        // Dropping the first eight characters of the enemy's name leaves its id, which completes
        // the collider's name: "BodyCollider_" becomes "BodyCollider_5". A name shorter than eight
        // characters would make substr throw.
        Transform* c = enemyObject->transform().find(part + enemyObject->name().substr(8));
        // A failed ASSERT returns from touch() but not from the test that called it, so the
        // expectations after the call still run.
        ASSERT_NE(c, nullptr);
        move()->triggerCheck(*c->gameObject().getComponent<Collider>());
    }
};

TEST_F(PlayerMove, TheStickWalksTheHeroOnThePlaneAndTurnsIt) {
    struct Case {
        Vector2 stick;
        Vector3 moved;
        float yaw;
    } cases[] = {
        {{1, 0}, {8, 0, 0}, 90},    {{0, 1}, {0, 0, 8}, 0},        {{-1, 0}, {-8, 0, 0}, 270},
        {{0, -1}, {0, 0, -8}, 180}, {{0.5f, 0.5f}, {4, 0, 4}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
        // Starting at height 3 shows that walking itself puts the hero on the plane, whatever
        // height he had.
        hero()->transform().setPosition({10, 3, 10});
        stick(c.stick.x, c.stick.y);
        seconds(1);
        Vector3 p = at();
        EXPECT_FLOAT_EQ(p.x, 10 + c.moved.x);
        EXPECT_FLOAT_EQ(p.y, 0.2f) << "the hero walks on the plane y = 0.2";
        EXPECT_FLOAT_EQ(p.z, 10 + c.moved.z);
        EXPECT_NEAR(yaw(), c.yaw, 1e-3f);
        EXPECT_TRUE(heroAnimator()->getBool("Walk"));
        stick(0, 0);
        frames(1);
        EXPECT_FALSE(heroAnimator()->getBool("Walk"));
        EXPECT_EQ(at(), p) << "a released stick stops the hero";
    }
}

// Against the plain 8 units a second, a sprint gives 12 and a flame channel 4. With both present
// the channel wins outright: the result is 4, not a sprint's 12 halved to 6. The channel and the
// stun also keep the hero from turning and from showing the walk.
TEST_F(PlayerMove, SprintChannelAndStunSetTheSpeed) {
    struct Case {
        const char* what;
        void (*effect)(GameObject& hero);
        float distance;
        bool turns, walks;
    } cases[] = {
        {"walking", [](GameObject&) {}, 8, true, true},
        {"sprint", [](GameObject& h) { h.addComponent<CrushMove>(); }, 12, true, true},
        {"flame channel", [](GameObject& h) { h.addComponent<FireShootChanneling>()->channeling_time = 10; },
         4, false, false},
        {"channel during a sprint",
         [](GameObject& h) {
             h.addComponent<CrushMove>();
             // Ten seconds outlast the one measured, so the effect cannot run out halfway and blur
             // the distance.
             h.addComponent<FireShootChanneling>()->channeling_time = 10;
         },
         4, false, false},
        {"stunned", [](GameObject& h) { h.addComponent<Stuning>()->stunning_time = 10; }, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.effect(*hero());
        // The effects need this frame to take hold; the start point is read after it, so the
        // distance covers exactly the second with the stick pushed.
        frames(1); // effects start
        Vector3 from = at();
        stick(1, 0);
        seconds(1);
        EXPECT_NEAR(at().x - from.x, c.distance, 1e-4f);
        EXPECT_NEAR(yaw(), c.turns ? 90.0f : 0.0f, 1e-3f);
        EXPECT_EQ(heroAnimator()->getBool("Walk"), c.walks);
        TearDown();
    }
}

TEST_F(PlayerMove, HitStunHoldsTheHeroIdleUntilItRunsOut) {
    // 0.25 s is 16 frames of 1/64 s. After 15 frames 1/64 s is left and the hero still stands; the
    // 16th ends the stun and already moves him 8/64 = 0.125.
    PlayerMoveController::hitedStunnedTime = 0.25f;
    heroAnimator()->play("arthur_attack_01");
    stick(1, 0);
    frames(15);
    EXPECT_FLOAT_EQ(at().x, 0);
    EXPECT_EQ(heroAnimator()->getCurrentAnimatorStateInfo().name, "arthur_idle_01");
    EXPECT_GT(PlayerMoveController::hitedStunnedTime, 0);
    frames(1);
    // The value is compared exactly because -1 is the mark for "not stunned"; a remainder such as
    // -0.01 would not do.
    EXPECT_EQ(PlayerMoveController::hitedStunnedTime, -1) << "back to exactly -1";
    EXPECT_FLOAT_EQ(at().x, 0.125f) << "the frame the stun ends the hero walks again";
}

// A melee contact counts according to the state the enemy's animator is in, and a hit can cost
// health, stun, leave a marker and show a reaction. The guards take away different parts: a shield
// stops damage and stun but still leaves the marker, Undefeated takes the damage without stun or
// reaction, and a playing story stops everything.
TEST_F(PlayerMove, MeleeHitsByTheEnemyState) {
    struct Case {
        const char* what;
        const char* state;
        void (*guard)(GameObject& hero);
        int32_t damage;
        float stun;
        bool marker, floating;
    } cases[] = {
        {"basic attack", "Basic Attack", nullptr, 280, 0.15f, true, true},
        {"claw attack", "Claw Attack", nullptr, 280, 0.3f, true, true},
        {"flame attack", "Flame Attack", nullptr, 280, 0.3f, true, true},
        {"not attacking", "Idle", nullptr, 0, -1, false, false},
        {"attack played through", "Defend", nullptr, 0, -1, false, false},
        {"shield up", "Claw Attack", [](GameObject& h) { h.addComponent<ProtectSheild>(); }, 0, -1, true,
         false},
        {"undefeated", "Claw Attack",
         [](GameObject& h) { h.addComponent<Undefeated>()->sustainability_time = 5; }, 280, -1, true, false},
        {"story playing", "Basic Attack", [](GameObject&) { CameraFollow::plotNum = 1; }, 0, -1, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // At z = 50 the enemy is out of reach, so the contact made by touch() is the one that
        // counts.
        GameObject* e = enemy(5, 300, {0, 0, 50});
        BattleCache::enemiesAnimator.at(5)->play(c.state);
        if (c.guard) c.guard(*hero());
        touch(e, "BodyCollider_");
        EXPECT_EQ(1000 - hp(), c.damage);
        EXPECT_FLOAT_EQ(PlayerMoveController::hitedStunnedTime, c.stun);
        auto markers = hero()->getComponents<AddPhysicalDamage>();
        ASSERT_EQ(markers.size(), c.marker ? 1u : 0u);
        if (c.marker) {
            // The param joins the attacker's id and the marker's duration in seconds, with an
            // underscore between them.
            EXPECT_EQ(markers[0]->param, "5_0.8");
        }
        auto floating = hero()->getComponents<DisplayHitted>();
        ASSERT_EQ(floating.size(), c.floating ? 1u : 0u);
        if (c.floating) {
            EXPECT_FLOAT_EQ(floating[0]->hittedStunTime, c.stun);
        }
        TearDown();
    }
}

// A contact needs a known collider prefix, a whole number as id and a registered animator for that
// id. The three loose boxes break these one by one: 77 has no enemy, "5x" is no number although
// enemy 5 is attacking, and "Sword_" is no attack collider.
TEST_F(PlayerMove, ContactsFromUnknownOrUnregisteredAttackersAreIgnored) {
    GameObject* e = enemy(5, 300, {0, 0, 50});
    BattleCache::enemiesAnimator.at(5)->play("Basic Attack");
    GameObject* stray = GameObject::create("HeadCollider_77");
    auto* strayBox = stray->addComponent<BoxCollider>();
    GameObject* odd = GameObject::create("BodyCollider_5x");
    auto* oddBox = odd->addComponent<BoxCollider>();
    GameObject* sword = GameObject::create("Sword_5");
    auto* swordBox = sword->addComponent<BoxCollider>();
    for (Collider* c : std::vector<Collider*>{strayBox, oddBox, swordBox})
        move()->triggerCheck(*c);
    // The enemy and its collider stay as they are; taking the animator out of the table is enough
    // to make the contact count for nothing.
    BattleCache::enemiesAnimator.remove(5);
    touch(e, "HeadCollider_");
    EXPECT_EQ(hp(), 1000);
    EXPECT_TRUE(hero()->getComponents<AddPhysicalDamage>().empty());
}

// The whole road: contacts reported by the physics step while the enemy swings through the hero.
TEST_F(PlayerMove, OneSwingHurtsOnceAcrossHeadAndBodyColliders) {
    GameObject* e = enemy(5, 300, {0, 0, 0});
    Animator* swing = BattleCache::enemiesAnimator.at(5).get();
    swing->play("Basic Attack");
    frames(1);
    EXPECT_EQ(hp(), 720) << "head, body and the sword's overlap all hit in the same step, once";
    seconds(0.5f);
    EXPECT_EQ(hp(), 720) << "the marker holds for the rest of the swing";
    swing->play("Basic Attack");
    // About 0.77 s have passed since the first frame, still within the marker's 0.8 s; the 0.125 s
    // that follow bring it to about 0.89 s, past its end. The second hit then takes 720 down to
    // 440.
    seconds(0.25f);
    EXPECT_EQ(hp(), 720) << "a new swing inside the 0.8 s of the marker does not hit";
    seconds(0.125f);
    EXPECT_EQ(hp(), 440) << "once the marker is gone the staying contact hits again";
    e->transform().setPosition({0, 0, 50});
}

// The spell object's name carries its kind and the caster's id. A fire ball costs 880, which
// matches 3 × 300 - 20, and the other kinds cost 280. A well-formed name with an unknown caster,
// as in "FireEmbers_9", does no damage but still leaves a marker, while a name without underscore
// or id leaves nothing.
TEST_F(PlayerMove, EnemySpellsHurtByTheirKind) {
    struct Case {
        const char* name;
        int32_t damage;
        bool marker;
    } cases[] = {
        {"FlamesParticleEffect_5", 280, true},
        {"redFireBall_5", 880, true},
        {"redFireBallExplosion_5", 280, true},
        {"redFireBallFlame_5", 280, true},
        {"FireEmbers_5", 280, true},
        {"FireEmbers_9", 0, true},
        {"redFireBall5", 0, false},
        {"Player_magic-1_0.3_1", 0, false},
        {"redFireBall_", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        enemy(5, 300, {0, 0, 50});
        GameObject* spell = GameObject::create(c.name);
        move()->onParticleCollision(*spell);
        EXPECT_EQ(1000 - hp(), c.damage);
        EXPECT_EQ(hero()->getComponents<AddMagicalDamage>().size(), c.marker ? 1u : 0u);
        EXPECT_EQ(PlayerMoveController::hitedStunnedTime, -1) << "spells do not stagger";
        TearDown();
    }
}

TEST_F(PlayerMove, ShieldAndStoryStopSpells) {
    enemy(5, 300, {0, 0, 50});
    GameObject* spell = GameObject::create("redFireBall_5");
    CameraFollow::plotNum = 2;
    move()->onParticleCollision(*spell);
    // The story has to be over before the second half, or it would stop the spell and the shield
    // would go untested.
    CameraFollow::plotNum = -1;
    hero()->addComponent<ProtectSheild>();
    move()->onParticleCollision(*spell);
    EXPECT_EQ(hp(), 1000);
    EXPECT_TRUE(hero()->getComponents<AddMagicalDamage>().empty()) << "a blocked spell leaves no marker";
}

// The flame's box covers the hero, so contact is there in each step and the marker alone spaces
// the hits. 0.3 s is 19.2 frames, so hits lie at least 20 frames apart, and the 128 frames have
// room for seven at most.
TEST_F(PlayerMove, ASpellObjectTouchingEveryStepHurtsAtMostOncePer0_3Seconds) {
    // An attack of 30 costs 10 a hit, so seven hits take 70 and the hero lives through the loop;
    // at 300 he would die in the middle of it.
    enemy(5, 30, {0, 0, 50});
    GameObject* flame = GameObject::create("FlamesParticleEffect_5");
    flame->addComponent<ParticleSystem>()->collisionSize = {3, 3, 3};
    std::vector<float> hits;
    int32_t last = hp();
    for (int i = 0; i < 128; ++i) {
        frames(1);
        if (hp() != last) hits.push_back(static_cast<float>(engine->time().elapsed));
        last = hp();
    }
    ASSERT_GE(hits.size(), 6u);
    EXPECT_LE(hits.size(), 7u);
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_GE(hits[i] - hits[i - 1], 0.3f - 1e-4f);
    EXPECT_EQ(1000 - hp(), static_cast<int32_t>(hits.size()) * 10);

    GameObject* second = GameObject::create("FireEmbers_5");
    // The question also leaves the marker, which is why the same call answers false the second
    // time. Markers go by the object's full name, so two spells of enemy 5 do not block each
    // other.
    EXPECT_TRUE(move()->unMagicalDamageDeBuff(second->name())) << "another spell object has its own marker";
    EXPECT_FALSE(move()->unMagicalDamageDeBuff(second->name()));
}

TEST_F(PlayerMove, DeathShowsTheRevivePanelOnceTheDeathHasPlayedAndTheCountdownRetries) {
    GameObject* panel = widget("BuyBack");
    Text* countdown = widget<Text>("BuyBack/BuyBackCountdown");
    ASSERT_TRUE(panel && countdown);
    heroAnimator()->setBool("Walk", true);
    BattleCache::player.valueHP = 0;
    BattleCache::isInFight = true;
    frames(1);
    EXPECT_TRUE(heroAnimator()->getBool("Dead"));
    EXPECT_FALSE(heroAnimator()->getBool("Walk"));
    EXPECT_EQ(heroAnimator()->getCurrentAnimatorStateInfo().name, "arthur_dead_01");
    seconds(1);
    frames(1);
    // The animator advances after the controller has looked at it. In this frame the controller
    // saw exactly 1.0, which is not past the end, so the panel waits for the next one.
    EXPECT_FLOAT_EQ(heroAnimator()->getCurrentAnimatorStateInfo().normalizedTime, 1.0f + kFrame);
    EXPECT_FALSE(panel->activeSelf()) << "a death played exactly once is not yet past its end";
    frames(1);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(countdown->text, "11");
    frames(1);
    // The text drops the fraction: one frame after 11 there are 10.98 s left, shown as 10.
    EXPECT_EQ(countdown->text, "10");

    Ref<GameObject> fallen(hero());
    // The countdown lasts 11 × 64 = 704 frames. One has been stepped above, and these 702 bring it
    // to 703, leaving a single frame of time and the text "0".
    frames(11 * 64 - 2);
    EXPECT_EQ(countdown->text, "0");
    EXPECT_FLOAT_EQ(move()->buyBackCountdownTime, kFrame);
    EXPECT_TRUE(fallen);
    frames(1);
    EXPECT_EQ(move()->buyBackCountdownTime, PlayerMoveController::kCountdownOver);
    EXPECT_FALSE(panel->activeSelf());
    // The frame before hid the panel and asked for the scene; the load happens in this one, when
    // the old hero goes.
    frames(1);
    EXPECT_FALSE(fallen) << "the chapter scene was loaded again";
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(BattleCache::player.valueHP, 1000);
    EXPECT_EQ(BattleCache::player.valueMP, 0);
    EXPECT_FALSE(BattleCache::isInFight);
    EXPECT_FLOAT_EQ(move()->buyBackCountdownTime, 11) << "a new scene, a new countdown";
}

TEST_F(PlayerMove, ASecondDeathContinuesTheCountdownWhereItStopped) {
    // The loop stops after 200 frames, so a panel that never comes up fails the test and does not
    // hang it. It relies on the panel being hidden at the start, or it would return at once.
    auto dieUntilThePanel = [&] {
        BattleCache::player.valueHP = 0;
        for (int i = 0; i < 200 && !widget("BuyBack")->activeSelf(); ++i)
            frames(1);
        return widget("BuyBack")->activeSelf();
    };
    BattleCache::diamond = 1;
    ASSERT_TRUE(dieUntilThePanel());
    // Two seconds take the countdown from 11 to 9, and the revive must neither reset it nor let it
    // run on while the hero is alive.
    seconds(2);
    float left = move()->buyBackCountdownTime;
    EXPECT_FLOAT_EQ(left, 9);
    widget("BuyBack")->getComponent<BuyBackAction>()->buyback();
    frames(1);
    EXPECT_FALSE(heroAnimator()->getBool("Dead"));
    EXPECT_EQ(heroAnimator()->getCurrentAnimatorStateInfo().name, "arthur_idle_01");
    ASSERT_TRUE(dieUntilThePanel());
    EXPECT_EQ(widget<Text>("BuyBack/BuyBackCountdown")->text, "9");
    EXPECT_FLOAT_EQ(move()->buyBackCountdownTime, left);
    frames(1);
    EXPECT_EQ(widget<Text>("BuyBack/BuyBackCountdown")->text, "8");
}

TEST_F(PlayerMove, WalkingOutThroughAStoryWallStartsTheStory) {
    Joystick* left = widget<Joystick>("LeftJoystick");
    std::vector<bool> touches;
    left->subscribeTouch([&](bool t) { touches.push_back(t); });
    stick(1, 0);
    frames(1);
    GameObject* wall = GameObject::create("PlotInvisibleWall_3");
    auto* box = wall->addComponent<BoxCollider>();
    box->isTrigger = true;
    GameObject* other = GameObject::create("InvisibleWall_3");
    // The prefix decides: a wall without "Plot" in front leaves the story alone, although the rest
    // of the name is the same.
    move()->onTriggerExit(*other->addComponent<BoxCollider>());
    EXPECT_EQ(CameraFollow::plotNum, -1);
    move()->onTriggerExit(*box);
    EXPECT_EQ(CameraFollow::plotNum, 1);
    // No frame is stepped after the exit, so the stick is let go within the call itself, and its
    // listeners hear of the release.
    EXPECT_EQ(left->direction(), Vector2(0, 0));
    EXPECT_EQ(touches, (std::vector<bool>{true, false}));
}

TEST_F(PlayerMove, TheRightStickIsHeardButSteersNothing) {
    Joystick* right = widget<Joystick>("RightJoystick");
    EXPECT_EQ(right->subscriberCount(), 1u);
    engine->input().queueStick(Joystick::kRight, 1, 0);
    seconds(0.5f);
    EXPECT_EQ(at(), Vector3(0, 0, 0));
    EXPECT_NEAR(yaw(), 0, 1e-4f);
    Object::destroy(hero());
    // Destruction takes effect with the next frame. A subscription left behind would call into a
    // controller that no longer exists.
    frames(1);
    EXPECT_EQ(right->subscriberCount(), 0u) << "the hero's controller lets go when it is destroyed";
}

TEST_F(PlayerMove, CollisionsNeverPushTheHero) {
    hero()->getComponent<Rigidbody>()->velocity = {5, 0, 0};
    // At 5 units a second four frames would carry the hero 0.3125 units. He stays at the origin,
    // and the velocity itself is cleared.
    frames(4);
    EXPECT_EQ(at(), Vector3(0, 0, 0));
    EXPECT_EQ(hero()->getComponent<Rigidbody>()->velocity, Vector3(0, 0, 0));
}

} // namespace
