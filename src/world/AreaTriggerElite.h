#pragma once
// The fight club's circle: tracks the elites the club produced under it and clears them when the
// hero steps out.
#include "platform/GameObject.h"

#include <vector>

namespace vh {

class AreaTriggerElite final : public Behaviour {
    VH_COMPONENT(AreaTriggerElite)
public:
    std::vector<int32_t> produceList;
    Ref<Transform> parentTr;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace vh
