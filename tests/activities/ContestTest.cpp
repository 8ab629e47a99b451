// The contest board: five timed questions in a row for ten Karl's Stones, and the five-minute lock.
#include "activities/MissionQuestTrigger.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "content/SaveFiles.h"
#include "game/Game.h"
#include "platform/BoxCollider.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "support/FreshGame.h"

#include <algorithm>
#include <chrono>

using namespace vh;
using namespace vh::test;

namespace {

// One 64th of a second is exact in binary, so 64 ticks add up to one second without drift, which
// the checks close to the ten-second limit rely on.
constexpr float kFrame = 1.0f / 64;
// The board's trigger is a 6 by 3 by 6 box at the origin, so 50 units along z is well outside it.
const Vector3 kFarAway{0, 0, 50};

QuestVO quest(std::string question, std::optional<std::string> answer, std::vector<std::string> options) {
    return {std::move(question), std::move(answer), std::move(options)};
}

// Four usable questions (one answer written with a leading blank, as the table has them) and one
// without an answer, which is never drawn.
std::vector<QuestVO> smallTable() {
    // The right letters differ from question to question, which moves the right answer to another
    // button. The first test repeats this key by question name, so both have to change together.
    return {quest("Q1", "A", {"A. one", "B. two", "C. three", "D. four"}),
            quest("Q2", " B", {"A. one", "B. two", "C. three", "D. four"}),
            quest("Q3", "C ", {"A. one", "B. two", "C. three", "D. four"}),
            quest("Q4", "D", {"A. one", "B. two", "C. three", "D. four"}),
            quest("Q5", std::nullopt, {"A. one", "B. two", "C. three", "D. four"})};
}

// A hand-built board and a bare player, with two separate clocks. Ticks from frames() drive the
// question timer and the one-second pauses, while wallClock() drives the five-minute lock. Ticking
// leaves the lock alone: a countdown of 5 : 0 is still expected after several seconds of ticks.
class Contest : public FreshGame {
protected:
    void SetUp() override {
        registerGame();
        FreshGame::SetUp();
        DataSaveController::loadFile = "load.txt";
        // A fixed start makes the lock's arithmetic the same on every run; from here the tests
        // move the wall clock by hand.
        engine->clock().set(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
        EnemyTextModuleCache::commonQuestDic = smallTable();
        player = GameObject::create("Player");
        player->transform().setPosition(kFarAway);
        auto* body = player->addComponent<Rigidbody>();
        // Without gravity and kinematic, the player stays where walkIn() and walkOut() put it,
        // even through long waits.
        body->useGravity = false;
        body->isKinematic = true;
        player->addComponent<BoxCollider>()->size = {1, 2, 1};
        board = makeBoard();
        // The board gets its first tick while the player is still far away, so each test starts
        // from outside the area.
        frames(1);
    }

    static GameObject* child(GameObject* parent, const std::string& name, bool active = true) {
        GameObject* go = GameObject::create(name);
        go->transform().setParent(&parent->transform(), false);
        go->setActive(active);
        return go;
    }
    static Text* text(GameObject* parent, const std::string& name) {
        return child(parent, name)->addComponent<Text>();
    }
    static Button* button(GameObject* parent, const std::string& name, const char* method, bool active) {
        GameObject* go = child(parent, name, active);
        go->addComponent<Image>();
        auto* b = go->addComponent<Button>();
        // The handler is held as text, class and method, so renaming one in MissionQuestTrigger
        // needs the same change in makeBoard().
        b->onClick.method = method;
        text(go, "Text");
        return b;
    }

    // The board as the town has it: a trigger area holding a hidden panel with the texts, "Join it",
    // cancel and four answer buttons.
    MissionQuestTrigger* makeBoard() {
        GameObject* root = GameObject::create("MissionQuestBoard");
        // The board stays inactive until its children exist and its fields are set. selectBtn is
        // not filled here, yet the tests expect four entries, so the component has to find the
        // buttons itself once it is switched on.
        root->setActive(false);
        root->addComponent<BoxCollider>()->size = {6, 3, 6};
        root->getComponent<BoxCollider>()->isTrigger = true;
        GameObject* panel = child(root, "QuestBoard", false);
        auto* q = root->addComponent<MissionQuestTrigger>();
        q->missionBoard = panel;
        q->missionDescribe = text(panel, "MissionDescribe");
        q->questCd = text(panel, "QuestCd");
        q->questConfirm = &button(panel, "QuestConfirm", "MissionQuestTrigger.confirm", true)->gameObject();
        button(panel, "QuestCancel", "MissionQuestTrigger.cancel", true);
        // The number in these names is the button's place. During a round the buttons are renamed,
        // and the number then becomes that of the question.
        for (int k = 1; k <= 4; ++k)
            button(panel, "QuestSelectBtn_" + std::to_string(k), "MissionQuestTrigger.questSelectBtn", false);
        root->setActive(true);
        return q;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kFrame);
    }
    // Rounds to the nearest frame. 9.9 s gives 633.6, so 634 frames, and 0.1 s gives 6; together
    // they are 640 frames, exactly ten seconds.
    void seconds(float s) { frames(static_cast<int>(s * 64 + 0.5f)); }
    // Jumps to the board's own position and ticks twice; the tests expect the panel and its text
    // to be up to date when it returns.
    void walkIn() {
        player->transform().setPosition(board->transform().position());
        frames(2);
    }
    void walkOut() {
        player->transform().setPosition(kFarAway);
        frames(2);
    }
    void tap(const std::string& name) {
        engine->input().queueTap(name);
        frames(1);
        // A fatal assertion in a helper ends the helper, not the test that called it, so after a
        // failed tap the test goes on and may report more failures.
        ASSERT_FALSE(engine->input().lastTapFailed()) << engine->input().lastTapError();
    }
    void wallClock(std::chrono::milliseconds d) { engine->clock().advance(d); }

