#pragma once
// The poison pool: the hero or guard standing in it is poisoned for 5 s, once at a time per pool.
#include "platform/GameObject.h"

#include <optional>
#include <string>

namespace vh {

class PosionPoolTouch final : public Behaviour {
    VH_COMPONENT(PosionPoolTouch)
public:
    static constexpr const char* kPoolName = "Posion_Pool";
    static constexpr float kPoisonTime = 5;
    static constexpr int32_t kPoisonDamagePerSec = 60;

    // Whose record a poison on the object of that name wears down: the guard's id for a guard's
    // "PlayerGuard_<name>_<id>", else the player's (1); none when a guard's id does not read.
    static std::optional<int32_t> poisonedId(const std::string& name);

    void onTriggerEnter(Collider& other) override { poison(other); }
    void onTriggerStay(Collider& other) override { poison(other); }

private:
    void poison(Collider& other);
};

} // namespace vh
