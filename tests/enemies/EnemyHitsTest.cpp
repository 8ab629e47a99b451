// What hits an ordinary enemy: the hero's sword, shield, arrows and flying swords, his spells and
// the guard, with their one-swing markers and the flinch rule; and an enemy's blow on the hero.
#include "enemies/EnemyFixture.h"

#include "effects/StepBack.h"
#include "player/PlayerMoveController.h"

using namespace vh;
using namespace vh::test;

namespace {

// Hero offence 162 against enemy defence 40; guard offence 300.
constexpr int32_t kSwordDamage = 162 - 40;
constexpr int32_t kGuardDamage = 300 - 40;

class EnemyHits : public EnemyFixture {
protected:
    std::string markerParam(const Component& ai) {
        auto all = ai.gameObject().getComponents<AddPhysicalDamage>();
        return all.empty() ? "" : all.back()->param;
    }
    void guardPlaying(const std::string& state) {
        if (!guard) guard = summonGuard({50, 0.2f, 50});
        animatorOf(*guard).play(state, 0, 0);
    }
    PlayerGuradAI* guard = nullptr;
};

} // namespace

TEST_F(EnemyHits, EachWeaponOfTheHeroLocksForItsOwnTimeAndFlinchesAsItShould) {
    struct Case {
        const char* toucher;
        bool swinging;
        bool hits;
        const char* marker;
        bool flinches;
    };
    const Case cases[] = {
        {"PlayerSwordCollider", true, true, "1_0.4", true},
        {"PlayerSwordCollider", false, false, "", false},
        {"PlayerSheildCollider", true, true, "1_0.4", false},
        {"PlayerSheildCollider", false, false, "", false},
        {"PlayerArrowCollider", false, true, "1_0.3", true},
        {"PlayerArrowCollider(Clone)", false, true, "1_0.1", true},
        {"PlayerSwordColliderX", true, false, "", false},
        {"Enemy_AreaTrigger1_5", true, false, "", false},
    };
    int32_t id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toucher) + (c.swinging ? " swinging" : " idle"));
        ++id;
        auto* ai = spawn<EnemyKnightAI>(id, {static_cast<float>(id), 0.2f, 40});
        engine.tick(kFrame);
        heroAnimator->play(c.swinging ? "arthur_attack_01" : "arthur_idle_01", 0, 0);
        ai->onTriggerEnter(toucher(c.toucher));
        EXPECT_EQ(hp(id), c.hits ? 1000 - kSwordDamage : 1000);
        EXPECT_EQ(markerParam(*ai), c.marker);
        EXPECT_EQ(stateOf(*ai) == "Defend", c.flinches);
        EXPECT_FLOAT_EQ(ai->hitedStunnedTime, c.flinches ? 0.1f : -1);
    }
}

TEST_F(EnemyHits, OneSwingTouchingOnManyStepsHitsOncePerLock) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 40});
    Collider& sword = toucher("PlayerSwordCollider");
    swing();
    // The sword lies on the enemy for 0.5 s: hit at once and again after the 0.4 s lock.
    for (int i = 0; i < 32; ++i) {
        ai->onTriggerStay(sword);
        ai->onTriggerStay(sword); // a second report in the same step changes nothing
        engine.tick(kFrame);
        if (i % 8 == 0) swing();
    }
    EXPECT_EQ(hp(310), 1000 - 2 * kSwordDamage);
}

TEST_F(EnemyHits, TheGuardHitsByItsAttackStateAtMostOncePerItsLock) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 40});
    engine.tick(kFrame);
    Collider& blade = toucher("BodyCollider_100000");

    guardPlaying("Idle"); // not attacking: nothing
    ai->onTriggerEnter(blade);
    EXPECT_EQ(hp(310), 1000);

    guardPlaying("Basic Attack");
    ai->onTriggerEnter(blade);
    EXPECT_EQ(hp(310), 1000 - kGuardDamage);
    EXPECT_EQ(markerParam(*ai), "100000_0.8");
    EXPECT_EQ(stateOf(*ai), "Defend");
    ai->onTriggerStay(blade);
    EXPECT_EQ(hp(310), 1000 - kGuardDamage) << "locked for 0.8 x the guard's interval";

    seconds(0.8125f);
    ai->hitedStunnedTime = -1;
    guardPlaying("Flame Attack"); // heavy: damage without a flinch
    ai->onTriggerStay(blade);
    EXPECT_EQ(hp(310), 1000 - 2 * kGuardDamage);
    EXPECT_EQ(ai->hitedStunnedTime, -1);

    // A hit collider whose id is no guard is not a weapon at all, whatever the hero does.
    seconds(1);
    swing();
    ai->onTriggerEnter(toucher("HeadCollider_777"));
    ai->onTriggerEnter(toucher("BodyCollider_"));
    EXPECT_EQ(hp(310), 1000 - 2 * kGuardDamage);
}

