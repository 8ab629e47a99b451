/*
 * Checks the effects a stalker gets from throwing, planting or refilling the sword charges hung
 * above the hero. Apart from one plain check of number formatting, the tests cast through
 * CommonParticleUtil or attach a component by hand, advance the frames, then find the spawned
 * objects by name and compare position, box, components and lifetime. The charges are the shared
 * state: a cast switches one off, and a refresh or StalkerSwordAssemble switches them on again, so
 * a test can cast only as often as charges are left. Objects that may end meanwhile are watched
 * through Ref, which turns false once its object is gone.
 */
#include "effects/SpellFixture.h"

#include "effects/CommonParticleUtil.h"
#include "effects/FlySword.h"
#include "effects/ForcedBack.h"
#include "effects/LatencyEmberTrick.h"
#include "effects/LatencyStunningTrick.h"
#include "effects/StalkerFireInHole.h"
#include "effects/StalkerSwordAssemble.h"
#include "effects/StalkerSwordDance.h"
#include "state/AddPureAttack.h"
#include "state/Stuning.h"

#include <functional>

using namespace vh;
using namespace vh::test;

namespace {

// Builds the hierarchy the spawners work on: the hero, the Sword holder under it, and the charges
// under the holder. The raw pointers in charges stay usable because a spent charge is deactivated,
// not destroyed.
class StalkerEffects : public SpellFixture {
protected:
    void SetUp() override {
        SpellFixture::SetUp();
        PlayerSelectController::roleId = 3;
        hero->transform().setPositionAndRotation({0, 0, 0}, Quat::identity);
        sword = engine.createGameObject("Sword");
        sword->transform().setParent(&hero->transform());
        // The holder sits 2.2 up and 0.6 back, so a sword spawned at the holder can be told from
        // one spawned 2 above the hero.
        sword->transform().setLocalPosition({0, 2.2f, -0.6f});
        addCharges(3);
        prefab("Prefabs/FireBall/Explosion", "Explosion");
    }
    // Can be called again to extend the row, because name and offset come from charges.size()
    // before the push_back. The third charge is Stalker_Sword_3 at x 0.6 with a 20 degree roll,
    // and a fourth added later continues at 0.9 and 30 degrees.
    void addCharges(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* c = engine.createGameObject("Stalker_Sword_" + std::to_string(charges.size() + 1));
            c->transform().setParent(&sword->transform());
            c->transform().setLocalPosition({0.3f * static_cast<float>(charges.size()), 0, 0});
            // A different roll for each charge lets a test recognise from the rotation which
            // charge was copied.
            c->transform().setLocalRotation(Quat::euler(0, 0, 10.0f * static_cast<float>(charges.size())));
            c->transform().setLocalScale({0.5f, 0.5f, 1.5f});
            charges.push_back(c);
        }
    }
    int activeCharges() const {
        int n = 0;
        for (GameObject* c : charges)
            n += c->activeSelf() ? 1 : 0;
        return n;
    }
    Transform* swordTr() const { return &sword->transform(); }

    GameObject* sword = nullptr;
    std::vector<GameObject*> charges;
};

} // namespace

