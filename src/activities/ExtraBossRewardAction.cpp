/*
 * Presents newly unlocked book pages on a timed board and lets the player browse the book and its
 * page details. The static open() fills a shared queue and sets the countdown to zero; update()
 * then shows a page whenever the countdown runs out and calls close() when the queue is used up.
 * Whether a page is unlocked comes from IllustratedBook and the mission list, while pictures and
 * texts are looked up by page id.
 */
#include "activities/ExtraBossRewardAction.h"

#include "activities/BuyBackAction.h"
#include "activities/IllustratedBook.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "platform/StaticReset.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

#include <algorithm>

namespace vh {

Ref<Transform> ExtraBossRewardAction::boardTrSta;
float ExtraBossRewardAction::countDownTime = ExtraBossRewardAction::kIdle;
std::vector<std::string> ExtraBossRewardAction::picIdArray;
VH_RESET_STATICS(ExtraBossRewardAction::boardTrSta, ExtraBossRewardAction::countDownTime,
                 ExtraBossRewardAction::picIdArray);

namespace {

void setShown(Transform* t, bool shown) {
    if (t && t->gameObject().activeSelf() != shown) t->gameObject().setActive(shown);
}

} // namespace

const Sprite* ExtraBossRewardAction::pageSprite(const std::string& bookId) {
    return EnemyTextModuleCache::getCommonSpriteByPath("sprite/end_pic/" + bookId);
}

// A page counts as unlocked when the code that owns it is in the mission list. The early return
// keeps an unknown page id from matching an empty entry in that list.
bool ExtraBossRewardAction::unlocked(const std::string& bookId) {
    const std::string code = IllustratedBook::getMissionId(bookId);
    if (code.empty()) return false;
    const auto& done = BattleCache::mission;
    return std::find(done.begin(), done.end(), code) != done.end();
}

void ExtraBossRewardAction::awake() {
    boardTrSta = boardTr;
}

void ExtraBossRewardAction::open(const std::string& content) {
    if (content.empty()) return;
    setShown(boardTrSta.get(), true);
    picIdArray.clear();
    for (std::string_view page : StringUtil::split(content, ','))
        picIdArray.emplace_back(page);
    // Zero rather than kIdle makes the next update() present a page at once.
    countDownTime = 0;
}

void ExtraBossRewardAction::update() {
    // The exact comparison works because kIdle is assigned, never counted down to: a running
    // countdown starts at 0 or 5.2 and falls.
    if (countDownTime == kIdle) return;
    countDownTime -= Time::deltaTime();
    if (countDownTime > 0) return;
    countDownTime = kIdle;
    const auto index = static_cast<size_t>(std::max(picIdArrayIndex, 0));
    // With "3,4" queued and the index at 0, page 3 appears on the next update, page 4 after 5.2
    // seconds, and after another 5.2 the index is 2, which equals the size, so the board closes. A
    // page without a picture also ends the run, dropping those behind it.
    if (picIdArray.empty() || index >= picIdArray.size() || !showPage(picIdArray[index])) {
        close();
        return;
    }
    if (GameObject* dot = redPoint_more.get()) dot->setActive(true);
    countDownTime = kPageSeconds;
    ++picIdArrayIndex;
}

bool ExtraBossRewardAction::showPage(const std::string& bookId) {
    setShown(boardTr.get(), true);
    const Sprite* picture = pageSprite(bookId);
    if (!picture) return false;
    if (Image* image = itemImage.get()) image->sprite = picture;
    if (Text* notice = itemNotice.get()) notice->text = Constant::text("END_" + bookId);
    return true;
}

// Resets the index together with the queue, so the next open() starts from its first page.
void ExtraBossRewardAction::close() {
    setShown(boardTr.get(), false);
    picIdArray.clear();
    countDownTime = kIdle;
    picIdArrayIndex = 0;
}

void ExtraBossRewardAction::bookClick() {
    // The revive panel is modal.
    if (BuyBackAction::panelShown()) return;
    Transform* book = moreBoard.get();
    setShown(book, true);
    if (GameObject* dot = redPoint_more.get()) dot->setActive(false);
    if (!book) return;
    std::vector<Image*> pages = book->gameObject().getComponentsInChildren<Image>(true);
    for (Image* page : pages) {
        const std::string& name = page->gameObject().name();
        // "book_7" yields the id "7". An object called "book_notice" passes the prefix test too,
        // but its id "notice" belongs to no mission code, so unlocked() turns it away.
        if (!name.starts_with(kPagePrefix)) continue;
        const std::string id = name.substr(std::string_view(kPagePrefix).size());
        if (!unlocked(id)) continue;
        page->sprite = pageSprite(id);
        if (Transform* notice = page->transform().find(kNoticeName)) setShown(notice, false);
    }
}

void ExtraBossRewardAction::bookCancel() {
    setShown(moreBoard.get(), false);
}

void ExtraBossRewardAction::bookDetailClick(std::string bookId) {
    if (!unlocked(bookId)) return;
    setShown(bookDetailBoardTr.get(), true);
    const Sprite* picture = pageSprite(bookId);
    if (Image* image = bookDetailImage.get()) image->sprite = picture;
    if (!picture) return;
    if (Text* notice = bookDetailNotice.get()) notice->text = Constant::text("END_" + bookId);
}

void ExtraBossRewardAction::bookDetailCancel() {
    setShown(bookDetailBoardTr.get(), false);
}

} // namespace vh
