/*
 * Runs the quiz round at the contest board. confirm() asks question 1; ask() writes the question
 * number and whether the option is right into each used button's object name, and questSelectBtn()
 * reads them back from the tapped object. Two timers drive update(): questCdTime limits the
 * answer, and noticeTime delays the next step, which is either another question or closing the
 * board. defaultBoard() ends a round and starts the lock if a question was open.
 */
#include "activities/MissionQuestTrigger.h"

#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

namespace vh {

namespace {

bool isPlayer(const Collider& other) {
    return other.gameObject().name() == "Player";
}

void setShown(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->setActive(shown);
}

// Cuts blanks from both ends: " B\n" becomes "B", and text of blanks alone becomes empty. The
// result is a view, so the source text must outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Clock::TimePoint now() {
    return Engine::current().clock().now();
}

} // namespace

// Gathers the answer buttons by name prefix. Their order here decides which option each one shows,
// and the names ask() gives them keep the prefix.
void MissionQuestTrigger::awake() {
    selectBtn.clear();
    GameObject* board = missionBoard.get();
    if (!board) return;
    for (Button* button : board->getComponentsInChildren<Button>(true))
        if (button->gameObject().name().starts_with(selectBtnPrefix)) selectBtn.emplace_back(button);
}

bool MissionQuestTrigger::locked() const {
    return now() < intervalTime;
}

std::string MissionQuestTrigger::lockText() const {
    // Whole seconds, rounded down while the lock runs: 125.8 seconds left gives 125, shown as "2 :
    // 5", without a leading zero.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(intervalTime - now()).count();
    return fmt::format("{}<color='red'>{} : {}</color>", Constant::QUEST_NEXTROUND, left / 60, left % 60);
}

void MissionQuestTrigger::describe(const std::string& text) {
    if (Text* t = missionDescribe.get()) t->text = text;
}

void MissionQuestTrigger::hideAnswers() {
    for (const Ref<Button>& button : selectBtn)
        if (Button* b = button.get()) setShown(&b->gameObject(), false);
}

void MissionQuestTrigger::closeAfterAStep() {
    noticeTime = kStepSeconds;
    noticeType = kCloseBoard;
}

void MissionQuestTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || BattleCache::isInFight) return;
    setShown(missionBoard.get(), true);
    if (locked()) {
        describe(lockText());
        setShown(questConfirm.get(), false);
    } else {
        describe(Constant::QUEST_INTRO);
        setShown(questConfirm.get(), true);
    }
}

void MissionQuestTrigger::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    // Walking away during a question locks the board through defaultBoard(); leaving while just
    // the introduction shows does not, as no countdown is running.
    cancel();
}

void MissionQuestTrigger::confirm() {
    setShown(missionBoard.get(), true);
    setShown(questConfirm.get(), false);
    ask(1);
}

void MissionQuestTrigger::cancel() {
    defaultBoard();
    setShown(missionBoard.get(), false);
}

void MissionQuestTrigger::ask(int32_t number) {
    std::optional<QuestVO> quest = EnemyTextModuleCache::getCommonQuestText(&alreadyAnswered);
    if (!quest || quest->question.empty() || quest->option.empty()) {
        describe(Constant::QUEST_ERROR);
        return;
    }
    alreadyAnswered.push_back(*quest);
    describe(fmt::format("({}/{}) {}", number, kQuestions, quest->question));
    // A named copy, because `answer` below is a view into it.
    const std::string answerText = quest->answer.value_or(std::string());
    const std::string_view answer = trimmed(answerText);
    for (size_t k = 0; k < selectBtn.size(); ++k) {
        Button* button = selectBtn[k].get();
        if (!button) continue;
        // A question with fewer options than the board has buttons leaves the spare ones hidden.
        if (k >= quest->option.size()) {
            setShown(&button->gameObject(), false);
            continue;
        }
        const std::string& option = quest->option[k];
        // The first character of the option is compared with the trimmed answer, so "B" marks an
        // option that begins with "B". The check for an empty option matters when the quest has no
        // answer: two empty texts would otherwise count as a match.
        const bool right = !option.empty() && std::string_view(option).substr(0, 1) == answer;
        // For example, question 3 gives "QuestSelectBtn_3_T" to the right option and
        // "QuestSelectBtn_3_F" to the others.
        button->gameObject().setName(fmt::format("{}{}_{}", selectBtnPrefix, number, right ? "T" : "F"));
        if (Text* label = button->gameObject().getComponentInChildren<Text>(true)) label->text = option;
        setShown(&button->gameObject(), true);
    }
    questCdTime = kAnswerSeconds;
}

void MissionQuestTrigger::update() {
    const float dt = Time::deltaTime();
    if (questCdTime != kIdle) {
        questCdTime -= dt;
        if (Text* cd = questCd.get()) {
            setShown(&cd->gameObject(), true);
            // The cast drops the fraction, so 9.9 seconds left reads "9".
            cd->text = std::to_string(static_cast<int32_t>(questCdTime));
        }
        if (questCdTime <= 0) {
            // defaultBoard() has to come before closeAfterAStep(), since it clears noticeTime and
            // would cancel the closing just scheduled. The same order holds in questSelectBtn().
            defaultBoard();
            describe(Constant::QUEST_TIMEOUT);
            closeAfterAStep();
        }
    } else if (Text* cd = questCd.get()) {
        setShown(&cd->gameObject(), false);
    }

    if (noticeTime != kIdle) {
        noticeTime -= dt;
        if (noticeTime <= 0) {
            // Cleared before the step runs, so that a step fires once. noticeType holds either a
            // question number or kCloseBoard, which lies far above the five question numbers.
            noticeTime = kIdle;
            if (noticeType == kCloseBoard)
                setShown(missionBoard.get(), false);
            else
                ask(noticeType);
        }
    }

    GameObject* board = missionBoard.get();
    Text* text = missionDescribe.get();
    // Refreshes the remaining time only when the lock text is what the board shows, so a "wrong"
    // or "timeout" message is not overwritten during its last second.
    if (board && board->activeSelf() && text && locked() && text->text.starts_with(Constant::QUEST_NEXTROUND))
        text->text = lockText();
}

void MissionQuestTrigger::questSelectBtn() {
    GameObject* tapped = Input::currentSelected();
    if (!tapped) return;
    const std::vector<std::string_view> parts = StringUtil::split(tapped->name(), '_');
    // "QuestSelectBtn_3_T" splits into three parts: prefix, question number and mark. A name with
    // fewer parts was not written by ask() and is ignored.
    if (parts.size() <= 2) return;
    if (parts[2] != "T") {
        defaultBoard();
        describe(Constant::QUEST_WRONG);
        closeAfterAStep();
        return;
    }
    if (parts[1] == std::to_string(kQuestions)) {
        defaultBoard();
        describe(Constant::QUEST_AWARD);
        closeAfterAStep();
        RewardedAdsScript::HandleQuestEarnedReward();
        return;
    }
    const std::optional<int32_t> number = StringUtil::parseInt(parts[1]);
    if (!number) return;
    hideAnswers();
    describe(Constant::QUEST_CORRECT);
    noticeTime = kStepSeconds;
    noticeType = *number + 1;
}

void MissionQuestTrigger::defaultBoard() {
    // A running countdown is the sign of an open round. Clearing it here means a second call, such
    // as walking away after a wrong answer, does not restart the five minutes.
    if (questCdTime != kIdle) {
        intervalTime = now() + kLock;
        questCdTime = kIdle;
    }
    if (Text* cd = questCd.get()) cd->text.clear();
    noticeTime = kIdle;
    hideAnswers();
}

} // namespace vh
