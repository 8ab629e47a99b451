#pragma once
// The wizard's trap (skill 3): it creeps forward from where he laid it, and every enemy its particles
// reach gets its debuff once: "Magic fire 0" lowers magical defence by 200 for 5 s, "Magic fire 1"
// stuns for 2 s. Its damage comes from its name, which the enemy reads.
#include "effects/CastFrameFlight.h"
#include "platform/GameObject.h"

#include <set>
#include <string>

namespace vh {

class IceTrick final : public Behaviour {
    VH_COMPONENT(IceTrick)
public:
    static constexpr float kSpeed = 1;
    static constexpr const char* kDefenceTrap = "Magic fire 0";
    static constexpr const char* kStunTrap = "Magic fire 1";

    Ref<Transform> fromTr;
    std::string path;
    std::set<int32_t> set;
    CastFrameFlight fromOriginal;

    void start() override;
    void update() override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;
};

} // namespace vh
