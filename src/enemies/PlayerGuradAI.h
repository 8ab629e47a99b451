#pragma once
// The knight's summoned guard: follows the hero, fights the area's enemies while a fight is on, and
// can be hurt and killed by them.
#include "platform/GameObject.h"
#include "platform/Math.h"

#include <string>

namespace vh {

class Animator;
struct Texture2D;

class PlayerGuradAI : public Behaviour {
    VH_COMPONENT(PlayerGuradAI)
public:
    Ref<Transform> target;
    int32_t guardId = 0;
    Ref<Animator> animator;
    float attackCooldown = 3;
    float resetAttackCD = 3;
    float attackLoopNum = 0;
    float hitedStunnedTime = -1;
    float range = 4;
    float speed = -1;
    Rect healthBar;
    Rect healthFrame;
    Rect nameText;
    const Texture2D* textureHP = nullptr;
    const Texture2D* textureHPFrame = nullptr;
    float width = 0;

    // Keeps a living target, else takes the first living enemy (in scene 4, a dragon only once it
    // has landed); false when there is no fight or no enemy.
    bool checkTargetByGuard();
    // True, after marking the guard with the spell's name, when that spell had not hit it yet.
    bool unMagicalDamageDeBuff(const std::string& magicName);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onParticleCollision(GameObject& other) override;
    void onGUI(Gui& gui) override;

private:
    void hitByContact(Collider& other);
    void runAttackCycle(Animator& animator);
    bool removalScheduled_ = false;
};

} // namespace vh
