// Setting up, saving and wiping the game state.
#include "state/BattleCache.h"
#include "state/HeroStats.h"

#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "content/DataSaveController.h"
#include "content/LoadFileUtil.h"
#include "content/PlayerSelectController.h"
#include "content/RecordsJson.h"
#include "content/SaveCodec.h"
#include "content/SaveFiles.h"
#include "items/ItemTransformUtil.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/StringUtil.h"
#include "player/SkillUpdate.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace vh {

namespace {
// Bonuses of items and gifts live in the player record and the ledger: both start afresh whenever a
// game is set up, so nothing of an earlier game is carried over.
void freshPlayer() {
    BattleCache::player = HeroBaseVO{};
    BattleCache::buffGain.clear();
    SkillUpdate::clearWizardSKill13Cache();
}

// A missing file and text that does not parse both come back as nullopt, so a caller has a single
// failure to handle.
std::optional<ItemVO> itemRecord(int32_t itemId) {
    std::string text = LoadFileUtil::load("item/", "item_" + std::to_string(itemId) + ".txt");
    ItemVO item;
    if (text.empty() || !JsonUtility::fromJson(text, item)) return std::nullopt;
    return item;
}

// Writes the skills as key:gift:level entries joined by semicolons, with none at the end. The
// stored value already holds gift:level, so key 2 with value "3:4" becomes "2:3:4", the three
// parts that loadSkills expects.
std::string skillText() {
    std::string text;
    BattleCache::skillLv.forEach([&](int32_t key, const std::string& value) {
        if (!text.empty()) text += ';';
        text += std::to_string(key) + ":" + value;
    });
    return text;
}

// Reads the saved skill text into skillLv, applies the gifts that change the player record, and
// returns the sum of the levels read.
int32_t loadSkills(const std::string& text, int32_t roleId) {
    int32_t sum = 0;
    if (text.empty()) return sum;
    for (std::string_view entry : StringUtil::split(text, ';')) {
        // A doubled or trailing semicolon yields an empty entry, which must not be registered as
        // skill 0.
        if (entry.empty()) continue;
        auto parts = StringUtil::split(entry, ':');
        int32_t key = StringUtil::parseInt(parts[0]).value_or(0);
        // The first entry for a key wins. A repeat is skipped before its level is summed or its
        // gift applied, so neither counts twice.
        if (BattleCache::skillLv.contains(key)) continue;
        // An entry with fewer than three parts keeps its key with the placeholder "-1:0" and adds
        // no level. skillText writes it back with three parts, such as "5:-1:0", which loads again
        // as gift -1 at level 0.
        if (parts.size() < 3) {
            BattleCache::skillLv.add(key, "-1:0");
            continue;
        }
        std::string gift(parts[1]);
        int32_t lvl = StringUtil::parseInt(parts[2]).value_or(0);
        BattleCache::skillLv.add(key, gift + ":" + std::to_string(lvl));
        sum += lvl;
        // These gifts change the player record, so the base statistics must already be in place.
        // For "2:3:4" the call is initSKill2("3", 4), and 4 goes into the sum.
        if (key == 2)
            SkillUpdate::initSKill2(gift, lvl);
        else if (key == 1 && roleId == 2 && gift == "3")
            SkillUpdate::initWizardSKill13(lvl);
    }
    return sum;
}
} // namespace

