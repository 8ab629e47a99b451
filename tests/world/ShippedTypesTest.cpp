// Every component type the shipped scenes and model templates name is one the program knows: a
// behaviour that is missing must fail here, not hide behind a loader warning.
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
    // The skill screen's SkillAction is being built on its own branch; take it off this list when it
    // lands.
    static constexpr const char* kPending[] = {"unknown component type SkillAction "};
    static std::vector<std::string> unknownTypes(const std::vector<std::string>& problems) {
        std::vector<std::string> out;
        for (const std::string& p : problems) {
            if (p.find("unknown component type") == std::string::npos) continue;
            bool pending = false;
            for (const char* known : kPending) pending |= p.find(known) != std::string::npos;
            if (!pending) out.push_back(p);
        }
        return out;
    }
};

TEST_F(ShippedTypesTest, EveryTemplateNamesOnlyKnownTypes) {
    std::vector<std::string> paths = engine->resources().prefabPaths();
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) EXPECT_NE(engine->resources().prefab(path), nullptr) << path;
    EXPECT_EQ(unknownTypes(engine->resources().problems()), std::vector<std::string>{});
}

TEST_F(ShippedTypesTest, EverySceneNamesOnlyKnownTypes) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine->resources().assetsDir() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        ++scenes;
        if (name.starts_with("Scene_")) BattleCache::scenceId = name.back() - '0';
        SceneManager::loadScene(name);
        engine->tick(1.0f / 60);
        ASSERT_EQ(SceneManager::activeSceneName(), name);
        EXPECT_EQ(unknownTypes(SceneManager::lastProblems()), std::vector<std::string>{}) << name;
    }
    EXPECT_GE(scenes, 12);
}

} // namespace
