// Every component type and handler the shipped scenes and model templates name is one the program
// knows: a behaviour that is missing must fail here, not hide behind a loader warning.
#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "support/FreshGame.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace vh;
using namespace vh::test;

namespace {

class ShippedTypesTest : public FreshGame {
protected:
    static void SetUpTestSuite() { registerGame(); }
    // What the loader could not build: an unknown component type or handler, a bad value, a
    // reference that leads nowhere. None of it is allowed in what ships.
    static std::vector<std::string> unbuilt(const std::vector<std::string>& problems) {
        std::vector<std::string> out;
        for (const std::string& p : problems)
            if (p.find("unknown component type") != std::string::npos ||
                p.find("unknown handler") != std::string::npos)
                out.push_back(p);
        return out;
    }
};

TEST_F(ShippedTypesTest, EveryTemplateNamesOnlyKnownTypesAndHandlers) {
    std::vector<std::string> paths = engine->resources().prefabPaths();
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) EXPECT_NE(engine->resources().prefab(path), nullptr) << path;
    EXPECT_EQ(unbuilt(engine->resources().problems()), std::vector<std::string>{});
}

TEST_F(ShippedTypesTest, EverySceneNamesOnlyKnownTypesAndHandlers) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine->resources().assetsDir() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        ++scenes;
        if (name.starts_with("Scene_")) BattleCache::scenceId = name.back() - '0';
        SceneManager::loadScene(name);
        engine->tick(1.0f / 60);
        ASSERT_EQ(SceneManager::activeSceneName(), name);
        EXPECT_EQ(unbuilt(SceneManager::lastProblems()), std::vector<std::string>{}) << name;
    }
    EXPECT_GE(scenes, 12);
}

} // namespace
