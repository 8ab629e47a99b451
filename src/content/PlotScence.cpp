/*
 * Plays a chapter opening from a single countdown. start hides the battle screen and places the
 * dragons; update then picks the phase from the seconds left: walking down to 8, standing down to
 * 0, then handing over to the battle. The countdown outlives the object, so an instance started
 * after it ran out finishes in its first update.
 */
#include "content/PlotScence.h"

#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "content/Plot1Scence.h"
#include "content/Plot2Scence.h"
#include "content/Plot3Scence.h"
#include "content/Plot4Scence.h"
#include "content/Plot5Scence.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

namespace vh {

namespace {

// An animator on the hero itself is preferred to one on a child.
Animator* heroAnimator(Transform& hero) {
    if (auto* a = hero.gameObject().getComponent<Animator>()) return a;
    return hero.gameObject().getComponentInChildren<Animator>(true);
}

// Opens a door by setting its local x angle to -90 and keeping the others. A null door is ignored,
// as in a chapter without doors.
void openDoor(Transform* door) {
    if (!door) return;
    Vector3 angles = door->localEulerAngles();
    door->setLocalEulerAngles({-90, angles.y, angles.z});
}

} // namespace

void PlotScence::start() {
    // A player assigned beforehand takes precedence over the shared one.
    if (!player) player = PlayerSelectController::player;
    if (GameObject* canvas = battleCanvas.get()) canvas->setActive(false);
    Transform* hero = player.get();
    if (!hero) return;
    // The hero may not have been moved to its stored pose yet; the dragons line up ahead of where it
    // is about to stand.
    Vector3 at = BattleCache::playerPosition.z != BattleCache::kNoStoredPosition ? BattleCache::playerPosition
                                                                                 : hero->position();
    // For a hero at the origin the dragons stand at z = 30, with x at 0, 60, 40 and 20.
    auto place = [&](const Ref<GameObject>& dragon, float dx) {
        if (GameObject* d = dragon.get()) d->transform().setPosition({at.x + dx, at.y, at.z + kDragonsAhead});
    };
    place(red, 0);
    place(green, 60);
    place(blue, 40);
    place(purple, 20);
    if (GameObject* d = red.get())
        if (auto* ai = d->getComponent<RedDragonAI>()) ai->flyTime = 2;
}

void PlotScence::update() {
    // A reference, so the subtraction changes the chapter's static value.
    float& left = walkTime();
    left -= Time::deltaTime();
    Transform* hero = player.get();
    if (left >= kWalkUntil) {
        // Without a hero the countdown still runs, so the screen comes back in the end.
        if (!hero) return;
        if (Animator* a = heroAnimator(*hero)) a->setBool("Walk", true);
        Vector3 p = hero->position();
        // Two seconds at speed 5 cover about 10 of the 30 units to the dragons. The height is
        // pinned in each frame.
        hero->setPosition({p.x, kWalkHeight, p.z + kWalkSpeed * Time::deltaTime()});
        if (GameObject* d = red.get()) {
            Vector3 target = d->transform().position();
            // Levelling the target with the hero keeps him from tilting up or down.
            target.y = hero->position().y;
            hero->lookAt(target);
        }
    } else if (left > 0) {
        if (hero)
            if (Animator* a = heroAnimator(*hero)) a->setBool("Walk", false);
    } else {
        CameraFollow::plotNum = -1;
        if (GameObject* canvas = battleCanvas.get()) canvas->setActive(true);
        openDoor(leftDoor.get());
        openDoor(rightDoor.get());
        gameObject().setActive(false);
    }
}

} // namespace vh
