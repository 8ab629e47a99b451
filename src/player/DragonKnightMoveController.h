#pragma once
// The knight's dragon body: flies on the plane y = 0.6 with the left joystick, takes blows and spells
// like the hero, plays its own death and counts down the revive panel. Its hit-stun is its own, so a
// blow on the dragon stops its flight but leaves the action buttons free.
#include "platform/Animator.h"
#include "platform/Joystick.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"

#include <string>

namespace vh {

class DragonKnightMoveController : public Behaviour {
    VH_COMPONENT(DragonKnightMoveController)
public:
    static constexpr float kPlaneHeight = 0.6f;

    Ref<Joystick> leftController;
    Ref<Joystick> rightController;
    float speedMovements = 8;
    float speedContinuousLook = 100;
    float speedProgressiveLook = 3000;
    Ref<Transform> playerExpLine;
    Ref<Text> levelText;
    Ref<GameObject> buyBack;
    Ref<Text> buyBackCountdown;
    Ref<Rigidbody> _rigidbody;
    Ref<Animator> animator;
    static float hitedStunnedTime;
    float buyBackCountdownTime = 11;
    bool continuousRightController = true;

    bool unMagicalDamageDeBuff(const std::string& magicName);
    void triggerCheck(Collider& other);

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider& other) override { triggerCheck(other); }
    void onTriggerStay(Collider& other) override { triggerCheck(other); }
    void onTriggerExit(Collider& other) override;
    void onParticleCollision(GameObject& other) override;
    void onDestroy() override;

private:
    void deadStep();
    void aliveStep();

    Joystick::Subscription right_;
};

} // namespace vh
