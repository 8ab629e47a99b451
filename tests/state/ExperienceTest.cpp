/*
 * Checks how kills become experience, levels and skill points, and how bars are scaled to a value.
 * ExpUtil::init ties a bar and a label to the static level and experience; getExp then adds the
 * worth of a kill, carries the rest into the next level and updates both. BattleCache::lvUpPlayer
 * is also tested by itself, since its growth depends on the selected role.
 */
#include "state/CombatFixture.h"

#include "platform/Text.h"
#include "state/DisplayPlayerLvUp.h"
#include "state/HPMPLineUtil.h"
#include "state/Undefeated.h"

using namespace vh;
using namespace vh::test;

namespace {

class Experience : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        bar = engine.createGameObject("PlayerExpLine");
        // A width of 0.3 matches no expected fill, so a bar that is not redrawn fails.
        bar->transform().setLocalScale({0.3f, 2, 3});
        text = engine.createGameObject("LevelText")->addComponent<Text>();
    }
    // Level and experience must be in place before init, which draws the first bar and label from
    // them.
    void startAt(int32_t level, int32_t exp) {
        BattleCache::level = level;
        BattleCache::exp = exp;
        ExpUtil::init(bar, text);
    }
    GameObject* bar = nullptr;
    Text* text = nullptr;
};

} // namespace

// The rows fit level * level + 100 * level + 130; level 10 gives 100 + 1000 + 130 = 1230.
TEST(ExpUtil, RequirementPerLevel) {
    struct Case {
        int32_t level, need;
    } cases[] = {{1, 231}, {2, 334}, {3, 439}, {10, 1230}, {29, 3871}, {30, 4030}};
    for (const Case& c : cases)
        EXPECT_EQ(ExpUtil::need(c.level), c.need) << c.level;
}

// A kill is worth 25 per enemy level. Level 40 brings 1000; less 231 and 334 that leaves 435,
// short of the 439 for level 3, hence two levels. On reaching level 30 the requirement is not
// deducted, so 3870 + 25 stays 3895. The bar is then full, and later kills add nothing.
TEST_F(Experience, KillsRaiseLevels) {
    struct Case {
        const char* name;
        int32_t level, exp, enemyLevel;
        int32_t levelAfter, expAfter, needAfter, points;
        float fill;
    } cases[] = {
        {"no level-up", 1, 100, 1, 1, 125, 231, 0, 125.0f / 231},
        {"one level", 1, 200, 2, 2, 19, 334, 1, 19.0f / 334},
        {"two levels in one kill", 1, 0, 40, 3, 435, 439, 2, 435.0f / 439},
        {"reaching the cap keeps the experience", 29, 3870, 1, 30, 3895, 4030, 1, 1},
        {"nothing at the cap", 30, 3895, 5, 30, 3895, 4030, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Wounded but alive: at 0 the kill would bring nothing, and at full health the healing
        // check would prove nothing.
        BattleCache::player.valueHP = 100;
        startAt(c.level, c.exp);
        ExpUtil::getExp(c.enemyLevel);
        EXPECT_EQ(BattleCache::level, c.levelAfter);
        EXPECT_EQ(BattleCache::exp, c.expAfter);
        EXPECT_EQ(ExpUtil::needExp, c.needAfter);
        EXPECT_EQ(BattleCache::availableSkillPoints, c.points);
        EXPECT_FLOAT_EQ(bar->transform().localScale().x, c.fill);
        EXPECT_EQ(text->text, std::to_string(c.levelAfter));
        std::vector<DisplayPlayerLvUp*> shown = hero->getComponents<DisplayPlayerLvUp>();
        // Two levels from one kill share a single label, whose upLevel carries the count.
        ASSERT_EQ(shown.size(), c.points > 0 ? 1u : 0u);
        if (c.points > 0) {
            EXPECT_EQ(shown[0]->upLevel, c.points);
            EXPECT_EQ(BattleCache::player.valueHP, BattleCache::player.limitHP) << "a level-up heals fully";
        }
    }
}

TEST_F(Experience, DeadPlayerGainsNothing) {
    startAt(1, 200);
    BattleCache::player.valueHP = 0;
    ExpUtil::getExp(10);
    EXPECT_EQ(BattleCache::exp, 200);
    EXPECT_EQ(BattleCache::level, 1);
}

TEST_F(Experience, LevelUpMakesTheHeroUndefeatedPlaysTheSoundAndShowsTheSkillDot) {
    GameObject* dot = engine.createGameObject("redPoint_skill");
    dot->setActive(false);
    BattleCache::redPoint_skill = dot;
    startAt(1, 230);
    EXPECT_EQ(text->text, "1");
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 230.0f / 231);
    EXPECT_EQ(bar->transform().localScale().y, 2);
    // 230 + 25 passes the 231 needed, so this one kill raises one level.
    ExpUtil::getExp(1);
    auto* u = hero->getComponent<Undefeated>();
    ASSERT_NE(u, nullptr);
    EXPECT_FLOAT_EQ(u->sustainability_time, 2.5f);
    EXPECT_NE(child(*hero, "LevelUp_Audio_1"), nullptr);
    EXPECT_TRUE(dot->activeSelf());
    frames(1, 1.0f / 8);
    EXPECT_NE(label("Lv + 1"), nullptr);
}

