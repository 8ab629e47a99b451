/*
 * Publishes the game's static state to the console as named paths, each with a reader that returns
 * JSON and, except for three read-only maps, a writer. Writers convert the incoming JSON first,
 * then apply whatever check the path has, and assign last, so a refused value throws before live
 * state is touched. Paths backed by the save try the change on a temporary save record, while
 * others use a plain range or only the type conversion. The callbacks hold references to the state
 * fields, so they show the current value at each call.
 */
#include "game/ConsoleGame.h"

#include "content/CameraFollow.h"
#include "content/DataSaveController.h"
#include "content/PlayerSelectController.h"
#include "content/RecordsJson.h"
#include "content/SaveCodec.h"
#include "content/SaveFiles.h"
#include "content/WelcomeAction.h"
#include "platform/Animator.h"
#include "platform/ConsolePaths.h"
#include "platform/StringUtil.h"
#include "state/BattleCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace vh {

namespace {

using Check = std::function<void(PlayerSaveVO&)>;

// The game state as its save would hold it, with one change, must still be a save the game can load.
void requireLoadable(const Check& change) {
    // Only the members set here mirror the live game; any other member of the record keeps its
    // default. A newly saved field that should be checked together with the rest has to be copied
    // here too.
    PlayerSaveVO save;
    save.level = BattleCache::level;
    save.gold = BattleCache::gold;
    save.diamond = BattleCache::diamond;
    save.stone = BattleCache::stone;
    save.exp = BattleCache::exp;
    save.scenceId = BattleCache::scenceId;
    save.wordTimer = BattleCache::wordTimer;
    save.roleId = PlayerSelectController::roleId;
    save.current_item = BattleCache::current_item.values();
    save.package_list = BattleCache::package_list.values();
    // Rebuilds the one-line form of the skills, entries joined by semicolons. Key 2 with "1:3"
    // followed by key 4 with "2:1" gives "2:1:3;4:2:1". The separator goes in only once the text
    // is non-empty, so there is none at the front.
    BattleCache::skillLv.forEach([&](int32_t key, const std::string& value) {
        save.skillLv += (save.skillLv.empty() ? "" : ";") + std::to_string(key) + ":" + value;
    });
    // Runs after the copy so that the proposed value replaces the live one, and is judged together
    // with all the other copied values.
    change(save);
    // A returned reason becomes the exception text. The throw is what stops the calling writer
    // before its assignment.
    if (auto why = SaveCodec::impossible(save)) throw std::invalid_argument(*why);
}

// Called before a writer walks keys or reads a record, so an array or a number is refused with its
// JSON type named in the message.
void requireObject(const Json& j) {
    if (!j.is_object()) throw std::invalid_argument(std::string("expected an object, got ") + j.type_name());
}

// Both ends are allowed. With limits 0..3, a 3 passes and a 4 throws "4 is outside 0..3".
void requireRange(int64_t v, int64_t lo, int64_t hi) {
    if (v < lo || v > hi) throw std::out_of_range(fmt::format("{} is outside {}..{}", v, lo, hi));
}

// A saved integer: the save's own limits apply.
void savedInt(const char* path, const char* help, int32_t& field, int32_t PlayerSaveVO::*member) {
    // The field is captured by reference and the callbacks outlive this call, so field must be an
    // object that lives as long as the registered path. The member pointer names the same value
    // inside the trial save, and a wrong pairing of the two would check one value and write
    // another.
    ConsolePaths::add(
        path, help, [&field] { return Json(field); },
        [&field, member](const Json& j) {
            int32_t v = j.get<int32_t>();
            // The live field still holds the old value while this check runs, so a throw here
            // leaves the game as it was.
            requireLoadable([&](PlayerSaveVO& s) { s.*member = v; });
            field = v;
        });
}

// For integers with limits of their own, which are not tried against the save rules. The field
// must outlive the registration, as it is captured by reference.
void rangedInt(const char* path, const char* help, int32_t& field, int32_t lo, int32_t hi) {
    ConsolePaths::add(
        path, help, [&field] { return Json(field); },
        [&field, lo, hi](const Json& j) {
            int32_t v = j.get<int32_t>();
            requireRange(v, lo, hi);
            field = v;
        });
}

// The conversion throws on a value that is not a boolean before the assignment takes place.
void flag(const char* path, const char* help, bool& field) {
    ConsolePaths::add(
        path, help, [&field] { return Json(field); }, [&field](const Json& j) { field = j.get<bool>(); });
}

// The complete vector is built before it is assigned, so one element of the wrong type leaves the
// old list whole. Beyond the element type nothing is checked: the content of the texts is taken as
// given.
void texts(const char* path, const char* help, std::vector<std::string>& field) {
    ConsolePaths::add(
        path, help, [&field] { return Json(field); },
        [&field](const Json& j) { field = j.get<std::vector<std::string>>(); });
}

// The live items sit in a dictionary keyed by uid, but the console shows and takes a plain array
// of records. A write replaces the whole set; it does not merge with the items already there.
void items(const char* path, const char* help, Dictionary<int32_t, LoadItemVO>& field,
           std::vector<LoadItemVO> PlayerSaveVO::*member) {
    ConsolePaths::add(
        path, help, [&field] { return Json(field.values()); },
        [&field, member](const Json& j) {
            if (!j.is_array())
                throw std::invalid_argument(std::string("expected an array, got ") + j.type_name());
            auto list = j.get<std::vector<LoadItemVO>>();
            // Has to come before the clear below, because once the dictionary is emptied there is
            // no copy to go back to.
            requireLoadable([&](PlayerSaveVO& s) { s.*member = list; });
            field.clear();
            // The key is taken from each record's own uid, so the position in the array carries no
            // identity.
            for (const LoadItemVO& item : list)
                field.add(item.uid, item);
        });
}

// Fighters by id; those with a live model also show where they stand. A write changes registered
// records only.
void fighters(const char* path, const char* help, Dictionary<int32_t, HeroBaseVO>& field,
              Dictionary<int32_t, Ref<Animator>>& models) {
    ConsolePaths::add(
        path, help,
        [&field, &models] {
            // JSON object keys are text, so fighter 3 appears under "3". Starting from an empty
            // object means that no fighters reads as {} and not as null.
            Json out = Json::object();
            field.forEach([&](int32_t id, const HeroBaseVO& r) {
                Json& entry = out[std::to_string(id)] = r;
                // The id may have no model entry, or an entry whose reference is empty. In both
                // cases the record is still listed, just without a position.
                if (const Ref<Animator>* a = models.find(id); a && *a) {
                    Vector3 p = (*a)->transform().position();
                    entry["position"] = {p.x, p.y, p.z};
                }
            });
            return out;
        },
        [&field](const Json& j) {
            requireObject(j);
            // Changes are gathered here first and stored only after every key has passed. Writing
            // "3" and "99" together when 99 is not registered throws, and fighter 3 keeps its old
            // record.
            std::vector<std::pair<int32_t, HeroBaseVO>> changed;
            for (auto& [key, value] : j.items()) {
                auto id = StringUtil::parseInt(key);
                // A key that is not an integer and an id that is not registered both end as a null
                // pointer, so they share one error. This is also what keeps a write from adding
                // fighters.
                const HeroBaseVO* current = id ? field.find(*id) : nullptr;
                if (!current) throw std::invalid_argument("no fighter " + key + " is registered");
                // Reading into a copy keeps the registered record intact if from_json throws
                // partway through.
                HeroBaseVO record = *current;
                from_json(value, record);
                changed.emplace_back(*id, std::move(record));
            }
            // Nothing is left to validate at this point, and each id was found in the dictionary
            // above, so set replaces existing records.
            for (auto& [id, record] : changed)
                field.set(id, std::move(record));
        });
}

// Shows the skills as an object from number to text, for instance {"2": "1:3"}, the same shape
// that setSkills accepts.
Json skillsJson() {
    Json out = Json::object();
    BattleCache::skillLv.forEach(
        [&](int32_t key, const std::string& value) { out[std::to_string(key)] = value; });
    return out;
}

// Replaces the whole skill table. It builds the new entries and their save text side by side, so
// that the text can be checked before the live dictionary is changed.
void setSkills(const Json& j) {
    requireObject(j);
    std::vector<std::pair<int32_t, std::string>> entries;
    std::string text;
    for (auto& [key, value] : j.items()) {
        auto skill = StringUtil::parseInt(key);
        if (!skill) throw std::invalid_argument("skill " + key + " is not a number");
        std::string entry = value.get<std::string>();
        // The entry must split into exactly two parts: "1:3" passes, while "3" and "1:3:2" are
        // refused. Without this, an extra colon would alter the layout of the joined text below.
        if (StringUtil::split(entry, ':').size() != 2)
            throw std::invalid_argument("skill " + key + " needs \"gift:level\", got \"" + entry + "\"");
        entries.emplace_back(*skill, entry);
        // Has the same layout as the text made in requireLoadable, so the trial save sees the new
        // skills in the form it would see the live ones. The two must be changed together.
        text += (text.empty() ? "" : ";") + key + ":" + entry;
    }
    requireLoadable([&](PlayerSaveVO& s) { s.skillLv = text; });
    // Skills missing from the input are dropped, since the table is emptied before the checked
    // entries go in.
    BattleCache::skillLv.clear();
    for (auto& [key, value] : entries)
        BattleCache::skillLv.add(key, value);
}

// Used for any type with from_json and a JSON conversion. The value is read into a copy and
// assigned in one go, so a failed read cannot leave a half-changed pose.
template <class T> void pose(const char* path, const char* help, T& field) {
    ConsolePaths::add(
        path, help, [&field] { return Json(field); },
        [&field](const Json& j) {
            requireObject(j);
            T v = field;
            from_json(j, v);
            field = v;
        });
}

// Gives a read-only view of a dictionary, with its keys turned into text. The choice has to be
// made at compile time because std::to_string has no overload for std::string, so an ordinary if
// would not compile for text keys.
template <class K, class V> Json mapJson(const Dictionary<K, V>& field) {
    Json out = Json::object();
    field.forEach([&](const K& key, const V& value) {
        if constexpr (std::is_same_v<K, std::string>)
            out[key] = value;
        else
            out[std::to_string(key)] = value;
    });
    return out;
}

// Registers the battle state. Which helper a path uses decides how strict its writes are: savedInt
// and items test the result against the save rules, rangedInt tests limits given here, and flag,
// texts and pose rely on the JSON conversion.
void registerState() {
    savedInt("level", "the hero's level, 1..30 (saved)", BattleCache::level, &PlayerSaveVO::level);
    savedInt("gold", "gold (saved)", BattleCache::gold, &PlayerSaveVO::gold);
    savedInt("diamond", "diamonds (saved)", BattleCache::diamond, &PlayerSaveVO::diamond);
    savedInt("stone", "Karl's Stones (saved)", BattleCache::stone, &PlayerSaveVO::stone);
    savedInt("exp", "experience towards the next level (saved)", BattleCache::exp, &PlayerSaveVO::exp);
    savedInt("scenceId", "the chapter: 1..5, 6 after the ending (saved)", BattleCache::scenceId,
             &PlayerSaveVO::scenceId);
    // The limits span the whole int32_t range, so any value that converts is accepted, negative
    // ones included.
    rangedInt("availableSkillPoints", "skill points not yet spent", BattleCache::availableSkillPoints,
              INT32_MIN, INT32_MAX);
    rangedInt("extraAdReward", "1 once the first advert reward is paid (saved)", BattleCache::extraAdReward,
              0, 1);
    // Written out by hand because savedInt handles only int32_t fields; the order of convert,
    // check and assign is the same.
    ConsolePaths::add(
        "wordTimer", "the world clock: seconds played in battle scenes (saved)",
        [] { return Json(BattleCache::wordTimer); },
        [](const Json& j) {
            float v = j.get<float>();
            requireLoadable([&](PlayerSaveVO& s) { s.wordTimer = v; });
            BattleCache::wordTimer = v;
        });
    flag("isInFight", "true while an area's fight is on", BattleCache::isInFight);
    texts("mission", "the missions done, as [\"1\", \"1-1\", ...] (saved)", BattleCache::mission);
    texts("pickup_filter_list", "the pick-up filter: item levels and slots left lying (saved)",
          BattleCache::pickup_filter_list);
    ConsolePaths::add("skillLv", "skill number -> \"gift:level\" (saved)", skillsJson, setSkills);
    items("current_item", "the equipped items, one record each (saved)", BattleCache::current_item,
          &PlayerSaveVO::current_item);
    items("package_list", "the items in the package (saved)", BattleCache::package_list,
          &PlayerSaveVO::package_list);
    pose("playerPosition", "the stored pose of the hero; z -99999 when none", BattleCache::playerPosition);
    pose("playerRotation", "the stored rotation of the hero", BattleCache::playerRotation);
    // The record is read into a copy and moved in only when complete. It is not part of the trial
    // save, so no save rule is applied to it.
    ConsolePaths::add(
        "player", "the hero's fighter record (health, mana, offense, ...)",
        [] { return Json(BattleCache::player); },
        [](const Json& j) {
            requireObject(j);
            HeroBaseVO record = BattleCache::player;
            from_json(j, record);
            BattleCache::player = std::move(record);
        });
    fighters("enemies", "the living enemies' records by id, with where each stands", BattleCache::enemiesDic,
             BattleCache::enemiesAnimator);
    fighters("guards", "the Knight's summoned guards by id", BattleCache::guardDic,
             BattleCache::guardAnimator);
    // This path and the two after it are given no writer, so they can only be read.
    ConsolePaths::add("buffGain", "the bonuses of equipped items and item series, by item id",
                      [] { return mapJson(BattleCache::buffGain); });
    ConsolePaths::add("refreshTimePot_list", "each area's refresh time mark, by chapter and area",
                      [] { return mapJson(BattleCache::refreshTimePot_list); });
    ConsolePaths::add("reservedItems_list", "drops left lying in an area when the scene closed, by area",
                      [] { return mapJson(BattleCache::reservedItems_list); });
}

// Registers the choices made outside battle: hero, save slot, resume flag and story sequence. None
// of them goes through the trial save; a role is tested against 0..3 and a slot against the list
// of file names.
void registerFlow() {
    ConsolePaths::add(
        "roleId", "the hero: 0 none, 1 Arthur, 2 ZiMo, 3 Flora",
        [] { return Json(PlayerSelectController::roleId); },
        [](const Json& j) {
            int32_t v = j.get<int32_t>();
            requireRange(v, 0, 3);
            PlayerSelectController::roleId = v;
        });
    ConsolePaths::add(
        "slot", "the save slot in play: load.txt, load_2.txt, load_3.txt or \"\"",
        [] { return Json(DataSaveController::loadFile); },
        [](const Json& j) {
            std::string v = j.get<std::string>();
            const auto& names = DataSaveController::loadFileName;
            // The match is exact, so a name in other letter case or with a folder in front is
            // refused. Empty text skips the search and is accepted.
            if (!v.empty() && std::find(names.begin(), names.end(), v) == names.end())
                throw std::invalid_argument("\"" + v +
                                            "\" is not a slot (load.txt, load_2.txt, load_3.txt or \"\")");
            DataSaveController::loadFile = v;
        });
    flag("isResume", "true unless New Game was chosen: the slot screen resumes a save",
         WelcomeAction::isResume);
    rangedInt("plotNum", "the story sequence playing, -1 for none (hits are ignored during one)",
              CameraFollow::plotNum, INT32_MIN, INT32_MAX);
}

} // namespace

// The two groups use different path names and neither reads what the other registers, so their
// order does not matter.
void registerConsoleGame() {
    registerState();
    registerFlow();
}

} // namespace vh
