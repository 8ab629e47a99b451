/*
 * Tests the panel that comes up once the hero has fallen: reviving for a diamond, retrying the
 * chapter, leaving for the title, and the state of the advert button. The fixture brings a running
 * battle to that point, so a test body starts with the panel already up. A test then calls the
 * panel's action or taps buttons, and reads the static game state, the widgets and the save file.
 * Scene changes show only after a further frame, so a frame is run between an action and the
 * checks on the scene.
 */
#include "BattleFixture.h"

#include "content/SaveFiles.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "state/ProtectSheild.h"

#include <memory>

using namespace vh;
using namespace vh::test;

namespace {

// An advert whose readiness is fixed at construction. It drops the reward callback, so it can
// drive the look of the advert button but never grants a revive.
class ReadyAd final : public Ad {
public:
    explicit ReadyAd(bool ready) : ready_(ready) {}
    AdKind kind() const override { return AdKind::Rewarded; }
    const std::string& unitId() const override { return unit_; }
    bool canShow() const override { return ready_; }
    void show(std::function<void(const AdReward&)>) override {}
    void destroy() override {}
    bool destroyed() const override { return false; }
    std::string responseInfo() const override { return {}; }

private:
    bool ready_;
    std::string unit_ = "unit";
};

// An advert that is ready at any time and counts the calls to show(). The count tells a blocked
// button from one that merely had no advert to play.
class CountingAd final : public Ad {
public:
    AdKind kind() const override { return AdKind::Rewarded; }
    const std::string& unitId() const override { return unit_; }
    bool canShow() const override { return true; }
    void show(std::function<void(const AdReward&)>) override { ++shown; }
    void destroy() override {}
    bool destroyed() const override { return false; }
    std::string responseInfo() const override { return {}; }
    int shown = 0;

private:
    std::string unit_ = "unit";
};

using P = PlayerActionController;

// Shared start for the tests: a loaded battle with a fallen hero, one diamond in hand and the
// panel showing.
class RevivePanel : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        DataSaveController::loadFile = "load.txt";
        // One diamond pays for exactly one revive, taking the count from 1 to 0. The other amounts
        // are set apart from a new game's values, so the retry test can see that they were kept.
        BattleCache::diamond = 1;
        BattleCache::stone = 7;
        BattleCache::gold = 300;
        BattleCache::level = 4;
        BattleCache::exp = 55;
        BattleCache::current_item.add(10, {10, 1, 2, 1, 3});
        loadBattle();
        // Set after the battle has loaded. A part-filled 60 lets the tests tell energy that was
        // kept (60, diamond) from energy that was wiped (0, retry).
        BattleCache::player.valueMP = 60;
        // Fallen, and the death has played out: the panel is up.
        BattleCache::player.valueHP = 0;
        // The wait is bounded: it ends as soon as the panel shows, and after 200 frames at the
        // latest. A panel that never comes then fails the assertion below instead of hanging the
        // run.
        for (int i = 0; i < 200 && !panel()->activeSelf(); ++i)
            frames(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // hidden panel.
        ASSERT_TRUE(panel()->activeSelf());
        ASSERT_TRUE(heroAnimator()->getBool("Dead"));
    }
    // Looked up on each call and not stored, because a retry replaces the scene's objects and a
    // kept pointer would dangle.
    GameObject* panel() const { return widget("BuyBack"); }
    BuyBackAction* action() const { return panel()->getComponent<BuyBackAction>(); }
};

