#pragma once
// The shipped package and store screens over a blank game with a save slot in use: taps go through the
// input phase as a player's would, and widgets are found by name, inactive ones included.
#include "support/FreshGame.h"

#include "game/Game.h"
#include "items/PackItemPool.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace vh::test {

class ItemScreen : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        DataSaveController::loadFile = "load.txt";
        PlayerSelectController::roleId = 1;
        BattleCache::scenceId = 1;
        BattleCache::level = 1;
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine->tick(1.0f / 64);
    }
    void seconds(float s) { frames(static_cast<int>(s * 64)); }

    // Loads a screen; what it may not build yet are the advert components that come with their own work.
    void open(const std::string& scene) {
        SceneManager::loadScene(scene);
        frames(1);
        ASSERT_EQ(SceneManager::activeSceneName(), scene);
        for (const std::string& problem : SceneManager::lastProblems())
            EXPECT_NE(problem.find("unknown component type Rewarded"), std::string::npos) << problem;
    }

    void tap(const std::string& name) {
        engine->input().queueTap(name);
        frames(1);
        ASSERT_FALSE(engine->input().lastTapFailed()) << engine->input().lastTapError();
    }

    static GameObject* object(std::string_view name) {
        for (Transform* root : Engine::current().sceneRoots())
            if (Transform* t = root->findDeep(name)) return &t->gameObject();
        return nullptr;
    }
    static bool shown(std::string_view name) {
        GameObject* go = object(name);
        return go && go->activeInHierarchy();
    }
    static std::string text(std::string_view name) {
        GameObject* go = object(name);
        Text* t = go ? go->getComponent<Text>() : nullptr;
        return t ? t->text : "<no text " + std::string(name) + ">";
    }
    static std::string sprite(std::string_view name) {
        GameObject* go = object(name);
        Image* i = go ? go->getComponent<Image>() : nullptr;
        return i ? i->spritePath() : "<no image " + std::string(name) + ">";
    }
    // The star icons under an image.
    static int stars(const GameObject& image) {
        int n = 0;
        for (Transform* child : image.transform().children())
            if (child->gameObject().name().starts_with("icon_star_")) ++n;
        return n;
    }
    static std::vector<std::string> notices(std::string_view name) {
        std::vector<std::string> out;
        for (GameObject* go : Engine::current().liveObjects())
            if (go->name() == name)
                if (Text* t = go->getComponent<Text>()) out.push_back(t->text);
        return out;
    }
};

} // namespace vh::test
