/*
 * Turns defeated enemies into experience, levels and the bar that shows them. init ties the bar
 * and level text to the screen; getExp then adds experience, lets getLv convert it into levels,
 * and redraws. Level and experience live in BattleCache, while needExp caches need(level) and must
 * be renewed whenever the level changes.
 */
#include "state/ExpUtil.h"

#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "platform/StaticReset.h"
#include "platform/Text.h"
#include "state/BattleCache.h"
#include "state/DisplayPlayerLvUp.h"
#include "state/HPMPLineUtil.h"
#include "state/Undefeated.h"

#include <string>

namespace vh {

int32_t ExpUtil::needExp = 0;
Ref<GameObject> ExpUtil::playerExpLine;
Ref<Text> ExpUtil::levelText;
VH_RESET_STATICS(ExpUtil::needExp, ExpUtil::playerExpLine, ExpUtil::levelText);

// Level squared plus 100 per level plus 130: level 1 needs 231, level 10 needs 1230.
int32_t ExpUtil::need(int32_t level) {
    float l = static_cast<float>(level);
    return static_cast<int32_t>(l * l) + 100 * level + 130;
}

void ExpUtil::init(GameObject* expline, Text* level) {
    playerExpLine = expline;
    levelText = level;
    needExp = need(BattleCache::level);
    drawBar();
    showLevel();
}

// An enemy of level 4 gives 100 experience. A dead hero or one at the level cap gains nothing.
void ExpUtil::getExp(int32_t enemyLevel) {
    if (BattleCache::level >= kMaxLevel || BattleCache::player.valueHP < 1) return;
    BattleCache::exp = BattleCache::saturatingAdd(BattleCache::exp, int64_t{25} * enemyLevel);
    if (getLv()) {
        showLevel();
        if (Transform* hero = PlayerSelectController::player.get()) {
            hero->gameObject().addComponent<Undefeated>()->sustainability_time = 2.5f;
            AudioUtil::levelUpAudio(hero, 1, 2.5f);
        }
        if (GameObject* dot = BattleCache::redPoint_skill.get(); dot && !dot->activeSelf())
            dot->setActive(true);
    }
    drawBar();
}

bool ExpUtil::getLv() {
    // A kill before the battle screen has set the requirement must not pass every level at once.
    if (needExp <= 0) needExp = need(BattleCache::level);
    int32_t upLv = 0;
    // One gain can pass several levels. Below the cap, 600 experience at level 1 pays 231, then
    // 334, and ends at level 3 with 35 left and upLv 2.
    while (BattleCache::exp >= needExp && BattleCache::level < kMaxLevel) {
        int32_t a = need(BattleCache::level);
        BattleCache::level += 1;
        // Reaching the cap leaves the experience as it is.
        if (BattleCache::level < kMaxLevel) BattleCache::exp -= a;
        needExp = need(BattleCache::level);
        upLv += 1;
    }
    if (upLv == 0) return false;
    BattleCache::lvUpPlayer(upLv);
    if (Transform* hero = PlayerSelectController::player.get())
        hero->gameObject().addComponent<DisplayPlayerLvUp>()->upLevel = upLv;
    return true;
}

void ExpUtil::drawBar() {
    Transform* bar = playerExpLine ? &playerExpLine->transform() : nullptr;
    // At the cap there is no next requirement, so the bar is drawn full as 1 of 1.
    if (BattleCache::level < kMaxLevel)
        HPMPLineUtil::drawLine(bar, static_cast<float>(BattleCache::exp), static_cast<float>(needExp));
    else
        HPMPLineUtil::drawLine(bar, 1, 1);
}

void ExpUtil::showLevel() {
    if (Text* t = levelText.get()) t->text = std::to_string(BattleCache::level);
}

} // namespace vh
