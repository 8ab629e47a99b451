/*
 * Checks the wizard's bolt, flame fan, trap, frost storm, ice balls and melee sweep, mostly
 * against enemies placed in their way. The tests cast through CommonParticleUtil or build the
 * projectile themselves, run a counted number of frames, then read the outcome from health lost,
 * values in BattleCache, state components on the enemy and blast objects found by name. A hit also
 * affects the next one: a marker left on the enemy blocks another burn until it expires. Frame
 * counts are therefore part of the checks, and an extra frame in the middle shifts what follows.
 */
#include "effects/SpellFixture.h"

#include "effects/Annihilation.h"
#include "effects/CommonParticleUtil.h"
#include "effects/IceTouchExplosion.h"
#include "effects/IceTrick.h"
#include "state/AddMagicalDamage.h"
#include "state/ReduceMagicDefence.h"
#include "state/ReduceSpeed.h"
#include "state/Stuning.h"

using namespace vh;
using namespace vh::test;

namespace {

class WizardEffects : public SpellFixture {
protected:
    void SetUp() override {
        SpellFixture::SetUp();
        hero->transform().setPositionAndRotation({0, 0, 0}, Quat::identity);
        prefab("Prefabs/FireBall/Explosion", "Explosion");
    }
    // An obstacle with a solid box. Its kinematic body takes part in contacts without being moved
    // by them, so it stays where the test puts it.
    GameObject* solid(const std::string& name, Vector3 at) {
        GameObject* go = engine.createGameObject(name);
        go->transform().setPosition(at);
        go->transform().setParent(&fighters->transform());
        go->addComponent<BoxCollider>();
        go->addComponent<Rigidbody>()->isKinematic = true;
        return go;
    }
    // A ball of the frost storm, as the storm launches it.
    GameObject* iceBall(Vector3 at, float damageFactor, bool withParticles = false) {
        GameObject* go = engine.createGameObject("Ice_Storm");
        go->transform().setPosition(at);
        go->transform().setParent(&fighters->transform());
        auto* box = go->addComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        // Needed by the ground test, where the ball bursts on something that is not an enemy.
        if (withParticles) go->addComponent<ParticleSystem>();
        go->addComponent<IceTouchExplosion>()->damageFactor = damageFactor;
        return go;
    }
    template <class T> static size_t count(const GameObject& go) { return go.getComponents<T>().size(); }
};

// (1 + factor) x 162, the hero's magic offence, against no defence.
int32_t magicHit(float factor) {
    // The cast drops the fraction: a factor of 0.4 gives 226.8 and counts as 226, and 0.2 gives
    // 194.4 and counts as 194.
    return static_cast<int32_t>((1 + factor) * 162.0f);
}

} // namespace

TEST_F(WizardEffects, ABoltStrikesItsFirstEnemyOnlyAndEnds) {
    prefab("Prefabs/FireBall/Magic fire pro yellow", "bolt");
    // One hit takes this from 50 to 60. Both enemies stand on the same spot, so a bolt that struck
    // each of them would show as a second blast and a further gain.
    BattleCache::player.valueMP = 50;
    solid("Crate", {0, 0, 1.5f});
    GameObject* first = foe(5, {0, 0, 4});
    foe(6, {0, 0, 4});
    Ref<GameObject> bolt(CommonParticleUtil::produceWizardAttackParticle(&hero->transform(), 1));
    ASSERT_TRUE(bolt);
    frames(6, kFrame);
    EXPECT_TRUE(bolt) << "past the crate";
    frames(20, kFrame);
    EXPECT_FALSE(bolt);
    std::vector<GameObject*> blasts = named("Player_magic-7_0_1");
    ASSERT_EQ(blasts.size(), 1u);
    expectNear(blasts[0]->transform().position(), first->transform().position());
    EXPECT_EQ(BattleCache::player.valueMP, 60);

    // A bolt that is not the final one only ends.
    GameObject* plain = engine.createGameObject("Fireball");
    plain->transform().setPosition({0, 0, 4});
    auto* box = plain->addComponent<BoxCollider>();
    box->isTrigger = true;
    // Nothing but the caster is set on this bolt, and it starts right at the enemies. The one
    // blast and the 60 left by the first bolt must not change.
    plain->addComponent<Annihilation>()->fromTr = &hero->transform();
    Ref<GameObject> p(plain);
    frames(3, kFrame);
    EXPECT_FALSE(p);
    EXPECT_EQ(named("Player_magic-7_0_1").size(), 1u);
    EXPECT_EQ(BattleCache::player.valueMP, 60);
}

