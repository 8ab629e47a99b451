#pragma once
// Whom an enemy goes for: the hero, or the summoned guard when it is about as close.
namespace vh {

class Transform;

class CheckTargetUtil {
public:
    // The guard's transform or the hero's; none only when neither exists.
    static Transform* checkTarget(const Transform* checkFrom);
};

} // namespace vh
