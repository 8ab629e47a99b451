/*
 * Turns a scene number and an area number into enemy record ids. The scene number selects one of
 * two JSON texts, one for ordinary areas and one for bosses. table() parses a text on first use
 * and keeps the result, and the draw rules then take ids from its groups. Parsed tables are the
 * only state kept between calls. A scene number outside 1 to 5 gives an empty list.
 */
#include "world/ScenceTrigger.h"

#include "content/RecordsJson.h"
#include "platform/Debug.h"
#include "platform/Random.h"

#include <algorithm>
#include <map>

namespace vh {

// The member names listed here match the keys in the texts below.
VH_JSON_RECORD(ScenceEnemyVO, primary, elite)
VH_JSON_RECORD(ScenceEnemyListVO, enemy)

const std::string ScenceTrigger::scence1 =
    R"({"enemy":[{"primary":[12,13,14]},{"primary":[15,16]},{"primary":[18,19,20,21],"elite":[17,22]}]})";
const std::string ScenceTrigger::scence2 = R"({"enemy":[{"primary":[23,24,25,26]}]})";
// The third group has only an elite list, so primary draws for this scene must stay in groups 0
// and 1.
const std::string ScenceTrigger::scence3 =
    R"({"enemy":[{"primary":[27,28,29]},{"primary":[30,31,32,33]},{"elite":[34,35,36,37]}]})";
const std::string ScenceTrigger::scence4 = R"({"enemy":[{"primary":[6,7,8,9]}]})";
const std::string ScenceTrigger::scence5 = R"({"enemy":[{"primary":[6,7,8,9]}]})";
// The order matters for the boss tables: getBoss uses the phase as a 1-based position in this
// list.
const std::string ScenceTrigger::scenceBoss1 = R"({"enemy":[{"primary":[38,39,40]}]})";
const std::string ScenceTrigger::scenceBoss2 = R"({"enemy":[{"primary":[11]}]})";
const std::string ScenceTrigger::scenceBoss3 = R"({"enemy":[{"primary":[43]}]})";
const std::string ScenceTrigger::scenceBoss4 = R"({"enemy":[{"primary":[2,3,4,5]}]})";
const std::string ScenceTrigger::scenceBoss5 = R"({"enemy":[{"primary":[44]}]})";

namespace {
// A shared empty list, so that primaryOf and eliteOf can return a reference even when there is
// nothing to point at.
const std::vector<int32_t> kNone;

// Null for a scene without a table; callers must test it before dereferencing.
const std::string* areaTable(int32_t scenceId) {
    switch (scenceId) {
    case 1:
        return &ScenceTrigger::scence1;
    case 2:
        return &ScenceTrigger::scence2;
    case 3:
        return &ScenceTrigger::scence3;
    case 4:
        return &ScenceTrigger::scence4;
    case 5:
        return &ScenceTrigger::scence5;
    default:
        return nullptr;
    }
}

const std::string* bossTable(int32_t scenceId) {
    switch (scenceId) {
    case 1:
        return &ScenceTrigger::scenceBoss1;
    case 2:
        return &ScenceTrigger::scenceBoss2;
    case 3:
        return &ScenceTrigger::scenceBoss3;
    case 4:
        return &ScenceTrigger::scenceBoss4;
    case 5:
        return &ScenceTrigger::scenceBoss5;
    default:
        return nullptr;
    }
}

// A group's list, or none when the group or the list is absent.
const std::vector<int32_t>& primaryOf(const ScenceEnemyListVO& t, int group) {
    // The bounds are tested before the optional is read. The returned reference points into `t`,
    // so it is valid only as long as that table is.
    if (group < 0 || static_cast<size_t>(group) >= t.enemy.size() || !t.enemy[group].primary) return kNone;
    return *t.enemy[group].primary;
}
const std::vector<int32_t>& eliteOf(const ScenceEnemyListVO& t, int group) {
    if (group < 0 || static_cast<size_t>(group) >= t.enemy.size() || !t.enemy[group].elite) return kNone;
    return *t.enemy[group].elite;
}

std::vector<int32_t> picks(int32_t n, const std::vector<int32_t>& primary) {
    std::vector<int32_t> result;
    ScenceTrigger::setResultList(n, primary, result);
    return result;
}
// A pack of 5 to 7 with a chance of elites. For a size of 6 with one elite accepted, five primary
// ids follow it.
std::vector<int32_t> mixed(const ScenceEnemyListVO& t, int primaryGroup, int eliteGroup) {
    std::vector<int32_t> result;
    int32_t produceNum = Random::range(5, 8);
    ScenceTrigger::setResultList(produceNum, primaryOf(t, primaryGroup), eliteOf(t, eliteGroup), result);
    return result;
}
} // namespace

// The text itself is the key. Map nodes do not move when others are inserted, so references handed
// out earlier stay valid.
const ScenceEnemyListVO& ScenceTrigger::table(const std::string& text) {
    static std::map<std::string, ScenceEnemyListVO, std::less<>> parsed;
    auto it = parsed.find(text);
    if (it != parsed.end()) return it->second;
    ScenceEnemyListVO t;
    std::string error;
    // The entry is stored even after a failed parse, so a bad text is logged once and not parsed
    // again.
    if (!JsonUtility::fromJson(text, t, &error)) Debug::logError("spawn table does not parse: " + error);
    return parsed.emplace(text, std::move(t)).first->second;
}

// Involves no random draw: scene 1 gives 38, 39, 40.
std::vector<int32_t> ScenceTrigger::getEnemies(int32_t scenceId) {
    std::vector<int32_t> result;
    if (const std::string* text = bossTable(scenceId)) setResultList(table(*text), result);
    return result;
}

std::vector<int32_t> ScenceTrigger::getEnemies(int32_t scenceId, int32_t areaId) {
    const std::string* text = areaTable(scenceId);
    if (!text) return {};
    const ScenceEnemyListVO& t = table(*text);
    bool low = areaId >= 1 && areaId <= 10;
    switch (scenceId) {
    case 1:
        // The group is drawn once, before the ids, so both enemies come from the same group.
        if (low) return picks(2, primaryOf(t, Random::range(0, 3)));
        if (areaId >= 11 && areaId <= 20) {
            // The size is drawn in its own statement because C++ leaves the evaluation order of
            // arguments open; this fixes the sequence of random draws.
            int32_t n = Random::range(3, 6);
            return picks(n, primaryOf(t, Random::range(0, 3)));
        }
        // Primary and elite ids both come from the third group: 18 to 21, and 17 or 22.
        return mixed(t, 2, 2);
    case 3:
        if (low) return picks(2, primaryOf(t, Random::range(0, 2)));
        if (areaId >= 12 && areaId <= 20) {
            int32_t n = Random::range(3, 6);
            return picks(n, primaryOf(t, Random::range(0, 2)));
        }
        // Primary ids come from group 1 and elites from group 2, which has no primary list.
        return mixed(t, 1, 2);
    case 5:
        // There is a single group here, so the area number changes only the pack size: 2, or else
        // 3 to 5.
        if (low) return picks(2, primaryOf(t, 0));
        return picks(Random::range(3, 6), primaryOf(t, 0));
    default: // scenes 2 and 4: every area alike
        return picks(Random::range(3, 6), primaryOf(t, 0));
    }
}

std::vector<int32_t> ScenceTrigger::getBoss(int32_t scenceId, int32_t phase) {
    const std::string* text = bossTable(scenceId);
    if (!text) return {};
    const std::vector<int32_t>& bosses = primaryOf(table(*text), 0);
    // Scene 4 brings all its bosses at once, whatever the phase.
    if (scenceId == 4) return bosses;
    // Phases count from 1: scene 1, phase 2 reads index 1 and gives 39. A phase past the end, such
    // as 2 in scene 2, gives no boss.
    if (phase < 1 || static_cast<size_t>(phase) > bosses.size()) return {};
    return {bosses[static_cast<size_t>(phase) - 1]};
}

void ScenceTrigger::setResultList(const ScenceEnemyListVO& enemy, std::vector<int32_t>& result) {
    for (const ScenceEnemyVO& group : enemy.enemy)
        if (group.primary) result.insert(result.end(), group.primary->begin(), group.primary->end());
}

void ScenceTrigger::setResultList(int32_t produceNum, const std::vector<int32_t>& primary,
                                  std::vector<int32_t>& result) {
    // An empty list has no valid index to draw.
    if (primary.empty()) return;
    int count = static_cast<int>(primary.size());
    // A zero or negative count adds nothing, which the elite overload below relies on.
    for (int32_t i = 0; i < produceNum; ++i)
        result.push_back(primary[static_cast<size_t>(Random::range(0, count))]);
}

void ScenceTrigger::setResultList(int32_t produceNum, const std::vector<int32_t>& primary,
                                  const std::vector<int32_t>& elite, std::vector<int32_t>& result) {
    // One or two tries, as the upper bound is exclusive.
    int32_t attempts = Random::range(1, 3);
    std::vector<int32_t> taken;
    for (int32_t a = 0; a < attempts && !elite.empty(); ++a) {
        int32_t candidate = elite[static_cast<size_t>(Random::range(0, static_cast<int>(elite.size())))];
        bool chosen = static_cast<double>(Random::value()) <= 0.4;
        // A repeat of an elite already taken is dropped without another try; a primary id fills
        // its place.
        if (chosen && std::find(taken.begin(), taken.end(), candidate) == taken.end()) {
            taken.push_back(candidate);
            result.push_back(candidate);
        }
    }
    // Counts what `result` already holds, so it should be empty on entry, as in mixed(). With a
    // size of 5 and two elites, three primary ids are drawn.
    setResultList(produceNum - static_cast<int32_t>(result.size()), primary, result);
}

} // namespace vh