TEST_F(WizardEffects, AFanBurnsAnEnemyOnceAndFliesInTheCastFrame) {
    prefab("Prefabs/FireBall/Magic fire pro red", "red");
    hero->transform().setRotation(Quat::euler(0, 90, 0)); // facing +x
    // Placed where the fan starts, so that all three flames overlap it together.
    GameObject* enemy = foe(5, {0, 1, 0});
    CommonParticleUtil::produceWyrmflameParticle(2, 0.2f, &hero->transform(), "Magic fire pro red", 1.5f);
    std::vector<GameObject*> fan = named("Wyrm_Flame");
    ASSERT_EQ(fan.size(), 3u);
    frames(8, kFrame);
    // Level 2 times 0.2 gives the factor 0.4, so one burn costs 226.
    EXPECT_EQ(lost(5), magicHit(0.4f)) << "three flames of one name in the enemy at once: one burn";
    EXPECT_EQ(count<AddMagicalDamage>(*enemy), 1u);
    // Offsets (0, 0, 1), (0.5, 0, 1), (-0.5, 0, 1) at 15 a second, forward being world +x.
    float run = 8 * kFrame * 15;
    expectNear(fan[0]->transform().position(), Vector3{run, 1, 0});
    // With forward turned to +x the caster's right points to -z, so the +0.5 offset shows up as a
    // negative z.
    expectNear(fan[1]->transform().position(), Vector3{run, 1, -0.5f * run});
    expectNear(fan[2]->transform().position(), Vector3{run, 1, 0.5f * run});

    // Lets the marker expire. The first fan has flown on by then, so the next burn belongs to the
    // new fan.
    frames(framesOf(0.3f), kFrame);
    ASSERT_EQ(count<AddMagicalDamage>(*enemy), 0u);
    CommonParticleUtil::produceWyrmflameParticle(2, 0.2f, &hero->transform(), "Magic fire pro red", 1.5f);
    frames(4, kFrame);
    EXPECT_EQ(lost(5), 2 * magicHit(0.4f)) << "the marker has run out: the next fan burns again";
}

TEST_F(WizardEffects, FrostFlamesSlowWhatTheyBurn) {
    prefab("Prefabs/FireBall/Magic fire pro blue", "blue");
    GameObject* enemy = foe(5, {0, 1, 0});
    // Two fields only after the first 13 characters: the flames cannot read this one's id.
    GameObject* unreadable = solid("Enemy_Area1_6", {0, 1, 0});
    // Id 6 gets a record, so a burn on it would show and the zero in lost(6) below means
    // something.
    BattleCache::setEnemies(fighter(6, 10, 0, kFoeHp));
    CommonParticleUtil::produceWyrmflameParticle(2, 0.1f, &hero->transform(), "Magic fire pro blue", 1.5f);
    frames(4, kFrame);
    EXPECT_EQ(lost(5), magicHit(0.2f));
    std::vector<ReduceSpeed*> slows = enemy->getComponents<ReduceSpeed>();
    ASSERT_EQ(slows.size(), 1u);
    EXPECT_EQ(slows[0]->enemyId, 5);
    EXPECT_FLOAT_EQ(slows[0]->reduce_speed_rate, 0.5f);
    // The slow starts from 2.5 s, and the few frames run since then keep it between the two
    // bounds.
    EXPECT_GT(slows[0]->reduce_time, 2.4f);
    EXPECT_LT(slows[0]->reduce_time, 2.5f);
    EXPECT_EQ(lost(6), 0);
    EXPECT_EQ(count<AddMagicalDamage>(*unreadable), 1u) << "marked all the same";
    EXPECT_EQ(count<ReduceSpeed>(*unreadable), 0u);
}

