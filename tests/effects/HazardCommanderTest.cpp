/*
 * Follows the commander's escape and the illusion it leaves behind. A hit passes through
 * BuffCheck::stepBackCheck to the StepBack component, which moves the commander off and puts a
 * copy of its model where it stood. The copy carries an AutoAttackEnemyTrick that strikes fighters
 * within its reach, using the commander's record and its registered animator. The fixture
 * therefore has to register the template, the record and the animator before the first hit. The
 * tests look at the copy's make-up, the rhythm of its strikes and the conditions under which a
 * strike does harm.
 */
#include "state/CombatFixture.h"

#include "effects/AutoAttackEnemyTrick.h"
#include "effects/StepBack.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Rigidbody.h"
#include "platform/SkinnedMeshRenderer.h"
#include "state/BuffCheck.h"
#include "state/ProtectSheild.h"

#include <functional>
#include <memory>

using namespace vh;
using namespace vh::test;

namespace {
constexpr float kStep = 0.02f; // one physics step per frame
// Used both to register the template and as the record's animator path, so the two cannot drift
// apart.
constexpr const char* kModel = "Prefabs/Enemies/LionCommander";

std::shared_ptr<const AnimatorController> fighterController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Idle";
    c->states = {{"Idle", 1, true, ""}, {"Basic Attack", 0.8f, false, "Idle"}};
    return c;
}

void giveBody(GameObject& go) {
    auto* box = go.addComponent<BoxCollider>();
    box->size = {1, 2, 1};
    box->center = {0, 1, 0};
    auto* body = go.addComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

// The fight-club commander, made from its model as the elite spawner makes it, in its container.
class HazardCommander : public CombatFixture {
protected:
    void SetUp() override {
        engine.destroyScene(); // cases that set up again start from an empty scene
        CombatFixture::SetUp();
        // The template has a body box on its root and a trigger on a child, so the copy is checked
        // for colliders at both levels.
        GameObject* model = prefab(kModel, "LionCommander");
        model->addComponent<Animator>()->setController(fighterController());
        auto* body = model->addComponent<BoxCollider>();
        body->size = {1.2f, 2.1f, 1.2f};
        body->center = {0, 1.05f, 0};
        auto* rb = model->addComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        GameObject* skin = engine.createGameObject("Body", /*asset=*/true);
        skin->transform().setParent(&model->transform());
        skin->addComponent<SkinnedMeshRenderer>()->material.setTexture("_MainTex", &lion);
        GameObject* head = engine.createGameObject("HeadCollider_", /*asset=*/true);
        head->transform().setParent(&model->transform());
        head->addComponent<BoxCollider>()->isTrigger = true;

        HeroBaseVO record = fighter(80000, 300, 40);
        record.animator = kModel;
        BattleCache::setEnemies(record);
        container = engine.createGameObject("Case4rotation_FightClub_80000");
        commander = Object::instantiate(*model);
        commander->setName("Enemy_FightClub_80000");
        commander->transform().setParent(&container->transform());
        commander->transform().setPosition({1, 0.6f, 1});
        commander->transform().setEulerAngles({0, 45, 0});
        // Enters the commander as a fighter in play. Without this entry its illusion still swings
        // but does no damage, as a case further down shows.
        BattleCache::setAnimatorList(80000, commander->getComponent<Animator>());
        stepBack = commander->addComponent<StepBack>();
        // A rate of 1 lets a hit set off the leap whenever the rest time is over, so the tests do
        // not hang on chance.
        stepBack->active_rate = 1;
        stepBack->enemyId = 80000;
        giveBody(*hero);
        hero->transform().setPosition({1.5f, 0, 1.5f}); // in the illusion's reach once it stands
    }
    std::vector<GameObject*> illusions() const {
        std::vector<GameObject*> out;
        for (GameObject* go : engine.liveObjects())
            if (go->name() == "Commander_Illusion") out.push_back(go);
        return out;
    }
    // Only reports the blow. The tests step a frame before they look for the illusion.
    void hit() { BuffCheck::stepBackCheck(&commander->transform(), &hero->transform()); }

    // The material keeps this address, which lets the tests compare textures by pointer.
    Texture2D lion{"Prefabs/PrefabArms/Materials/LionCenter"};
    GameObject* container = nullptr;
    // Renewed by each SetUp. The case that destroys the commander leaves this and stepBack
    // dangling until then, so neither may be used after it.
    GameObject* commander = nullptr;
    StepBack* stepBack = nullptr;
};
} // namespace

