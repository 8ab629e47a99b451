#pragma once
// Experience: what a kill pays, the level-up loop, and the experience bar and level text of the
// battle screen.
#include "platform/GameObject.h"

#include <cstdint>

namespace vh {

class Text;

class ExpUtil {
public:
    static constexpr int32_t kMaxLevel = 30;

    static int32_t needExp;
    static Ref<GameObject> playerExpLine;
    static Ref<Text> levelText;

    // Experience needed to leave level `level`: L² + 100·L + 130.
    static int32_t need(int32_t level);

    static void init(GameObject* expline, Text* level);
    // A kill of an enemy of level `enemyLevel`.
    static void getExp(int32_t enemyLevel);
    // Raises the level while the experience covers it; true if at least one level was gained.
    static bool getLv();

private:
    static void drawBar();
    static void showLevel();
};

} // namespace vh
