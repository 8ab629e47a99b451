/*
 * Checks the battle screen from its template to its buttons: hero creation by role, timers, bars,
 * saving, menu scenes and panels. Tests work on a scene loaded by the BattleScene fixture, mostly
 * by setting fields or statics and calling the click methods, then stepping frames and reading the
 * widgets. Tests that need a fresh game per case call SetUp and TearDown inside their loop. The
 * timing checks count frames exactly, including the one that loadBattle has already run. The save
 * tests use the file system's fault hook to hold or fail the writer while frames go on.
 */
#include "BattleFixture.h"

#include "content/Constant.h"
#include "content/SaveCodec.h"
#include "content/SaveFiles.h"
#include "enemies/BossCommon.h"
#include "platform/Button.h"
#include "platform/Handlers.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace vh;
using namespace vh::test;

namespace {

using P = PlayerActionController;

// An advert whose kind and readiness are fixed when it is made. Showing or destroying it does
// nothing, since the tests only ask whether it can be shown.
class StandInAd final : public Ad {
public:
    StandInAd(AdKind kind, bool ready) : kind_(kind), ready_(ready) {}
    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unit_; }
    bool canShow() const override { return ready_; }
    void show(std::function<void(const AdReward&)>) override {}
    void destroy() override {}
    bool destroyed() const override { return false; }
    std::string responseInfo() const override { return {}; }

private:
    AdKind kind_;
    bool ready_;
    std::string unit_ = "unit";
};

// The helpers dereference the widget without a check, so a path has to exist in the template.
class BattleScreenTest : public BattleScene {
protected:
    float scaleX(const std::string& path) const { return widget(path)->transform().localScale().x; }
    float scaleY(const std::string& path) const { return widget(path)->transform().localScale().y; }
    bool shown(const std::string& path) const { return widget(path)->activeSelf(); }
};

TEST_F(BattleScreenTest, TheTemplateNamesEveryWidgetWithLanguageTextsAndHiddenPanels) {
    // This is the prefab itself, so what follows checks the file before a scene has changed
    // anything in it.
    const GameObject* canvas = Resources::loadPrefab("UI/BattleCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->name(), "Canvas");

    std::set<std::string> texts;
    // Collects the language texts by value, as the template holds the finished words and not their
    // keys.
    for (const std::string& key : Constant::keys())
        if (const std::string* t = Constant::find(key)) texts.insert(*t);
    // `true` takes in inactive objects, without which the texts of the hidden panels would be
    // skipped. Empty texts and the three bare numbers are no language texts and are left out.
    for (const Text* t : canvas->getComponentsInChildren<Text>(true))
        if (!t->text.empty() && t->text != "0" && t->text != "1" && t->text != "11") {
            EXPECT_TRUE(texts.count(t->text)) << t->gameObject().name() << ": \"" << t->text << "\"";
        }

    // Handlers of the screens that are still to come; every other button reaches a registered one.
    const std::set<std::string> later = {"BuyBackAction.adBack", "ExtraBossRewardAction.bookClick",
                                         "RewardedAdsButton.ShowRewardedVideo", "MoreGamesController.moreClick"};
    // Gathers the handlers the buttons name. The loop checks that a button leads to a known
    // handler; the lists after it check the other direction, that an expected handler has a
    // button.
    std::set<std::string> bound;
    for (const Button* b : canvas->getComponentsInChildren<Button>(true)) {
        bound.insert(b->onClick.method);
        EXPECT_TRUE(Handlers::has(b->onClick.method) || later.count(b->onClick.method))
            << b->gameObject().name() << " is bound to " << b->onClick.method;
        EXPECT_NE(b->gameObject().getComponent<Image>(), nullptr) << b->gameObject().name();
    }
    for (const char* h : {"packClick", "giftClick", "storeClick", "mapOpenClick", "mapCloseClick",
                          "miniMapClick", "missionOpenClick", "missionCloseClick", "exitClick",
                          "exitConfirmClick", "exitConfirmCancelClick", "saveClick", "attackClick",
                          "sheildClick", "crushClick", "costClick", "recoveryClick"})
        EXPECT_TRUE(bound.count(std::string("PlayerActionController.") + h)) << h;
    // An entry of `later` that no button uses fails here, so the list of exceptions cannot go
    // stale.
    for (const std::string& h : later)
        EXPECT_TRUE(bound.count(h)) << h;
    for (const char* h : {"BuyBackAction.buyback", "BuyBackAction.tryAg", "BuyBackAction.exit"})
        EXPECT_TRUE(bound.count(h)) << h;
    EXPECT_TRUE(engine->resources().problems().empty())
        << testing::PrintToString(engine->resources().problems());

    std::vector<const GameObject*> all;
    // Inactive objects are visited too, so a hidden panel without a layout is found before it is
    // first opened.
    detail::visitHierarchy<GameObject>(*canvas, true, [&](const GameObject& go) { all.push_back(&go); });
    for (const GameObject* go : all)
        EXPECT_NE(go->getComponent<RectTransform>(), nullptr) << go->name() << " has no layout";

    loadBattle();
    P* s = screen();
    // Compares addresses, so the screen component has to sit on this very object and not merely on
    // one of the same name.
    EXPECT_EQ(&s->gameObject(),
              &GameObject::find("World")->transform().find("Canvas/BattleScreen")->gameObject());
    // Every reference of the screen leads somewhere once the hero exists.
    nlohmann::ordered_json fields = TypeRegistry::writeFields(*s);
    // Writing the fields out turns a reference that leads nowhere into a JSON null, so a newly
    // registered field is covered without being listed here. It has to come after loadBattle,
    // since some references are set when the hero is created.
    for (auto& [name, value] : fields.items())
        EXPECT_FALSE(value.is_null()) << name;
    for (const char* panel :
         {"MapPanel", "MiniMapPanel", "MissionPanel", "ExitConfirmPanel", "SaveNotice", "BuyBack", "RedHP"})
        EXPECT_FALSE(shown(panel)) << panel;
    EXPECT_EQ(s->leftController->slot, Joystick::kLeft);
    EXPECT_EQ(s->rightController->slot, Joystick::kRight);
    EXPECT_EQ(s->miniMapBtnText->text, "Open Mini Map");
    auto* revive = s->buyBack->getComponent<BuyBackAction>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->playerHPLine, s->playerHPLine);
    EXPECT_TRUE(revive->diamondText && revive->adButton && revive->adText);
    EXPECT_TRUE(widget("RedHP/RedHPBar/RedHPLine") && widget<Text>("RedHP/BossName"));
}

