/*
 * Records the ending once, then cycles through the unlocked pages on a timer. The page list is
 * read in awake and walked by update; count is the next page to show, and exit returns to scene 1.
 */
#include "activities/VictoryAction.h"

#include "activities/IllustratedBook.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/LoadSceneUtil.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

#include <algorithm>

namespace vh {

void VictoryAction::awake() {
    auto& done = BattleCache::mission;
    if (std::find(done.begin(), done.end(), kEndMission) == done.end()) done.emplace_back(kEndMission);
    bookList = IllustratedBook::getBookList();
}

void VictoryAction::update() {
    colddown -= Time::deltaTime();
    if (colddown > 0) return;
    colddown = kPictureSeconds;
    // Reached without a single unlocked page (a hand-made save): nothing to show.
    if (bookList.empty()) return;
    // Wraps past the last page: three pages show as 0, 1, 2, 0. The check runs before indexing, so
    // a count set from outside cannot overrun the list.
    if (count < 0 || static_cast<size_t>(count) >= bookList.size()) count = 0;
    const std::string& id = bookList[static_cast<size_t>(count)];
    if (const Sprite* picture = EnemyTextModuleCache::getCommonSpriteByPath("sprite/end_pic/" + id)) {
        if (Image* shown = image.get()) shown->sprite = picture;
        if (Text* words = finalWords.get()) words->text = Constant::text("END_" + id);
    }
    ++count;
}

void VictoryAction::exit() {
    BattleCache::scenceId = 1;
    SceneManager::loadScene(LoadSceneUtil::getSceneName());
}

} // namespace vh
