/*
 * Gives each test a running engine on a throwaway folder, and takes both away afterwards. A test
 * puts slot files in place with putSave or putBytes, loads a scene with open, and reaches its
 * parts through controller and object. Game time moves on through frames, which open also calls
 * once. What the game saved is read back with bytesOf or plainOf, which first wait for the pending
 * writes.
 */
#pragma once
// The front-end scenes as the game ships them, on small stand-in hero, dragon and effect models (the
// folder "frontend" beside this file), in an engine with its own empty data folder.
#include "content/DataSaveController.h"
#include "content/LoadFileUtil.h"
#include "content/PlayerSelectController.h"
#include "content/RecordsJson.h"
#include "content/SaveFiles.h"
#include "content/WelcomeAction.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/SceneManager.h"
#include "state/BattleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace vh::test {

class FrontendFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        namespace fs = std::filesystem;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterized tests contain slashes, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id and the test name together keep tests that run at the same time out of
        // each other's folders.
        root = fs::temp_directory_path() / ("vh-frontend-" + std::to_string(::getpid())) / name;
        fs::remove_all(root);
        // Found through the source path the compiler recorded, so the source tree must still be
        // there when the test runs.
        fs::path here = fs::path(__FILE__).parent_path();
        fs::create_directories(root / "assets");
        fs::copy(here / "frontend", root / "assets", fs::copy_options::recursive);
        // copy_file neither creates folders nor replaces a file: "frontend" has to bring a
        // "scenes" folder, and that folder must not hold these three scenes already.
        for (const char* scene : {"Welcome", "HeroSelect", "SaveDataSelect"})
            fs::copy_file(here / "../../assets/scenes" / (std::string(scene) + ".json"),
                          root / "assets/scenes" / (std::string(scene) + ".json"));
        EngineConfig config;
        config.assetsDir = (root / "assets").string();
        config.dataDir = (root / "data").string();
        config.seed = 3;
        engine = std::make_unique<Engine>(config);
        registerGame();
        // Static game state outlives an engine, so it is reset here as well as in TearDown.
        resetGameState();
    }
    void TearDown() override {
        // The state is reset while the engine still exists, and the folder goes last, once no
        // engine is using it.
        resetGameState();
        engine.reset();
        std::filesystem::remove_all(root);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kFrame);
    }
    // Loads a scene as the game does and runs the frame that builds and starts it.
    void open(const std::string& scene) {
        SceneManager::loadScene(scene);
        frames(1);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(SceneManager::activeSceneName(), scene) << "the scene did not load";
    }
    static std::string scene() { return SceneManager::activeSceneName(); }

    template <class T> T& controller() {
        // The lookup is by type name, so the cast confirms the real type. A missing component
        // throws, which fails the test instead of using a null pointer.
        auto* c = dynamic_cast<T*>(engine->firstComponentOfType(T::staticTypeName()));
        if (!c) throw std::runtime_error(std::string("no ") + T::staticTypeName() + " in the scene");
        return *c;
    }
    // An object of the scene by path from a root ("Canvas/DetailBroad"), hidden ones included.
    GameObject& object(const std::string& path) {
        std::string rootName = path.substr(0, path.find('/'));
        for (Transform* r : engine->sceneRoots()) {
            if (r->gameObject().name() != rootName) continue;
            if (rootName == path) return r->gameObject();
            // For "Canvas/DetailBroad" the search below the root Canvas is for "DetailBroad". If
            // it is not there, another root of the same name still gets its turn.
            if (Transform* t = r->find(path.substr(rootName.size() + 1))) return t->gameObject();
        }
        throw std::runtime_error("no object " + path);
    }

    static std::filesystem::path slotPath(const std::string& name) { return SaveFiles::path(name); }
    // Files as they are once the saves handed to the writer have landed.
    static std::string bytesOf(const std::filesystem::path& p) {
        SaveFiles::finish();
        return FileSystem::readFile(p).value_or("<none>");
    }
    void putBytes(const std::string& slot, const std::string& bytes) {
        // Pending saves are finished first, or one of them could land later on top of these bytes.
        SaveFiles::finish();
        ASSERT_TRUE(engine->files().writeFileAtomic(slotPath(slot), bytes));
    }
    void putSave(const std::string& slot, const PlayerSaveVO& save) {
        putBytes(slot, LoadFileUtil::convertMD5(JsonUtility::toJson(save)));
    }
    static PlayerSaveVO save(int32_t roleId, int32_t level, int32_t diamond = 0) {
        PlayerSaveVO s;
        s.roleId = roleId;
        s.level = level;
        s.diamond = diamond;
        s.scenceId = 1;
        return s;
    }
    // The same convertMD5 call that putSave uses to encode a save turns it back into JSON here.
    static std::string plainOf(const std::string& slot) {
        return LoadFileUtil::convertMD5(bytesOf(slotPath(slot)));
    }

    std::filesystem::path root;
    std::unique_ptr<Engine> engine;
};

} // namespace vh::test
