/*
 * Plays the chapter openings, the camera views, the chapter title and the invisible walls against
 * a hero with an animator. A sequence object is built by sequence<P>() and starts on the next
 * frame: it hides the battle canvas, lines up the dragons and walks the hero forward. Leaving the
 * story wall sets CameraFollow::plotNum to 1, which also switches the camera to the story view;
 * the end of the sequence sets it back to -1. Walk time is kept in a static for the chapter's
 * class, so a sequence that has spent it ends immediately.
 */
#include "content/WorldFixture.h"

#include "activities/FadingMessageUtil.h"
#include "content/Constant.h"
#include "content/InvisiableWallCollider.h"
#include "content/Plot0Scence.h"
#include "content/Plot1Scence.h"
#include "content/Plot2Scence.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Collider.h"
#include "platform/Resources.h"
#include "platform/Text.h"

#include <memory>
#include <string_view>

using namespace vh;
using namespace vh::test;

namespace {

// What the hero's own controller does at a story wall: walking out through it starts the story.
class StoryWallListener : public Behaviour {
    VH_COMPONENT(StoryWallListener)
public:
    // Reacts to leaving, not entering, so a hero who stops inside the wall starts nothing. Setting
    // the same value again is harmless when more than one collider leaves.
    void onTriggerExit(Collider& other) override {
        if (std::string_view(other.gameObject().name()).starts_with("PlotInvisibleWall_"))
            CameraFollow::plotNum = 1;
    }
};

float yaw(const Transform& t) {
    return t.eulerAngles().y;
}

class Story : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        controller->states.push_back({"arthur_idle_01", 1, true, ""});
        // Declares the flag that walking() reads; it starts out false, so a true value must come
        // from the sequence.
        controller->parameters.push_back({"Walk", ParameterKind::Bool, false});
        hero->addComponent<Animator>()->setController(controller);
        hero->addComponent<StoryWallListener>();
        canvas = GameObject::create("Canvas");
    }

    struct Sequence {
        PlotScence* plot;
        GameObject* dragons[4];
        GameObject* doors[2];
    };
    // A sequence object with its dragons, doors and a story wall `wallAhead` units in front of `spawn`.
    template <class P> Sequence sequence(Vector3 spawn, float wallAhead, bool doors = true) {
        GameObject* root = GameObject::create("PlotSequence");
        // Zeroed so that the door pointers are null when no doors are requested.
        Sequence s{};
        const char* names[] = {"RedDragon", "GreenDragon", "BlueDragon", "PurpleDragon"};
        for (int i = 0; i < 4; ++i) {
            s.dragons[i] = GameObject::create(names[i]);
            s.dragons[i]->transform().setParent(&root->transform());
            s.dragons[i]->addComponent<RedDragonAI>();
        }
        GameObject* wall = GameObject::create("PlotInvisibleWall_1_1");
        wall->transform().setParent(&root->transform());
        // With a spawn at z = -25 and wallAhead = 3, the wall spans z from -22.5 to -21.5, well
        // inside the 10 units the hero walks.
        wall->transform().setPosition(spawn + Vector3{0, 1, wallAhead});
        auto* box = wall->addComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {6, 3, 1};
        if (doors)
            for (int i = 0; i < 2; ++i) {
                // Doors are left outside the sequence object, so they stay in the scene when it is
                // switched off.
                s.doors[i] = GameObject::create(i ? "RightDoor" : "LeftDoor");
                s.doors[i]->transform().setLocalEulerAngles({0, 90, 0});
            }
        auto* plot = root->addComponent<P>();
        plot->red = s.dragons[0];
        plot->green = s.dragons[1];
        plot->blue = s.dragons[2];
        plot->purple = s.dragons[3];
        if (doors) {
            plot->leftDoor = &s.doors[0]->transform();
            plot->rightDoor = &s.doors[1]->transform();
        }
        plot->battleCanvas = canvas;
        s.plot = plot;
        return s;
    }
    bool walking() const { return hero->getComponent<Animator>()->getBool("Walk"); }

    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(Story, TheOpeningWalksTheHeroOutThroughTheWallsThenHandsBackTheScreen) {
    Vector3 spawn{0, 0.2f, -25};
    placeHero(spawn);
    // Facing sideways at first shows two things: the dragons are placed along world z whatever the
    // heading, and the hero is then turned.
    hero->transform().setEulerAngles({0, 90, 0});
    Sequence s = sequence<Plot1Scence>(spawn, 3);
    frames(1);
    EXPECT_FALSE(canvas->activeSelf()) << "the battle screen is hidden";
    // Offsets from the spawn are 30 in z and 0, 60, 40 and 20 in x, so the red dragon stands
    // straight ahead.
    const Vector3 ahead[] = {{0, 0.2f, 5}, {60, 0.2f, 5}, {40, 0.2f, 5}, {20, 0.2f, 5}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.dragons[i]->transform().position(), ahead[i]) << i;
    EXPECT_EQ(s.dragons[0]->getComponent<RedDragonAI>()->flyTime, 2);
    EXPECT_EQ(s.dragons[1]->getComponent<RedDragonAI>()->flyTime, 30);
    EXPECT_EQ(s.plot->player.get(), &hero->transform()) << "the battle scene's hero";
    EXPECT_TRUE(walking());
    EXPECT_NEAR(yaw(hero->transform()), 0, 1e-3) << "turned to the red dragon";

    // With the frame already run this makes 96 frames, or 1.92 seconds; the next step passes the 2
    // second mark.
    run(1.9f);
    EXPECT_TRUE(walking());
    run(0.2f);
    EXPECT_FALSE(walking());
    Vector3 at = hero->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_EQ(at.y, 0.5f);
    // At 5 units per second one frame is 0.1 units, so the tolerance allows the walk to be one
    // frame off.
    EXPECT_NEAR(at.z, -15, 0.11) << "10 units in 2 seconds";
    EXPECT_EQ(CameraFollow::plotNum, 1) << "walking out through the wall starts the story";

    // Brings the total to 496 frames, or 9.92 seconds. Five more frames pass 10 seconds, when the
    // sequence ends.
    run(7.8f);
    EXPECT_EQ(CameraFollow::plotNum, 1);
    EXPECT_FALSE(canvas->activeSelf());
    run(0.1f);
    EXPECT_EQ(CameraFollow::plotNum, -1);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(s.plot->gameObject().activeSelf()) << "the sequence and its walls are gone";
    for (GameObject* door : s.doors) {
        Vector3 angles = door->transform().localEulerAngles();
        // The doors swing about x, from 0 to 270, and keep the y angle of 90 they were given.
        EXPECT_NEAR(angles.x, 270, 1e-3);
        EXPECT_NEAR(angles.y, 90, 1e-3);
    }
    EXPECT_EQ(hero->transform().position(), at) << "the hero stays where the walk ended";
}