TEST_F(StalkerEffects, EveryChargeSpawnerTakesTheFirstActiveChargeAndFailsWithoutOne) {
    prefab("Prefabs/FireBall/Magic fire pro green", "green");
    prefab("Prefabs/FireBall/Magic fire pro red", "red");
    prefab("Prefabs/Decal/Bloom03", "Bloom03");
    // Each row wraps one spawner in the same signature, so one loop can hold them all to the same
    // contract: true and one charge less per cast, false with no charge left or a null transform.
    struct Case {
        const char* what;
        std::function<bool(Transform*)> cast;
        const char* spawnedName; // none: nothing is thrown
        size_t spawnedPerCast;
    } cases[] = {
        {"attack", [](Transform* s) { return CommonParticleUtil::produceStalkerAttackParticle(s, 1); },
         "PlayerArrowCollider", 1},
        {"launch-all sword",
         [](Transform* s) { return CommonParticleUtil::produceStalkerAttackParticle(s, 0.8f, true); },
         "PlayerArrowCollider_FireInHole", 1},
        {"wind sword",
         [](Transform* s) { return CommonParticleUtil::produceStalkerWindSwordParticle(2, s, 1.5f); },
         "PlayerArrowCollider", 1},
        {"thunder sword",
         [](Transform* s) { return CommonParticleUtil::produceStalkerThunderSwordParticle(2, s, 15); },
         "StalkerThunderSword_1", 1},
        {"ember sword",
         [](Transform* s) { return CommonParticleUtil::produceStalkerEmberSwordParticle(2, s, 15); },
         "StalkerThunderSword_1", 1},
        {"final ember sword",
         [](Transform* s) { return CommonParticleUtil::produceStalkerFinalEmberSwordParticle(2, s, 12); },
         "StalkerThunderSword_1", 1},
        {"sword dance fan",
         [](Transform* s) { return CommonParticleUtil::produceSwordDanceParticle(s, 1.5f); },
         "PlayerArrowCollider", 3},
        {"sword dance",
         [this](Transform* s) { return CommonParticleUtil::produceSwordDanceBuff(1, &hero->transform(), s); },
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refresh serves as a refill here, since every row after the first finds the charges
        // used up.
        CommonParticleUtil::produceStalkerRefreshSwordParticle(1, swordTr());
        ASSERT_EQ(activeCharges(), 3);
        // Some rows spawn under the same name and no frame runs between them, so earlier swords
        // are still there and must be subtracted. The fan row starts with 6 PlayerArrowCollider
        // and ends with 15: 3 casts of 3 swords.
        size_t before = c.spawnedName ? named(c.spawnedName).size() : 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(c.cast(swordTr()));
            EXPECT_FALSE(charges[static_cast<size_t>(i)]->activeSelf()) << "charges go in hierarchy order";
            EXPECT_EQ(activeCharges(), 2 - i);
        }
        // The failed casts must also spawn nothing, or the difference below would come out too
        // large.
        EXPECT_FALSE(c.cast(swordTr())) << "no charge left";
        EXPECT_FALSE(c.cast(nullptr));
        if (c.spawnedName) {
            EXPECT_EQ(named(c.spawnedName).size() - before, 3 * c.spawnedPerCast);
        }
    }
    // Each dance cast added a component of its own; a repeat does not renew the first one.
    EXPECT_EQ(hero->getComponents<StalkerSwordDance>().size(), 3u);
    EXPECT_FLOAT_EQ(hero->getComponent<StalkerSwordDance>()->active_time, 1.4f);
}

TEST_F(StalkerEffects, AThrownSwordIsADoubleSizedCopyOfItsChargeAboveTheHero) {
    prefab("Prefabs/FireBall/Magic fire pro green", "green");
    hero->transform().setPositionAndRotation({4, 0, 5}, Quat::euler(0, 60, 0));
    GameObject* charge = charges[0];
    Quaternion chargeRotation = charge->transform().rotation();
    ASSERT_TRUE(CommonParticleUtil::produceStalkerAttackParticle(swordTr(), 1));
    ASSERT_TRUE(CommonParticleUtil::produceStalkerWindSwordParticle(5, swordTr(), 1.5f));
    std::vector<GameObject*> thrown = named("PlayerArrowCollider");
    ASSERT_EQ(thrown.size(), 2u);
    // Expected values in cast order: the attack, then the wind sword, whose gitfLv of 5 is the
    // first argument of its cast.
    struct Expect {
        Vector3 boxSize, boxCenter;
        bool isFinal;
        int32_t gitfLv;
    } expects[] = {{{2, 2, 1}, {0, 0, 0}, true, 0}, {{5, 5, 5}, {0, 1, -1}, false, 5}};
    for (size_t i = 0; i < thrown.size(); ++i) {
        GameObject& go = *thrown[i];
        EXPECT_TRUE(go.activeSelf());
        EXPECT_EQ(go.transform().parent(), &fighters->transform());
        // The position comes from the hero, (4, 0, 5) raised by 2, while the rotation comes from
        // the charge. The holder's offset plays no part.
        expectNear(go.transform().position(), Vector3{4, 2, 5});
        expectSameRotation(go.transform().rotation(),
                           i == 0 ? chargeRotation : charges[1]->transform().rotation());
        // The charge's scale doubled: 0.5, 0.5 and 1.5 become 1, 1 and 3.
        expectNear(go.transform().localScale(), {1, 1, 3});
        auto* box = go.getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        expectNear(box->size, expects[i].boxSize);
        expectNear(box->center, expects[i].boxCenter);
        auto* fly = go.getComponent<FlySword>();
        ASSERT_NE(fly, nullptr);
        EXPECT_EQ(fly->fromTr.get(), &hero->transform());
        EXPECT_EQ(fly->isFinal, expects[i].isFinal);
        EXPECT_EQ(fly->gitfLv, expects[i].gitfLv);
        EXPECT_TRUE(fly->isTouchDestory);
    }
    GameObject* flame = child(*thrown[1], "Player_magic-31_0.1_1");
    ASSERT_NE(flame, nullptr) << "the wind sword flies with a green flame";
    expectNear(flame->transform().position(), thrown[1]->transform().position());

    // The last arguments of the casts are lifetimes, 1 s and 1.5 s. Ref is needed from here on
    // because the raw pointers in thrown dangle once the swords are destroyed.
    Ref<GameObject> attack(thrown[0]), wind(thrown[1]);
    frames(framesOf(1), kFrame);
    EXPECT_FALSE(attack);
    EXPECT_TRUE(wind);
    frames(framesOf(0.5f), kFrame);
    EXPECT_FALSE(wind);
}