    bool boardShown() const { return board->missionBoard->activeSelf(); }
    const std::string& describe() const { return board->missionDescribe->text; }
    // Looks at each button's own active flag and not at the panel's, so an empty result means the
    // buttons themselves were switched off, even if the board is hidden.
    std::vector<Button*> shownAnswers() const {
        std::vector<Button*> out;
        for (const Ref<Button>& b : board->selectBtn)
            if (b->gameObject().activeSelf()) out.push_back(b.get());
        return out;
    }
    // Name of the shown answer button that is right ("_T") or a wrong one.
    std::string answerButton(bool right) const {
        // The three wrong buttons of a question share one name, such as QuestSelectBtn_2_F, so
        // tapping by name may hit any of them; each counts as wrong.
        for (Button* b : shownAnswers())
            if (b->gameObject().name().ends_with(right ? "_T" : "_F")) return b->gameObject().name();
        // ASSERT macros need a void function, so the failure is recorded here and an empty name
        // returned, which the following tap() then looks for.
        ADD_FAILURE() << "no " << (right ? "right" : "wrong") << " answer shown";
        return {};
    }
    // Needs an unlocked board. The tap's single tick is enough to put the first question on show.
    void join() {
        walkIn();
        ASSERT_TRUE(board->questConfirm->activeSelf());
        tap("QuestConfirm");
    }
    // Neither number is padded with zeros: the last second of the lock reads 0 : 0 and a full lock
    // 5 : 0.
    static std::string lockText(int minutes, int secs) {
        return Constant::QUEST_NEXTROUND + "<color='red'>" + std::to_string(minutes) + " : " +
               std::to_string(secs) + "</color>";
    }

