#pragma once
// The fight club's commander elite: the melee enemy's frame, stepping back from blows, always paying
// the elite drops and its own book page.
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace vh {

class Animator;
struct Texture2D;

class CommanderAI : public Behaviour {
    VH_COMPONENT(CommanderAI)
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