TEST_F(StalkerEffects, PlantedSwordsCarryTheirFuses) {
    prefab("Prefabs/FireBall/Magic fire pro red", "red");
    prefab("Prefabs/Decal/Bloom03", "Bloom03");
    hero->transform().setPosition({4, 0, 5});
    // The plain ember has a factor of 0.35 per level, so level 3 gives 1.05. The final one has 0.5
    // per level, so level 4 gives 2, and a fuse ten times shorter.
    struct Case {
        const char* what;
        std::function<bool(Transform*)> cast;
        float factor, latency;
        bool isFinal;
    } embers[] = {
        {"ember", [](Transform* s) { return CommonParticleUtil::produceStalkerEmberSwordParticle(3, s, 15); },
         0.35f * 3, 1, false},
        {"final ember",
         [](Transform* s) { return CommonParticleUtil::produceStalkerFinalEmberSwordParticle(4, s, 12); },
         0.5f * 4, 0.1f, true},
    };
    for (const Case& c : embers) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.cast(swordTr()));
        // Planted swords share one name, so the newest is taken from the end of the list.
        GameObject* planted = named("StalkerThunderSword_1").back();
        expectNear(planted->transform().position(), {4, 0.8f, 5});
        expectSameRotation(planted->transform().rotation(), Quat::euler(-180, 0, 0));
        EXPECT_EQ(planted->transform().parent(), &fighters->transform());
        // The trigger box and the fuse sit on the flame child, not on the planted sword itself.
        GameObject* flame = child(*planted, "Player_magic-35_0.1_1");
        ASSERT_NE(flame, nullptr);
        expectNear(flame->transform().position(), planted->transform().position());
        expectNear(flame->getComponent<BoxCollider>()->size, {2, 2, 2});
        auto* fuse = flame->getComponent<LatencyEmberTrick>();
        ASSERT_NE(fuse, nullptr);
        EXPECT_EQ(fuse->fromTr.get(), &hero->transform());
        EXPECT_FLOAT_EQ(fuse->factor, c.factor);
        EXPECT_FLOAT_EQ(fuse->latencyTime, c.latency);
        EXPECT_EQ(fuse->isFinal, c.isFinal);
    }

    // Takes the last of the three charges, the two ember casts having used the others, so no
    // refill is needed.
    ASSERT_TRUE(CommonParticleUtil::produceStalkerThunderSwordParticle(2, swordTr(), 15));
    GameObject* planted = named("StalkerThunderSword_1").back();
    GameObject* mark = child(*planted, "StalkerThunderSword_2");
    ASSERT_NE(mark, nullptr);
    expectNear(mark->transform().position(), {4, 1, 5});
    expectNear(mark->transform().localScale(), {2.5f, 2.5f, 2.5f});
    expectSameRotation(mark->transform().localRotation(), Quat::euler(90, 0, 0));
    expectNear(mark->getComponent<BoxCollider>()->size, {2, 2, 2});
    auto* fuse = mark->getComponent<LatencyStunningTrick>();
    ASSERT_NE(fuse, nullptr);
    EXPECT_EQ(fuse->fromTr.get(), &hero->transform());
    // The level is handed on as it is, not turned into a factor as for the embers.
    EXPECT_EQ(fuse->giftLv, 2);
}