TEST_F(HazardCommander, EachLeapLeavesOneIllusionWhereTheCommanderStood) {
    hit();
    frames(1, kStep);
    std::vector<GameObject*> left = illusions();
    ASSERT_EQ(left.size(), 1u);
    GameObject& illusion = *left[0];
    EXPECT_EQ(illusion.transform().parent(), &container->transform());
    // Same x and z as the commander, but set at a height of 0.2 instead of its 0.6.
    EXPECT_EQ(illusion.transform().position(), Vector3(1, 0.2f, 1));
    EXPECT_TRUE(Quat::approximately(illusion.transform().rotation(), Quat::euler(0, 45, 0)));
    std::vector<BoxCollider*> boxes = illusion.getComponentsInChildren<BoxCollider>(true);
    // The two colliders copied from the model plus the reach that was added to the copy.
    ASSERT_EQ(boxes.size(), 3u);
    // The root holds the copied body box first and the added reach after it, so the last one is
    // the reach.
    auto* reach = illusion.getComponents<BoxCollider>().back();
    for (BoxCollider* box : boxes) {
        if (box != reach) {
            EXPECT_FALSE(box->enabled()) << "it cannot be hit: " << box->gameObject().name();
        }
    }
    EXPECT_TRUE(reach->isTrigger);
    EXPECT_TRUE(reach->enabled());
    EXPECT_EQ(reach->size, Vector3(2.5f, 3, 3.5f));
    EXPECT_EQ(reach->center, Vector3(0, 1.5f, 0.8f));
    // The texture is taken off the copy's material only. Were the material shared, the commander
    // would lose its looks as well.
    EXPECT_EQ(illusion.getComponentInChildren<SkinnedMeshRenderer>()->material.mainTexture(), nullptr);
    EXPECT_EQ(commander->getComponentInChildren<SkinnedMeshRenderer>()->material.mainTexture(), &lion)
        << "the commander keeps its looks";
    auto* trick = illusion.getComponent<AutoAttackEnemyTrick>();
    ASSERT_NE(trick, nullptr);
    EXPECT_EQ(trick->enemyId, 80000);
    EXPECT_EQ(trick->illusionAni.get(), illusion.getComponent<Animator>());
    EXPECT_GT(trick->expireTime, 19.9f);

    // Ten frames, or 0.2 s, after the hit the leap has covered more than 4.5 units.
    frames(9, kStep);
    EXPECT_GT(Vec3::distance(commander->transform().position(), {1, 0.6f, 1}), 4.5f) << "it leapt away";
    hit();
    frames(3 * 50, kStep);
    hit();
    frames(1, kStep);
    EXPECT_EQ(illusions().size(), 1u) << "hit twice within 6 s, it leaps once";
    // By the next hit 311 frames, or 6.22 s, have passed since the first leap, which is just over
    // the 6 s rest. The first illusion lasts 20 s and so still counts towards the two.
    frames(3 * 50, kStep);
    hit();
    frames(1, kStep);
    EXPECT_EQ(illusions().size(), 2u) << "after its rest, the next leap leaves another";
}

