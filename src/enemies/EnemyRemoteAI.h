#pragma once
// An ordinary ranged enemy: the melee enemy's frame, with a long reach and a fireball thrown at the
// start of each attack.
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace vh {

class Animator;
struct Texture2D;

class EnemyRemoteAI : public Behaviour {
    VH_COMPONENT(EnemyRemoteAI)
public:
    Ref<Transform> target;
    int32_t enemyId = 0;
    Ref<Animator> animator;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 100;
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