// Opens the data folder, reads the slot and then takes one of three ways: refuse, start afresh
// through reset, or restore the saved game. Resuming a missing slot starts afresh and still
// returns true. The restore copies plain values first and then rebuilds the player record from
// level, role, items and skills, since the bonuses are applied again instead of being copied from
// the save.
bool BattleCache::init(bool isResume) {
    const std::string& slot = DataSaveController::loadFile;
    // A second program on the same data folder is told here; it may play, and saves nothing.
    SaveFiles::openGame();
    SlotRead read;
    if (LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, slot)) read = SaveFiles::read(slot);
    // slot refers to DataSaveController::loadFile itself, so the message is built before
    // DataSaveController::clear() runs. The read error is looked up at the time of the call,
    // because read is captured by reference.
    auto refuse = [&](const std::string& what) {
        Debug::logError("cannot " + what + " save slot \"" + slot + "\": " + read.error +
                        "; the file is left as it is and no game is started");
        DataSaveController::clear();
        SaveFiles::closeGame();
        return false;
    };
    // A slot that could not be read may hold the newest game: neither resumed nor replaced.
    if (read.status == SlotRead::Status::CannotRead) return refuse(isResume ? "resume" : "start a new game in");
    if (!isResume || read.status == SlotRead::Status::Missing) {
        reset();
        return true;
    }
    // Reached only when resuming a slot that exists. A new game over content that was read but is
    // not usable has already gone to reset, which then starts without the old diamonds.
    if (!read.usable()) return refuse("resume");
    const PlayerSaveVO& saved = read.save;
    level = saved.level;
    gold = saved.gold;
    diamond = saved.diamond;
    extraAdReward = saved.extraAdReward;
    stone = saved.stone;
    exp = saved.exp;
    scenceId = saved.scenceId;
    wordTimer = saved.wordTimer;
    mission = saved.mission;
    pickup_filter_list = saved.pickup_filter_list;
    // Role ids below 1 become 1, so a saved 0 selects role 1 while 2 stays 2. This must precede
    // setPlayer, which picks the statistics by this id.
    PlayerSelectController::roleId = saved.roleId <= 1 ? 1 : saved.roleId;

    freshPlayer();
    current_item.clear();
    package_list.clear();
    skillLv.clear();
    // Assigns the base statistics outright, so it has to run after level and role are restored and
    // before items and skills add their bonuses; run later, it would overwrite them.
    setPlayer();
    for (const LoadItemVO& owned : saved.current_item) {
        std::optional<ItemVO> item = itemRecord(owned.itemId);
        if (!item) {
            Debug::logWarning("equipped item " + std::to_string(owned.itemId) +
                              " has no record; it is left out");
            continue;
        }
        // Only equipped items go on to addItem; those in the package are listed further down
        // without touching the player record.
        current_item.add(owned.uid, owned);
        ItemTransformUtil::addItem(*item, owned.itemlv);
    }
    for (const LoadItemVO& owned : saved.package_list)
        package_list.add(owned.uid, owned);
    // One point per level, less the levels already spent: level 10 with "1:3:4;2:1:3" has spent 7
    // and leaves 3. The call also fills skillLv, which was cleared above.
    availableSkillPoints = level - loadSkills(saved.skillLv, saved.roleId);
    return true;
}

// Starts a game at level 1 and saves it to the slot in use. Diamonds and extraAdReward are the two
// values carried over from a usable save in that slot; everything else the slot held is replaced.
void BattleCache::reset() {
    level = 1;
    gold = 0;
    diamond = 0;
    extraAdReward = 0;
    const std::string& slot = DataSaveController::loadFile;
    if (LoadFileUtil::fileExist(LoadFileUtil::kSaveDir, slot)) {
        // The old save has to be read before the save() at the end hands over the record that
        // replaces it.
        SlotRead read = SaveFiles::read(slot);
        if (read.usable()) {
            diamond = read.save.diamond;
            extraAdReward = read.save.extraAdReward;
        } else {
            Debug::logWarning("the diamonds of save slot \"" + slot +
                              "\" cannot be carried over: " + read.error);
        }
    }
    stone = 0;
    exp = 0;
    scenceId = 1;
    wordTimer = 0;
    mission = {};
    pickup_filter_list = {};
    current_item.clear();
    package_list.clear();
    freshPlayer();
    setPlayer();
    skillLv.clear();
    // Agrees with the formula in init: level 1 less no spent levels.
    availableSkillPoints = 1;
    save();
}

// Fills in the base statistics for the current role and level. A role without statistics leaves
// the record untouched, and fields not assigned here keep their values, which is why callers run
// freshPlayer first.
void BattleCache::setPlayer() {
    const HeroStats* hero = HeroStats::of(PlayerSelectController::roleId);
    if (!hero) return;
    const int32_t L = level;
    HeroBaseVO& p = player;
    p.id = 1;
    p.name = *hero->name;
    p.speed = 8.0f;
    p.level = L;
    p.phsicalAttackInterval = 1.0f;
    p.valueMP = 0;
    p.limitMP = 100;
    p.phsicalAttackMagicRecovery = hero->energyPerSecond;
    p.magicalDeffense = hero->magicalDeffense.at(L);
    p.magicalOffense = hero->magicalOffense.at(L);
    p.phsicalDeffense = hero->phsicalDeffense.at(L);
    p.phsicalOffense = hero->phsicalOffense.at(L);
    p.limitHP = hero->limitHP.at(L);
    // Taken from the limit just set, so the hero starts with full health, while energy starts at 0
    // of 100.
    p.valueHP = p.limitHP;
}