TEST_F(StalkerEffects, TheDanceFanFliesThroughEnemiesAndExplodesOncePerSword) {
    // Two dance casts spend the first two charges and leave the third as the model for the fan.
    // Its 20 degree roll makes the rotation check below tell more than an unrotated charge would.
    CommonParticleUtil::produceSwordDanceBuff(1, &hero->transform(), swordTr());
    CommonParticleUtil::produceSwordDanceBuff(1, &hero->transform(), swordTr());
    ASSERT_EQ(activeCharges(), 1);
    GameObject* charge = charges[2];
    // Two enemies stand along the line of flight, so a sword that exploded at each of them would
    // push the number of blasts above three.
    foe(5, {0, 0, 4});
    foe(6, {0, 0, 9});
    ASSERT_TRUE(CommonParticleUtil::produceSwordDanceParticle(swordTr(), 1.5f));
    EXPECT_EQ(activeCharges(), 0) << "one charge for the three swords";
    std::vector<GameObject*> fan = named("PlayerArrowCollider");
    ASSERT_EQ(fan.size(), 3u);
    const float kTurns[] = {0, 22.5f, -22.5f};
    // Facing and path are separate: a side sword is turned by 22.5 degrees but drifts 0.25 units
    // sideways per unit forward, an angle of about 14 degrees.
    const float kSideways[] = {0, 0.25f, -0.25f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(fan[i]->activeSelf());
        expectSameRotation(fan[i]->transform().rotation(),
                           Quat::euler(charge->transform().eulerAngles() + Vector3{0, kTurns[i], 0}));
        // With this flag off a sword outlives its first enemy. The fan pointers stay valid below
        // because the second of flight is also shorter than the 1.5 s lifetime.
        EXPECT_FALSE(fan[i]->getComponent<FlySword>()->isTouchDestory);
    }
    int n = framesOf(1);
    frames(n, kFrame);
    for (size_t i = 0; i < 3; ++i) {
        // Forward distance at 15 units a second, so after one second a side sword is at about x
        // 3.75 and z 15, still at height 2.
        float run = static_cast<float>(n) * kFrame * 15;
        expectNear(fan[i]->transform().position(), Vector3{kSideways[i] * run, 2, run});
    }
    EXPECT_EQ(named("Player_magic-7_0_1").size(), 3u) << "each sword explodes at its first enemy only";
}

TEST_F(StalkerEffects, ChargesComeBackOneEveryOneAndAHalfSecondsButNotDuringLaunchAll) {
    sword->addComponent<StalkerSwordAssemble>();
    for (GameObject* c : charges)
        c->setActive(false);
    // Stops one frame short of 1.5 s, so that the single frame after it pins down the moment of
    // the refill.
    frames(framesOf(1.5f) - 1, kFrame);
    EXPECT_EQ(activeCharges(), 0);
    frames(1, kFrame);
    EXPECT_EQ(activeCharges(), 1);
    EXPECT_TRUE(charges[2]->activeSelf()) << "the last thrown charge in hierarchy order returns first";
    frames(framesOf(1.5f), kFrame);
    EXPECT_TRUE(charges[1]->activeSelf());

    auto* launch = hero->addComponent<StalkerFireInHole>();
    launch->isNotEnd = false; // holds the refill without throwing
    // This stretch is longer than the 1.5 s refill interval, so without the hold the third charge
    // would already be back at the check.
    frames(framesOf(1.6f) - 1, kFrame);
    EXPECT_EQ(activeCharges(), 2);
    // Allows a full interval counted from the end of the launch, plus two frames for the
    // changeover.
    frames(framesOf(1.5f) + 2, kFrame);
    EXPECT_EQ(activeCharges(), 3) << "refills resume once the launch has ended";
}