TEST_F(Story, ALaterVisitEndsInItsFirstFrameAndOtherChaptersStillPlay) {
    // A value below zero means there is no walk left. SetUp resets it, so a test has to spend it
    // by hand.
    Plot1Scence::playerWalkTime = -3; // spent earlier in this run
    Vector3 spawn{0, 0.2f, -25};
    placeHero(spawn);
    Sequence s = sequence<Plot1Scence>(spawn, 0); // the wall around the hero
    frames(1);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(s.plot->gameObject().activeSelf());
    run(1);
    // The hero stands inside the wall when it is switched off, and that must not count as walking
    // out.
    EXPECT_EQ(CameraFollow::plotNum, -1) << "leaving with the walls switched off starts no story";
    EXPECT_EQ(hero->transform().position(), spawn);

    // Chapter 2 has its own counter, untouched by chapter 1's, so the opening below plays in full.
    EXPECT_EQ(Plot2Scence::playerWalkTime, PlotScence::kWalkTime);
    sequence<Plot2Scence>(spawn, 3, false);
    run(1);
    EXPECT_NEAR(hero->transform().position().z, -20, 0.11) << "chapter 2 plays its own opening";
    EXPECT_FALSE(canvas->activeSelf());
    // 1 + 9.1 seconds takes the sequence just past its 10 second end.
    run(9.1f);
    EXPECT_TRUE(canvas->activeSelf()) << "no doors to open is fine";
    EXPECT_EQ(CameraFollow::plotNum, -1);
}

TEST_F(Story, TheDragonsLineUpAheadOfAStoredPoseTheHeroHasNotTakenYet) {
    // A stored position takes precedence over the hero's transform: -14.6 + 20 = 5.4 and -14.5 +
    // 30 = 15.5. Measured from the hero at the origin, the purple dragon would be at (20, 0, 30).
    BattleCache::playerPosition = {-14.6f, 0.2f, -14.5f};
    placeHero({0, 0, 0});
    Sequence s = sequence<Plot1Scence>({0, 0, 0}, 5);
    frames(1);
    Vector3 purple = s.dragons[3]->transform().position();
    EXPECT_NEAR(purple.x, 5.4f, 1e-5);
    EXPECT_NEAR(purple.y, 0.2f, 1e-6);
    EXPECT_NEAR(purple.z, 15.5f, 1e-5);
}

