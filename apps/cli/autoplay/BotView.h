#pragma once
// What the autoplay bot reads off the running game: shown objects, the chapters and their story
// steps, the spawn areas round the hero, the dragons. Only reads.
#include "platform/Bounds.h"
#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vh {
class Animator;
class Engine;
class GameObject;
class RedDragonAI;
} // namespace vh

namespace vh::autoplay {

// The hero's button on the hero-choice screen.
const char* heroButton(int hero);
bool hasMission(const char* tag);
bool startsWith(const std::string& s, std::string_view prefix);
// The object of that name while it is shown, else null.
GameObject* active(const std::string& name);
float flatDistance(Vector3 a, Vector3 b);

// 1..5 for a chapter's scene, 6 for the ending, 0 for anything else.
int chapterOf(const std::string& scene);
// The mission a boss area's fight completes in that chapter, or null.
const char* bossMission(int scene, const std::string& area);

// The dragon an animator belongs to, or null.
const RedDragonAI* dragonOf(const Animator& enemy);
bool isDragon(const Animator& enemy);
bool inTheAir(const Animator& enemy);

// The ordinary spawn area an enemy came out of, or null (boss areas, summons).
const GameObject* ordinaryAreaOf(const Animator& enemy);
GameObject* healingSphere(Engine& engine);
// The spawn area the hero stands in, if any.
GameObject* areaAround(Engine& engine, Vector3 hero);
// The boxes of this chapter's boss areas whose fight is already won.
std::vector<Bounds> wonBossAreas(Engine& engine);
bool inAreas(const std::vector<Bounds>& areas, Vector3 p, float margin);

} // namespace vh::autoplay
