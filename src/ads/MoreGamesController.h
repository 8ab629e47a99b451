#pragma once
// The more-games panel: it promotes another title of ours and opens that title's store page.
#include "platform/GameObject.h"

namespace vh {

class MoreGamesController : public Behaviour {
    VH_COMPONENT(MoreGamesController)
public:
    Ref<GameObject> panel;

    // Shows the panel when it is hidden, hides it when it is shown.
    void moreClick();
    void moreConcel();
    // Opens the promoted title's store page outside the game; the game keeps running.
    void gotoPlay();
};

} // namespace vh
