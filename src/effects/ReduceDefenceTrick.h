#pragma once
// The knight's magic circle: every enemy standing in it loses the same amount of physical and magical
// defence until it steps out or the circle fades.
#include "platform/Dictionary.h"
#include "platform/GameObject.h"

namespace vh {

class ReduceDefenceTrick final : public Behaviour {
    VH_COMPONENT(ReduceDefenceTrick)
public:
    static constexpr float kDone = -999;

    int32_t reduce_defence_value = 0;
    float expireTime = 0;
    // The reduction applied to each enemy inside now, by enemy id.
    Dictionary<int32_t, int32_t> tmpValDic;

    void update() override;
    void onTriggerEnter(Collider& other) override { lower(other); }
    void onTriggerStay(Collider& other) override { lower(other); }
    void onTriggerExit(Collider& other) override;

private:
    void lower(Collider& other);
};

} // namespace vh