TEST_F(WizardEffects, ATrapGivesEachEnemyItsDebuffOnce) {
    struct Case {
        const char* path;
        bool stuns;
    } cases[] = {{"Magic fire 1", true}, {"Magic fire 0", false}};
    // A new id for each row keeps the second enemy's record apart from the first one's.
    int32_t id = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        particlePrefab(std::string("Prefabs/FireBall/") + c.path, c.path, {3, 1, 3});
        GameObject* enemy = foe(id, {0, 0.5f, 0.5f});
        GameObject* trap = CommonParticleUtil::produceIceTrickParticle("Player_magic-4_0.05_1",
                                                                       &hero->transform(), c.path, 5);
        ASSERT_NE(trap, nullptr);
        // A full second gives the trap many frames in which it could repeat its debuff; a single
        // component below shows that it did not.
        frames(framesOf(1), kFrame);
        // It creeps forward at one unit a second.
        EXPECT_NEAR(trap->transform().position().z, framesOf(1) * kFrame, 1e-4);
        if (c.stuns) {
            std::vector<Stuning*> stuns = enemy->getComponents<Stuning>();
            ASSERT_EQ(stuns.size(), 1u);
            EXPECT_GT(stuns[0]->stunning_time, 1);
            EXPECT_LE(stuns[0]->stunning_time, 2);
        } else {
            std::vector<ReduceMagicDefence*> cuts = enemy->getComponents<ReduceMagicDefence>();
            ASSERT_EQ(cuts.size(), 1u);
            EXPECT_EQ(cuts[0]->reduce_magic_defence_value, 200);
            EXPECT_EQ(cuts[0]->enemyId, id);
            EXPECT_GT(cuts[0]->reduce_time, 4);
            // The cut also reaches the enemy's record: from 0 down by 200, so the defence goes
            // negative instead of stopping at zero.
            EXPECT_EQ(BattleCache::enemiesDic.find(id)->magicalDeffense, -200);
        }
        // The trap keeps the ids it has dealt with in set.
        EXPECT_EQ(trap->getComponent<IceTrick>()->set.count(id), 1u);
        // Both go before the next row, or the old trap could act on the new enemy, which appears
        // in the same place.
        Object::destroyImmediate(trap);
        Object::destroyImmediate(enemy);
        ++id;
    }
}

TEST_F(WizardEffects, TheFrostStormDropsFiveBallsEveryHalfSecond) {
    prefab("Prefabs/FireBall/Magic fire pro blue", "blue");
    hero->transform().setPosition({10, 0, 20});
    // The first volley lands on the corners and the middle of its square: both bounds are included.
    engine.random().script({0, 0, 1, 1, 0, 1, 1, 0, 0.5f, 0.5f});
    // The scripted values are used in pairs, x before z, over a square reaching 3.5 each way from
    // the hero. For x, 0 gives 10 - 3.5 = 6.5 and 1 gives 13.5; for z, 16.5 and 23.5.
    GameObject* storm = CommonParticleUtil::produceIceExplosion(0.2f, &hero->transform(), 10);
    ASSERT_NE(storm, nullptr);
    // The first volley does not wait for the half second, and its balls have not begun to fall by
    // the end of this frame, hence the height of 10.
    frames(1, kFrame);
    std::vector<GameObject*> balls = named("Ice_Storm");
    ASSERT_EQ(balls.size(), 5u);
    const Vector3 kSpots[] = {
        {6.5f, 0, 16.5f}, {13.5f, 0, 23.5f}, {6.5f, 0, 23.5f}, {13.5f, 0, 16.5f}, {10, 0, 20}};
    for (size_t i = 0; i < balls.size(); ++i) {
        Vector3 p = balls[i]->transform().position();
        EXPECT_NEAR(p.x, kSpots[i].x, 1e-4);
        EXPECT_NEAR(p.z, kSpots[i].z, 1e-4);
        EXPECT_NEAR(p.y, 10, 1e-4) << "dropped from 10 above";
        EXPECT_EQ(balls[i]->transform().parent(), &fighters->transform());
        auto* box = balls[i]->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        expectNear(box->size, {2, 2, 2});
        EXPECT_FLOAT_EQ(balls[i]->getComponent<IceTouchExplosion>()->damageFactor, 0.2f);
    }
    // Ends at frame 31, one short of the second volley at frame 32; the third follows at frame 64.
    frames(30, kFrame);
    EXPECT_EQ(named("Ice_Storm").size(), 5u);
    frames(1, kFrame); // 0.5 s
    EXPECT_EQ(named("Ice_Storm").size(), 10u);
    frames(32, kFrame); // 1 s: the third volley; the first lives out its second this frame
    EXPECT_EQ(named("Ice_Storm").size(), 15u);
    // At frame 65 the first volley is gone and no new one is due, so 15 balls become 10.
    frames(1, kFrame);
    EXPECT_EQ(named("Ice_Storm").size(), 10u);
    Ref<GameObject> s(storm);
    // Subtracts the 1 + 30 + 1 + 32 + 1 = 65 frames already run, which brings the storm to its 10
    // s.
    frames(framesOf(10) - 65, kFrame);
    EXPECT_FALSE(s);
    // A ball lives for one second, so this also outlasts the last volley.
    frames(framesOf(1), kFrame);
    EXPECT_TRUE(named("Ice_Storm").empty()) << "no volleys after the storm";
}

