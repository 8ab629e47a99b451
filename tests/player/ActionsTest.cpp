/*
 * Checks what the battle screen's action clicks do to cooldowns, energy, animation and the hero
 * object, above all the recovery click that swaps the knight for a dragon. Actions adds a dragon
 * prefab to the BattleScene fixture. A test loads the scene, calls the click methods directly,
 * steps the engine by frames and then reads the screen's fields and the statics of BattleCache and
 * the move controllers. The swap replaces the hero object, so hero() is asked again after it, and
 * a Ref to the dragon shows when that object is gone.
 */
#include "BattleFixture.h"

#include "effects/DragonKnight.h"
#include "effects/FireShootChanneling.h"
#include "player/DragonKnightMoveController.h"
#include "state/ProtectSheild.h"

#include <functional>
#include <string>

using namespace vh;
using namespace vh::test;

namespace {

using P = PlayerActionController;

// The three action states carry the same names as in kHeroController, while death uses Die instead
// of Dead. Dragon Fly drives no transition here, so tests read it as a plain flag. Die has no next
// state and is left only when its parameter is cleared.
inline constexpr const char* kDragonController = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Die", "length": 0.5},
    {"name": "arthur_attack_01", "length": 0.5, "next": "Idle"},
    {"name": "arthur_active_01", "length": 0.5, "next": "Idle"},
    {"name": "arthur_passive_01", "length": 0.5, "next": "Idle"}
  ],
  "parameters": [{"name": "Dragon Fly"}, {"name": "Die"}],
  "transitions": [
    {"from": "Any", "to": "Die", "conditions": [{"parameter": "Die"}]},
    {"from": "Die", "to": "Idle", "conditions": [{"parameter": "Die", "value": false}]}
  ]
})";

class Actions : public BattleScene {
protected:
    // The base SetUp has to run first: asset() and addPrefab() need the engine it creates.
    void SetUp() override {
        BattleScene::SetUp();
        // The knight's dragon is enemy record 2's model.
        GameObject* dragon = asset("RedDragon");
        dragon->addComponent<Animator>()->setController(controller(kDragonController, "Animators/dragon"));
        dragon->addComponent<BoxCollider>()->size = {4, 5, 8};
        dragon->addComponent<Rigidbody>()->useGravity = false;
        engine->resources().addPrefab("Prefabs/Enemies/RedDragon", dragon);
    }
    // Tells the dragon by its move controller; false as well while there is no hero.
    bool isDragon() const { return hero() && hero()->getComponent<DragonKnightMoveController>(); }
    // Every cooldown and the energy, as a click may change them.
    std::string spent() const {
        // Joins the values into one string so that a single comparison covers them all and a
        // failure prints both sets. The floats are written with six decimals, so a smaller change
        // goes unseen.
        const P* s = screen();
        return std::to_string(s->sheildColddown) + " " + std::to_string(s->crushColddown) + " " +
               std::to_string(s->bloodColddown) + " " + std::to_string(s->recoveryColddown) + " " +
               std::to_string(BattleCache::player.valueMP) + " " + std::to_string(s->recoveryTime);
    }
};

} // namespace

TEST_F(Actions, NoActionWhileDownOrStaggered) {
    struct Case {
        const char* why;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no health", [] { BattleCache::player.valueHP = 0; }},
        {"hit-stun", [] { PlayerMoveController::hitedStunnedTime = 0.2f; }},
    };
    for (const Case& c : cases) {
        loadBattle();
        // 100 energy meets both the 50 and the 100 threshold of the skills, so a refused click
        // cannot be put down to missing energy.
        BattleCache::player.valueMP = 100;
        c.arrange();
        const std::string before = spent();
        // No frame runs between taking `before` and the comparison, so the cooldowns cannot change
        // by counting down.
        for (auto click : {&P::attackClick, &P::sheildClick, &P::crushClick, &P::costClick, &P::recoveryClick})
            (screen()->*click)();
        EXPECT_EQ(spent(), before) << c.why;
        EXPECT_EQ(heroAnimator()->getCurrentAnimatorStateInfo(0).name, "arthur_idle_01") << c.why;
        EXPECT_EQ(hero()->getComponent<ProtectSheild>(), nullptr) << c.why;
        EXPECT_FALSE(isDragon()) << c.why;
        // Both arrangements are undone whichever was made; otherwise the second case would still
        // have a hero without health and prove nothing about hit-stun.
        BattleCache::player.valueHP = 1000;
        PlayerMoveController::hitedStunnedTime = -1;
    }
}

