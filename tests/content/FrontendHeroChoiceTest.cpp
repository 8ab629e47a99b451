/*
 * Plays the hero choice screen by calling its controller and stepping frames. Showing a hero fills
 * the detail panel, sets the role and starts a walk timed by walkTime, which ends in a strike and
 * returns to kIdle. Arthur differs: a dragon stands in for him until the walk is over. Leaving
 * walks everybody home, and confirming either writes a new save to a free slot and enters the
 * first chapter or, with no slot free, moves on to the save screen. The last test checks the
 * shield balls without the screen's help.
 */
#include "content/FrontendFixture.h"

#include "content/Constant.h"
#include "effects/CommonParticleUtil.h"
#include "effects/MagicSheildBall.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Light.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"

#include <cmath>

using namespace vh;
using vh::test::FrontendFixture;

namespace {

class FrontendHeroChoice : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        open("HeroSelect");
    }
    PlayerSelectController& screen() { return controller<PlayerSelectController>(); }
    GameObject& stage(const char* name) { return object(std::string("Stage/") + name); }
    static Animator& animator(GameObject& go) { return *go.getComponent<Animator>(); }
    // The argument true includes inactive children, without which a light on a hidden child would
    // come back as null.
    static bool lightOn(GameObject& go) { return go.getComponentInChildren<Light>(true)->enabled(); }
    std::string text(const char* path) { return object(path).getComponent<Text>()->text; }
    static std::string state(GameObject& go) { return animator(go).getCurrentAnimatorStateInfo().name; }
    void expectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
    Vector3 exhibition() { return stage("Exhibition").transform().position(); }
    // Runs frames until the showcase is idle again; the number of frames it took.
    int untilIdle() {
        int n = 0;
        // The limit of 200 frames, a little over three seconds, stops a walk that never ends from
        // hanging the run; the caller's range check then fails. Already idle gives 0.
        while (screen().walkTime != PlayerSelectController::kIdle && n < 200) {
            frames(1);
            ++n;
        }
        return n;
    }
    std::vector<GameObject*> shieldBalls(GameObject& model) {
        std::vector<GameObject*> out;
        // Looks at direct children only, which is where the balls are attached.
        for (Transform* child : model.transform().children())
            if (child->gameObject().getComponent<MagicSheildBall>()) out.push_back(&child->gameObject());
        return out;
    }
};