    GameObject* player = nullptr;
    MissionQuestTrigger* board = nullptr;
};

TEST_F(Contest, FiveRightAnswersInARowWinTenStonesAndLockTheBoard) {
    ASSERT_EQ(board->selectBtn.size(), 4u);
    EXPECT_FALSE(boardShown());
    walkIn();
    EXPECT_TRUE(boardShown());
    EXPECT_EQ(describe(), Constant::QUEST_INTRO) << "the first round is free";
    EXPECT_TRUE(board->questConfirm->activeSelf());

    tap("QuestConfirm");
    EXPECT_FALSE(board->questConfirm->activeSelf());
    // The table has four usable questions but five are asked, so the last one needs the asked set
    // to be emptied and begun again.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(board->alreadyAnswered.empty());
        // A question enters the asked set when it is shown, not when it is answered, so the last
        // entry is the current one. The reference is taken anew each time because adding a
        // question can move the vector's contents.
        const QuestVO& asked = board->alreadyAnswered.back();
        EXPECT_EQ(describe(), "(" + std::to_string(n) + "/5) " + asked.question);
        ASSERT_EQ(shownAnswers().size(), 4u);
        int right = 0;
        for (size_t k = 0; k < 4; ++k) {
            Button* b = board->selectBtn[k].get();
            // The table's answers may carry blanks, so the expected letter is spelled out here and
            // compared with the first letter of the option. Button k has to show option k.
            const bool isRight = asked.option[k][0] == (asked.question == "Q1"   ? 'A'
                                                        : asked.question == "Q2" ? 'B'
                                                        : asked.question == "Q3" ? 'C'
                                                                                 : 'D');
            right += isRight;
            EXPECT_EQ(b->gameObject().name(),
                      "QuestSelectBtn_" + std::to_string(n) + (isRight ? "_T" : "_F"));
            EXPECT_EQ(b->gameObject().getComponentInChildren<Text>()->text, asked.option[k]);
        }
        EXPECT_EQ(right, 1);
        // Half a second into a ten-second question leaves 9.5 s, shown as 9. Since this holds for
        // all five, the timer starts afresh with each question.
        seconds(0.5f);
        EXPECT_EQ(board->questCd->text, "9") << "whole seconds left";
        EXPECT_TRUE(board->questCd->gameObject().activeSelf());

        tap(answerButton(true));
        // The fifth right answer goes straight to the award text; the earlier ones show the praise
        // and then pause for a second before the next question.
        if (n < 5) {
            EXPECT_EQ(describe(), Constant::QUEST_CORRECT);
            EXPECT_TRUE(shownAnswers().empty());
            seconds(1);
        }
    }
    EXPECT_EQ(describe(), Constant::QUEST_AWARD);
    EXPECT_EQ(BattleCache::stone, 10);
    // The win is also written to the save file named in SetUp(), so the stones do not exist in
    // memory alone.
    EXPECT_EQ(SaveFiles::read("load.txt").save.stone, 10);
    EXPECT_TRUE(shownAnswers().empty());
    EXPECT_TRUE(board->locked());
    frames(1);
    EXPECT_EQ(board->questCd->text, "");
    EXPECT_FALSE(board->questCd->gameObject().activeSelf());
    // 58 frames here and 6 in the next wait, after one tick above: the board is still open 59
    // frames after the winning tap's tick and closed by 65.
    seconds(0.9f);
    EXPECT_TRUE(boardShown());
    seconds(0.1f);
    EXPECT_FALSE(boardShown()) << "closed a second after the win";
    EXPECT_EQ(BattleCache::stone, 10);

    // The next approach shows the lock's countdown, which runs on the wall clock.
    walkOut();
    // 300 s less 1.5 s leaves 298.5 s, shown as 4 : 58 with the fraction dropped.
    wallClock(std::chrono::milliseconds(1500));
    walkIn();
    EXPECT_EQ(describe(), lockText(4, 58));
    EXPECT_FALSE(board->questConfirm->activeSelf());
    wallClock(std::chrono::seconds(60));
    // One tick without leaving the area changes the text, so the countdown is refreshed while the
    // player stands there.
    frames(1);
    EXPECT_EQ(describe(), lockText(3, 58));
    // 1.5 + 60 + 239 = 300.5 s since the win, just past the five minutes, so the next approach
    // gets the offer again.
    wallClock(std::chrono::seconds(239));
    walkOut();
    walkIn();
    EXPECT_EQ(describe(), Constant::QUEST_INTRO);
    EXPECT_TRUE(board->questConfirm->activeSelf());
}

