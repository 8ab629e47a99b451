#pragma once
// A fresh engine with its own empty data folder and every static of the game state back to its
// program-start value, as when the program starts.
#include "ads/RewardedAdsScript.h"
#include "content/DataSaveController.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadFileUtil.h"
#include "content/PlayerSelectController.h"
#include "content/RecordsJson.h"
#include "content/SaveFiles.h"
#include "content/WelcomeAction.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "player/SkillUpdate.h"
#include "state/BattleCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace vh::test {

class FreshGame : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / ("vh-game-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(dir);
        EngineConfig config;
        config.dataDir = dir.string();
        config.seed = 7;
        engine = std::make_unique<Engine>(config);
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    static std::filesystem::path slotPath(const std::string& name) { return SaveFiles::path(name); }
    // What is on the disk once the saves handed to the writer have landed.
    static std::string bytesOf(const std::filesystem::path& p) {
        SaveFiles::finish();
        return FileSystem::readFile(p).value_or("<none>");
    }
    static std::string slotBytes(const std::string& name) { return bytesOf(slotPath(name)); }
    static std::string sidePath(const std::string& name, std::string_view suffix) {
        return slotPath(name).string() + std::string(suffix);
    }
    // Puts raw bytes into a slot file, as a hand edit or a damaged disk would.
    void putSlot(const std::string& name, const std::string& bytes) {
        SaveFiles::finish();
        ASSERT_TRUE(engine->files().writeFileAtomic(slotPath(name), bytes));
    }
    void putSave(const std::string& name, const PlayerSaveVO& save) {
        putSlot(name, LoadFileUtil::convertMD5(JsonUtility::toJson(save)));
    }
    static PlayerSaveVO decodeSlot(const std::string& name) {
        PlayerSaveVO save;
        EXPECT_TRUE(JsonUtility::fromJson(LoadFileUtil::convertMD5(slotBytes(name)), save));
        return save;
    }
    bool logged(std::string_view fragment) const { return engine->log().contains(fragment); }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

} // namespace vh::test
