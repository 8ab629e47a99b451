// The skill tree screen as shipped.
#include "support/FreshGame.h"

#include "content/Constant.h"
#include "game/Game.h"
#include "platform/Button.h"
#include "platform/Handlers.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "player/SkillAction.h"

#include <filesystem>
#include <fstream>
#include <set>

using namespace vh;
using vh::test::FreshGame;

namespace {

// Works the shipped screen through taps on named objects, one tick per tap. Level, points and
// offence are given round values, so what a gift adds can be read off directly.
class SkillTree : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        BattleCache::level = 5;
        BattleCache::availableSkillPoints = 5;
        BattleCache::player.phsicalOffense = 300;
        BattleCache::player.limitHP = BattleCache::player.valueHP = 1000;
    }
    // The role must be set before the load, because the screen is built for it; the tick then
    // carries the load out.
    void open(int32_t role) {
        PlayerSelectController::roleId = role;
        SceneManager::loadScene("SkillPreparetion");
        engine->tick(1.0f / 64);
        ASSERT_NE(screen(), nullptr);
    }
    SkillAction* screen() const {
        return static_cast<SkillAction*>(engine->firstComponentOfType("SkillAction"));
    }
    void tap(const std::string& name) {
        engine->input().queueTap(name);
        engine->tick(1.0f / 64);
        // A tap that finds no target is reported here by name, and not later as a puzzling value.
        ASSERT_FALSE(engine->input().lastTapFailed()) << name;
    }
    // Opens the gift's detail and, when the learn button offers it, learns it.
    void learn(int p, int q) {
        tap("Equip_" + std::to_string(p) + "-" + std::to_string(q));
        tap(std::to_string(p) + "_" + std::to_string(q));
    }
    // Neither lookup is checked, so p must be a skill that the screen's set-up has reached.
    Image* gift(int p, int q) const { return screen()->lotImages.find(p)->find(q)->get(); }
    bool learnShown() const { return screen()->skillLearnBtn->gameObject().activeSelf(); }
};

} // namespace

// The gift gives 30 offence per level. Going to level 2 replaces the old bonus: 330 - 30 + 60 =
// 360, where simply adding would give 390. The reset takes the bonus off and returns both spent
// points.
TEST_F(SkillTree, TheWizardsShieldSwordGrowsWithItsLevelAndResetsAway) {
    open(2);
    learn(1, 3);
    EXPECT_EQ(BattleCache::player.phsicalOffense, 330);
    tap("1_3");
    EXPECT_EQ(BattleCache::player.phsicalOffense, 360) << "the 30 taken off, then 60 added";
    // An entry is stored under its skill as gift and level, here gift 3 at level 2. One skill
    // holds one gift, so the others turn grey until the reset.
    EXPECT_EQ(*BattleCache::skillLv.find(1), "3:2");
    EXPECT_EQ(gift(1, 1)->color, Color::grey());
    EXPECT_EQ(gift(1, 3)->color, Color::white());
    EXPECT_EQ(gift(1, 1)->spritePath(), "sprite/skill/wizard/skill_1_1");
    screen()->resetWorker();
    EXPECT_EQ(BattleCache::player.phsicalOffense, 300);
    EXPECT_EQ(BattleCache::availableSkillPoints, 5);
    EXPECT_EQ(gift(1, 1)->color, Color::white());
}

TEST_F(SkillTree, TheLevelLineAndTheLearnButtonFollowTheEntry) {
    BattleCache::level = 12;
    BattleCache::availableSkillPoints = 2;
    // The entry must be there before open(), as the screen reads it while setting up. Two points
    // are left, so it is the cap of 10 that hides the learn button.
    BattleCache::skillLv.add(3, "2:10");
    open(1);
    tap("Equip_3-2");
    EXPECT_EQ(screen()->skillInfoLv->text, "10/10");
    EXPECT_FALSE(learnShown()) << "at the level cap";
    EXPECT_EQ(screen()->skillGiftInfoDescribe->text, *Constant::find("SKILL_GIFT_DES_1_3_2"));

    // Another gift of a learned skill: its button is hidden, and its detail says so.
    EXPECT_FALSE(GameObject::find("Equip_3-1"));
    // This brings the learn button back first, so that its absence further down is a real change
    // and not left over from gift 3-2.
    tap("Equip_4-1");
    EXPECT_TRUE(learnShown());
    Transform* other = gift(3, 1)->transform().find("Equip_3-1");
    ASSERT_NE(other, nullptr);
    // A hidden button cannot be tapped, so it is found through its parent and selected by hand;
    // the click handler works from the selected object.
    engine->input().setSelectedGameObject(&other->gameObject());
    screen()->skillInfoClick();
    EXPECT_EQ(screen()->skillInfoLv->text, Constant::SKILL_GIFT_NOTICE_2 + "/10");
    EXPECT_FALSE(learnShown());

    // With no point left nothing is offered, and learning by hand does nothing.
    BattleCache::availableSkillPoints = 0;
    tap("Equip_4-1");
    EXPECT_FALSE(learnShown());
    screen()->skillInfoLearn();
    EXPECT_FALSE(BattleCache::skillLv.contains(4));
}

TEST_F(SkillTree, AnEntryWithoutALevelEndsTheSetUp) {
    // A level of 0 is not taken as "not learned": set-up breaks off at skill 2, and skill 3 is
    // left out as well, though nothing is wrong with it.
    BattleCache::skillLv.add(2, "1:0");
    open(1);
    EXPECT_TRUE(screen()->lotImages.contains(1));
    EXPECT_FALSE(screen()->lotImages.contains(2)) << "set-up stops at the first image of skill 2";
    EXPECT_FALSE(screen()->lotImages.contains(3));
}

// The number passed in is the gift, whatever the function's name says. Values outside 1 to 3 give
// the text back without a tag.
TEST_F(SkillTree, NameLinesAreColouredByGift) {
    const std::pair<int32_t, const char*> cases[] = {
        {1, "<color=\"yellow\">x</color>"}, {2, "<color=\"red\">x</color>"},
        {3, "<color=\"blue\">x</color>"},   {0, "x"},
        {4, "x"},
    };
    for (auto [type, wanted] : cases)
        EXPECT_EQ(SkillAction::getSkillNameColorByLv(type, "x"), wanted) << type;
}

// Every button of the battle screen and the skill tree reaches a handler that exists.
TEST_F(SkillTree, EveryHandlerTheBattleScreenAndTheSkillTreeBindResolves) {
    // A set counts a handler once, however many buttons share it.
    std::set<std::string> bound;
    auto collect = [&](const GameObject& root) {
        for (const Button* b : root.getComponentsInChildren<Button>(true))
            if (b->onClick.method.starts_with("PlayerActionController.") ||
                b->onClick.method.starts_with("SkillAction."))
                bound.insert(b->onClick.method);
    };
    const GameObject* canvas = Resources::loadPrefab("UI/BattleCanvas");
    ASSERT_NE(canvas, nullptr);
    collect(*canvas);
    open(1);
    for (GameObject* go : engine->liveObjects())
        if (!go->transform().parent()) collect(*go);
    // The fixed count keeps the loop below from passing on an empty set; it has to change whenever
    // a button gets a new handler or loses one.
    EXPECT_EQ(bound.size(), 17u + 6u);
    for (const std::string& method : bound)
        EXPECT_TRUE(Handlers::has(method)) << method;
}
