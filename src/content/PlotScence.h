#pragma once
// The opening sequence of a chapter, played once per program run: the battle screen is hidden, the
// hero walks forward for two seconds towards four dragons, watches them for eight more, and then the
// screen returns, the doors open and the sequence object switches itself off (with the story walls
// under it). Each chapter has its own class, so each keeps its own walk time.
#include "platform/GameObject.h"

namespace vh {

class PlotScence : public Behaviour {
    VH_ABSTRACT_COMPONENT(PlotScence)
public:
    static constexpr float kWalkTime = 10;
    // The hero walks while the walk time is at least this.
    static constexpr float kWalkUntil = 8;
    static constexpr float kWalkSpeed = 5;
    static constexpr float kWalkHeight = 0.5f;
    static constexpr float kDragonsAhead = 30;

    Ref<GameObject> red, green, blue, purple;
    // None: the hero of the battle scene.
    Ref<Transform> player;
    Ref<Transform> leftDoor, rightDoor;
    Ref<GameObject> battleCanvas;

    void start() override;
    void update() override;

protected:
    // The per-class static walk time: seconds left of the sequence, never reset during a run.
    virtual float& walkTime() = 0;
};

} // namespace vh
