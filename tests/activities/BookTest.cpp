// The book of twelve: which codes unlock which pages, the board that presents new pages, the book and
// a page's detail, on the shipped battle screen.
#include "ActivitiesBattle.h"

#include "activities/ExtraBossRewardAction.h"
#include "activities/IllustratedBook.h"
#include "content/Constant.h"
#include "platform/Image.h"

using namespace vh;
using namespace vh::test;

namespace {

// The mapping is checked in both directions, code to pages and then page to code, so a page moved
// in one lookup but not in the other fails. Page 5, for example, must come out of code 2, and
// owner[4] must lead back to 2. Codes that unlock nothing, such as End or 3-1-2, give an empty
// string.
TEST(IllustratedBook, EveryPageBelongsToExactlyOneCode) {
    struct Case {
        const char* code;
        const char* pages;
    } cases[] = {{"1", "11"},   {"2", "5"},         {"3", "6"},      {"4", "12"},     {"1-1", "9"},
                 {"2-1", "10"}, {"3-1", "1,2,3,4"}, {"1000-1", "8"}, {"1000-2", "7"}, {"End", ""},
                 {"3-1-2", ""}, {"", ""},           {"5", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(IllustratedBook::getBookId(c.code), c.pages) << c.code;
    const char* owner[] = {"3-1", "3-1", "3-1", "3-1", "2", "3", "1000-2", "1000-1", "1-1", "2-1", "1", "4"};
    for (int page = 1; page <= 12; ++page)
        EXPECT_EQ(IllustratedBook::getMissionId(std::to_string(page)), owner[page - 1]) << page;
    // The reverse lookup takes a single page number from 1 to 12; numbers outside that range, a
    // list such as 1,2 and other text have no owner and give an empty string.
    for (const char* other : {"0", "13", "", "1,2", "book_notice"})
        EXPECT_EQ(IllustratedBook::getMissionId(other), "") << other;
}

// Pages come out in the order of the mission list, not by page number: 1-1 gives 9, 3-1-2 nothing,
// 1 gives 11, End nothing, 3-1 gives 1 to 4, and 4 gives 12.
TEST(IllustratedBook, TheUnlockedPagesFollowTheMissionList) {
    BattleCache::mission = {"1-1", "3-1-2", "1", "End", "3-1", "4"};
    EXPECT_EQ(IllustratedBook::getBookList(),
              (std::vector<std::string>{"9", "11", "1", "2", "3", "4", "12"}));
    BattleCache::mission.clear();
    EXPECT_TRUE(IllustratedBook::getBookList().empty());
}

class Book : public ActivitiesBattle {
protected:
    void SetUp() override {
        // The base set-up goes first because it writes the resource table that lists the twelve
        // pictures the battle screen is tested with.
        ActivitiesBattle::SetUp();
        loadBattle();
        book = static_cast<ExtraBossRewardAction*>(engine->firstComponentOfType("ExtraBossRewardAction"));
        ASSERT_NE(book, nullptr);
    }
    bool shown(const std::string& path) const { return widget(path)->activeSelf(); }
    std::string boardPicture() const {
        return widget<Image>("BookReward/RewardBoard/RewardImage")->spritePath();
    }
    const std::string& boardText() const { return widget<Text>("BookReward/RewardBoard/RewardNotice")->text; }

    ExtraBossRewardAction* book = nullptr;
};

TEST_F(Book, TheScreenHidesTheBookUntilAskedAndBindsEveryPage) {
    // The static reference has to point into the scene just loaded, because open is called without
    // an instance.
    EXPECT_EQ(ExtraBossRewardAction::boardTrSta.get(), &widget("BookReward/RewardBoard")->transform());
    for (const char* panel : {"BookReward/RewardBoard", "BookReward/BookPanel", "BookReward/BookDetail",
                              "Menu/BookButton/RedPoint_Book", "MoreGames/MoreGamesPanel"})
        EXPECT_FALSE(shown(panel)) << panel;
    for (int page = 1; page <= 12; ++page) {
        const std::string path = "BookReward/BookPanel/book_" + std::to_string(page);
        ASSERT_NE(widget<Image>(path), nullptr) << path;
        EXPECT_EQ(widget<Text>(path + "/book_notice")->text, Constant::MENU_BOOK_NOTICE);
        const Button* b = widget<Button>(path);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->onClick.method, "ExtraBossRewardAction.bookDetailClick");
        // The twelve buttons share one handler, so the text argument is what tells it which page
        // was tapped.
        EXPECT_EQ(Handlers::argAs<std::string>(b->onClick.arg), std::to_string(page));
    }
}

TEST_F(Book, DefeatingTheLastDragonLordPresentsItsFourPagesFiveSecondsEachThenCloses) {
    BattleCache::mission = {"3-1"};
    // The board takes a list of pages, not a mission code, so 3-1 is first turned into 1,2,3,4.
    ExtraBossRewardAction::open(IllustratedBook::getBookId("3-1"));
    EXPECT_TRUE(shown("BookReward/RewardBoard"));
    EXPECT_EQ(ExtraBossRewardAction::picIdArray, (std::vector<std::string>{"1", "2", "3", "4"}));
    frames(1);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(boardPicture(), "sprite/end_pic/" + std::to_string(page));
        EXPECT_EQ(boardText(), *Constant::find("END_" + std::to_string(page)));
        EXPECT_TRUE(shown("Menu/BookButton/RedPoint_Book"));
        // This stops one frame short of the 5.2 seconds, when the old picture must still be up.
        // The single frame after the check completes the turn, so each pass ends where the next
        // one begins, and the fourth ends with the board closing.
        seconds(5.2f - kFrame);
        EXPECT_EQ(boardPicture(), "sprite/end_pic/" + std::to_string(page)) << "still on the board";
        frames(1);
    }
    EXPECT_FALSE(shown("BookReward/RewardBoard")) << "closed 5.2 seconds after the last page";
    // Closing has to clear the timer, the waiting pages and the index together; an index left over
    // would make the next presentation start past its first page.
    EXPECT_EQ(ExtraBossRewardAction::countDownTime, ExtraBossRewardAction::kIdle);
    EXPECT_TRUE(ExtraBossRewardAction::picIdArray.empty());
    EXPECT_EQ(book->picIdArrayIndex, 0);
    EXPECT_TRUE(shown("Menu/BookButton/RedPoint_Book")) << "the dot waits for the book to be opened";
}

TEST_F(Book, APageWithoutAPictureClosesTheBoardAndAnEmptyOpenDoesNothing) {
    ExtraBossRewardAction::open("");
    frames(1);
    EXPECT_FALSE(shown("BookReward/RewardBoard"));
    EXPECT_EQ(ExtraBossRewardAction::countDownTime, ExtraBossRewardAction::kIdle);

    // Page 13 is not in the resource table, which stops at 12. When the turn of page 5 ends, the
    // board closes on 13 instead of skipping to 6.
    ExtraBossRewardAction::open("5,13,6");
    frames(1);
    EXPECT_EQ(boardPicture(), "sprite/end_pic/5");
    seconds(5.2f);
    EXPECT_FALSE(shown("BookReward/RewardBoard"));
    // Six seconds is longer than a whole turn, so a page 6 still waiting would have appeared by
    // now.
    seconds(6);
    EXPECT_EQ(boardPicture(), "sprite/end_pic/5") << "page 6 is never presented";
}

// Opening again swaps the list but keeps the index. Page 9 was shown at index 0 and moved it to 1,
// so the new list 1,2,3,4 begins at its second entry, page 2, and page 1 is passed over. The new
// page appears on the next frame, without waiting for the turn of page 9 to run out.
TEST_F(Book, ASecondOpenReplacesTheWaitingPagesAndGoesOnFromTheCurrentIndex) {
    ExtraBossRewardAction::open("9");
    frames(1);
    ExtraBossRewardAction::open("1,2,3,4");
    frames(1);
    EXPECT_EQ(boardPicture(), "sprite/end_pic/2") << "the index moved on past the first presentation";
    seconds(5.2f);
    EXPECT_EQ(boardPicture(), "sprite/end_pic/3");
    tap("RewardClose");
    EXPECT_FALSE(shown("BookReward/RewardBoard"));
    seconds(6);
    EXPECT_FALSE(shown("BookReward/RewardBoard"));
    // A list of one page can be shown only from index 0, so this picture proves that the close
    // button reset the index.
    ExtraBossRewardAction::open("7");
    frames(1);
    EXPECT_EQ(boardPicture(), "sprite/end_pic/7") << "closing starts the index afresh";
}

TEST_F(Book, TheBookUncoversOnlyThePagesOfDoneMissionsAndOnlyTheyOpenInDetail) {
    BattleCache::mission = {"1", "1-1"};
    // The dot is lit by hand, as no page was presented here; otherwise its going out on the tap
    // could not be seen.
    widget("Menu/BookButton/RedPoint_Book")->setActive(true);
    tap("BookButton");
    EXPECT_TRUE(shown("BookReward/BookPanel"));
    EXPECT_FALSE(shown("Menu/BookButton/RedPoint_Book"));
    for (int page = 1; page <= 12; ++page) {
        SCOPED_TRACE(page);
        const std::string path = "BookReward/BookPanel/book_" + std::to_string(page);
        // Mission 1-1 unlocks page 9 and mission 1 unlocks page 11. The other ten keep an empty
        // picture with the notice over it.
        const bool open = page == 9 || page == 11;
        EXPECT_EQ(widget<Image>(path)->spritePath(), open ? "sprite/end_pic/" + std::to_string(page) : "");
        EXPECT_EQ(shown(path + "/book_notice"), !open);
    }

    // Page 10 belongs to 2-1, which is not in the mission list, so the tap itself succeeds but no
    // detail opens.
    tap("book_10");
    EXPECT_FALSE(shown("BookReward/BookDetail")) << "a locked page does not open";
    tap("book_9");
    EXPECT_TRUE(shown("BookReward/BookDetail"));
    EXPECT_EQ(widget<Image>("BookReward/BookDetail/BookDetailImage")->spritePath(), "sprite/end_pic/9");
    EXPECT_EQ(widget<Text>("BookReward/BookDetail/BookDetailNotice")->text, Constant::END_9);
    tap("BookDetailClose");
    EXPECT_FALSE(shown("BookReward/BookDetail"));
    tap("BookClose");
    EXPECT_FALSE(shown("BookReward/BookPanel"));
}

} // namespace
