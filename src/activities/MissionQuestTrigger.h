#pragma once
// The contest board: walking up to it outside combat offers a knowledge contest of five questions in a
// row, ten seconds each, for ten Karl's Stones. A wrong answer, a timeout, a win or walking away during
// a question ends the round and locks the board for five minutes of wall-clock time.
#include "content/QuestVO.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Text.h"

#include <string>
#include <vector>

namespace vh {

class MissionQuestTrigger : public Behaviour {
    VH_COMPONENT(MissionQuestTrigger)
public:
    static constexpr float kIdle = 999;
    static constexpr float kAnswerSeconds = 10;
    static constexpr float kStepSeconds = 1;
    static constexpr int32_t kQuestions = 5;
    static constexpr int32_t kCloseBoard = 1001;
    static constexpr std::chrono::seconds kLock{300};

    Ref<GameObject> missionBoard;
    Ref<Text> missionDescribe;
    Ref<Text> questCd;
    Ref<GameObject> questConfirm;
    // Seconds left to answer; kIdle while no question is open.
    float questCdTime = kIdle;
    // Seconds until the next board step; kIdle when none is scheduled.
    float noticeTime = kIdle;
    // The scheduled step: kCloseBoard closes the board, n asks question n.
    int32_t noticeType = 0;
    std::vector<Ref<Button>> selectBtn;
    // No new round starts before this wall-clock time.
    Clock::TimePoint intervalTime = Clock::TimePoint::min();
    std::string selectBtnPrefix = "QuestSelectBtn_";
    std::vector<QuestVO> alreadyAnswered;

    void confirm();
    void cancel();
    void questSelectBtn();
    // Ends the round: locks the board if a question is open, and clears the countdown, the scheduled
    // step and the answer buttons.
    void defaultBoard();

    bool locked() const;

    void awake() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void ask(int32_t number);
    void describe(const std::string& text);
    void hideAnswers();
    void closeAfterAStep();
    std::string lockText() const;
};

} // namespace vh
