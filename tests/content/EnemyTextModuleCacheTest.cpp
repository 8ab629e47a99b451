/*
 * Checks the cache that hands out enemy, guard, item and question records and keeps model
 * templates by path. The fixture replaces the engine with one pointed at a separate asset folder,
 * so a test decides which templates can be found, while the text records still resolve. The tests
 * then look straight into the cache's dictionaries to see what a getter adds, what a warm-up
 * replaces and which question a scripted random draw leads to.
 */
#include "support/FreshGame.h"

#include "platform/Resources.h"

#include <algorithm>

using namespace vh;
using vh::test::FreshGame;

namespace {

class EnemyTextModuleCacheTest : public FreshGame {
protected:
    // No shipped data: the cache sees only the templates a test adds itself.
    void SetUp() override {
        FreshGame::SetUp();
        EngineConfig config;
        config.dataDir = dir.string();
        config.seed = 7;
        config.assetsDir = (dir / "no-assets").string();
        // The old engine is destroyed before the new one is built. Plain assignment would
        // construct the second while the first was still alive.
        engine.reset();
        engine = std::make_unique<Engine>(config);
    }
    const GameObject* addTemplate(const std::string& path) {
        GameObject* root = engine->createGameObject(path, true);
        engine->resources().addPrefab(path, root);
        return root;
    }
    // The draw value that picks index i of n.
    static float pick(int i, int n) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(n); }
};

TEST_F(EnemyTextModuleCacheTest, RecordGettersHandOutCopiesOfTheCachedRecord) {
    std::optional<HeroBaseVO> a = EnemyTextModuleCache::getEnemyTextById(7);
    std::optional<HeroBaseVO> b = EnemyTextModuleCache::getEnemyTextById(7);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_NE(&*a, &*b);
    EXPECT_EQ(a->heroId, 7);
    a->id = 4110;
    a->valueHP = 1;
    // The copy was altered above, so equality with the untouched b shows that the cached record
    // did not change with it.
    EXPECT_EQ(EnemyTextModuleCache::getEnemyTextById(7), b);
    EXPECT_EQ(EnemyTextModuleCache::textDic.size(), 1u);

    std::optional<HeroBaseVO> guard = EnemyTextModuleCache::getGuardTextById(100000);
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->heroId, 100000);
    EXPECT_TRUE(EnemyTextModuleCache::guardTextDic.contains(100000));
    std::optional<ItemVO> stone = EnemyTextModuleCache::getCommonTextById(20000);
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->id, 20000);

    EXPECT_FALSE(EnemyTextModuleCache::getEnemyTextById(1));
    EXPECT_FALSE(EnemyTextModuleCache::getEnemyTextById(100000)); // the guard is not an enemy
    EXPECT_FALSE(EnemyTextModuleCache::getGuardTextById(7));
    EXPECT_FALSE(EnemyTextModuleCache::getCommonTextById(4));
    // The failed lookups must leave no entry behind, so enemy 7 is still alone in the dictionary.
    EXPECT_EQ(EnemyTextModuleCache::textDic.size(), 1u);
}

TEST_F(EnemyTextModuleCacheTest, WarmUpBeforeASceneChangeLoadsThatScenesBosses) {
    const GameObject* red = addTemplate("Prefabs/Enemies/RedDragon");
    BattleCache::scenceId = 3;
    // Record 27 is a marker: it survives the calls for scene 3, where the player already is, and
    // for 6, and is gone once the call for 4 has put the dragons in its place.
    EnemyTextModuleCache::getEnemyTextById(27);
    EnemyTextModuleCache::initEnemyTextAndModule(3);
    EnemyTextModuleCache::initEnemyTextAndModule(6);
    EXPECT_EQ(EnemyTextModuleCache::textDic.keys(), std::vector<int32_t>{27});

    EnemyTextModuleCache::initEnemyTextAndModule(4);
    EXPECT_EQ(EnemyTextModuleCache::textDic.keys(), (std::vector<int32_t>{2, 3, 4, 5}));
    ASSERT_TRUE(EnemyTextModuleCache::moduleDic.contains("Prefabs/Enemies/RedDragon"));
    EXPECT_EQ(EnemyTextModuleCache::moduleDic.at("Prefabs/Enemies/RedDragon"), red);
    EXPECT_EQ(EnemyTextModuleCache::moduleDic.size(), 1u); // the other dragons have no template here
    EXPECT_TRUE(logged("no model template at \"Prefabs/Enemies/FrostDragon\""));
}

TEST_F(EnemyTextModuleCacheTest, WarmUpOnEnteringAGameLoadsEffectsAndDropRecords) {
    // Both sets of templates are registered up front, so the counts below depend on the role
    // alone: 4 for role 1, then 7 once role 2 has added the wizard's.
    for (const std::string& path : EnemyTextModuleCache::commonModule)
        addTemplate(path);
    for (const std::string& path : EnemyTextModuleCache::wizardCommonModule)
        addTemplate(path);
    PlayerSelectController::roleId = 1;
    EnemyTextModuleCache::initCommonTextAndModule();
    EXPECT_EQ(EnemyTextModuleCache::commonModuleDic.size(), 4u);
    EXPECT_EQ(EnemyTextModuleCache::commonTextDic.keys(), (std::vector<int32_t>{20000, 20001}));
    PlayerSelectController::roleId = 2;
    EnemyTextModuleCache::initCommonTextAndModule();
    EXPECT_EQ(EnemyTextModuleCache::commonModuleDic.size(), 7u);
}

TEST_F(EnemyTextModuleCacheTest, QuestionsAreDrawnAtRandomAndNeverUnusable) {
    std::optional<QuestVO> first = EnemyTextModuleCache::getCommonQuestText(nullptr);
    ASSERT_TRUE(first);
    const std::vector<QuestVO>& all = EnemyTextModuleCache::commonQuestDic;
    ASSERT_EQ(all.size(), 70u);
    auto index = [&](const QuestVO& q) { return std::find(all.begin(), all.end(), q) - all.begin(); };
    const int n = static_cast<int>(all.size());
    const auto unanswered = std::find_if(all.begin(), all.end(), [](const QuestVO& q) { return !q.answer; });
    // Without an unanswered question the iterator would be the end, and the first scripted draw
    // would point at index 70 of 70.
    ASSERT_NE(unanswered, all.end());

    // The question without an answer and one already asked are drawn past.
    std::vector<QuestVO> asked = {all[5]};
    // Three draws in a row: the first two must be refused, so the third, 12, decides the result.
    engine->random().script({pick(static_cast<int>(unanswered - all.begin()), n), pick(5, n), pick(12, n)});
    std::optional<QuestVO> q = EnemyTextModuleCache::getCommonQuestText(&asked);
    ASSERT_TRUE(q);
    EXPECT_EQ(index(*q), 12);
    // The getter leaves the caller's list as it was; adding the new question is not its job.
    EXPECT_EQ(asked.size(), 1u);

    // With every question asked, question 0 comes back and the asked set starts over.
    asked = all;
    q = EnemyTextModuleCache::getCommonQuestText(&asked);
    ASSERT_TRUE(q);
    EXPECT_EQ(index(*q), 0);
    EXPECT_TRUE(asked.empty());
}

} // namespace