TEST_F(RevivePanel, ADiamondRevivesOnTheSpotWithAShortShieldAndSaves) {
    // A recognisable place, compared again after the revive to show that the hero was not moved to
    // a start point.
    hero()->transform().setPosition({4, 0.2f, 5});
    action()->buyback();
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::diamond, 0);
    EXPECT_EQ(BattleCache::player.valueHP, 1000);
    EXPECT_EQ(BattleCache::player.valueMP, 60) << "energy is not restored";
    EXPECT_FALSE(heroAnimator()->getBool("Dead"));
    EXPECT_FLOAT_EQ(screen()->playerHPLine->localScale().x, 1);
    EXPECT_EQ(widget<Text>("BuyBack/BuyBackDiamondText")->text, "0");
    auto shields = hero()->getComponents<ProtectSheild>();
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_FLOAT_EQ(shields[0]->expiredTime, 2);
    ASSERT_TRUE(SaveFiles::exists("load.txt"));
    EXPECT_EQ(SaveFiles::read("load.txt").save.diamond, 0);
    // A scene reload would take effect in this frame and replace the hero, so the position and
    // scene name are read only afterwards.
    frames(1);
    EXPECT_EQ(hero()->transform().position(), Vector3(4, 0.2f, 5)) << "on the spot";
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1");

    action()->buyback();
    EXPECT_EQ(BattleCache::diamond, 0) << "a hidden panel does nothing";
}

TEST_F(RevivePanel, ThePanelShowsTheDiamondsInHandWheneverItShows) {
    Text* count = widget<Text>("BuyBack/BuyBackDiamondText");
    EXPECT_EQ(count->text, "1") << "on the first death";
    action()->buyback();
    // Written straight to the state, past any setter, so the new text can only come from the panel
    // reading the count as it shows again. The revive had left it at 0.
    BattleCache::diamond = 5;
    BattleCache::player.valueHP = 0;
    for (int i = 0; i < 200 && !panel()->activeSelf(); ++i)
        frames(1);
    ASSERT_TRUE(panel()->activeSelf());
    EXPECT_EQ(count->text, "5") << "on the next one";
}

// The price is checked before anything changes: the panel stays up, health stays 0 and no save is
// written.
TEST_F(RevivePanel, WithoutADiamondTheRespawnButtonDoesNothing) {
    BattleCache::diamond = 0;
    action()->buyback();
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::player.valueHP, 0);
    EXPECT_FALSE(SaveFiles::exists("load.txt"));
}

TEST_F(RevivePanel, RetryRestartsTheChapterWithFullHealthAndNoEnergy) {
    // Dirties the fight state with a flag, an enemy and a refresh timer, so the checks below prove
    // a reset and not just an untouched start.
    BattleCache::isInFight = true;
    enemy(5, 100);
    BattleCache::refreshTimePot_list.add("AreaTrigger1", 12);
    // The reference turns false when its object is destroyed, which shows that the chapter was
    // really reloaded and the old hero is gone.
    Ref<GameObject> fallen(hero());
    action()->tryAg();
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_EQ(BattleCache::player.valueHP, 1000);
    EXPECT_EQ(BattleCache::player.valueMP, 0);
    EXPECT_FALSE(BattleCache::isInFight);
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
    EXPECT_TRUE(BattleCache::enemiesAnimator.empty());
    EXPECT_TRUE(BattleCache::refreshTimePot_list.empty());
    EXPECT_FALSE(heroAnimator()->getBool("Dead"));
    frames(1);
    EXPECT_FALSE(fallen);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1");
    // What the player has earned survives the retry; only the fight itself starts over.
    EXPECT_EQ(BattleCache::diamond, 1);
    EXPECT_EQ(BattleCache::stone, 7);
    EXPECT_EQ(BattleCache::gold, 300);
    EXPECT_EQ(BattleCache::level, 4);
    EXPECT_EQ(BattleCache::exp, 55);
    EXPECT_EQ(BattleCache::current_item.size(), 1u);
    EXPECT_FALSE(SaveFiles::exists("load.txt")) << "a retry does not save";

    BuyBackAction::tryStaticAg();
    frames(1);
    EXPECT_TRUE(hero()) << "nothing happens while no panel is up";
}

