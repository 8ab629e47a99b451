#pragma once
// Poison: once a second the target loses the damage per second times the number of ticks so far
// (10, 20, 30, ...), shown as a number, until the poison time runs out.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class Poison final : public Behaviour {
    VH_COMPONENT(Poison)
public:
    float poison_time = 0;
    int32_t poison_damage_per_sec = 0;
    float poison_colddown_time = 1;
    int32_t enemyId = 0;
    // The pool that gave this poison, so that one pool poisons a fighter once at a time.
    std::string fromPosionPool;
    int32_t loopTime = 0;
    Ref<GameObject> poison;

    void update() override;
    void onDestroy() override;

private:
    void tick();
};

} // namespace vh