TEST_F(FrontendHeroChoice, ShowingTheWizardOrTheStalker) {
    struct Case {
        int type;
        const char* model;
        const std::string& info;
        const std::string& story;
        const char* icon;
    };
    const Case cases[] = {
        {2, "ZiMo", Constant::HERO_MAGIC_BASIC_INFO, Constant::HERO_MAGIC_BG_INFO, "sprite/wizard_avatar"},
        // Flora's light sits on a hidden child: it is found all the same.
        {3, "Flora", Constant::HERO_STALKER_BASIC_INFO, Constant::HERO_STALKER_BG_INFO,
         "sprite/stalker_avatar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Opened anew for each case, so the model is back at its starting place with its light
        // off.
        open("HeroSelect");
        GameObject& model = stage(c.model);
        ASSERT_FALSE(lightOn(model));
        // No frame runs after this call: panel, light, role and walk target have to be set by the
        // time it returns.
        screen().checkDetail(c.type);
        EXPECT_TRUE(object("Canvas/DetailBroad").activeSelf());
        EXPECT_FALSE(object("Canvas/SelectList").activeSelf());
        EXPECT_EQ(text("Canvas/DetailBroad/BasicInfoText"), c.info);
        EXPECT_EQ(text("Canvas/DetailBroad/BgText"), c.story);
        EXPECT_EQ(object("Canvas/DetailBroad/BasicIcon").getComponent<Image>()->spritePath(), c.icon);
        EXPECT_TRUE(lightOn(model));
        EXPECT_EQ(PlayerSelectController::roleId, c.type);
        EXPECT_EQ(screen().checkTraget.get(), &animator(model));
        EXPECT_EQ(screen().walkTime, 1.0f);
        // The starting place is kept because the way back needs it once the hero has moved.
        EXPECT_EQ(screen().orginalPosition, model.transform().position());
    }
}

TEST_F(FrontendHeroChoice, OtherButtonsOnlyHideTheList) {
    // Heroes are numbered 1 to 3, so these values lie on both sides of the valid range.
    for (int type : {0, 4, -1}) {
        SCOPED_TRACE(type);
        open("HeroSelect");
        screen().checkDetail(type);
        EXPECT_FALSE(object("Canvas/SelectList").activeSelf());
        EXPECT_FALSE(object("Canvas/DetailBroad").activeSelf());
        EXPECT_EQ(PlayerSelectController::roleId, 0);
        EXPECT_FALSE(screen().checkTraget);
    }
}

TEST_F(FrontendHeroChoice, TheChosenHeroWalksToTheShowcaseAndStrikes) {
    struct Case {
        int type;
        const char* model;
        bool rollsFirst, shield, endsOnTheLine;
    };
    const Case cases[] = {{2, "ZiMo", true, true, true}, {3, "Flora", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        open("HeroSelect");
        GameObject& model = stage(c.model);
        Vector3 from = model.transform().position();
        screen().checkDetail(c.type);
        // A single frame, to catch the start of the walk: 1/60 x 3 = 0.05, so a gap of 10 shrinks
        // by 0.5.
        frames(1);
        EXPECT_TRUE(animator(model).getBool("Walk"));
        // One frame: frame time x 3 of the gap, through the body.
        expectNear(model.transform().position(), from + (exhibition() - from) * (kFrame * 3));
        if (c.rollsFirst)
            EXPECT_EQ(state(model), "arthur_roll_01");
        else
            EXPECT_NE(state(model), "arthur_roll_01");

        // The 1 is the frame already run above. walkTime starts at one second, so about 60 frames
        // go by before the strike, and the range of 61 to 62 leaves room for rounding.
        int walked = 1 + untilIdle();
        EXPECT_GE(walked, 61) << "one second of walking, then the strike";
        EXPECT_LE(walked, 62);
        EXPECT_FALSE(animator(model).getBool("Walk"));
        EXPECT_EQ(state(model), "arthur_attack_01");
        Vector3 at = model.transform().position();
        // Closing 5 percent of the gap per frame leaves 0.95 to the power of 60, about 4.6
        // percent, after a second; the limit of a tenth gives some slack.
        EXPECT_LT(Vec3::distance(at, exhibition()), Vec3::distance(from, exhibition()) * 0.1f);
        // Easing alone leaves a remainder, so an exact match in z means that the last step was set
        // outright. Flora has to stop short of that line.
        if (c.endsOnTheLine)
            EXPECT_EQ(at.z, exhibition().z);
        else
            EXPECT_LT(at.z, exhibition().z);
        auto balls = shieldBalls(model);
        EXPECT_EQ(balls.size(), c.shield ? 2u : 0u);
        if (c.shield) {
            // The Ref turns false once the ball is destroyed, whereas the plain pointer in balls
            // would dangle.
            Ref<GameObject> ball(balls[0]);
            // Three seconds are about 180 frames; the extra one makes up for rounding down in the
            // cast.
            frames(static_cast<int>(3 / kFrame) + 1);
            EXPECT_FALSE(ball) << "the showcase shield lasts 3 seconds";
        }
        // Another half second shows that the hero stands still after the strike and does not slide
        // on.
        frames(30);
        expectNear(model.transform().position(), at);
        EXPECT_TRUE(screen().checkTraget) << "the hero stays chosen";
    }
}

TEST_F(FrontendHeroChoice, ArthurStepsOutOfTheDragonWhileAryaWalksOut) {
    GameObject& arthur = stage("Arthur");
    GameObject& arya = stage("Arya");
    Vector3 aryaFrom = arya.transform().position();
    // An uncommon facing, so that a dragon made with a default rotation would fail the comparison
    // below.
    arthur.transform().setRotation(Quat::euler(0, 150, 0));
    screen().checkDetail(1);

    // The search starts at Arthur's parent, so the dragon has to be his sibling. As his child it
    // would vanish with him when he is hidden.
    Transform* made = stage("Arthur").transform().parent()->find("DragonKnight");
    ASSERT_NE(made, nullptr) << "the dragon is made beside Arthur";
    GameObject& dragon = made->gameObject();
    EXPECT_EQ(screen().dragon.get(), &dragon);
    EXPECT_EQ(dragon.transform().position(), arthur.transform().position());
    // Two unit quaternions with the same facing have a dot product of 1; the small margin allows
    // for float error.
    EXPECT_GT(glm::dot(dragon.transform().rotation(), arthur.transform().rotation()), 0.99999f);
    EXPECT_EQ(dragon.transform().localScale(), Vector3(0.35f, 0.35f, 0.35f));
    auto* body = dragon.getComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic);
    // The body is moved by physics, but its height and its facing are locked, so it can neither
    // sink nor tip over on the way.
    EXPECT_EQ(body->constraints,
              RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_FALSE(arthur.activeSelf());
    EXPECT_EQ(screen().checkTraget.get(), &animator(dragon));
    EXPECT_EQ(text("Canvas/DetailBroad/BasicInfoText"), Constant::HERO_KNIGHT_BASIC_INFO);
    EXPECT_EQ(object("Canvas/DetailBroad/BasicIcon").getComponent<Image>()->spritePath(),
              "Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur");
    EXPECT_EQ(PlayerSelectController::roleId, 1);

    frames(1);
    EXPECT_TRUE(animator(dragon).getBool("Dragon Fly"));
    EXPECT_TRUE(animator(arya).getBool("Walk"));
    expectNear(arya.transform().position(), aryaFrom + (exhibition() - aryaFrom) * (kFrame * 3));

    // Taken while the dragon still exists, so that its removal can be seen afterwards without
    // touching a dead pointer.
    Ref<GameObject> dragonRef(&dragon);
    untilIdle();
    // One frame beyond idle, so a removal asked for in the last walking frame has taken place.
    frames(1);
    EXPECT_FALSE(dragonRef);
    EXPECT_TRUE(arthur.activeSelf());
    // The target has to pass from the dragon to Arthur, as the dragon is gone by now.
    EXPECT_EQ(screen().checkTraget.get(), &animator(arthur));
    EXPECT_EQ(state(arthur), "arthur_attack_01");
    EXPECT_TRUE(lightOn(arthur));
    EXPECT_FALSE(animator(arya).getBool("Walk"));
    EXPECT_EQ(screen().walkTime, PlayerSelectController::kIdle);
}

TEST_F(FrontendHeroChoice, BackWalksTheHeroAndAryaHome) {
    GameObject& arthur = stage("Arthur");
    GameObject& arya = stage("Arya");
    Vector3 home = arthur.transform().position();
    Vector3 aryaHome = arya.transform().position();
    screen().checkDetail(1);
    untilIdle();
    ASSERT_TRUE(lightOn(arthur));
    Vector3 shown = arya.transform().position();
    // Makes sure Arya has really left her place; otherwise the walk home below would prove
    // nothing.
    ASSERT_GT(Vec3::distance(shown, aryaHome), 1.0f);

    // The tap goes through the input queue and takes effect in the next frame, so that frame both
    // closes the panel and makes the first step home.
    engine->input().queueTap("Back");
    frames(1);
    EXPECT_FALSE(lightOn(arthur));
    EXPECT_FALSE(object("Canvas/DetailBroad").activeSelf());
    EXPECT_TRUE(object("Canvas/SelectList").activeSelf());
    EXPECT_EQ(text("Canvas/DetailBroad/BasicInfoText"), "");
    EXPECT_EQ(text("Canvas/DetailBroad/BgText"), "");
    EXPECT_EQ(PlayerSelectController::roleId, 0);
    EXPECT_FALSE(animator(arya).getBool("Walk"));
    EXPECT_LT(Vec3::distance(arya.transform().position(), aryaHome), Vec3::distance(shown, aryaHome));

    // Counts the frame above as well. The way back takes the same second as the way out.
    int walked = 1 + untilIdle();
    EXPECT_GE(walked, 61);
    EXPECT_LE(walked, 62);
    // Exact equality, not a near match: both must end on their starting places, or repeated visits
    // would make them drift.
    EXPECT_EQ(arthur.transform().position(), home);
    EXPECT_EQ(arya.transform().position(), aryaHome);
    EXPECT_FALSE(screen().checkTraget);
    EXPECT_EQ(screen().walkTime, PlayerSelectController::kIdle);
}

TEST_F(FrontendHeroChoice, ConfirmWithoutAHeroOnShowDoesNothing) {
    // Tried twice: here before a hero was chosen, and again after one was shown and left.
    screen().checkConfirm();
    screen().checkDetail(3);
    // Enough to outlast the 61 to 62 frames of the walk, so the hero is standing in the showcase
    // when the panel is left.
    frames(70);
    screen().exitDetail();
    screen().checkConfirm();
    frames(2);
    EXPECT_EQ(scene(), "HeroSelect");
    EXPECT_FALSE(object("Canvas/LoadText").activeSelf());
    EXPECT_FALSE(DataSaveController::loadFileExist());
    EXPECT_EQ(DataSaveController::loadFile, "");
}

TEST_F(FrontendHeroChoice, ConfirmStartsANewGameInTheFirstFreeSlot) {
    struct Case {
        std::vector<std::string> used;
        const char* slot;
    };
    const Case cases[] = {
        {{}, "load.txt"}, {{"load.txt", "load_3.txt"}, "load_2.txt"}, {{"load.txt"}, "load_2.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The cases share one data folder and one static state, so both are cleared before the
        // next set of used slots is laid out.
        resetGameState();
        for (const auto& f : DataSaveController::loadFileName)
            std::filesystem::remove(slotPath(f));
        for (const std::string& used : c.used)
            putSave(used, save(3, 20, 77));
        open("HeroSelect");
        screen().checkDetail(2);
        screen().checkConfirm();
        EXPECT_TRUE(object("Canvas/LoadText").activeSelf());
        EXPECT_EQ(DataSaveController::loadFile, c.slot);
        for (const std::string& used : c.used) {
            PlayerSaveVO kept;
            ASSERT_TRUE(JsonUtility::fromJson(plainOf(used), kept));
            EXPECT_EQ(kept.level, 20) << used << " is left as it was";
        }
        PlayerSaveVO fresh;
        // The save is already on disk before any frame has run; the chapter itself loads with the
        // next frame.
        ASSERT_TRUE(JsonUtility::fromJson(plainOf(c.slot), fresh));
        EXPECT_EQ(fresh.roleId, 2);
        EXPECT_EQ(fresh.level, 1);
        frames(1);
        EXPECT_EQ(scene(), "Scene_1");
        EXPECT_EQ(BattleCache::player.limitHP, 110 + 1800);
        EXPECT_EQ(BattleCache::playerPosition, Vector3(0, 0.2f, -25)) << "the chapter's default spawn";
    }
}

TEST_F(FrontendHeroChoice, WithEverySlotTakenConfirmOffersToOverwrite) {
    for (const auto& f : DataSaveController::loadFileName)
        putSave(f, save(2, 5));
    open("HeroSelect");
    std::string before = bytesOf(slotPath("load.txt"));
    // Set to true so that the change to false can be observed.
    WelcomeAction::isResume = true;
    screen().checkDetail(3);
    screen().checkConfirm();
    frames(2);
    EXPECT_EQ(scene(), "SaveDataSelect");
    EXPECT_FALSE(WelcomeAction::isResume);
    // No slot is picked yet, and the bytes compared next show that the old save is untouched.
    EXPECT_EQ(DataSaveController::loadFile, "");
    EXPECT_EQ(bytesOf(slotPath("load.txt")), before);
    for (const char* line : {"Canvas/Lot1", "Canvas/Lot2", "Canvas/Lot3"})
        EXPECT_EQ(object(std::string(line) + "/Choose/ChooseText").getComponent<Text>()->text,
                  Constant::OVERWRITE);
    EXPECT_EQ(PlayerSelectController::roleId, 3) << "the hero chosen is the one the new game gets";
}

TEST_F(FrontendHeroChoice, MagicShieldBallsCircleTheCasterAndTakeTheirShare) {
    GameObject& caster = stage("ZiMo");
    // Away from the origin, so positions show that the offsets count from the caster: (2, 2, 0)
    // ends up at (3, 2, 2).
    caster.transform().setPosition({1, 0, 2});
    struct Ball {
        const char* name;
        Vector3 offset;
        int32_t clockwise;
    };
    const Ball balls[] = {{"Player_magic-8_0.2_1", {2, 2, 0}, 1}, {"Player_magic-9_0.2_1", {-2, 2, 0}, -1}};
    for (int32_t gift : {1, 3}) {
        SCOPED_TRACE(gift);
        CommonParticleUtil::produceMagicSheildParticle(gift, &caster.transform(), 12);
        for (const Ball& b : balls) {
            Transform* t = caster.transform().find(b.name);
            ASSERT_NE(t, nullptr);
            expectNear(t->position(), Vector3(1, 0, 2) + b.offset);
            auto* ball = t->gameObject().getComponent<MagicSheildBall>();
            EXPECT_EQ(ball->fromTr.get(), &caster.transform());
            EXPECT_EQ(ball->clockwise, b.clockwise);
            // The share grows with the first argument: 260 for 1 and 780 for 3.
            EXPECT_EQ(ball->totalDamageCount, 260 * gift);
            // Removed at once, because the next round looks the balls up by the same names and
            // would otherwise find the old ones.
            Object::destroyImmediate(&t->gameObject());
        }
    }
    // Without a caster the call simply has to return; there is nothing to compare afterwards.
    CommonParticleUtil::produceMagicSheildParticle(1, nullptr, 12);
}

} // namespace
