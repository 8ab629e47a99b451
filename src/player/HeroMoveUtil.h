#pragma once
// What the hero on foot and the dragon form do alike: a step on their walking plane along the left
// stick, the enemy blows and spells they take, and the story walls they walk out through.
#include "platform/GameObject.h"
#include "platform/Math.h"

#include <string>

namespace vh {

class Collider;
class Joystick;
class Rigidbody;

class HeroMoveUtil {
public:
    // The speed of a step: slow while a flame channel runs, the sprint's while a CrushMove lasts.
    static float stepSpeed(Transform& hero, float speedMovements, bool channeling);
    // Moves the hero along the stick `v` on the plane y = `height` and, unless `turn` is false, faces
    // the stick's way: up is world +z, right is +x.
    static void step(Transform& hero, Rigidbody* body, Vector2 v, float speed, float height, bool turn);

    // An enemy's head or body touching the hero while it attacks: one hit per swing (the marker),
    // the stagger unless undefeated, then the blow by the damage rule. Nothing behind a shield.
    static void enemyContact(GameObject& hero, Collider& other, float& hitedStunnedTime);
    // An enemy spell's particle: each spell object hurts at most once per marker time.
    static void enemySpell(GameObject& hero, GameObject& spell);
    // Registers a hit of the named spell; false when that spell already hit within its marker time.
    static bool unMagicalDamageDeBuff(GameObject& hero, const std::string& magicName);
    // Walking out through a story wall starts the story scene.
    static void storyWallExit(Collider& other, Joystick* left);
};

} // namespace vh
