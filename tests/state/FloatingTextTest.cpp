/*
 * Checks the short-lived texts that components draw over a fighter: wording, size, colour, rise
 * and lifetime. A component is attached, the engine ticks, and the label is looked up by its text
 * in what was drawn. A table covers the kinds of text; separate tests cover the size cap, the
 * choice of camera and the colours by grade.
 */
#include "state/CombatFixture.h"

#include "items/Star2ColorUtil.h"
#include "state/DisplayCommonDamage.h"
#include "state/DisplayGetItem.h"
#include "state/DisplayHealthRecovery.h"
#include "state/DisplayHitted.h"
#include "state/DisplayPlayerLvUp.h"
#include "state/DisplayPoison.h"
#include "state/DisplayTimesDamage.h"

#include <functional>

using namespace vh;
using namespace vh::test;

namespace {

// An eighth of a second is exact in binary, so sizes, heights and frame counts carry no rounding;
// 4 frames are 0.5 s.
constexpr float kFrame = 0.125f;
using FloatingTexts = CombatFixture;

struct Member {
    const char* name;
    std::function<void(GameObject&)> attach;
    std::string text;
    // Sizes in the first and second frame. Growing texts gain 15 per frame, which is 120 per
    // second.
    int firstSize, secondSize;
    Color color;
    // Pixels risen by the first and second frame: 25 per frame is 200 per second, 18.75 is 150.
    float firstHeight, secondHeight;
    int framesShown;
};

// An item's level sets its colour, not its wording: level 3 has the colour of grade 3. The name
// "none" turns the text into the full-package message, in the colour of grade 5 although itemLevel
// is 3.
const Member kMembers[] = {
    {"common damage of 0", [](GameObject& g) { g.addComponent<DisplayCommonDamage>(); }, "-0", 30, 30,
     Color::white(), 18.75f, 37.5f, 4},
    {"multiplied physical hit", [](GameObject& g) { g.addComponent<DisplayTimesDamage>()->damage = 7; }, "-7",
     40, 55, Color::rgb255(255, 0, 0), 25, 50, 4},
    {"magic hit",
     [](GameObject& g) {
         auto* d = g.addComponent<DisplayTimesDamage>();
         d->damage = 9;
         d->isMagic = true;
     },
     "-9", 40, 55, Color::rgb255(15, 105, 248), 25, 50, 4},
    {"poison tick", [](GameObject& g) { g.addComponent<DisplayPoison>()->damage = 12; }, "-12", 40, 55,
     Color::rgb255(181, 109, 243), 25, 50, 4},
    {"heal", [](GameObject& g) { g.addComponent<DisplayHealthRecovery>()->recovery = 150; }, "+150", 50, 50,
     Color::rgb255(0, 255, 0), 25, 50, 4},
    {"two levels at once", [](GameObject& g) { g.addComponent<DisplayPlayerLvUp>()->upLevel = 2; }, "Lv + 2",
     50, 50, Color::rgb255(255, 0, 0), 0, 0, 16},
    {"hit stagger", [](GameObject& g) { g.addComponent<DisplayHitted>()->hittedStunTime = 0.25f; }, "Hit", 25,
     25, Color::white(), 0, 0, 2},
    {"picked-up item",
     [](GameObject& g) {
         auto* d = g.addComponent<DisplayGetItem>();
         d->itemName = "Sword";
         d->itemLevel = 3;
     },
     "Sword +1", 35, 35, Color::rgb255(9, 53, 193), 0, 0, 4},
    {"package full",
     [](GameObject& g) {
         auto* d = g.addComponent<DisplayGetItem>();
         d->itemName = "none";
         d->itemLevel = 3;
     },
     "Package is full, delete some first", 35, 35, Color::rgb255(248, 2, 75), 0, 0, 4},
};

} // namespace