TEST_F(EnemyHits, SpellsHitOncePerSpellObjectWithTheFactorInTheirName) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 40});
    engine.tick(kFrame);
    GameObject* ice = engine.createGameObject("Player_magic-ice_2_1");
    ai->onParticleCollision(*ice);
    const int32_t dealt = 3 * 162 - 40; // the factor 2 is added to the hero's 1
    EXPECT_EQ(hp(310), 1000 - dealt);
    ai->onParticleCollision(*ice);
    EXPECT_EQ(hp(310), 1000 - dealt);
    // Another spell object hits again; a name without its factor only marks.
    ai->onParticleCollision(*engine.createGameObject("Player_magic-fire_0.5_1"));
    EXPECT_EQ(hp(310), 1000 - dealt - (static_cast<int32_t>(1.5f * 162) - 40));
    const int32_t before = hp(310);
    ai->onParticleCollision(*engine.createGameObject("Player_magic-ice"));
    ai->onParticleCollision(*engine.createGameObject("Player_magic-ice_x_1"));
    ai->onParticleCollision(*engine.createGameObject("Enemy_magic-ice_2_1"));
    EXPECT_EQ(hp(310), before);
}

TEST_F(EnemyHits, NothingLandsDuringAStoryOrOnceDying) {
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 40});
    engine.tick(kFrame);
    swing();
    CameraFollow::plotNum = 2;
    ai->onTriggerEnter(toucher("PlayerSwordCollider"));
    ai->onParticleCollision(*engine.createGameObject("Player_magic-ice_2_1"));
    EXPECT_EQ(hp(310), 1000);
    CameraFollow::plotNum = -1;
    animatorOf(*ai).setBool("Die", true);
    ai->onTriggerEnter(toucher("PlayerArrowCollider"));
    EXPECT_EQ(hp(310), 1000);
}

TEST_F(EnemyHits, OnlyTheCommanderStepsBackFromBlows) {
    auto* commander = spawn<CommanderAI>(80000, {0, 0.2f, 40});
    auto* knight = spawn<EnemyKnightAI>(80001, {5, 0.2f, 40});
    for (Component* ai : {static_cast<Component*>(commander), static_cast<Component*>(knight)}) {
        auto* s = ai->gameObject().addComponent<StepBack>();
        s->active_rate = 1;
    }
    engine.tick(kFrame);
    swing();
    commander->onTriggerEnter(toucher("PlayerSwordCollider"));
    knight->onTriggerEnter(toucher("PlayerSwordCollider"));
    StepBack* back = commander->gameObject().getComponent<StepBack>();
    EXPECT_FLOAT_EQ(back->active_time, 0.1f);
    EXPECT_EQ(back->fromTr.get(), &hero->transform());
    EXPECT_NE(knight->gameObject().getComponent<StepBack>()->active_time, 0.1f);
    EXPECT_EQ(hp(80000), 1000 - kSwordDamage);
}

TEST_F(EnemyHits, AnEnemyThatReachesTheHeroHitsHimByTheDamageRuleOncePerSwing) {
    hero->addComponent<PlayerMoveController>();
    HeroBaseVO r = record(310);
    r.phsicalOffense = 300;
    auto* ai = spawn<EnemyKnightAI>(310, {0, 0.2f, 8}, r);
    // A head box reaching forward past the hero's near face, as the models' are.
    Transform* head = ai->transform().find("HeadCollider_310");
    head->getComponent<BoxCollider>()->size = {0.6f, 1.2f, 2};
    head->setLocalPosition({0, 1, 1.2f});
    seconds(3);
    EXPECT_EQ(BattleCache::player.valueHP, 2280) << "no blow before the first attack";
    seconds(2.5f);
    // It stops about 2.06 units off (its body box measured the reach) after walking ~2.97 s, then
    // attacks once a second: two blows by 5.5 s.
    EXPECT_EQ(BattleCache::player.valueHP, 2280 - 2 * (300 - 20));
}
