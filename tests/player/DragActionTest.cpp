/*
 * Checks a card dragged by the pointer: it follows while the pointer is down, and on release it
 * either stays or goes back to its start. The cases vary the camera, which decides where the held
 * card is, and the card's own height, since both decide whether the drop counts.
 */
#include "BattleFixture.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "player/DragActionUil.h"

using namespace vh;
using namespace vh::test;

namespace {

class DragAction : public BattleScene {};

TEST_F(DragAction, TheObjectFollowsThePointerUntilReleasedAndReturnsUnlessDroppedOnTheTarget) {
    struct Case {
        Vector3 camera;
        float ownY;
        bool stays;
    } cases[] = {
        {{90, 0, -10}, 60, true},
        {{80, 0, -10}, 60, false},
        {{90, 0, -10}, 70, false},
        {{96.8f, 0, -10}, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera.x << " " << c.ownY);
        // The framework has already run SetUp() once and runs TearDown() again after the last
        // case, so both must bear two calls in a row.
        SetUp();
        GameObject* cam = GameObject::create("Main Camera");
        cam->transform().setPosition(c.camera);
        CameraFollow::mainCamera = cam->addComponent<Camera>();
        GameObject* card = GameObject::create("Card");
        card->transform().setPosition({1, c.ownY, 2});
        auto* drag = card->addComponent<DragActionUil>();
        engine->input().queuePointer({640, 360}, true);
        frames(2);
        EXPECT_EQ(drag->startPosition, Vector3(1, c.ownY, 2));
        // The pointer's point at depth 0 is the camera itself: (its x, own y, its y).
        Vector3 held{c.camera.x, c.ownY, c.camera.y};
        EXPECT_EQ(card->transform().position(), held);
        engine->input().queuePointer({640, 360}, false);
        frames(1);
        EXPECT_FALSE(drag->isMouseDown);
        EXPECT_EQ(card->transform().position(), c.stays ? held : Vector3(1, c.ownY, 2));
        // A second press elsewhere must move neither a dropped card nor a returned one.
        engine->input().queuePointer({100, 100}, true);
        frames(2);
        EXPECT_EQ(card->transform().position(), c.stays ? held : Vector3(1, c.ownY, 2))
            << "it follows only once";
        TearDown();
    }
}

} // namespace
