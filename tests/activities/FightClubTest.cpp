/*
 * Walks a hero up to a fight club, pays for a fight and follows it to its end. The tests move the
 * hero by position, let a few frames pass and call confirm() on the trigger directly, with 0 for
 * stones and 1 for a diamond. A paid fight counts down, then puts the opponent in the world and
 * switches on the circle, whose own trigger ends the fight when the hero leaves it. Purse, fight
 * flag and enemy list are shared through the static BattleCache, so a fight has to be cleared
 * before the next offer can appear.
 */
#include "activities/FightClubTrigger.h"

#include "content/Constant.h"
#include "enemies/CommanderAI.h"
#include "platform/Text.h"
#include "world/AreaTriggerElite.h"
#include "world/WorldFixture.h"

using namespace vh;
using namespace vh::test;

namespace {

// The club as the chapter scenes lay it out: a small trigger with the board, its text and two pay
// buttons, the countdown text and the inactive fighting circle.
class FightClubTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The hero starts 100 units away, so the first tick finds nobody at the club.
        hero->transform().setPosition({0, 1, -100});
        GameObject* go = GameObject::create("FightClub_22");
        go->transform().setPosition({0, 1.5f, 0});
        auto* box = go->addComponent<BoxCollider>();
        box->size = {5, 3, 5};
        box->isTrigger = true;
        board = child("FightClubBoard", go, false);
        describe = child("FightClubDescribe", board, true)->addComponent<Text>();
        stones = child("FigthClubConfirm", board, true);
        diamonds = child("FigthClubConfirmDiamond", board, true);
        countdown = child("FightClubCD", go, false)->addComponent<Text>();
        circle = child("FightCircle", go, false);
        auto* ring = circle->addComponent<BoxCollider>();
        // The circle reaches 10 units to each side while the club's own box reaches 2.5, so the
        // hero can be in the fight without standing at the board.
        ring->size = {20, 4, 20};
        ring->isTrigger = true;
        circle->addComponent<AreaTriggerElite>();
        club = go->addComponent<FightClubTrigger>();
        club->fightClubBoard = board;
        club->fightClubDescribe = describe;
        club->figthClubConfirm = stones;
        club->figthClubConfirmDiamond = diamonds;
        club->heroId = 22;
        club->fightClubCD = countdown;
        club->fightCircle = circle;
        frames(1);
    }
    static GameObject* child(const std::string& name, GameObject* parent, bool active) {
        GameObject* go = GameObject::create(name);
        go->transform().setParent(&parent->transform(), false);
        go->setActive(active);
        return go;
    }
    void walkUp() {
        hero->transform().setPosition({0, 1, 0});
        frames(2);
    }
    void walkAway() {
        hero->transform().setPosition({0, 1, -100});
        frames(2);
    }
    // All three are checked because a refusal leaves the board open and hides the pay buttons.
    bool offerShown() const { return board->activeSelf() && stones->activeSelf() && diamonds->activeSelf(); }

    GameObject* board = nullptr;
    Text* describe = nullptr;
    GameObject* stones = nullptr;
    GameObject* diamonds = nullptr;
    Text* countdown = nullptr;
    GameObject* circle = nullptr;
    FightClubTrigger* club = nullptr;
};

TEST_F(FightClubTest, TheOfferNamesTheOpponent) {
    walkUp();
    EXPECT_TRUE(offerShown());
    EXPECT_EQ(describe->text,
              "【DIFFICULT】<color='red'>Challenge : [Commander Lee] </color>\n【Reward】: Legendary items and Karl's "
              "Stone \n【Conditions】: Pay 5 Karl's Stones or 1 diamond to participate");
    EXPECT_EQ(FightClubTrigger::opponentName(34), "Albno");
    // An id with no opponent gives an empty name, not an error.
    EXPECT_EQ(FightClubTrigger::opponentName(17), "");
    walkAway();
    EXPECT_FALSE(board->activeSelf());
}

TEST_F(FightClubTest, NoOfferDuringAFight) {
    BattleCache::isInFight = true;
    walkUp();
    EXPECT_FALSE(board->activeSelf());
}