TEST_F(RevivePanel, LeavingSavesAndReturnsToTheTitle) {
    // A nonzero gain that lives outside BattleCache, to show that leaving clears it too.
    SkillUpdate::wizardSkill13Gain = 30;
    action()->exit();
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_TRUE(SaveFiles::exists("load.txt"));
    EXPECT_EQ(SkillUpdate::wizardSkill13Gain, 0);
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Welcome");
    EXPECT_FALSE(BuyBackAction::panelShown());
}

// The panel is modal: a trip to the package or the store would reload the chapter and restart the
// countdown, and the skill tree, the map or an advert for diamonds would serve a fallen hero.
TEST_F(RevivePanel, TheMenuBarDoesNothingWhileThePanelShows) {
    // The advert is ready, so a count of 0 at the end is due to the panel and not to a missing
    // advert.
    auto advert = std::make_shared<CountingAd>();
    RewardedAdsScript::rewardedAd = advert;
    hero()->transform().setPosition({4, 0.2f, 5});
    const char* menu[] = {"PackageButton", "SkillButton",  "StoreButton", "MapButton",
                          "MiniMapButton", "MissionButton", "SaveButton",  "ExitButton",
                          "BookButton",    "GetDiamondButton", "AdButton", "MoreGamesButton"};
    for (const char* button : menu) {
        engine->input().queueTap(button);
        frames(1);
        // If a tap failed, the checks below would pass for the wrong reason.
        EXPECT_FALSE(engine->input().lastTapFailed()) << button;
    }
    // One more frame, so that a scene change asked for by the last tap would show.
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1");
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition) << "no trip was begun";
    P* s = screen();
    for (GameObject* opened : {s->mapObject.get(), s->miniMapObject.get(), s->missionObject.get(),
                               s->exitConfirmObject.get(), &s->save_notice->gameObject(),
                               widget("BookReward/BookPanel"), widget("MoreGames/MoreGamesPanel")})
        EXPECT_FALSE(opened->activeSelf()) << opened->name();
    EXPECT_FALSE(SaveFiles::exists("load.txt"));
    EXPECT_EQ(advert->shown, 0);
    EXPECT_TRUE(panel()->activeSelf());

    // The countdown was never put off: the retry comes on time.
    seconds(11);
    EXPECT_FALSE(panel()->activeSelf());
    frames(1);
    EXPECT_EQ(BattleCache::player.valueHP, 1000);

    // The counterpart to the loop above: the same button that was ignored now opens the map, so it
    // was the panel that held it back.
    engine->input().queueTap("MapButton");
    frames(1);
    EXPECT_TRUE(screen()->mapObject->activeSelf()) << "alive again, the menu works";
}

TEST_F(RevivePanel, TheAdvertButtonShowsWhetherAnAdvertIsReady) {
    Button* button = widget<Button>("BuyBack/AdBackButton");
    Text* label = widget<Text>("BuyBack/AdBackButton/AdBackButtonText");
    Image* look = widget<Image>("BuyBack/AdBackButton");
    frames(1);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(label->text, "Loading Ad");
    EXPECT_EQ(look->color, Color::grey());
    // The panel's button follows rewardedInterstitialAd, a different slot from the rewardedAd used
    // in the menu test.
    RewardedAdsScript::rewardedInterstitialAd = std::make_shared<ReadyAd>(true);
    frames(1);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(label->text, "Respawn");
    EXPECT_EQ(look->color, Color::white());
    // An advert that exists but cannot show counts as none, so the label must go back.
    RewardedAdsScript::rewardedInterstitialAd = std::make_shared<ReadyAd>(false);
    frames(1);
    EXPECT_EQ(label->text, "Loading Ad");
}

// A revive still waiting on an advert belongs to the scene it was asked in. If the flag outlived
// that scene, it could revive the hero in a later one.
TEST_F(RevivePanel, LeavingTheSceneDropsAPendingAdvertRevive) {
    RewardedAdsScript::isAdback = true;
    SceneManager::loadScene("Store");
    frames(1);
    EXPECT_FALSE(RewardedAdsScript::isAdback);
}

} // namespace