TEST_F(Contest, EveryWayARoundEndsLocksTheBoardForFiveMinutes) {
    enum End { Wrong, Timeout, WalkAway, Cancel };
    struct Case {
        const char* name;
        End end;
        const std::string* notice; // shown until the board closes a second later
    } cases[] = {{"wrong answer", Wrong, &Constant::QUEST_WRONG},
                 {"timeout", Timeout, &Constant::QUEST_TIMEOUT},
                 {"walking away", WalkAway, nullptr},
                 {"cancel", Cancel, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case starts with no lock and an empty asked set, which the exact
        // count of two questions further down depends on.
        Object::destroy(&board->gameObject());
        board = makeBoard();
        // From the second case on the player still stands at the board, so it has to leave before
        // join() can count as an approach.
        walkOut();
        join();
        // One right answer first, so that the round ends on its second question, with progress to
        // lose.
        tap(answerButton(true));
        seconds(1);
        ASSERT_EQ(describe().substr(0, 5), "(2/5)");
        switch (c.end) {
        case Wrong:
            tap(answerButton(false));
            break;
        case Timeout:
            seconds(9.9f);
            EXPECT_EQ(describe().substr(0, 5), "(2/5)");
            seconds(0.1f);
            break;
        case WalkAway:
            walkOut();
            break;
        case Cancel:
            tap("QuestCancel");
            break;
        }
        EXPECT_TRUE(board->locked());
        EXPECT_EQ(board->questCdTime, MissionQuestTrigger::kIdle);
        EXPECT_TRUE(shownAnswers().empty());
        // Leaving and cancelling have no notice and close the board at once, so there is nothing
        // to wait for in those cases.
        if (c.notice) {
            EXPECT_EQ(describe(), *c.notice);
            EXPECT_TRUE(boardShown());
            seconds(1);
        }
        EXPECT_FALSE(boardShown());
        // Longer than the one-second pause between questions, so a question still pending would
        // have shown up by now.
        seconds(2);
        EXPECT_EQ(board->alreadyAnswered.size(), 2u) << "no further question is asked";
        EXPECT_EQ(BattleCache::stone, 0);

        walkOut();
        walkIn();
        EXPECT_EQ(describe(), lockText(5, 0));
        // One millisecond short of 300 s the board is still locked although the countdown reads 0
        // : 0, so the text alone does not tell whether the lock is over.
        wallClock(std::chrono::milliseconds(299999));
        walkOut();
        walkIn();
        EXPECT_EQ(describe(), lockText(0, 0));
        wallClock(std::chrono::milliseconds(1));
        walkOut();
        walkIn();
        EXPECT_EQ(describe(), Constant::QUEST_INTRO) << "five minutes to the millisecond";
    }
}

// A right answer does not stop the timer. 9.5 s is 608 frames, the tap adds one and the last half
// second 32, making 641 against a limit of 640, so the time runs out before the one-second pause
// is over.
TEST_F(Contest, ARightAnswerWithHalfASecondLeftTimesOutDuringThePause) {
    join();
    seconds(9.5f);
    tap(answerButton(true));
    EXPECT_EQ(describe(), Constant::QUEST_CORRECT);
    seconds(0.5f);
    EXPECT_EQ(describe(), Constant::QUEST_TIMEOUT);
    EXPECT_TRUE(board->locked());
    seconds(1);
    EXPECT_FALSE(boardShown());
    EXPECT_EQ(board->alreadyAnswered.size(), 1u) << "question 2 is never asked";
}

// The lock belongs to a started round: walking off or cancelling while the introduction is showing
// costs nothing.
TEST_F(Contest, LeavingBeforeTheFirstQuestionLocksNothing) {
    walkIn();
    walkOut();
    EXPECT_FALSE(boardShown());
    walkIn();
    tap("QuestCancel");
    EXPECT_FALSE(boardShown());
    EXPECT_FALSE(board->locked());
    walkIn();
    EXPECT_EQ(describe(), Constant::QUEST_INTRO);
}

TEST_F(Contest, WithNoUsableQuestionTheBoardShowsTheErrorAndRunsNoTimer) {
    // An empty question text makes the entry unusable even though it has an answer, so the draw
    // finds nothing.
    EnemyTextModuleCache::commonQuestDic = {quest("", "A", {"A. one", "B. two", "C. three", "D. four"})};
    join();
    EXPECT_EQ(describe(), Constant::QUEST_ERROR);
    EXPECT_TRUE(boardShown());
    EXPECT_TRUE(shownAnswers().empty());
    EXPECT_EQ(board->questCdTime, MissionQuestTrigger::kIdle);
    // Twelve seconds is past the ten-second limit, so a running timer would have replaced the
    // error with the timeout notice.
    seconds(12);
    EXPECT_EQ(describe(), Constant::QUEST_ERROR);
    walkOut();
    EXPECT_FALSE(board->locked());
}

TEST_F(Contest, NothingIsOfferedDuringCombatOrToAnyoneButThePlayer) {
    BattleCache::isInFight = true;
    walkIn();
    EXPECT_FALSE(boardShown());
    // The player leaves before the fight flag is cleared, so that the second walkIn() is a new
    // approach.
    walkOut();
    BattleCache::isInFight = false;
    // The name begins with "Player", so a test for the prefix would wrongly let it in; the board
    // has to tell the two apart.
    player->setName("PlayerGuard_100000");
    walkIn();
    EXPECT_FALSE(boardShown());
}

TEST_F(Contest, QuestionsDoNotRepeatWithinTheAskedSetUntilItIsEmptied) {
    std::vector<QuestVO> table = smallTable();
    for (int i = 6; i <= 9; ++i)
        table.push_back(quest("Q" + std::to_string(i), "A", {"A. one", "B. two", "C. three", "D. four"}));
    EnemyTextModuleCache::commonQuestDic = table;
    int emptied = 0;
    // Each question either joins the set as a new one, or finds every usable one asked and starts it anew.
    auto check = [&](const std::vector<QuestVO>& before) {
        const std::vector<QuestVO>& now = board->alreadyAnswered;
        ASSERT_FALSE(now.empty());
        EXPECT_NE(now.back().question, "Q5") << "a question without an answer is never drawn";
        // The very first question falls in this branch too, since the set grows from nothing to
        // one.
        if (now.size() == before.size() + 1) {
            EXPECT_TRUE(std::equal(before.begin(), before.end(), now.begin()));
            EXPECT_TRUE(std::find(before.begin(), before.end(), now.back()) == before.end())
                << now.back().question << " repeats within the asked set";
        } else {
            EXPECT_EQ(now.size(), 1u);
            ++emptied;
        }
    };
    for (int round = 0; round < 6; ++round) {
        walkOut();
        // Each round ends in a win and therefore a lock, and six minutes outlasts it.
        wallClock(std::chrono::minutes(6));
        // A copy, because the board changes its own list as soon as the next question is drawn.
        std::vector<QuestVO> before = board->alreadyAnswered;
        join();
        for (int n = 1; n <= 5; ++n) {
            check(before);
            before = board->alreadyAnswered;
            tap(answerButton(true));
            if (n < 5) seconds(1);
        }
    }
    // With sets that run to their full eight, questions 9, 17 and 25 each start a new one, which
    // makes three.
    EXPECT_GE(emptied, 3) << "8 usable questions, 30 asked";
}

// The handler reads the answer from the name of the selected control. It is called directly here,
// because these strays are not buttons of the board. Even a plain QuestSelectBtn_1, a button's
// name before a round, must neither count as an answer nor end the round, and the same goes for no
// selection at all.
TEST_F(Contest, AControlWhoseNameHoldsNoAnswerIsIgnored) {
    join();
    for (const char* name : {"QuestSelectBtn_1", "QuestSelectBtn", "Button"}) {
        GameObject* stray = GameObject::create(name);
        engine->input().setSelectedGameObject(stray);
        board->questSelectBtn();
        EXPECT_EQ(describe().substr(0, 5), "(1/5)") << name;
        EXPECT_EQ(shownAnswers().size(), 4u) << name;
    }
    engine->input().setSelectedGameObject(nullptr);
    board->questSelectBtn();
    EXPECT_FALSE(board->locked());
}

} // namespace