TEST_F(StalkerEffects, LaunchAllThrowsAChargeEveryElevenHundredthsAfterTheFirstTwelve) {
    // 1/256 is a power of two, so adding it up in floats brings no rounding error and the frame
    // numbers below can be exact.
    constexpr float kFine = 1.0f / 256;
    sword->addComponent<StalkerSwordAssemble>();
    // Makes four charges, so the fifth attempt comes up empty and ends the launch early.
    addCharges(1);
    auto* launch = hero->addComponent<StalkerFireInHole>();
    launch->swordTransform = swordTr();
    launch->swordActiveTime = 0.8f;
    Ref<StalkerFireInHole> running(launch);
    // 0.12 s is frame 31 of 1/256 s; each 0.11 s after it is 29 more frames.
    int thrownAt[] = {31, 60, 89, 118};
    // The second throw at frame 60 shows that each wait starts again from zero. If the remainder
    // of the first wait were carried over, 0.12 s + 0.11 s = 0.23 s would be reached at frame 59.
    int frame = 0;
    for (int i = 0; i < 4; ++i) {
        // Runs to one frame before the throw, 30 frames the first time and 28 after that. The
        // checks before and after the next single frame then tie the throw to it.
        frames(thrownAt[i] - 1 - frame, kFine);
        EXPECT_EQ(activeCharges(), 4 - i) << "not yet sword " << i + 1;
        frames(1, kFine);
        EXPECT_EQ(activeCharges(), 3 - i) << "sword " << i + 1;
        frame = thrownAt[i];
    }
    EXPECT_EQ(named("PlayerArrowCollider_FireInHole").size(), 4u);
    // The fifth attempt is due 29 frames after the fourth throw, at frame 147 or about 0.57 s,
    // well before the launch would end by time.
    frames(28, kFine);
    EXPECT_TRUE(running);
    frames(1, kFine);
    EXPECT_FALSE(running) << "the fifth attempt finds no charge";
}

TEST_F(StalkerEffects, LaunchAllStopsAfterItsTime) {
    constexpr float kFine = 1.0f / 256;
    // Thirty charges are more than the launch can throw, so it has to be the time limit that ends
    // it.
    addCharges(27);
    auto* launch = hero->addComponent<StalkerFireInHole>();
    launch->swordTransform = swordTr();
    launch->swordActiveTime = 0.8f;
    Ref<StalkerFireInHole> running(launch);
    // 1.6 s is 409.6 steps and the cast truncates to 409, so the limit is still a fraction of a
    // step away at the first check.
    frames(static_cast<int>(1.6f / kFine), kFine);
    EXPECT_TRUE(running);
    frames(3, kFine);
    EXPECT_FALSE(running);
    // Throws fall on frames 31 + 29k. The fourteenth is at frame 408, just inside the limit, and
    // the next would be at 437.
    EXPECT_EQ(activeCharges(), 30 - 14) << "one at 0.12 s and one every 0.11 s until 1.6 s";
}

TEST_F(StalkerEffects, TheWindSwordStunsItsFirstEnemyAndPushesItAway) {
    prefab("Prefabs/FireBall/Magic fire pro green", "green");
    GameObject* enemy = foe(5, {0, 0, 3});
    Ref<GameObject> thrown;
    ASSERT_TRUE(CommonParticleUtil::produceStalkerWindSwordParticle(5, swordTr(), 1.5f));
    thrown = named("PlayerArrowCollider").front();
    frames(3, kFrame);
    EXPECT_FALSE(thrown) << "it ends at the enemy";
    std::vector<Stuning*> stuns = enemy->getComponents<Stuning>();
    ASSERT_EQ(stuns.size(), 1u);
    // The stun has been counting down in the frames already run, so it gets a lower bound, while
    // the push's activeTime still holds its set value and is compared exactly.
    EXPECT_GT(stuns[0]->stunning_time, 0.75f);
    auto* push = enemy->getComponent<ForcedBack>();
    ASSERT_NE(push, nullptr);
    // The push refers to the hero, not to the sword, which has already ended while the push goes
    // on.
    EXPECT_EQ(push->fromTr.get(), &hero->transform());
    EXPECT_EQ(push->giftLv, 5);
    EXPECT_FLOAT_EQ(push->activeTime, 0.8f);
    frames(framesOf(1), kFrame);
    EXPECT_EQ(enemy->getComponent<ForcedBack>(), nullptr);
    EXPECT_EQ(enemy->getComponent<Stuning>(), nullptr);
    // 3 units a second for 0.8 s, straight away from the stalker; the push runs in whole frames up to
    // and including the one in which its time is up.
    Vector3 p = enemy->transform().position();
    EXPECT_GE(p.z, 3 + 2.4f);
    // In numbers, z goes from 3 to at least 5.4, and the upper bound leaves room for two more
    // frames of push.
    EXPECT_LE(p.z, 3 + 2.4f + 2 * 3 * kFrame);
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_TRUE(named("Player_magic-7_0_1").empty()) << "the wind sword does not explode";
}