TEST_F(HazardCommander, IllusionStrikesWhoStaysInReachEveryThreeSecondsForTwentySeconds) {
    hit();
    std::vector<int> strikes;
    int32_t hp = BattleCache::player.valueHP;
    Ref<GameObject> illusion;
    // 23 s, three more than the illusion lives, so a strike after its end would be caught.
    for (int frame = 1; frame <= 23 * 50; ++frame) {
        frames(1, kStep);
        // Held as a Ref because the illusion disappears inside this loop and is tested for that
        // afterwards.
        if (frame == 1) illusion = illusions().at(0);
        if (BattleCache::player.valueHP != hp) {
            EXPECT_EQ(hp - BattleCache::player.valueHP, 300 - 20) << "the commander's own blow";
            EXPECT_EQ(illusion->getComponent<Animator>()->getCurrentAnimatorStateInfo().name, "Basic Attack");
            strikes.push_back(frame);
            hp = BattleCache::player.valueHP;
        }
    }
    ASSERT_GE(strikes.size(), 6u);
    EXPECT_EQ(strikes[0], 3) << "on the first stay after it appeared";
    for (size_t i = 1; i < strikes.size(); ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 150) << "at most every 3 s";
        // 3 s are 150 frames, with up to two more allowed before contact sets off the next strike.
        EXPECT_LE(strikes[i] - strikes[i - 1], 152);
    }
    // It appears on frame 1 and lives 1000 frames.
    EXPECT_LE(strikes.back(), 1001) << "none after it faded";
    EXPECT_FALSE(illusion) << "gone after 20 s";
}

TEST_F(HazardCommander, IllusionHitsTheGuardOrTheHeroOnlyWhileTheCommanderFights) {
    struct Case {
        const char* name;
        const char* toucher;
        // Run once the illusion stands but before it strikes. Left empty where nothing has to
        // change.
        std::function<void()> arrange;
        int32_t heroLoss, guardLoss;
    } cases[] = {
        {"hero", "Player", nullptr, 280, 0},
        {"hero behind a shield", "Player", [this] { hero->addComponent<ProtectSheild>()->expiredTime = 100; },
         0, 0},
        {"commander unregistered", "Player", [] { BattleCache::enemiesAnimator.remove(80000); }, 0, 0},
        {"commander gone", "Player", [this] { Object::destroyImmediate(commander); }, 0, 0},
        {"guard", "PlayerGuard_Arya_100000", nullptr, 0, 270},
        {"guard without its controller", "PlayerGuard_Arya_100000",
         [] { BattleCache::guardAnimator.remove(100000); }, 0, 0},
        {"another enemy", "Enemy_FightClub_80001", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        guard(100000, 100, 30);
        GameObject* toucher = hero;
        if (std::string(c.toucher) != "Player") {
            // Takes the hero out of reach, so the other toucher is the only one the illusion can
            // meet.
            hero->transform().setPosition({50, 0, 50});
            toucher = engine.createGameObject(c.toucher);
            giveBody(*toucher);
            toucher->transform().setPosition({1.5f, 0, 1.5f});
        }
        // Carries the guard's animator on an object of its own, far off and without a collider. It
        // satisfies the lookup by id and cannot be touched itself.
        GameObject* guardModel = engine.createGameObject("PlayerGuard_Arya_100000_model");
        guardModel->transform().setPosition({60, 0, 60});
        BattleCache::guardAnimator.add(100000, guardModel->addComponent<Animator>());
        hit();
        frames(1, kStep);
        ASSERT_EQ(illusions().size(), 1u);
        auto* trick = illusions()[0]->getComponent<AutoAttackEnemyTrick>();
        // One frame has passed and the first strike falls on the third, so the change is in place
        // in time. The four frames that follow cover that strike and stop long before a second.
        if (c.arrange) c.arrange();
        frames(4, kStep);
        EXPECT_EQ(2280 - BattleCache::player.valueHP, c.heroLoss);
        // 300 - 30 = 270 where the guard is hit.
        EXPECT_EQ(1000 - BattleCache::guardDic.find(100000)->valueHP, c.guardLoss);
        // True for the hero and the guards alike. Touching another enemy must not even start the
        // cooldown, while a blow at a shielded hero does.
        bool struck = std::string(c.toucher).starts_with("Player");
        EXPECT_EQ(trick->autoAttackCD > 0, struck) << "a swing is a swing, even when it lands on nothing";
    }
}