// Holds Lock for the whole call, including a done called from here. The mutex is not recursive,
// which is why done must not save again.
bool BattleCache::save(SaveDone done) {
    std::lock_guard<std::mutex> hold(Lock);
    auto refuse = [&done](const std::string& why) {
        if (done) done(false, why);
        return false;
    };
    const std::string& slot = DataSaveController::loadFile;
    if (slot.empty()) {
        Debug::logWarning("no save slot is in use; the game is not saved");
        return refuse("no save slot is in use");
    }
    // The state is copied and encoded before submit, so changes made to the game while the write
    // is under way do not reach that write.
    PlayerSaveVO record;
    record.extraAdReward = extraAdReward;
    record.level = level;
    record.gold = gold;
    record.diamond = diamond;
    record.stone = stone;
    record.exp = exp;
    record.scenceId = scenceId;
    record.wordTimer = wordTimer;
    record.mission = mission;
    record.pickup_filter_list = pickup_filter_list;
    record.roleId = PlayerSelectController::roleId;
    record.current_item = current_item.values();
    record.package_list = package_list.values();
    record.skillLv = skillText();
    std::string error;
    // The reader's rules: a state whose slot would not load is never written; the old slot stays.
    std::optional<std::string> bytes = SaveCodec::encode(record, &error);
    if (!bytes) {
        Debug::logError("could not save to \"" + slot + "\": the game state cannot be written as a save: " +
                        error);
        Application::saveFailed(error);
        return refuse(error);
    }
    // -1 while the write is under way, then 1 or 0.
    auto outcome = std::make_shared<int>(-1);
    // The callback may run after save has returned, so it shares ownership of outcome and takes
    // done with it instead of referring to locals.
    auto finished = [outcome, done = std::move(done)](bool ok, const std::string& why) {
        *outcome = ok ? 1 : 0;
        if (done) done(ok, why);
    };
    if (!SaveFiles::submit(slot, std::move(*bytes), std::move(finished), &error)) {
        Debug::logError("could not save to \"" + slot + "\": " + error);
        Application::saveFailed(error);
        return refuse(error);
    }
    // Still -1 when the write is merely queued, which counts as true; false here means the
    // callback has already reported a failure.
    return *outcome != 0;
}

// Forgets the fighters and timers of a battle and leaves the player's progress alone. It empties
// the dictionaries without destroying the objects they refer to.
void BattleCache::clear() {
    enemiesDic.clear();
    enemiesAnimator.clear();
    enemiesMiniTarget.clear();
    guardDic.clear();
    guardAnimator.clear();
    refreshTimePot_list.clear();
}

// Wipes the progress in memory and does not save, so the slot keeps its last written game. The
// fighter registries are left to clear().
void BattleCache::clearCommonParam() {
    level = 1;
    extraAdReward = 0;
    gold = 0;
    diamond = 0;
    stone = 0;
    exp = 0;
    scenceId = 1;
    wordTimer = 0;
    mission = {};
    missionDotLit = false;
    pickup_filter_list = {};
    current_item.clear();
    package_list.clear();
    skillLv.clear();
    buffGain.clear();
    availableSkillPoints = 0;
    player = HeroBaseVO{};
    reservedItems_list.clear();
    isInFight = false;
    playerPosition = {0, 0, kNoStoredPosition};
    RewardedAdsScript::adShownScenes.clear();
    RewardedAdsScript::clearAdBack();
    // Back on the title screen no game is open: the data folder is free for another program.
    SaveFiles::closeGame();
}

// Takes a change, not a new balance: 5 with a diff of -2 becomes 3. A diff of 0 returns early and
// spares a write.
void BattleCache::setDiamond(int32_t diff) {
    if (diff == 0) return;
    diamond = saturatingAdd(diamond, diff);
    save();
}

void BattleCache::setStone(int32_t diff) {
    if (diff == 0) return;
    stone = saturatingAdd(stone, diff);
    save();
}

int32_t BattleCache::saturatingAdd(int32_t value, int64_t diff) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // No overflow in the sum itself either: |diff| beyond the int32 range is clamped first.
    const int64_t sum = static_cast<int64_t>(value) + std::clamp<int64_t>(diff, lo - hi, hi - lo);
    // For example, 2147483000 + 1000 gives 2147484000 in 64 bits and is returned as 2147483647.
    // Clamping diff beforehand cannot alter the result, as its range spans the whole int32
    // distance from one end to the other.
    return static_cast<int32_t>(std::clamp(sum, lo, hi));
}

} // namespace vh