TEST_F(Actions, ASwallowedAttackStillEndsTheFlameChannel) {
    PlayerSelectController::roleId = 2;
    loadBattle();
    screen()->attackClick();
    frames(2);
    // Ten seconds are far more than the two frames that follow, so the channel cannot end by
    // running out; only the second click can remove it.
    hero()->addComponent<FireShootChanneling>()->channeling_time = 10;
    frames(1);
    screen()->attackClick();
    frames(1);
    EXPECT_EQ(hero()->getComponent<FireShootChanneling>(), nullptr);
    // An action state lasts 0.5 s, or 32 frames. About four frames after the first click
    // normalizedTime is near 4/32 = 0.125; a swing restarted by the second click would be near
    // 1/32 = 0.03, below the bound.
    EXPECT_LT(heroAnimator()->getCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "the swing went on";
    EXPECT_GT(heroAnimator()->getCurrentAnimatorStateInfo(0).normalizedTime, 0.05f) << "not restarted";
}

TEST_F(Actions, TheDragonHealsWithoutASecondSwapAndHandsBackItsPlace) {
    loadBattle();
    hero()->transform().setPosition({2, 0.2f, 3});
    screen()->recoveryClick();
    ASSERT_TRUE(isDragon());
    EXPECT_EQ(hero()->name(), "Player");
    EXPECT_EQ(PlayerSelectController::player.get(), &screen()->player->transform());
    EXPECT_FLOAT_EQ(hero()->transform().localScale().x, 0.35f);
    EXPECT_EQ(screen()->sword.get(), hero());
    Ref<GameObject> dragon(hero());
    frames(2);
    EXPECT_EQ(screen()->animator.get(), hero()->getComponent<Animator>());
    EXPECT_TRUE(hero()->getComponent<Animator>()->getBool("Dragon Fly"));

    // Skill 4 again once its cooldown is over: a heal, the same dragon.
    seconds(10.5f);
    ASSERT_TRUE(dragon);
    // -1 is the value of a ready skill. The 30 s cooldown would outlast the dragon, so it is ended
    // by hand.
    screen()->recoveryColddown = -1;
    screen()->recoveryClick();
    EXPECT_EQ(hero(), dragon.get());
    EXPECT_FLOAT_EQ(screen()->recoveryTime, 10);

    // A place other than that of the swap, so the checks below tell the dragon's last position
    // from the one where the knight was replaced. The swap is now 674 frames or 10.53 s old; 38
    // more make 11.125 s, just past its 11 s.
    hero()->transform().setPosition({5, 0.6f, -4});
    seconds(0.6f);
    EXPECT_FALSE(dragon) << "11 s after the swap";
    ASSERT_NE(move(), nullptr);
    EXPECT_FLOAT_EQ(hero()->transform().position().x, 5);
    EXPECT_FLOAT_EQ(hero()->transform().position().z, -4);
    EXPECT_EQ(screen()->animator.get(), heroAnimator());
    EXPECT_EQ(screen()->sword->name(), "Sword");
}

TEST_F(Actions, AClawOnTheDragonStopsItsFlightButNotTheButtons) {
    loadBattle();
    screen()->recoveryClick();
    frames(2);
    ASSERT_TRUE(isDragon());
    // Put at the hero's own position so that the attack colliders overlap the dragon at once.
    GameObject* foe = enemy(7, 50, hero()->transform().position());
    foe->getComponent<Animator>()->play("Claw Attack");
    frames(3);
    // The dragon's stun is kept in a static of its own. The knight's stays at -1, which is why the
    // shield click below still works.
    EXPECT_GT(DragonKnightMoveController::hitedStunnedTime, 0);
    EXPECT_EQ(PlayerMoveController::hitedStunnedTime, -1);
    EXPECT_LT(BattleCache::player.valueHP, 1000);
    // Exactly the shield's price: the click leaves 0 energy and starts its 4 s cooldown.
    BattleCache::player.valueMP = 50;
    screen()->sheildClick();
    EXPECT_EQ(BattleCache::player.valueMP, 0);
    EXPECT_FLOAT_EQ(screen()->sheildColddown, 4);
}

TEST_F(Actions, ADeadDragonShowsTheRevivePanelAndTurnsBackWhenItsTimeIsOver) {
    loadBattle();
    screen()->recoveryClick();
    frames(2);
    ASSERT_TRUE(isDragon());
    Ref<GameObject> dragon(hero());
    BattleCache::player.valueHP = 0;
    seconds(1);
    Animator* body = hero()->getComponent<Animator>();
    EXPECT_TRUE(body->getBool("Die"));
    EXPECT_FALSE(body->getBool("Dragon Fly"));
    EXPECT_TRUE(screen()->buyBack->activeSelf()) << "after the Die state played through";
    EXPECT_TRUE(hero()->getComponent<DragonKnight>()) << "the dragon time keeps running";
    // With the second and the two frames before, this is about 11.5 s after the swap, past the
    // dragon's 11 s.
    seconds(10.5f);
    EXPECT_FALSE(dragon);
    EXPECT_NE(move(), nullptr);
}

// The illusion is a copy of the knight's model, sword and shield included. Those are the hero's blows
// to every enemy that meets them, and their contacts reach the copy's root as well: the illusion
// strikes with its own box alone, once per enemy and physics step.
TEST_F(Actions, TheIllusionStrikesOnlyWithItsOwnBoxAtMostEveryCooldown) {
    loadBattle();
    hero()->transform().setPosition({0, 0.2f, 0});
    screen()->getAurthorShadow(3);
    GameObject* illusion = GameObject::find("Skill_3_attack_trick");
    ASSERT_NE(illusion, nullptr);
    for (const char* weapon : {"PlayerSwordCollider", "PlayerSheildCollider"}) {
        Transform* part = illusion->transform().findDeep(weapon);
        ASSERT_NE(part, nullptr) << weapon;
        for (const Collider* c : part->gameObject().getComponents<Collider>())
            EXPECT_FALSE(c->enabled()) << weapon << " would hit as the hero's own " << weapon;
    }
    // Takes the hero's own weapons out of reach, so that health lost by the foe comes from the
    // illusion.
    hero()->transform().setPosition({40, 0.2f, 40});

    // An enemy with two solid boxes on its body, both inside the illusion's reach and its weapons'.
    GameObject* foe = enemy(5, 10, {0, 0, 1});
    // The boxes cover heights 0 to 1 and 1 to 2, which gives two contacts in the same step that
    // must count as one strike.
    for (float y : {0.5f, 1.5f}) {
        auto* box = foe->addComponent<BoxCollider>();
        box->size = {3, 1, 3};
        box->center = {0, y, 0};
    }
    auto* body = foe->addComponent<Rigidbody>();
    // Kinematic and without gravity, the foe is neither pushed nor falls out of contact during the
    // run.
    body->isKinematic = true;
    body->useGravity = false;
    int strikes = 0;
    int32_t hp = BattleCache::enemiesDic.find(5)->valueHP;
    // 640 frames are 10 s. Strikes 1.8 s apart from 0 on give six; a seventh would come at 10.8 s,
    // after the end.
    for (int i = 0; i < 10 * 64; ++i) {
        frames(1);
        const int32_t now = BattleCache::enemiesDic.find(5)->valueHP;
        if (now != hp) ++strikes, hp = now;
    }
    EXPECT_EQ(strikes, 6) << "at 0, 1.8, 3.6, 5.4, 7.2 and 9 s of contact";
}