TEST_F(StalkerEffects, TheThunderSwordGoesOffASecondAfterItsFirstTouchAndStunsEachEnemyOnce) {
    prefab("Prefabs/Decal/Bloom03", "Bloom03");
    ASSERT_TRUE(CommonParticleUtil::produceStalkerThunderSwordParticle(2, swordTr(), 15));
    // With no enemy about, the sword lives out its 15 s, the last argument of the cast.
    Ref<GameObject> untouched(named("StalkerThunderSword_1").back());
    frames(framesOf(15) - 1, kFrame);
    EXPECT_TRUE(untouched);
    frames(1, kFrame);
    EXPECT_FALSE(untouched);
    EXPECT_TRUE(named("Player_magic-7_0_1").empty()) << "never touched, it never goes off";

    ASSERT_TRUE(CommonParticleUtil::produceStalkerThunderSwordParticle(2, swordTr(), 15));
    Ref<GameObject> planted(named("StalkerThunderSword_1").back());
    GameObject* first = foe(5, {1, 0, 0});
    // Stays far out of reach until after the blast and is then moved in, to show that the blast
    // still stuns newcomers.
    GameObject* late = foe(6, {30, 0, 0});
    frames(framesOf(1), kFrame);
    EXPECT_TRUE(named("Player_magic-7_0_1").empty());
    EXPECT_EQ(first->getComponent<Stuning>(), nullptr);
    // The fuse starts at the touch, which is noticed only after the enemy has appeared, so the
    // blast gets a window of four frames past the second.
    frames(4, kFrame);
    GameObject* blast = only("Player_magic-7_0_1");
    ASSERT_NE(blast, nullptr);
    expectNear(blast->transform().position(), {0, 1, 0});
    frames(4, kFrame);
    std::vector<Stuning*> stuns = first->getComponents<Stuning>();
    ASSERT_EQ(stuns.size(), 1u);
    // The stun is 0.35 s per level, 0.7 s at level 2. The lower bound grants the eight frames run
    // since the second was up.
    EXPECT_LE(stuns[0]->stunning_time, 0.35f * 2);
    EXPECT_GT(stuns[0]->stunning_time, 0.35f * 2 - 8 * kFrame);
    late->transform().setPosition({-1, 0, 0});
    frames(8, kFrame);
    EXPECT_EQ(first->getComponents<Stuning>().size(), 1u) << "once each";
    EXPECT_EQ(late->getComponents<Stuning>().size(), 1u);
    EXPECT_TRUE(planted);
    // 4 + 8 = 12 frames have run since the blast was seen, so this completes the half second.
    frames(framesOf(0.5f) - 12, kFrame);
    EXPECT_FALSE(planted) << "the sword goes half a second after going off";
}

