#pragma once
// The book of twelve on the battle screen: the board that presents newly unlocked pages one after
// another, the book panel with all twelve pages (locked ones covered) and a page's detail panel.
#include "platform/Image.h"
#include "platform/Text.h"

#include <string>
#include <vector>

namespace vh {

class ExtraBossRewardAction : public Behaviour {
    VH_COMPONENT(ExtraBossRewardAction)
public:
    static constexpr float kIdle = 999;
    // How long each presented page stays on the board.
    static constexpr float kPageSeconds = 5.2f;
    static constexpr const char* kPagePrefix = "book_";
    static constexpr const char* kNoticeName = "book_notice";

    Ref<Image> itemImage;
    Ref<Text> itemNotice;
    Ref<Transform> boardTr;
    Ref<GameObject> redPoint_more;
    Ref<Transform> moreBoard;
    Ref<Image> bookDetailImage;
    Ref<Text> bookDetailNotice;
    Ref<Transform> bookDetailBoardTr;

    // The board of the current battle screen, so that open() can show it.
    static Ref<Transform> boardTrSta;
    // Seconds until the board advances; kIdle when no presentation runs.
    static float countDownTime;
    // The pages waiting to be presented.
    static std::vector<std::string> picIdArray;
    // The next page to present.
    int32_t picIdArrayIndex = 0;

    // Presents the pages in `content` (page ids separated by commas), the first at the next frame.
    static void open(const std::string& content);

    void bookClick();
    void bookCancel();
    void bookDetailClick(std::string bookId);
    void bookDetailCancel();
    void close();

    // The picture of a page, or none.
    static const Sprite* pageSprite(const std::string& bookId);
    static bool unlocked(const std::string& bookId);

    void awake() override;
    void update() override;

private:
    // Puts a page on the board; false when it has no picture.
    bool showPage(const std::string& bookId);
};

} // namespace vh
