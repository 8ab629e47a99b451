#pragma once
// Maps the chapter number to its scene and supplies the chapter's default spawn point.
#include "platform/Math.h"

#include <optional>
#include <string>

namespace vh {

class LoadSceneUtil {
public:
    // The scene of BattleCache::scenceId; when no player position is stored and the chapter has a
    // default spawn, stores it (with the identity rotation) first.
    static std::string getSceneName();
    // The default spawn of a chapter: none for the ending (6).
    static std::optional<Vector3> defaultSpawn(int32_t scenceId);
    static std::string sceneName(int32_t scenceId);
};

} // namespace vh
