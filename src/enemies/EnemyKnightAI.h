#pragma once
// An ordinary melee enemy, also the fight club's knight elites: picks its target every second,
// chases it, attacks in a six-step cycle, flinches, takes the hero's and the guard's hits and, on
// death, pays experience, drops and the elite's book page once.
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace vh {

class Animator;
struct Texture2D;

class EnemyKnightAI : public Behaviour {
    VH_COMPONENT(EnemyKnightAI)
public:
    Ref<Transform> target;
    int32_t enemyId = 0;
    Ref<Animator> animator;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 4;
    float speed = -1;
    bool isExped = false;
    Rect healthBar;
    Rect healthFrame;
    Rect nameText;
    const Texture2D* textureHP = nullptr;
    const Texture2D* textureHPFrame = nullptr;
    float width = 0;
    float checkTargetCD = 0;
    bool isElite = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onParticleCollision(GameObject& other) override;
    void onGUI(Gui& gui) override;

private:
    void hitByContact(Collider& other);
    // The delayed removal after death has been asked for.
    bool removalScheduled_ = false;
};

} // namespace vh