TEST_F(StalkerEffects, EmberSwordsExplodeWhereTheyLayWithTheirFactor) {
    prefab("Prefabs/FireBall/Magic fire pro red", "red");
    GameObject* boom = prefab("Prefabs/Decal/SmallExplosionEffect", "SmallExplosionEffect");
    GameObject* fire = engine.createGameObject("Fire", /*asset=*/true);
    fire->transform().setParent(&boom->transform());
    prefab("Prefabs/FireBallRotator/FlamesParticleEffect", "FlamesParticleEffect");
    hero->transform().setPosition({2, 0, 2});
    // The blast and patch names carry the factor as text: 0.35 * 3 appears as 1.05 and 0.5 * 4 as
    // 2. They must match digit for digit or the lookups below find nothing.
    struct Case {
        const char* what;
        std::function<bool(Transform*)> cast;
        float latency;
        const char* blast;
        const char* patch; // none: no burning patch
    } cases[] = {
        {"ember, gift 3",
         [](Transform* s) { return CommonParticleUtil::produceStalkerEmberSwordParticle(3, s, 15); }, 1,
         "Player_magic-32_1.05_1", nullptr},
        {"final ember, gift 4",
         [](Transform* s) { return CommonParticleUtil::produceStalkerFinalEmberSwordParticle(4, s, 12); },
         0.1f, "Player_magic-32_2_1", "Player_magic-33_2_1"},
    };
    int id = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.cast(swordTr()));
        Ref<GameObject> planted(named("StalkerThunderSword_1").back());
        auto* fuse = child(*planted, "Player_magic-35_0.1_1")->getComponent<LatencyEmberTrick>();
        frames(5, kFrame);
        EXPECT_FALSE(fuse->isLaunch) << "armed, waiting for an enemy";
        GameObject* enemy = foe(id++, {2, 0.5f, 2.5f});
        // Steps frame by frame because the countdown is measured from the frame of the touch. The
        // limit of four keeps a missed touch from looping forever.
        for (int i = 0; i < 4 && !fuse->isLaunch; ++i)
            frames(1, kFrame);
        ASSERT_TRUE(fuse->isLaunch);
        // The frame of the touch already counted down once.
        frames(framesOf(c.latency) - 2, kFrame);
        // If the latency takes N frames, the touch used one and N - 2 have run since, so the blast
        // is due in the very next frame.
        EXPECT_TRUE(named(c.blast).empty());
        frames(1, kFrame);
        GameObject* blast = only(c.blast);
        ASSERT_NE(blast, nullptr);
        expectNear(blast->transform().position(), {2, 0.8f, 2});
        if (c.patch) {
            GameObject* patch = only(c.patch);
            ASSERT_NE(patch, nullptr);
            expectNear(patch->transform().position(), {2, 0.8f, 2});
        }
        frames(framesOf(0.5f), kFrame);
        EXPECT_FALSE(planted);
        // Removed so that it cannot set off the next row's sword as soon as that is planted.
        Object::destroyImmediate(enemy);
    }
    EXPECT_TRUE(named("Player_magic-33_1.05_1").empty()) << "only the final ember sword leaves a patch";
}

// Float products are not exact: 0.35f * 3 is stored as about 1.04999995, and rounding to seven
// digits makes it 1.05. Trailing zeros are dropped as well, so 2 is written without a decimal
// point.
TEST(StalkerFactorText, FactorsAreWrittenWithSevenSignificantDigits) {
    struct Case {
        float factor;
        const char* text;
    } cases[] = {
        {0.35f * 3, "1.05"}, {0.5f * 4, "2"}, {0.35f * 1, "0.35"}, {0.05f * 3, "0.15"}, {0.1f * 7, "0.7"}};
    for (const Case& c : cases)
        EXPECT_EQ(LatencyEmberTrick::factorText(c.factor), c.text) << c.factor;
}

TEST_F(StalkerEffects, TheRefreshBringsEveryChargeBackAndMakesHitsPure) {
    // The middle charge stays on, so the refresh meets charges in both states and must leave all
    // of them active.
    charges[0]->setActive(false);
    charges[2]->setActive(false);
    CommonParticleUtil::produceStalkerRefreshSwordParticle(3, swordTr());
    EXPECT_EQ(activeCharges(), 3);
    // The call is handed the sword holder, not the hero, yet the buff has to land on the hero.
    auto* pure = hero->getComponent<AddPureAttack>();
    ASSERT_NE(pure, nullptr);
    EXPECT_FLOAT_EQ(pure->sustainability_time, 1.5f);
    EXPECT_EQ(pure->active_rate, 1);
}