TEST_F(Experience, KillBeforeTheBattleScreenSetUpGrantsOnlyWhatIsEarned) {
    BattleCache::level = 1;
    BattleCache::exp = 0;
    // startAt was not called, so ExpUtil::init has not run in this test. Taking the requirement as
    // 0 would turn these 25 points into a level-up; against the 231 of level 1 they are not
    // enough.
    ExpUtil::getExp(1);
    EXPECT_EQ(BattleCache::level, 1);
    EXPECT_EQ(BattleCache::exp, 25);
}

// The figures are for two levels: role 1 gains 10 defence, 12 offence and 280 hit points per
// level. Role 0 has no growth and is not healed, but still gets the skill points.
TEST_F(Experience, GrowthPerHero) {
    struct Case {
        int32_t role;
        int32_t magicalDeffense, magicalOffense, phsicalDeffense, phsicalOffense, limitHP;
    } cases[] = {
        {1, 20, 24, 20, 24, 560},
        {2, 4, 56, 4, 24, 220},
        {3, 4, 16, 4, 30, 160},
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        SetUp();
        PlayerSelectController::roleId = c.role;
        BattleCache::player.valueHP = 10;
        // This has to be a copy, because the differences below compare it with the record after
        // the change.
        HeroBaseVO before = BattleCache::player;
        BattleCache::lvUpPlayer(2);
        const HeroBaseVO& p = BattleCache::player;
        EXPECT_EQ(BattleCache::availableSkillPoints, 2);
        EXPECT_EQ(p.magicalDeffense - before.magicalDeffense, c.magicalDeffense);
        EXPECT_EQ(p.magicalOffense - before.magicalOffense, c.magicalOffense);
        EXPECT_EQ(p.phsicalDeffense - before.phsicalDeffense, c.phsicalDeffense);
        EXPECT_EQ(p.phsicalOffense - before.phsicalOffense, c.phsicalOffense);
        EXPECT_EQ(p.limitHP - before.limitHP, c.limitHP);
        EXPECT_EQ(p.valueHP, c.role == 0 ? 10 : p.limitHP);
        EXPECT_EQ(p.level, before.level) << "the record's own level is not the player's level";
    }
}

// A limit of 0 or less gives an empty bar instead of a division; other results are held between 0
// and 1.
TEST(HPMPLineUtil, FillRule) {
    struct Case {
        float now, limit, fill;
    } cases[] = {{5, 0, 0},       {150, 100, 1}, {-3, 100, 0}, {0, 100, 0},
                 {50, 100, 0.5f}, {100, 100, 1}, {5, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HPMPLineUtil::drawLineFactor(c.now, c.limit), c.fill) << c.now << " of " << c.limit;
}

TEST_F(Experience, BarsKeepTheirOtherScales) {
    Transform& t = bar->transform();
    t.setLocalScale({7, 8, 9});
    // The horizontal call writes x and the vertical one y, so each must leave the other's result
    // alone. A null transform is accepted.
    HPMPLineUtil::drawLine(&t, 25, 100);
    EXPECT_EQ(t.localScale(), Vector3(0.25f, 8, 9));
    HPMPLineUtil::drawLineVertical(&t, 75, 100);
    EXPECT_EQ(t.localScale(), Vector3(0.25f, 0.75f, 9));
    HPMPLineUtil::drawLine(nullptr, 1, 1);
}
