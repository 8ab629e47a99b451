/*
 * Turns the chapter id into a scene name and, on the way, fills in a starting position when
 * BattleCache holds none. The chapter id must therefore be set before getSceneName() is called.
 */
#include "content/LoadSceneUtil.h"

#include "state/BattleCache.h"

namespace vh {

std::string LoadSceneUtil::sceneName(int32_t scenceId) {
    switch (scenceId) {
    case 2: return "Scene_2";
    case 3: return "Scene_3";
    case 4: return "Scene_4";
    case 5: return "Scene_5";
    case 6: return "VictoryInTheEnd";
    default: return "Scene_1"; // chapter 1 and any value outside 1..6
    }
}

std::optional<Vector3> LoadSceneUtil::defaultSpawn(int32_t scenceId) {
    switch (scenceId) {
    case 2: return Vector3{-14.6f, 0.2f, -14.5f};
    case 3: return Vector3{-8.4f, 0.2f, -3.4f};
    case 4: return Vector3{1.64f, 0.2f, -8.4f};
    case 5: return Vector3{-3.83f, 0.2f, 35.65f};
    case 6: return std::nullopt;
    default: return Vector3{0, 0.2f, -25};
    }
}

std::string LoadSceneUtil::getSceneName() {
    int32_t id = BattleCache::scenceId;
    // Only z is tested for the marker value. In chapter 6 defaultSpawn() gives nothing, so the
    // stored position and rotation stay untouched.
    if (BattleCache::playerPosition.z == BattleCache::kNoStoredPosition)
        if (auto spawn = defaultSpawn(id)) {
            BattleCache::playerPosition = *spawn;
            BattleCache::playerRotation = Quat::identity;
        }
    return sceneName(id);
}

} // namespace vh
