/*
 * Stateless lookups that turn live objects, their names and BattleCache into answers for the bot.
 * Names are matched by prefix and sometimes by exact length, while the dragon and ordinary-area
 * lookups climb from an animator through its transform's parents. bossMission links a boss area to
 * a mission tag and hasMission looks that tag up, and together they let wonBossAreas pick its
 * boxes.
 */
#include "BotView.h"

#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "state/BattleCache.h"

#include <algorithm>
#include <cmath>

namespace vh::autoplay {

const char* heroButton(int hero) {
    switch (hero) {
    case 2: return "ZiMoButton";
    case 3: return "FloraButton";
    default: return "ArthurButton";
    }
}

bool hasMission(const char* tag) {
    const auto& m = BattleCache::mission;
    return std::find(m.begin(), m.end(), tag) != m.end();
}

bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

GameObject* active(const std::string& name) {
    GameObject* go = GameObject::find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

float flatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

int chapterOf(const std::string& scene) {
    if (scene == "VictoryInTheEnd") return 6;
    // "Scene_" has six characters, so size 7 leaves exactly one at index 6: "Scene_3" gives 3,
    // while "Scene_12" and "Scene_6" give 0. The size test must stay ahead of the indexing.
    if (startsWith(scene, "Scene_") && scene.size() == 7 && scene[6] >= '1' && scene[6] <= '5')
        return scene[6] - '0';
    return 0;
}

const char* bossMission(int scene, const std::string& area) {
    // The prefix has 16 characters, so exactly one may follow: "AreaTriggerBoss_2" in scene 1
    // gives "2", and in scene 2 gives null.
    if (!startsWith(area, "AreaTriggerBoss_") || area.size() != 17) return nullptr;
    const char n = area.back();
    switch (scene) {
    case 1: return n == '1' ? "1" : n == '2' ? "2" : n == '3' ? "3" : nullptr;
    case 2: return n == '1' ? "1-1" : nullptr;
    case 3: return n == '1' ? "2-1" : nullptr;
    case 4: return n == '1' ? "3-1" : nullptr;
    case 5: return n == '1' ? "4" : nullptr;
    default: return nullptr;
    }
}

const RedDragonAI* dragonOf(const Animator& enemy) {
    for (const Transform* t = &enemy.transform(); t; t = t->parent())
        if (const RedDragonAI* dragon = t->gameObject().getComponent<RedDragonAI>()) return dragon;
    return nullptr;
}

bool isDragon(const Animator& enemy) { return dragonOf(enemy) != nullptr; }

bool inTheAir(const Animator& enemy) {
    const RedDragonAI* dragon = dragonOf(enemy);
    return dragon && dragon->flyTime > 0;
}

const GameObject* ordinaryAreaOf(const Animator& enemy) {
    // The underscore in the prefix keeps "AreaTriggerBoss_" objects out; the nearest matching
    // ancestor wins.
    for (const Transform* t = &enemy.transform(); t; t = t->parent())
        if (startsWith(t->gameObject().name(), "AreaTrigger_")) return &t->gameObject();
    return nullptr;
}

GameObject* healingSphere(Engine& engine) {
    for (GameObject* go : engine.liveObjects())
        if (go->activeInHierarchy() && startsWith(go->name(), "Health_Sphere")) return go;
    return nullptr;
}

GameObject* areaAround(Engine& engine, Vector3 hero) {
    for (GameObject* go : engine.liveObjects()) {
        // Without the underscore this prefix takes ordinary and boss areas alike.
        if (!go->activeInHierarchy() || !startsWith(go->name(), "AreaTrigger")) continue;
        const BoxCollider* box = go->getComponent<BoxCollider>();
        if (!box || !box->enabled()) continue;
        const Bounds b = box->bounds();
        // Height is ignored and the edge counts as inside. Where boxes overlap, the first in the
        // engine's list wins.
        if (std::fabs(hero.x - b.center.x) <= b.extents.x && std::fabs(hero.z - b.center.z) <= b.extents.z) return go;
    }
    return nullptr;
}

std::vector<Bounds> wonBossAreas(Engine& engine) {
    std::vector<Bounds> out;
    for (GameObject* go : engine.liveObjects()) {
        // Unlike areaAround, this does not ask whether the object or its collider is switched on,
        // so a disabled area in the list still adds its box.
        if (!startsWith(go->name(), "AreaTriggerBoss_")) continue;
        const char* mission = bossMission(BattleCache::scenceId, go->name());
        const BoxCollider* box = go->getComponent<BoxCollider>();
        if (mission && box && hasMission(mission)) out.push_back(box->bounds());
    }
    return out;
}

// The margin widens each box on all four sides; an empty list gives false.
bool inAreas(const std::vector<Bounds>& areas, Vector3 p, float margin) {
    for (const Bounds& b : areas)
        if (std::fabs(p.x - b.center.x) <= b.extents.x + margin && std::fabs(p.z - b.center.z) <= b.extents.z + margin)
            return true;
    return false;
}

} // namespace vh::autoplay