namespace {

// Loads the shipped town scene in place of a hand-built board, so it checks that the scene's own
// references and button names fit what the component expects.
class TownBoard : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        registerGame();
        resetGameState();
        DataSaveController::loadFile = "load.txt";
        PlayerSelectController::roleId = 1;
        BattleCache::setPlayer();
    }
    void TearDown() override {
        // The caches are static and outlive a test, so they are cleared again for whichever test
        // runs next.
        resetGameState();
        FreshGame::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->tick(kFrame);
    }
};

TEST_F(TownBoard, TheShippedBoardOffersTheContestToTheHeroWalkingUp) {
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
    frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "Scene_1");
    // The lookup goes by type name and the cast is unchecked; a null result stays null through it
    // and is caught on the next line.
    auto* board = static_cast<MissionQuestTrigger*>(engine->firstComponentOfType("MissionQuestTrigger"));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->missionBoard && board->missionDescribe && board->questCd && board->questConfirm);
    ASSERT_EQ(board->selectBtn.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(board->selectBtn[k]->gameObject().name(), "QuestSelectBtn_" + std::to_string(k + 1));
    EXPECT_FALSE(board->missionBoard->activeSelf());

    ASSERT_TRUE(PlayerSelectController::player);
    ASSERT_EQ(PlayerSelectController::player->gameObject().name(), "Player");
    PlayerSelectController::player->setPosition(board->transform().position() - Vector3{0, 1.3f, 0});
    frames(2);
    ASSERT_TRUE(board->missionBoard->activeSelf());
    EXPECT_EQ(board->missionDescribe->text, Constant::QUEST_INTRO);
    engine->input().queueTap("QuestConfirm");
    frames(1);
    EXPECT_EQ(board->missionDescribe->text.substr(0, 6), "(1/5) ");
    int right = 0;
    for (const Ref<Button>& b : board->selectBtn) {
        // Checked through the whole hierarchy, so the panel has to be open as well as the button
        // switched on.
        EXPECT_TRUE(b->gameObject().activeInHierarchy());
        right += b->gameObject().name().ends_with("_T");
    }
    EXPECT_EQ(right, 1) << "every shipped question has one right option";
}

} // namespace
