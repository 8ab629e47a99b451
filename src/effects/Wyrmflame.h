#pragma once
// A flame of the wizard's fan (skill 1), and the spreading fire of the bosses, which hurts the hero by
// its name alone. It flies along its offset in the caster's frame at the moment of the cast; an
// enemy it enters is burnt once per flame name in 0.3 s, so two flames of one fan hit once.
#include "effects/CastFrameFlight.h"
#include "platform/GameObject.h"

#include <optional>

namespace vh {

class Wyrmflame final : public Behaviour {
    VH_COMPONENT(Wyrmflame)
public:
    static constexpr float kSpeed = 15;

    Ref<Transform> fromTr;
    Vector3 offset{0, 0, 1};
    float damageFactor = 0;
    CastFrameFlight fromOriginal;

    // One burn of `flame` on `enemy`: nothing while a marker of the flame's name is on the enemy,
    // else a new marker and, when the name gives an id, a spell hit of the hero. Returns that id.
    static std::optional<int32_t> burn(const GameObject& flame, GameObject& enemy, float damageFactor);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

} // namespace vh