// Role 0 gives the same hero as role 1. Roles 2 and 3 change the name, the avatar and the skill
// icons, and only role 3 has the three additional swords.
TEST_F(BattleScreenTest, TheHeroIsCreatedUnderTheWorldForItsRole) {
    struct Case {
        int32_t role;
        const char* name;
        const char* avatar;
        const char* sheildIcon;
        int charges;
    } cases[] = {
        {1, "Arthur", "", "", 0},
        {0, "Arthur", "", "", 0},
        {2, "ZiMo", "sprite/wizard_avatar", "sprite/item/Icons/wizard_icon_01_nobg", 0},
        {3, "Flora", "sprite/stalker_avatar", "sprite/item/Icons/wizard_icon_01_nobg", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // A new engine and fresh statics for each case. SetUp sets the role to 1, so the case's
        // role is written after it, and before loadBattle creates the hero.
        SetUp();
        PlayerSelectController::roleId = c.role;
        loadBattle();
        P* s = screen();
        GameObject* h = hero();
        EXPECT_EQ(h->name(), "Player");
        EXPECT_EQ(h->transform().parent(), &GameObject::find("World")->transform());
        EXPECT_EQ(s->player.get(), h);
        EXPECT_EQ(s->animator.get(), h->getComponent<Animator>());
        EXPECT_EQ(s->playerName->text, c.name);
        EXPECT_EQ(s->playerAvatar->spritePath(), c.avatar);
        EXPECT_EQ(s->protectSheildBtnImg->spritePath(), c.sheildIcon);
        if (c.role >= 2) {
            EXPECT_EQ(s->crushMoveBtnImg->spritePath(), "sprite/item/Icons/wizard_icon_02_nobg");
            EXPECT_EQ(s->bloodSwordBtnImg->spritePath(), "sprite/item/Icons/wizard_icon_03_nobg");
        }
        ASSERT_TRUE(s->sword && s->protectSheild);
        EXPECT_EQ(s->sword->name(), "Sword");
        EXPECT_EQ(s->protectSheild->name(), "ProtectSheild");
        EXPECT_TRUE(s->sword->transform().isChildOf(h->transform()));

        PlayerMoveController* m = move();
        ASSERT_NE(m, nullptr);
        // Exactly one: a second controller on the same hero would move it twice.
        EXPECT_EQ(h->getComponents<PlayerMoveController>().size(), 1u);
        EXPECT_EQ(m->leftController, s->leftController);
        EXPECT_EQ(m->rightController, s->rightController);
        EXPECT_EQ(m->playerExpLine, s->playerExpLine);
        EXPECT_EQ(m->levelText, s->levelText);
        EXPECT_EQ(m->buyBack, s->buyBack);
        EXPECT_EQ(m->buyBackCountdown, s->buyBackCountdown);
        EXPECT_EQ(m->swordObject, s->sword);
        ASSERT_TRUE(m->sheildObject);
        EXPECT_EQ(m->sheildObject->name(), "Sheild");
        EXPECT_FALSE(m->isFromDragon);
        EXPECT_EQ(m->_rigidbody.get(), h->getComponent<Rigidbody>());
        int charges = 0;
        // rfind with position 0 matches only at the start, so this counts the names beginning with
        // the prefix.
        for (Transform* t : s->sword->transform().children())
            charges += t->gameObject().name().rfind("Stalker_Sword_", 0) == 0;
        EXPECT_EQ(charges, c.charges);
        EXPECT_EQ(s->levelText->text, "1") << "the experience bar and level text are set up";
        TearDown();
    }
}

TEST_F(BattleScreenTest, AStoredPoseIsUsedOnceByTheNextBattleScene) {
    // The position's z doubles as the sign that a pose is stored: it returns to kNoStoredPosition
    // once the pose is used, and the second load then starts at the origin.
    BattleCache::playerPosition = {3, 0.2f, -4};
    BattleCache::playerRotation = Quat::euler(0, 90, 0);
    loadBattle();
    EXPECT_EQ(hero()->transform().position(), Vector3(3, 0.2f, -4));
    EXPECT_NEAR(hero()->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition);
    loadBattle();
    EXPECT_EQ(hero()->transform().position(), Vector3(0, 0, 0));

    BattleCache::playerPosition = {1, 0.2f, 2};
    // Four zeros are no rotation. The position must still be used, with the identity in place of
    // the rotation.
    BattleCache::playerRotation = Quaternion{0, 0, 0, 0}; // never stored
    loadBattle();
    EXPECT_EQ(hero()->transform().position(), Vector3(1, 0.2f, 2));
    EXPECT_TRUE(Quat::approximately(hero()->transform().rotation(), Quat::identity));
}

TEST_F(BattleScreenTest, StartFillsMissionLinesCurrencyBarsAndDots) {
    // Set before the scene loads, because it is the screen's start that reads them.
    BattleCache::diamond = 12;
    BattleCache::availableSkillPoints = 1;
    BattleCache::player.valueHP = 250;
    BattleCache::player.valueMP = 25;
    loadBattle();
    P* s = screen();
    const std::pair<const char*, const std::string*> lines[] = {
        {"1", &Constant::MISSION_1},     {"1-1", &Constant::MISSION_1_1}, {"2", &Constant::MISSION_2},
        {"2-1", &Constant::MISSION_2_1}, {"3", &Constant::MISSION_3},     {"3-1", &Constant::MISSION_3_1},
        {"4", &Constant::MISSION_4}};
    // The number catches an additional entry, which the loop over the expected lines would not
    // notice.
    EXPECT_EQ(s->missionDetailObjectList.size(), 7u);
    for (auto& [key, text] : lines) {
        Ref<Text>* line = s->missionDetailObjectList.find(key);
        ASSERT_TRUE(line && *line) << key;
        EXPECT_EQ((*line)->gameObject().name(), std::string("mission_") + key);
        EXPECT_EQ((*line)->text, *text);
    }
    EXPECT_EQ(s->diamond_text->text, "12");
    EXPECT_EQ(BattleCache::redPoint_package, s->redPoint_package);
    EXPECT_EQ(BattleCache::redPoint_skill, s->redPoint_skill);
    EXPECT_EQ(BattleCache::redPoint_mission, s->redPoint_mission);
    EXPECT_TRUE(s->redPoint_skill->activeSelf());
    EXPECT_FLOAT_EQ(s->playerHPLine->localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(s->playerMPLine->localScale().x, 0.25f);
    EXPECT_EQ(s->preHpValue, 250);
    EXPECT_EQ(s->preMpValue, 25);
    // A tenth and a twentieth of the 1000 health limit.
    EXPECT_EQ(s->recoveryOutBattle, 100);
    EXPECT_EQ(s->recoveryInBattle, 50);

    // Dots already handed out by another live screen stay; the skill dot follows the points.
    GameObject* older = GameObject::create("OlderDot");
    BattleCache::redPoint_skill = older;
    BattleCache::availableSkillPoints = 0;
    // A second start by hand must not double the mission lines or take over the skill dot that is
    // already handed out. The screen's own dot is still switched by the points, here off because
    // there are none.
    s->start();
    EXPECT_EQ(BattleCache::redPoint_skill.get(), older);
    EXPECT_EQ(BattleCache::redPoint_package, s->redPoint_package);
    EXPECT_FALSE(s->redPoint_skill->activeSelf());
    EXPECT_EQ(s->missionDetailObjectList.size(), 7u);
}

// The amounts are a tenth and a twentieth of the limit, rounded down: 1030 gives 103 and 51 (from
// 51.5), 2285 gives 228 and 114, and a limit of 9 gives no heal at all.
TEST_F(BattleScreenTest, SkillFourHealAmounts) {
    struct Case {
        int32_t limitHP, outOfFight, inFight;
    } cases[] = {{1000, 100, 50}, {1030, 103, 51}, {9, 0, 0}, {2285, 228, 114}};
    loadBattle();
    for (const Case& c : cases) {
        BattleCache::player.limitHP = c.limitHP;
        screen()->setRecoveryValDefault();
        EXPECT_EQ(screen()->recoveryOutBattle, c.outOfFight) << c.limitHP;
        EXPECT_EQ(screen()->recoveryInBattle, c.inFight) << c.limitHP;
    }
}

TEST_F(BattleScreenTest, CooldownCountersCountDownAndTheOverlayEmptiesAFrameAfterReady) {
    struct Case {
        // A pointer to member lets one loop body run over the four cooldown fields.
        float P::*colddown;
        float limit;
        const char* button;
    } cases[] = {
        {&P::sheildColddown, 4, "Skills/SheildButton/SheildButton"},
        {&P::crushColddown, 8, "Skills/SprintButton/SprintButton"},
        {&P::bloodColddown, 15, "Skills/CurseButton/CurseButton"},
        {&P::recoveryColddown, 30, "Skills/RecoveryButton/RecoveryButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetUp();
        loadBattle();
        P* s = screen();
        const std::string overlay = std::string(c.button) + "CD", counter = overlay + "Num";
        EXPECT_FALSE(shown(counter));
        s->*c.colddown = c.limit; // as a cast leaves it
        widget(overlay)->transform().setLocalScale({1, 1, 1});
        std::vector<std::string> seen;
        int frame = 0;
        // The longest cooldown, 30 s, needs 1922 frames; the bound of 4000 only ends the loop if
        // the counter never gets ready.
        while (s->*c.colddown != -1 && frame < 4000) {
            frames(1);
            ++frame;
            // On the frame that makes the skill ready the counter is already hidden, so the checks
            // below would fail on it.
            if (s->*c.colddown == -1) break;
            ASSERT_TRUE(shown(counter)) << frame;
            const std::string& text = widget<Text>(counter)->text;
            // Records a text only when it changes, so a 4 s cooldown yields "4", "3", "2", "1" and
            // not 257 entries.
            if (seen.empty() || seen.back() != text) seen.push_back(text);
            if (frame == 1) {
                // One frame has gone: for 4 s the scale is (4 - 1/64) / 4, about 0.996.
                EXPECT_FLOAT_EQ(scaleY(overlay), (c.limit - kFrame) / c.limit);
            }
        }
        const int limitFrames = static_cast<int>(c.limit * 64);
        // For 4 s, 256 frames bring the value to exactly 0, frame 257 to -1/64, and frame 258
        // finds it below 0 and sets it to -1.
        EXPECT_EQ(frame, limitFrames + 2) << "ready on the first frame found below 0";
        std::vector<std::string> expected;
        // Ends at 1: the frames at 0 and just below it must not show a "0".
        for (int n = static_cast<int>(c.limit); n >= 1; --n)
            expected.push_back(std::to_string(n));
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(shown(counter));
        // Half full by hand, to show that the next frame empties it and not that it happened to be
        // empty.
        widget(overlay)->transform().setLocalScale({1, 0.5f, 1});
        frames(1);
        EXPECT_FLOAT_EQ(scaleY(overlay), 0) << "a ready skill draws its overlay empty";
        TearDown();
    }
}

TEST_F(BattleScreenTest, TheWorldClockTicksEverySecondAndRegeneratesEnergy) {
    BattleCache::wordTimer = 40;
    BattleCache::player.valueMP = 90;
    BattleCache::player.phsicalAttackMagicRecovery = 7;
    loadBattle();
    // With the frame loadBattle ran these make 63 of 64, so the clock is one frame short of a
    // second. Kept as exact binary fractions, the frame times reach 1 on the next one.
    frames(62);
    EXPECT_EQ(BattleCache::wordTimer, 40);
    EXPECT_EQ(BattleCache::player.valueMP, 90);
    frames(1);
    EXPECT_EQ(BattleCache::wordTimer, 41);
    EXPECT_EQ(BattleCache::player.valueMP, 97);
    seconds(1);
    EXPECT_EQ(BattleCache::wordTimer, 42);
    // 97 and 7 would be 104; the limit of 100 cuts it.
    EXPECT_EQ(BattleCache::player.valueMP, 100) << "never above the limit";
    frames(1);
    // The value changed during the last frame, and one more is allowed for the bar to be drawn
    // from it.
    EXPECT_FLOAT_EQ(screen()->playerMPLine->localScale().x, 1) << "the bar follows";

    BattleCache::player.phsicalAttackMagicRecovery = 0;
    BattleCache::player.valueMP = 10;
    // Without regeneration the clock still has to count, so the two do not depend on each other.
    seconds(1);
    EXPECT_EQ(BattleCache::wordTimer, 43);
    EXPECT_EQ(BattleCache::player.valueMP, 10);
}

TEST_F(BattleScreenTest, TheSkillFourHealRunsOncePerSecondForItsTime) {
    struct Case {
        bool inFight;
        int32_t perTick;
    } cases[] = {{false, 100}, {true, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inFight);
        SetUp();
        BattleCache::player.valueHP = 1;
        // Set before loadBattle, whose start works out the heal amounts: 1005 gives 100 and 50.
        // Ten heals from 1 reach at most 1001, so the limit cuts none of them and a missing or
        // additional heal shows.
        BattleCache::player.limitHP = 1005;
        loadBattle();
        BattleCache::isInFight = c.inFight;
        P* s = screen();
        s->recoveryTime = 10; // as a cast leaves it
        // The time is set after the scene's first frame, so here, unlike for the world clock, the
        // full 64 frames have to pass.
        frames(63);
        EXPECT_EQ(BattleCache::player.valueHP, 1) << "the first heal comes a second after the cast";
        frames(1);
        EXPECT_EQ(BattleCache::player.valueHP, 1 + c.perTick);
        seconds(9);
        EXPECT_EQ(BattleCache::player.valueHP, 1 + 10 * c.perTick);
        // After exactly 10 s the remaining time is 0; as with the cooldowns, it takes one frame to
        // fall below and one more to be found there and set to -1.
        frames(2);
        EXPECT_EQ(s->recoveryTime, -1);
        EXPECT_EQ(s->recoveryInBattle, 0) << "the amounts are spent until the next cast";
        EXPECT_EQ(s->recoveryOutBattle, 0);
        EXPECT_EQ(s->recoveryIntervalTime, 1);
        // Two further seconds without a heal show that the timer has stopped.
        seconds(2);
        EXPECT_EQ(BattleCache::player.valueHP, 1 + 10 * c.perTick);
        TearDown();
    }
}

// Frame times that are not binary fractions do not add up to whole seconds: at 60 frames a second
// sixty frames fall short of one, and a timer that restarted at exactly 1 took 61 frames a second.
constexpr float kFrameRates[] = {30, 60, 64, 144};

TEST_F(BattleScreenTest, TheSkillFourHealGivesTenHealsOneASecondAtAnyFrameRate) {
    for (float fps : kFrameRates) {
        SCOPED_TRACE(fps);
        SetUp();
        BattleCache::player.valueHP = 1;
        BattleCache::player.limitHP = 1005;
        loadBattle();
        P* s = screen();
        s->recoveryTime = 10; // as a cast leaves it
        const float dt = 1 / fps;
        std::vector<double> healedAt;
        int32_t hp = BattleCache::player.valueHP;
        // Runs for 12 s, two more than the heal lasts, so an eleventh heal would be recorded.
        for (int frame = 1; frame <= static_cast<int>(12 * fps); ++frame) {
            frames(1, dt);
            if (BattleCache::player.valueHP != hp) {
                // Two heals in one frame would show as 200.
                EXPECT_EQ(BattleCache::player.valueHP - hp, 100) << "frame " << frame;
                hp = BattleCache::player.valueHP;
                healedAt.push_back(frame * static_cast<double>(dt));
            }
        }
        ASSERT_EQ(healedAt.size(), 10u);
        for (size_t k = 0; k < healedAt.size(); ++k) {
            // Heal k + 1 is due at k + 1 seconds and may come up to one frame later, as it can
            // only happen on a frame. At 30 frames a second the first has to fall between 0.999
            // and about 1.034 s; the 1e-3 absorbs the rounding of the added frame times.
            EXPECT_GT(healedAt[k], k + 1 - 1e-3) << "heal " << k + 1 << " came early";
            EXPECT_LT(healedAt[k], k + 1 + dt + 1e-3) << "heal " << k + 1 << " came late";
        }
        EXPECT_EQ(s->recoveryTime, -1);
        TearDown();
    }
}

TEST_F(BattleScreenTest, TheWorldClockKeepsTimeAtAnyFrameRate) {
    for (float fps : kFrameRates) {
        SCOPED_TRACE(fps);
        SetUp();
        BattleCache::player.valueMP = 0;
        // Raised from 100, at which the limit would hide a tick too many: here it would show as
        // 101.
        BattleCache::player.limitMP = 1000;
        BattleCache::player.phsicalAttackMagicRecovery = 1;
        loadBattle();
        // The scene's first frame ran at the fixture's frame time; the rest at this rate.
        const float first = kFrame;
        // Stops half a second after the hundredth tick, far enough from either neighbour that
        // rounding to whole frames cannot change the count. At 60 frames a second this is 6029
        // frames.
        frames(static_cast<int>((100.5f - first) * fps), 1 / fps);
        EXPECT_EQ(BattleCache::wordTimer, 100);
        EXPECT_EQ(BattleCache::player.valueMP, 100) << "one regeneration per tick";
        TearDown();
    }
}

// Leaves recovery time running with no health, for long enough that a living hero would be healed.
TEST_F(BattleScreenTest, TheFallenHeroIsNotHealed) {
    loadBattle();
    BattleCache::player.valueHP = 0;
    screen()->recoveryTime = 10;
    seconds(2);
    EXPECT_EQ(BattleCache::player.valueHP, 0);
}

TEST_F(BattleScreenTest, NotEnoughEnergyCovers) {
    struct Case {
        int32_t mp;
        bool sheildCover, bloodCover;
    } cases[] = {
        {0, true, true}, {49, true, true}, {50, false, true}, {99, false, true}, {100, false, false}};
    loadBattle();
    for (const Case& c : cases) {
        BattleCache::player.valueMP = c.mp;
        frames(1);
        EXPECT_EQ(screen()->protectSheildNoPower->activeSelf(), c.sheildCover) << c.mp;
        EXPECT_EQ(screen()->bloodSwordNoPower->activeSelf(), c.bloodCover) << c.mp;
    }
}

TEST_F(BattleScreenTest, DiamondDotsShowWhenThePlayerHasNoneAndAnAdvertCanShow) {
    struct Case {
        int32_t diamonds;
        int rewarded, interstitial; // 0 none, 1 loaded but not ready, 2 ready
        bool canReward, canInterstitial, dots;
    } cases[] = {
        {0, 0, 0, false, false, false}, {0, 2, 0, true, false, true}, {0, 0, 2, false, true, true},
        {0, 1, 1, false, false, false}, {0, 2, 2, true, true, true},  {1, 2, 2, true, true, false},
        {-1, 1, 2, false, true, true},
    };
    loadBattle();
    auto slot = [](AdKind kind, int state) -> std::shared_ptr<Ad> {
        // State 0 leaves the slot null, which the queries have to cope with just as with an advert
        // that is not ready.
        return state ? std::make_shared<StandInAd>(kind, state == 2) : nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diamonds << " " << c.rewarded << " " << c.interstitial);
        BattleCache::diamond = c.diamonds;
        RewardedAdsScript::rewardedAd = slot(AdKind::Rewarded, c.rewarded);
        RewardedAdsScript::rewardedInterstitialAd = slot(AdKind::RewardedInterstitial, c.interstitial);
        EXPECT_EQ(RewardedAdsScript::canShowReward(), c.canReward);
        EXPECT_EQ(RewardedAdsScript::canShowInterstitial(), c.canInterstitial);
        EXPECT_EQ(RewardedAdsScript::canShow(), c.canReward || c.canInterstitial);
        EXPECT_EQ(RewardedAdsScript::canNotShow(), !(c.canReward || c.canInterstitial));
        // The queries answer from the slots at once, but the dots are switched only when the
        // screen runs a frame.
        frames(1);
        EXPECT_EQ(screen()->redPoint_getDiamond->activeSelf(), c.dots);
        EXPECT_EQ(screen()->redPoint_Ad->activeSelf(), c.dots);
    }
}

TEST_F(BattleScreenTest, BarsCurrencyTextsAndTheBossPanelFollowTheState) {
    loadBattle();
    P* s = screen();
    BattleCache::player.valueHP = 600;
    BattleCache::player.valueMP = 30;
    BattleCache::diamond = 3;
    BattleCache::stone = 42;
    // Shown by hand, since the screen itself is only expected to hide it once the fight is over.
    s->redHP->setActive(true);
    BattleCache::isInFight = true;
    frames(1);
    EXPECT_FLOAT_EQ(s->playerHPLine->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(s->playerMPLine->localScale().x, 0.3f);
    EXPECT_EQ(s->diamond_text->text, "3");
    EXPECT_EQ(s->stone_text->text, "42");
    EXPECT_TRUE(s->redHP->activeSelf()) << "bosses show it during a fight";
    BattleCache::isInFight = false;
    frames(1);
    EXPECT_FALSE(s->redHP->activeSelf());
}

TEST_F(BattleScreenTest, TheSaveButtonSavesAndShowsTheNoticeForTwoSeconds) {
    DataSaveController::loadFile = "load.txt";
    loadBattle();
    P* s = screen();
    s->saveClick();
    EXPECT_TRUE(s->save_notice->gameObject().activeSelf());
    ASSERT_TRUE(SaveFiles::exists("load.txt"));
    // With the file gone, its return would betray a second write; the last check relies on the
    // same trick to see that a later click saves again.
    std::filesystem::remove(SaveFiles::path("load.txt"));
    s->saveClick();
    EXPECT_FALSE(SaveFiles::exists("load.txt")) << "no second save while the notice is up";
    // 127 frames are one short of the notice's two seconds; the 128th hides it and puts its timer
    // back to 2.
    frames(127);
    EXPECT_TRUE(s->save_notice->gameObject().activeSelf());
    frames(1);
    EXPECT_FALSE(s->save_notice->gameObject().activeSelf());
    EXPECT_EQ(s->save_notice_time, 2);
    s->saveClick();
    EXPECT_TRUE(SaveFiles::exists("load.txt"));
}

// Holds the writer thread at the start of each write of the slot until let go, as a slow disk would.
class SlowDisk {
public:
    explicit SlowDisk(FileSystem& files) : files_(files) {
        // The hook runs on the writer thread at the steps of a write. Returning 0 lets a step go
        // ahead, so the write is only delayed and not failed. Writes to other files pass without
        // waiting.
        files_.setFaultHook([this](FileSystem::FailAt step, const std::filesystem::path& target) {
            if (target.filename() != "load.txt") return 0;
            std::unique_lock<std::mutex> hold(m_);
            // A write that gets as far as the rename step is about to put its file in place, so
            // this counts completed replacements and not attempts.
            if (step == FileSystem::FailAt::Rename) ++replaced_;
            if (step == FileSystem::FailAt::Open) {
                held_ = true;
                cv_.notify_all();
                // The wait gives up m_, so letGo can take it from the test thread. open_ stays
                // true from then on, and later writes pass without stopping.
                cv_.wait(hold, [this] { return open_; });
            }
            return 0;
        });
    }
    // The order matters: the writer has to be let go before finish can wait for it, or both would
    // wait for ever. The hook holds `this`, so it is removed only when no write can still be
    // inside it.
    ~SlowDisk() {
        letGo();
        SaveFiles::finish();
        files_.setFaultHook(nullptr);
    }
    void letGo() {
        std::lock_guard<std::mutex> hold(m_);
        open_ = true;
        cv_.notify_all();
    }
    int replaced() {
        // The writer thread changes the count, so it is read under the lock.
        std::lock_guard<std::mutex> hold(m_);
        return replaced_;
    }
    // Until a write is held.
    void waitUntilHeld() {
        std::unique_lock<std::mutex> hold(m_);
        cv_.wait(hold, [this] { return held_; });
    }

private:
    FileSystem& files_;
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false, held_ = false;
    int replaced_ = 0;
};

// The notice tells how the write ended, never before: the frames go on while the disk is slow, and
// the notice stays up until the result is in.
TEST_F(BattleScreenTest, TheSaveNoticeSaysGameSavedOnlyOnceTheWriteIsDone) {
    DataSaveController::loadFile = "load.txt";
    loadBattle();
    P* s = screen();
    Text& notice = *s->save_notice;
    {
        // Lives only in this block; its destructor removes the hook before the test ends, also
        // when a check has failed.
        SlowDisk disk(engine->files());
        s->saveClick();
        EXPECT_TRUE(notice.gameObject().activeSelf());
        EXPECT_EQ(notice.text, P::kSavingText);
        // 200 frames are over 3 s, longer than the 2 s of a normal notice. Its time therefore must
        // not start with the click but with the result.
        frames(200); // the frames do not wait for the disk
        EXPECT_TRUE(notice.gameObject().activeSelf());
        EXPECT_EQ(notice.text, P::kSavingText);
        disk.letGo();
        // Waits for the write, after which the result is already in the notice without another
        // frame.
        SaveFiles::finish();
    }
    EXPECT_EQ(notice.text, Constant::MENU_SCENE_1_SAVENOTICE);
    EXPECT_TRUE(SaveFiles::read("load.txt").usable());
    // Two seconds counted from the result: still up after 127 frames, gone after 128.
    frames(127);
    EXPECT_TRUE(notice.gameObject().activeSelf()) << "the result is shown for two seconds of its own";
    frames(1);
    EXPECT_FALSE(notice.gameObject().activeSelf());
}

// A failed save says why in the same notice; the game goes on and the next save tries again.
TEST_F(BattleScreenTest, AFailedSaveSaysWhyAndTheNextSaveTriesAgain) {
    // Declared outside the cases because their lambdas capture it: it must stay alive, and keep
    // its lock, between fault and mend.
    std::unique_ptr<FileSystem> other; // another program on the same data folder
    struct Case {
        const char* what;
        std::function<void()> fault, mend;
        const char* says;
    } cases[] = {
        {"a full disk",
         [&] {
             // A hook result other than 0 fails the step with that error number, whose system text
             // then ends the notice.
             engine->files().setFaultHook([](FileSystem::FailAt step, const std::filesystem::path&) {
                 return step == FileSystem::FailAt::Write ? ENOSPC : 0;
             });
         },
         [&] { engine->files().setFaultHook(nullptr); }, "Could not save: No space left on device"},
        {"another program on the data folder",
         [&] {
             // The engine's lock has to be given up first, or the second FileSystem could not take
             // it. Mending only drops that second one, so the next save has to get the lock back
             // by itself.
             engine->files().unlockDataDir();
             other = std::make_unique<FileSystem>(engine->files().dataDir().string());
             ASSERT_TRUE(other->lockDataDir());
         },
         [&] { other.reset(); }, "Could not save: the data folder is in use by another program (process "},
        {"a game the reader would refuse", [] { BattleCache::level = 31; }, [] { BattleCache::level = 1; },
         "Could not save: level 31 is outside 0..30"},
    };
    DataSaveController::loadFile = "load.txt";
    loadBattle();
    P* s = screen();
    Text& notice = *s->save_notice;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fault();
        s->saveClick();
        SaveFiles::finish();
        // Compares only the beginning, since one of the messages goes on with a process number
        // that differs between runs.
        EXPECT_EQ(notice.text.rfind(c.says, 0), 0u) << notice.text;
        EXPECT_TRUE(engine->log().contains("could not save to \"load.txt\": ")) << "an engine error line";
        c.mend();
        // The notice has to be gone before the next click, as saving does nothing while it is up.
        frames(128);
        EXPECT_FALSE(notice.gameObject().activeSelf());
        ASSERT_NE(hero(), nullptr) << "the game goes on";
        // A changed amount proves that the file read back comes from this save and not from an
        // earlier one.
        BattleCache::gold += 1;
        s->saveClick();
        SaveFiles::finish();
        EXPECT_EQ(notice.text, Constant::MENU_SCENE_1_SAVENOTICE);
        SlotRead read = SaveFiles::read("load.txt");
        ASSERT_TRUE(read.usable());
        EXPECT_EQ(read.save.gold, BattleCache::gold);
        frames(128);
        // Otherwise the error line of this case would satisfy the log check of the next.
        engine->log().clear();
    }
}

// Saves queued behind a slow write of the same slot: only the newest is written, and every caller
// hears how it ended. A scene change waits for them, so the next scene reads the newest game.
TEST_F(BattleScreenTest, ANewerSaveReplacesAWaitingOneAndASceneChangeWaitsForThem) {
    DataSaveController::loadFile = "load.txt";
    loadBattle();
    SlowDisk disk(engine->files());
    int heard = 0;
    for (int gold = 1; gold <= 4; ++gold) {
        BattleCache::gold = gold;
        // Counts only results that are ok, so 4 below means that all four callers were told of
        // success, including the two whose own data was never written.
        EXPECT_TRUE(BattleCache::save([&heard](bool ok, const std::string&) { heard += ok; }));
        // The first write must have begun before the second save is queued. If it were still
        // waiting it would be replaced too, and the disk would see one write, not two.
        if (gold == 1) disk.waitUntilHeld();
    }
    EXPECT_EQ(heard, 0);
    // The tick below blocks this thread until the writes are done, so the disk has to be let go
    // from another one. The short sleep gives the scene change time to arrive while the write is
    // still held.
    std::thread later([&disk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        disk.letGo();
    });
    SceneManager::loadScene("Welcome");
    engine->tick(kFrame);
    later.join();
    EXPECT_EQ(heard, 4);
    EXPECT_EQ(disk.replaced(), 2) << "the first save and the last";
    PlayerSaveVO onDisk;
    // Decodes the bytes on the disk directly, so the check does not depend on what the save code
    // holds in memory.
    ASSERT_TRUE(SaveCodec::decode(FileSystem::readFile(SaveFiles::path("load.txt")).value_or(""), onDisk));
    EXPECT_EQ(onDisk.gold, 4);
}

// Leaving for a menu scene must first store the hero's pose, because the scene change destroys the
// hero and the chapter needs it on the way back. A click on a button that is not active has no
// effect.
TEST_F(BattleScreenTest, MenuScenesStoreThePoseFirst) {
    struct Case {
        void (P::*click)();
        Ref<GameObject> P::*button;
        const char* scene;
    } cases[] = {
        {&P::packClick, &P::packButton, "BattlePreparetion"},
        {&P::giftClick, &P::giftButton, "SkillPreparetion"},
        {&P::storeClick, &P::storeButton, "Store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SetUp();
        loadBattle();
        P* s = screen();
        hero()->transform().setPositionAndRotation({5, 0.2f, 6}, Quat::euler(0, 30, 0));
        (s->*c.button)->setActive(false);
        (s->*c.click)();
        frames(1);
        EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1") << "a hidden button does nothing";
        // A refused click must not store the pose either, or the next battle would begin there.
        EXPECT_EQ(BattleCache::playerPosition.z, BattleCache::kNoStoredPosition);
        (s->*c.button)->setActive(true);
        (s->*c.click)();
        // The click only asks for the scene; the change happens within the next frame.
        frames(1);
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        EXPECT_EQ(BattleCache::playerPosition, Vector3(5, 0.2f, 6));
        EXPECT_TRUE(Quat::approximately(BattleCache::playerRotation, Quat::euler(0, 30, 0)));
        loadBattle();
        EXPECT_EQ(hero()->transform().position(), Vector3(5, 0.2f, 6))
            << "and the chapter puts the hero back";
        TearDown();
    }
}

// A boss's kill may be counted on the frame a menu button has asked for another scene: the dot it
// lights then belongs to the screen being torn down. The dot follows the missions, not the screen.
TEST_F(BattleScreenTest, TheMissionDotFollowsTheMissionsIntoTheNextScene) {
    const std::string dot = "Menu/MissionButton/RedPoint_Mission";
    loadBattle();
    screen()->packClick();
    // Falls between the request for the menu scene and the frame that carries it out, so the dot
    // lit here is about to be destroyed with its screen.
    EXPECT_TRUE(BossCommon::completeMission("1"));
    frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "BattlePreparetion");
    loadBattle();
    EXPECT_EQ(BattleCache::mission, std::vector<std::string>{"1"});
    EXPECT_TRUE(shown(dot)) << "a new mission the player has not looked at";

    // Goes through another menu scene without opening the mission panel, to show that a reload
    // alone does not count as looking.
    screen()->storeClick();
    frames(1);
    loadBattle();
    EXPECT_TRUE(shown(dot)) << "still not looked at";
    screen()->missionOpenClick();
    // Opening the panel marks the missions as seen, and the last reload checks that this too is
    // kept across scenes.
    EXPECT_FALSE(shown(dot));
    screen()->missionCloseClick();
    screen()->giftClick();
    frames(1);
    loadBattle();
    EXPECT_FALSE(shown(dot)) << "seen";
}

TEST_F(BattleScreenTest, ExitAsksFirstThenSavesAndLeavesToTheTitle) {
    DataSaveController::loadFile = "load.txt";
    // A static outlives the scene, so leaving to the title has to clear it or the next game would
    // start with the gain.
    SkillUpdate::wizardSkill13Gain = 40;
    loadBattle();
    P* s = screen();
    // Confirming counts only while the question is open; a lone confirm neither saves nor leaves.
    s->exitConfirmClick();
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene_1") << "not without the question";
    s->exitClick();
    EXPECT_TRUE(s->exitConfirmObject->activeSelf());
    // The exit button toggles: a second click takes the question away again.
    s->exitClick();
    EXPECT_FALSE(s->exitConfirmObject->activeSelf());
    s->exitClick();
    s->exitConfirmCancelClick();
    EXPECT_FALSE(s->exitConfirmObject->activeSelf());
    s->exitConfirmCancelClick();
    EXPECT_FALSE(s->exitConfirmObject->activeSelf());
    // Opening, closing and cancelling have not written anything; only the confirmed exit below
    // does.
    EXPECT_FALSE(SaveFiles::exists("load.txt"));

    s->exitClick();
    s->exitConfirmClick();
    EXPECT_FALSE(s->exitConfirmObject->activeSelf());
    EXPECT_TRUE(SaveFiles::exists("load.txt"));
    EXPECT_EQ(SkillUpdate::wizardSkill13Gain, 0);
    frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Welcome");
}

TEST_F(BattleScreenTest, MapMiniMapAndMissionPanelsOpenAndClose) {
    loadBattle();
    P* s = screen();
    s->mapOpenClick();
    EXPECT_TRUE(s->mapObject->activeSelf());
    // Unlike the mission button, the map button does not toggle, so a second click leaves the map
    // open.
    s->mapOpenClick();
    EXPECT_TRUE(s->mapObject->activeSelf());
    s->mapCloseClick();
    s->mapCloseClick();
    EXPECT_FALSE(s->mapObject->activeSelf());

    s->miniMapClick();
    EXPECT_TRUE(s->miniMapObject->activeSelf());
    EXPECT_EQ(s->miniMapBtnText->text, "Close Mini Map");
    // The mini map stays open here, so the caption has to keep saying "Close".
    s->mapOpenClick();
    EXPECT_EQ(s->miniMapBtnText->text, "Close Mini Map") << "opening the map keeps the caption in step";
    s->miniMapClick();
    EXPECT_FALSE(s->miniMapObject->activeSelf());
    EXPECT_EQ(s->miniMapBtnText->text, "Open Mini Map");

    s->redPoint_mission->setActive(true);
    s->missionOpenClick();
    EXPECT_TRUE(s->missionObject->activeSelf());
    EXPECT_FALSE(s->redPoint_mission->activeSelf());
    // Lit again by hand before the closing click, to show that only opening the panel clears the
    // dot.
    s->redPoint_mission->setActive(true);
    s->missionOpenClick();
    EXPECT_FALSE(s->missionObject->activeSelf()) << "the same button closes it";
    EXPECT_TRUE(s->redPoint_mission->activeSelf());
    s->missionOpenClick();
    s->missionCloseClick();
    s->missionCloseClick();
    EXPECT_FALSE(s->missionObject->activeSelf());
}

// The caption is chosen from the panel's state and not flipped, so one that is already right stays
// and a wrong one is corrected. Shorter or longer forms such as "Open" and "Closed" are replaced
// by the full caption, while a text with neither word is left alone.
TEST_F(BattleScreenTest, TheMiniMapCaptionFollowsThePanel) {
    struct Case {
        bool open;
        const char* caption;
        const char* after;
    } cases[] = {
        {true, "Open Mini Map", "Close Mini Map"},
        {true, "Open", "Close Mini Map"},
        {true, "Close Mini Map", "Close Mini Map"},
        {false, "Close Mini Map", "Open Mini Map"},
        {false, "Closed", "Open Mini Map"},
        {false, "Open Mini Map", "Open Mini Map"},
        {true, "Mini Map", "Mini Map"},
        {false, "Mini Map", "Mini Map"},
    };
    loadBattle();
    P* s = screen();
    for (const Case& c : cases) {
        s->miniMapObject->setActive(c.open);
        s->miniMapBtnText->text = c.caption;
        // Called directly, so panel and caption can be put out of step in ways a click would not
        // produce.
        s->miniMapBtnTextSwitch();
        EXPECT_EQ(s->miniMapBtnText->text, c.after) << c.open << " " << c.caption;
    }
}

TEST_F(BattleScreenTest, ButtonsReachTheScreenByTap) {
    loadBattle();
    // A tap is queued by the button's object name and handled on the next frame, so this goes the
    // whole way from input through the bound handler name to the screen, which the direct calls of
    // the other tests leave out.
    engine->input().queueTap("MapButton");
    frames(1);
    EXPECT_TRUE(screen()->mapObject->activeSelf());
    engine->input().queueTap("MapCloseButton");
    // Two taps wait for the same frame, and both have to take effect.
    engine->input().queueTap("ExitButton");
    frames(1);
    EXPECT_FALSE(screen()->mapObject->activeSelf());
    EXPECT_TRUE(screen()->exitConfirmObject->activeSelf());
    // The attack button swings the hero's sword.
    engine->input().queueTap("AttackButton");
    frames(1);
    // A button bound to a name that nobody registered would be reported in the log.
    EXPECT_FALSE(logged("unknown handler"));
    EXPECT_EQ(heroAnimator()->getCurrentAnimatorStateInfo(0).name, "arthur_attack_01");
}

} // namespace
