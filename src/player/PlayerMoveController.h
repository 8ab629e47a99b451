#pragma once
// The hero on the field: walks and turns with the left joystick, stands still while a hit staggers
// it, takes enemy blows and spells, plays its death and counts down the revive panel, and starts a
// story scene when it walks out through a story wall.
#include "platform/Animator.h"
#include "platform/Joystick.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"

#include <string>

namespace vh {

class PlayerMoveController : public Behaviour {
    VH_COMPONENT(PlayerMoveController)
public:
    static constexpr float kPlaneHeight = 0.2f;
    static constexpr float kSprintSpeed = 12;
    static constexpr float kChannelSpeed = 4;
    static constexpr float kLightHitStun = 0.15f;
    static constexpr float kHeavyHitStun = 0.3f;
    static constexpr float kCountdownStart = 11;
    static constexpr float kCountdownOver = -9999;

    Ref<Joystick> leftController;
    Ref<Joystick> rightController;
    float speedMovements = 8;
    float speedContinuousLook = 100;
    float speedProgressiveLook = 3000;
    Ref<Transform> playerExpLine;
    Ref<Text> levelText;
    Ref<GameObject> buyBack;
    Ref<Text> buyBackCountdown;
    Ref<GameObject> swordObject;
    Ref<GameObject> sheildObject;
    bool isFromDragon = false;
    Ref<Rigidbody> _rigidbody;
    Ref<Animator> animator;
    // Seconds of hit-stun left, -1 when none; the battle screen refuses actions while it runs.
    static float hitedStunnedTime;
    float buyBackCountdownTime = kCountdownStart;
    bool continuousRightController = true;

    // Registers a hit of the named spell; false when that spell already hit within its marker time.
    bool unMagicalDamageDeBuff(const std::string& magicName);
    // A melee contact with an enemy's attack collider.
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