TEST_F(Story, TheCameraFollowsInTheBattleOrTheStoryView) {
    GameObject* cam = GameObject::find("Main Camera");
    ASSERT_EQ(CameraFollow::mainCamera.get(), cam->getComponent<Camera>())
        << "taken when the follower is created";
    placeHero({3, 0.2f, 4});
    frames(1);
    // The battle view sits 10 above and 8.5 behind the hero, looking 35 degrees down. The story
    // view below is 1.5 above and 5 behind, looking 20 degrees up.
    EXPECT_EQ(cam->transform().position(), (Vector3{3, 10.2f, -4.5f}));
    EXPECT_TRUE(Quat::approximately(cam->transform().rotation(), Quat::euler(35, 0, 0)));

    CameraFollow::plotNum = 1;
    frames(1);
    EXPECT_EQ(cam->transform().position(), (Vector3{3, 1.7f, -1}));
    EXPECT_TRUE(Quat::approximately(cam->transform().rotation(), Quat::euler(-20, 0, 0)));

    // A rotation that already counts as equal is left as it is; one that does not is replaced.
    Quaternion nearly = Quat::euler(-20.05f, 0, 0);
    // Off by 0.05 degrees, which counts as equal, so these exact values must survive the frame.
    // One degree off is corrected, and -20 reads back as 340.
    cam->transform().setRotation(nearly);
    frames(1);
    EXPECT_EQ(cam->transform().rotation(), nearly);
    cam->transform().setRotation(Quat::euler(-21, 0, 0));
    frames(1);
    EXPECT_NEAR(cam->transform().eulerAngles().x, 340, 1e-3);

    Object::destroy(hero);
    // The hero has to be gone before the camera is moved, or this frame would pull it back.
    frames(1);
    cam->transform().setPosition({1, 2, 3});
    frames(1);
    EXPECT_EQ(cam->transform().position(), (Vector3{1, 2, 3})) << "without a hero the camera stays";
}

TEST_F(Story, TheChapterTitleFadesInWhiteOrRed) {
    struct Case {
        int32_t chapter;
        const std::string& title;
        Color color;
    };
    // Gives chapter 6, which has no title, a string to refer to.
    static const std::string none;
    const Case cases[] = {
        {1, Constant::PLOT_OPEN_SHOW_1, Color::white()}, {2, Constant::PLOT_OPEN_SHOW_2, Color::red()},
        {3, Constant::PLOT_OPEN_SHOW_3, Color::white()}, {4, Constant::PLOT_OPEN_SHOW_4, Color::red()},
        {5, Constant::PLOT_OPEN_SHOW_5, Color::white()}, {6, none, Color::white()},
    };
    const Font* font = Resources::loadFont("fonts/main");
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases) {
        BattleCache::scenceId = c.chapter;
        GameObject* go = GameObject::create("PlotTitle");
        // Kept inactive until font and position are set, so the component first runs with both in
        // place.
        go->setActive(false);
        go->transform().setPosition({1, 3, -20});
        go->addComponent<Plot0Scence>()->font = font;
        go->setActive(true);
        frames(1);
        Transform* notice = go->transform().find("notice");
        ASSERT_NE(notice, nullptr) << c.chapter;
        auto* text = notice->gameObject().getComponent<Text>();
        EXPECT_EQ(text->text, c.title) << c.chapter;
        EXPECT_EQ(text->color, c.color) << c.chapter;
        EXPECT_EQ(text->font, font);
        EXPECT_EQ(notice->position(), (Vector3{1, 3, -20}));
        Object::destroy(go);
    }
}

TEST_F(Story, InvisibleWallsStopTheHeroButNobodyElse) {
    // The wall's near face is at z = 2.5. The blade tip starts at 2.2 and arrives after 0.15
    // seconds; the hero's own box starts at 1.5 and would need 0.5, longer than the 0.3 seconds
    // run here.
    GameObject* wall = GameObject::create("InvisibleWall_North");
    wall->transform().setPosition({0, 1, 3});
    wall->addComponent<BoxCollider>()->size = {20, 3, 1};
    wall->addComponent<InvisiableWallCollider>();
    GameObject* other = GameObject::create("Enemy_AreaTrigger_1_110");
    other->transform().setPosition({5, 0.2f, 1.5f});
    auto* otherBody = other->addComponent<Rigidbody>();
    otherBody->useGravity = false;
    otherBody->velocity = {0, 0, 2};
    auto* otherBox = other->addComponent<BoxCollider>();
    // A trigger is not pushed back by the wall, so an unchanged velocity shows that the wall's own
    // reaction ignored it.
    otherBox->isTrigger = true;
    placeHero({0, 0.2f, 1});
    auto* body = hero->getComponent<Rigidbody>();
    body->velocity = {0, 0, 2};
    run(0.3f);
    EXPECT_EQ(body->velocity, Vec3::zero) << "the sword touched the wall";
    EXPECT_EQ(otherBody->velocity, (Vector3{0, 0, 2}));
}