TEST_F(FightClubTest, PayingStartsTheCountdownThenTheOpponentAppears) {
    struct Case {
        const char* what;
        // The third case pays with stones while holding both: 7 - 5 leaves 2 stones and the 3
        // diamonds are untouched.
        int32_t payType, stone, diamond, stoneAfter, diamondAfter;
    } cases[] = {{"stones", 0, 5, 0, 0, 0}, {"a diamond", 1, 0, 1, 0, 0}, {"stones with diamonds", 0, 7, 3, 2, 3}};
    for (const Case& c : cases) {
        BattleCache::stone = c.stone;
        BattleCache::diamond = c.diamond;
        walkUp();
        club->confirm(c.payType);
        EXPECT_EQ(BattleCache::stone, c.stoneAfter) << c.what;
        EXPECT_EQ(BattleCache::diamond, c.diamondAfter) << c.what;
        EXPECT_FALSE(board->activeSelf()) << c.what;
        seconds(0.5f);
        EXPECT_TRUE(countdown->gameObject().activeSelf());
        // The countdown starts at three, so after half a second 2.5 s remain and the fraction is
        // dropped.
        EXPECT_EQ(countdown->text, "2");
        // Walking out does not call it off.
        walkAway();
        seconds(2.5f);
        EXPECT_EQ(countdown->text, "0");
        // About three seconds in, the text already reads 0 but nobody has appeared; the opponent
        // arrives within the next 0.3 s.
        EXPECT_TRUE(BattleCache::enemiesDic.empty());
        seconds(0.3f);
        // Exactly one entry in every case, so the list must not carry over the opponent of an
        // earlier fight.
        ASSERT_EQ(club->produceList, std::vector<int32_t>{80000}) << c.what;
        GameObject* lee = one("Enemy_FightClub_22_80000");
        ASSERT_NE(lee, nullptr);
        EXPECT_NE(lee->getComponent<CommanderAI>(), nullptr);
        EXPECT_EQ(BattleCache::enemiesDic.at(80000).name, "Commander Lee");
        EXPECT_TRUE(circle->activeSelf());
        EXPECT_EQ(circle->getComponent<AreaTriggerElite>()->produceList, club->produceList);
        EXPECT_FALSE(countdown->gameObject().activeSelf());
        EXPECT_EQ(club->noticeTime, FightClubTrigger::kIdle);
        // The hero is outside the circle: stepping in and out again clears the fight.
        hero->transform().setPosition({8, 1, 0});
        frames(3);
        EXPECT_TRUE(BattleCache::isInFight);
        walkAway();
        frames(1);
        EXPECT_TRUE(BattleCache::enemiesDic.empty());
        EXPECT_FALSE(circle->activeSelf());
        EXPECT_FALSE(BattleCache::isInFight);
    }
}

TEST_F(FightClubTest, TooPoorIsRefusedThenOfferedAgain) {
    BattleCache::stone = 4;
    walkUp();
    club->confirm(0);
    EXPECT_TRUE(board->activeSelf());
    EXPECT_FALSE(stones->activeSelf());
    seconds(0.1f);
    EXPECT_EQ(describe->text, Constant::FIGHT_UNPAY);
    // The refusal is still up after 3.1 s and has given way to the offer by 3.3 s.
    seconds(3);
    EXPECT_EQ(describe->text, Constant::FIGHT_UNPAY);
    seconds(0.2f);
    EXPECT_TRUE(offerShown());
    EXPECT_NE(describe->text.find("Commander Lee"), std::string::npos);
    EXPECT_EQ(BattleCache::stone, 4);
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
    club->confirm(1); // no diamond either
    EXPECT_EQ(club->noticeType, 0);
    // Cancelling while a refusal is running also has to put noticeTime back to idle, not just hide
    // the board.
    club->cancel();
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(club->noticeTime, FightClubTrigger::kIdle);
}

TEST_F(FightClubTest, LeavingTheSceneMidFightRemovesTheOpponent) {
    BattleCache::stone = 5;
    walkUp();
    club->confirm(0);
    seconds(3.5f);
    ASSERT_NE(one("Enemy_FightClub_22_80000"), nullptr);
    hero->transform().setPosition({8, 1, 0});
    frames(3);
    ASSERT_TRUE(BattleCache::isInFight);
    // Destroying the club stands for the scene going away. The flag and the enemy lists are static
    // and would outlive the objects, so the club's removal has to clear them as well as the
    // opponent.
    Object::destroy(&club->gameObject());
    frames(1);
    EXPECT_FALSE(BattleCache::isInFight);
    EXPECT_TRUE(BattleCache::enemiesDic.empty());
    EXPECT_TRUE(BattleCache::enemiesAnimator.empty());
    EXPECT_TRUE(named("Enemy_").empty());
    EXPECT_TRUE(named("Case4rotation_").empty());
}

} // namespace