TEST_F(WizardEffects, AnIceBallHitsAnEnemyOnlyIfNoBallDidInTheLastMoment) {
    GameObject* enemy = foe(5, {0, 0, 0});
    Ref<GameObject> first(iceBall({0, 1, 0}, 0.2f));
    frames(2, kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(lost(5), magicHit(0.2f));
    ASSERT_EQ(named("Player_magic-7_0_1").size(), 1u);
    // The ball falls at 15 units a second, and the blast sits one frame of fall below the starting
    // height.
    expectNear(named("Player_magic-7_0_1")[0]->transform().position(), {0, 1 - 15 * kFrame, 0}, 1e-3f);
    std::vector<ReduceSpeed*> slows = enemy->getComponents<ReduceSpeed>();
    ASSERT_EQ(slows.size(), 1u);
    EXPECT_FLOAT_EQ(slows[0]->reduce_speed_rate, 0.3f);
    EXPECT_GT(slows[0]->reduce_time, 1.4f);

    // Another storm's ball within 0.3 s falls on harmlessly.
    GameObject* second = iceBall({0, 1, 0}, 0.2f);
    Ref<GameObject> s(second);
    frames(3, kFrame);
    ASSERT_TRUE(s);
    // The ball counts as having touched although it did no damage and made no blast, and it keeps
    // falling.
    EXPECT_TRUE(second->getComponent<IceTouchExplosion>()->isTouched);
    EXPECT_LT(second->transform().position().y, 1 - 2 * 15 * kFrame);
    EXPECT_EQ(lost(5), magicHit(0.2f));
    EXPECT_EQ(named("Player_magic-7_0_1").size(), 1u);

    // Waits until the first hit no longer shields the enemy. A total of two hits, 2 * 194, then
    // shows that the second ball added nothing.
    frames(framesOf(0.3f), kFrame);
    Ref<GameObject> third(iceBall({0, 1, 0}, 0.2f));
    frames(2, kFrame);
    EXPECT_FALSE(third);
    EXPECT_EQ(lost(5), 2 * magicHit(0.2f));
}

TEST_F(WizardEffects, AnIceBallBurstsOnWhateverItsParticlesReach) {
    GameObject* ground = solid("Ground", {0, 0, 0});
    // No enemy is present, so contact with the ground is what has to make the ball burst.
    Ref<GameObject> ball(iceBall({0, 0.5f, 0}, 0.2f, /*withParticles=*/true));
    frames(2, kFrame);
    EXPECT_FALSE(ball);
    GameObject* blast = only("Player_magic-7_0_1");
    ASSERT_NE(blast, nullptr);
    // The blast is placed beside the struck object, under the same parent, not beneath it.
    EXPECT_EQ(blast->transform().parent(), ground->transform().parent());
}

TEST_F(WizardEffects, TheSweepTurnsAboutTheCasterTenDegreesAFrame) {
    prefab("Prefabs/PrefabArms/Prefabs/Longsword Ver2", "blade");
    GameObject* sweep = CommonParticleUtil::produceWizardMeleeAttackParticle(&hero->transform(), 0.6f);
    ASSERT_NE(sweep, nullptr);
    frames(1, kFrame);
    float a = glm::radians(10.0f);
    // The sweep starts 1 unit along +x at height 2 and turns clockwise seen from above. One frame
    // gives 10 degrees, and nine give 90, which puts it at -z.
    expectNear(sweep->transform().position(), {std::cos(a), 2, -std::sin(a)});
    frames(8, kFrame);
    expectNear(sweep->transform().position(), {0, 2, -1});
    hero->transform().setPosition({5, 0, 5}); // it turns about where the caster is now
    frames(1, kFrame);
    // The sweep is not carried along when the caster moves. Seen from the new centre, its old
    // place (0, -1) in x and z is at (-5, -6), and the next 10 degrees are turned from there.
    Vector3 around = sweep->transform().position() - Vector3{5, 2, 5};
    EXPECT_NEAR(glm::degrees(std::atan2(around.x, around.z)) - glm::degrees(std::atan2(-5.0f, -6.0f)), 10,
                1e-3);

    // With the caster gone there is no centre to turn about, so the sweep has to stay where it is.
    Object::destroyImmediate(hero);
    Vector3 still = sweep->transform().position();
    Ref<GameObject> s(sweep);
    frames(3, kFrame);
    expectNear(sweep->transform().position(), still);
    // 1 + 8 + 1 + 3 = 13 frames have run, so this completes the 0.6 s.
    frames(framesOf(0.6f) - 13, kFrame);
    EXPECT_FALSE(s) << "it still ends with its lifetime";
}
