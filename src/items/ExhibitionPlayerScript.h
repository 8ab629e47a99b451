#pragma once
// The store's display figure: the Knight holding two fixed items, playing his attack on request.
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace vh {

class ExhibitionPlayerScript : public Behaviour {
    VH_COMPONENT(ExhibitionPlayerScript)
public:
    static constexpr const char* kAttackState = "arthur_attack_01";

    // The figure's animator, for the store's replay button.
    static Ref<Animator> animator;
    Ref<GameObject> swordObject;
    Ref<GameObject> sheildObject;

    void start() override;
    // Replays the attack unless it is still playing.
    static void show();
};

} // namespace vh
