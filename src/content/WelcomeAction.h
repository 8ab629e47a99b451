#pragma once
// The title screen: wipes the game state to a blank game and leads to hero choice or the slot screen.
#include "platform/GameObject.h"

namespace vh {

class Text;

class WelcomeAction : public Behaviour {
    VH_COMPONENT(WelcomeAction)
public:
    // True: the chosen slot is resumed; false: a new game is started in it.
    static bool isResume;

    Ref<GameObject> confirmObject; // the exit confirmation panel
    Ref<Text> confirmText;
    Ref<Text> loadText;

    void start() override;

    void newStartClick();
    void resumeClick();
    void exit();
    void confirm();
    void concel();
};

} // namespace vh
