/*
 * Times two kinds of message on an engine ticked in fixed steps: a short notice placed under a
 * panel, and a title that fades out. Both remove themselves, and the tests see this through a Ref,
 * which turns false once its object is destroyed. Waits are given in seconds and rounded to whole
 * frames.
 */
#include "activities/FadingMessageUtil.h"
#include "activities/NoticeUtil.h"
#include "platform/Engine.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {

constexpr float kFrame = 0.02f;

class Notices : public ::testing::Test {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick(kFrame);
    }
    void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    Engine engine;
};

} // namespace

TEST_F(Notices, ANoticeIsRedUnderItsPanelForExactlyOneSecond) {
    GameObject* panel = GameObject::create("ItemInfo");
    panel->transform().setPosition({4, 5, 6});
    panel->transform().setLocalScale({2, 2, 2});
    Ref<GameObject> first =
        NoticeUtil::notice("buy_notice", "Purchase success", nullptr, &panel->transform());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent(), &panel->transform());
    EXPECT_EQ(first->transform().position(), (Vector3{4, 3, 6}));
    EXPECT_EQ(first->transform().localScale(), (Vector3{0.03f, 0.03f, 0.03f}));
    auto* text = first->getComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Purchase success");
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_EQ(text->fontStyle, FontStyle::Bold);
    EXPECT_EQ(text->color, Color::red());
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);

    // The first notice is 0.98 s old at the overlap check and 1.02 s old when it must be gone. The
    // second started half a second later and follows the same limits, so the two lifetimes are
    // independent.
    run(0.5f);
    Ref<GameObject> second =
        NoticeUtil::notice("buy_notice", "Purchase failed", nullptr, &panel->transform());
    run(0.48f);
    EXPECT_TRUE(first && second) << "two quick purchases overlap";
    run(0.04f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    run(0.5f);
    EXPECT_FALSE(second);
    EXPECT_EQ(NoticeUtil::notice("buy_notice", "x", nullptr, nullptr), nullptr) << "no panel, no notice";
}

TEST_F(Notices, AFadingMessageStartsOpaqueWheneverItIsShownAndFadesOverSixSeconds) {
    // Ten minutes pass first, so a fade measured from the engine's start and not from the moment
    // of showing would already be over.
    run(600);
    GameObject* title = GameObject::create("PlotTitle");
    title->transform().setPosition({0, 3, -20});
    title->setActive(false);
    auto* message = title->addComponent<FadingMessageUtil>();
    message->content = "Night Town";
    message->content_color = {1, 0, 0, 1};
    message->targetTransform = &title->transform();
    title->setActive(true);
    frames(1);
    Ref<GameObject> shown = message->displayObject;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name(), "notice");
    EXPECT_EQ(shown->transform().parent(), &title->transform());
    EXPECT_EQ(shown->transform().position(), (Vector3{0, 3, -20}));
    auto* text = shown->getComponent<Text>();
    EXPECT_EQ(text->text, "Night Town");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->color, (Color{1, 0, 0, 1})) << "fully opaque ten minutes into play";

    run(3);
    EXPECT_NEAR(text->color.a, 0.5f, 0.01f);
    EXPECT_EQ(text->color.r, 1);
    EXPECT_EQ(text->color.g, 0);
    run(2.9f);
    // After about 5.9 of 6 s the opacity is near 1 - 5.9 / 6, roughly 0.017.
    EXPECT_NEAR(text->color.a, 0.02f, 0.01f);
    run(0.2f);
    EXPECT_FALSE(shown) << "gone after six seconds";
    frames(10);
    // The message must not be created again while its owner stays active.
    EXPECT_FALSE(message->displayObject);
}