TEST_F(FloatingTexts, TextSizeColourMotionAndLifetime) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        SetUp();
        m.attach(*hero);
        int shown = 0;
        // Twenty frames are 2.5 s and outlast the longest text, which stays for 16.
        for (int frame = 1; frame <= 20; ++frame) {
            engine.tick(kFrame);
            const DrawCommand* l = label(m.text);
            if (!l) continue;
            ++shown;
            // Two frames settle both the start and the rate. The frame has been counted by now, so
            // the lifetime is still measured.
            if (frame > 2) continue;
            // The hero stands 10 ahead of the camera: screen centre, depth 10.
            EXPECT_FLOAT_EQ(l->rect.x, 640 - 45);
            // Screen y runs downwards, so a rising text loses y. 570 is 700 less 13 per unit of
            // depth, at depth 10.
            EXPECT_FLOAT_EQ(l->rect.y, 570 - (frame == 1 ? m.firstHeight : m.secondHeight));
            EXPECT_EQ(l->rect.width, 100);
            EXPECT_EQ(l->rect.height, 20);
            EXPECT_EQ(l->style.fontSize, frame == 1 ? m.firstSize : m.secondSize);
            EXPECT_EQ(l->style.textColor, m.color);
            EXPECT_EQ(l->style.fontStyle, FontStyle::Bold);
            EXPECT_EQ(l->style.alignment, TextAnchor::MiddleCenter);
        }
        EXPECT_EQ(shown, m.framesShown);
        EXPECT_EQ(labels().size(), 0u);
    }
}

TEST_F(FloatingTexts, GrowthIsCappedInALongFrame) {
    hero->addComponent<DisplayTimesDamage>()->damage = 3;
    // Growth of 120 per second adds 54 in this frame to the 25 that the table's first size of 40
    // implies. That would be 79, so 75 is the cap.
    engine.tick(0.45f);
    const DrawCommand* l = label("-3");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->style.fontSize, 75);
}

TEST_F(FloatingTexts, TheBattleCameraIsPreferredAndNoCameraDrawsNothing) {
    GameObject* rig = engine.createGameObject("BattleCamera");
    rig->transform().setPosition({0, 0, 5});
    CameraFollow::mainCamera = rig->addComponent<Camera>();
    // Without the main flag this camera can be found only through CameraFollow::mainCamera. It is
    // 5 away from the hero, which gives y = 635 instead of 570.
    CameraFollow::mainCamera->isMain = false;
    hero->addComponent<DisplayHitted>();
    EXPECT_FLOAT_EQ(hero->getComponent<DisplayHitted>()->hittedStunTime, 0.1f);
    engine.tick(1.0f / 64);
    ASSERT_NE(label("Hit"), nullptr);
    EXPECT_FLOAT_EQ(label("Hit")->rect.y, 700 - 13 * 5);

    SetUp();
    // The cameras go with the scene, and so does the hero, hence the new object to carry the text.
    engine.destroyScene();
    GameObject* fighter = engine.createGameObject("fighter");
    fighter->addComponent<DisplayCommonDamage>()->damage = 4;
    engine.tick(1.0f / 64);
    EXPECT_TRUE(labels().empty());
}

// Grades 2 to 6 have their own colours; the values outside, negative ones included, fall back to
// white.
TEST(Star2ColorUtil, GradeColours) {
    struct Case {
        int32_t grade;
        Color colour;
    } cases[] = {
        {0, Color::rgb255(255, 255, 255)},  {1, Color::rgb255(255, 255, 255)},
        {2, Color::rgb255(6, 121, 11)},     {3, Color::rgb255(9, 53, 193)},
        {4, Color::rgb255(196, 14, 229)},   {5, Color::rgb255(248, 2, 75)},
        {6, Color::rgb255(215, 67, 18)},    {7, Color::rgb255(255, 255, 255)},
        {-1, Color::rgb255(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Star2ColorUtil::convert(c.grade), c.colour) << c.grade;
}
