/*
 * Turns item gain entries such as PA:120 into changes on BattleCache::player and undoes them
 * later. addItem feeds each entry to gainMapping, which scales it, writes the scaled text to the
 * buffGain ledger and adds it to the player; removeItem replays the ledger text with the sign
 * reversed, so it needs no upgrade level. Series bonuses go through gainMapping too, under ledger
 * keys of their own that also mark a series as active. The display methods build their texts
 * without touching the player.
 */
#include "items/ItemTransformUtil.h"

#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "platform/Debug.h"
#include "platform/StringUtil.h"
#include "player/SkillUpdate.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/AddReduceSpeedPhyCDAttack.h"
#include "state/AddStuningAttack.h"
#include "state/BattleCache.h"
#include "state/StealHealth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vh {

const std::vector<int32_t> ItemTransformUtil::series1 = {1, 2, 3, 6};
const std::vector<int32_t> ItemTransformUtil::series2 = {5021, 5006, 5010, 5014};
const std::vector<int32_t> ItemTransformUtil::series3 = {5022, 5002, 5011, 5015};
// Removal passes these constants again instead of the ledger text, so the applied value has to
// equal the written one. That holds because TDG, MR and RG are unscaled keys and the level passed
// is 0.
const std::string ItemTransformUtil::seriesGain1 = "TDG:50";
const std::string ItemTransformUtil::seriesGain2 = "MR:10";
const std::string ItemTransformUtil::seriesGain3 = "RG:100";

namespace {
bool contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Keys listed here ignore the upgrade level both when gainMapping applies an entry and when
// gainDisplay prints it, because the two share appliedValue.
bool unscaled(std::string_view key) {
    return key == "MR" || key == "SD" || key == "TDG" || key == "RG";
}

// The value an entry applies: as written for the unscaled keys, level-scaled for every other key.
std::optional<int32_t> appliedValue(std::string_view key, std::string_view number, int32_t itemLv) {
    std::optional<int32_t> base = StringUtil::parseInt(number);
    if (!base || unscaled(key)) return base;
    return ItemTransformUtil::getItemPropertitesByLv(std::string(number), itemLv);
}

// Called after a PA entry has changed phsicalOffense, whether put on or taken off, so
// initWizardSKill13 runs with the new value in place. It acts for role 2 when entry 1 of skillLv
// starts with "3:" and carries a positive level: "3:5" passes 5, while "13:5" fails the prefix
// test.
void wizardHook() {
    if (PlayerSelectController::roleId != 2) return;
    const std::string* entry = BattleCache::skillLv.find(1);
    if (!entry || entry->rfind("3:", 0) != 0) return;
    auto parts = StringUtil::split(*entry, ':');
    if (parts.size() < 2) return;
    if (int32_t lv = StringUtil::parseInt(parts[1]).value_or(0); lv > 0) SkillUpdate::initWizardSKill13(lv);
}

// The equipped instances that count for a series: every slot but the amulet.
std::vector<int32_t> wornOutsideAmulet() {
    std::vector<int32_t> ids;
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& owned) {
        if (owned.position != 4) ids.push_back(owned.itemId);
    });
    return ids;
}
} // namespace

int32_t ItemTransformUtil::getItemPropertitesByLv(const std::string& basicPro, int32_t itemLv) {
    std::optional<int32_t> b = StringUtil::parseInt(basicPro);
    if (!b) return 0;
    // As the engine's single-precision power: computed in double, held as a float.
    float power = static_cast<float>(std::pow(static_cast<double>(itemLv), 1.5));
    // For a base of 120 at level 4 the power is 8, the product 960 and p 96, so the result is 216.
    // At level 0 the power is 0 and the base comes back unchanged.
    float product = power * static_cast<float>(*b);
    float p = product / 10.0f;
    // A negative level makes pow yield NaN, which would pass through the clamp and reach the
    // integer cast; the unscaled base is returned instead.
    if (!std::isfinite(p)) return *b;
    double sum = static_cast<double>(*b) + std::trunc(static_cast<double>(p));
    // Clamped while still a double, since converting an out-of-range double to int32_t is
    // undefined behaviour.
    sum = std::clamp(sum, static_cast<double>(std::numeric_limits<int32_t>::min()),
                     static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(sum);
}

// Applying scales the written number; taking off uses it as it stands. HP:100 applied at level 4
// becomes 180, is recorded as HP:180 and raises limitHP and valueHP by 60; reversing HP:180 lowers
// both by the same 60.
void ItemTransformUtil::gainMapping(const std::string& gain, int32_t factor, int32_t itemLv, int32_t itemId) {
    auto parts = StringUtil::split(gain, ':');
    if (parts.size() != 2) return;
    std::string_view key = parts[0];
    bool applying = factor == 1;
    std::optional<int32_t> value =
        applying ? appliedValue(key, parts[1], itemLv) : StringUtil::parseInt(parts[1]);
    if (!value) {
        Debug::logWarning("malformed gain " + gain);
        return;
    }
    const int32_t v = *value;
    // Recorded with the full value, before HP is divided by 3, because the removal path divides
    // again. Storing the divided number would take off too little.
    if (applying) BattleCache::buffGain[itemId].push_back(std::string(key) + ":" + std::to_string(v));
    const int32_t sign = applying ? 1 : -1;
    HeroBaseVO& p = BattleCache::player;
    if (key == "PD")
        p.phsicalDeffense += sign * v;
    else if (key == "PA") {
        p.phsicalOffense += sign * v;
        wizardHook();
    } else if (key == "MA")
        p.magicalOffense += sign * v;
    else if (key == "MD")
        p.magicalDeffense += sign * v;
    else if (key == "HP") {
        p.limitHP += sign * (v / 3);
        p.valueHP += sign * (v / 3);
    } else if (key == "MR")
        p.phsicalAttackMagicRecovery += sign * v;
    else if (key == "SD")
        p.speed += static_cast<float>(sign * v);
    else if (key == "RG")
        p.recoveryGain += sign * v;
    else if (key == "TDG")
        p.timesDamageGain += sign * v;
    else
        Debug::log("unkown gain" + gain);
}

void ItemTransformUtil::addItem(const ItemVO& item, int32_t itemLv) {
    if (item.gain.empty()) return;
    for (const std::string& entry : item.gain)
        gainMapping(entry, 1, itemLv, item.id);

    // A series needs four pieces, so fewer equipped entries cannot complete one.
    if (BattleCache::current_item.size() < 4) return;
    auto& ledger = BattleCache::buffGain;
    // At most one series bonus is granted at a time: a key already in the ledger blocks both a
    // second grant of the same series and a grant of another.
    if (ledger.contains(kSeriesId1) || ledger.contains(kSeriesId2) || ledger.contains(kSeriesId3)) return;
    int counts[3] = {0, 0, 0};
    for (int32_t id : wornOutsideAmulet()) {
        if (contains(series1, id))
            ++counts[0];
        else if (contains(series2, id))
            ++counts[1];
        else if (contains(series3, id))
            ++counts[2];
    }
    if (counts[0] >= 4)
        gainMapping(seriesGain1, 1, 0, kSeriesId1);
    else if (counts[1] >= 4)
        gainMapping(seriesGain2, 1, 0, kSeriesId2);
    else if (counts[2] >= 4)
        gainMapping(seriesGain3, 1, 0, kSeriesId3);
}

void ItemTransformUtil::removeItem(const ItemVO& item) {
    auto& ledger = BattleCache::buffGain;
    if (item.gain.empty() || !ledger.contains(item.id)) return;
    // Copied, so the loop does not depend on the ledger's own storage while gainMapping runs.
    const std::vector<std::string> applied = ledger.at(item.id);
    for (const std::string& entry : applied)
        for (std::string_view piece : StringUtil::split(entry, ';'))
            gainMapping(std::string(piece), -1, 0, item.id);
    // Erased once the entries are reversed; if the key stayed, a second removal would subtract the
    // same gains again.
    ledger.remove(item.id);

    // Taking off a piece of the active series ends its bonus. The ledger key has to go as well,
    // otherwise addItem would find it and refuse to grant a series again.
    if (ledger.contains(kSeriesId1) && contains(series1, item.id)) {
        gainMapping(seriesGain1, -1, 0, kSeriesId1);
        ledger.remove(kSeriesId1);
    } else if (ledger.contains(kSeriesId2) && contains(series2, item.id)) {
        gainMapping(seriesGain2, -1, 0, kSeriesId2);
        ledger.remove(kSeriesId2);
    } else if (ledger.contains(kSeriesId3) && contains(series3, item.id)) {
        gainMapping(seriesGain3, -1, 0, kSeriesId3);
        ledger.remove(kSeriesId3);
    }
}

void ItemTransformUtil::itemAbilityAssemble(GameObject& playerObject) {
    // Ids without a case are passed over. Rates grow linearly with the level and are not capped
    // here: id 8 gets an active_rate of 0.4 at level 10 and would reach 1 at level 40.
    BattleCache::current_item.forEach([&](int32_t, const LoadItemVO& owned) {
        // Rates and times in single precision, as the item tables give them per upgrade level L.
        const float L = static_cast<float>(owned.itemlv);
        switch (owned.itemId) {
        case 7: {
            auto* c = playerObject.addComponent<AddPhysicalOffenseTimesDamage>();
            c->active_rate = 0.25f + 0.01f * L;
            c->add_physical_offense_times = 0.2f + 0.015f * L;
            break;
        }
        case 8: playerObject.addComponent<AddPureAttack>()->active_rate = 0.2f + 0.02f * L; break;
        case 9: playerObject.addComponent<StealHealth>()->steal_health_rate = 0.1f + 0.01f * L; break;
        case 10001: {
            auto* c = playerObject.addComponent<AddStuningAttack>();
            c->active_rate = 0.1f + 0.01f * L;
            c->stunning_time = 0.3f;
            break;
        }
        case 10005: {
            auto* c = playerObject.addComponent<AddReduceArmorAttack>();
            c->active_rate = 1;
            c->reduce_time = 5;
            c->reduce_armor_value = 2 * owned.itemlv;
            break;
        }
        case 10006: {
            auto* c = playerObject.addComponent<AddPoisonAttack>();
            c->active_rate = 0.2f + 0.01f * L;
            c->poison_time = 5;
            c->poison_damage_per_sec = 50 + 10 * owned.itemlv;
            break;
        }
        case 10007: {
            auto* c = playerObject.addComponent<AddReduceSpeedPhyCDAttack>();
            // One rate serves both effects with opposite signs: at level 10 reduce_speed_rate is
            // 0.2 and reduce_phy_CD_rate is -0.2, with both times at 1. At level 0 both times are
            // 0.
            float rate = 0.1f + 0.01f * L;
            c->active_rate = 0.2f + 0.01f * L;
            c->reduce_speed_time = 0.1f * L;
            c->reduce_phy_CD_time = 0.1f * L;
            c->reduce_speed_rate = rate;
            c->reduce_phy_CD_rate = -rate;
            break;
        }
        default: break;
        }
    });
}

// Shares appliedValue with gainMapping and repeats its division of HP by 3, so HP:100 at level 4
// prints +60, the amount limitHP gains. A change to that division has to be made in both methods.
// Malformed entries are skipped without a warning.
std::string ItemTransformUtil::gainDisplay(const std::vector<std::string>& gainList, int32_t itemLv) {
    std::string text;
    for (const std::string& entry : gainList) {
        auto parts = StringUtil::split(entry, ':');
        if (parts.size() != 2) continue;
        std::string_view key = parts[0];
        std::optional<int32_t> value = appliedValue(key, parts[1], itemLv);
        if (!value) continue;
        std::string v = std::to_string(*value);
        if (key == "PD")
            text += Constant::DETAIL_PD + " +" + v + "\n";
        else if (key == "PA")
            text += Constant::DETAIL_PA + " +" + v + "\n";
        else if (key == "MA")
            text += Constant::DETAIL_MA + " +" + v + "\n";
        else if (key == "MD")
            text += Constant::DETAIL_MD + " +" + v + "\n";
        else if (key == "HP")
            text += Constant::DETAIL_HP + " +" + std::to_string(*value / 3) + "\n";
        else if (key == "MR")
            text += Constant::DETAIL_MR + " +" + v + "\n";
        else if (key == "SD")
            text += "Speed +" + v + "\n";
        else if (key == "RG")
            text += Constant::DETAIL_HPRA + " +" + v + "%\n";
        else if (key == "TDG")
            text += Constant::DETAIL_MDA + " +" + v + "%\n";
        else if (key == "PAC")
            text += "Attack Interval -" + v + "\n";
        else
            Debug::log("unkown gain" + entry);
    }
    return text;
}

// The first line gives pieces worn against pieces in the list, such as 2/4; then comes one
// bracketed name per listed id, grey when it is not worn. An id without a record keeps its line,
// with an empty name.
std::string ItemTransformUtil::seriesMatch(const std::vector<int32_t>& comboList) {
    std::vector<int32_t> collected;
    for (int32_t id : wornOutsideAmulet())
        if (contains(comboList, id)) collected.push_back(id);
    std::string text = std::to_string(collected.size()) + "/" + std::to_string(comboList.size()) + "\n";
    for (int32_t id : comboList) {
        std::optional<ItemVO> record = EnemyTextModuleCache::getCommonTextById(id);
        std::string name = record ? record->name : std::string();
        if (contains(collected, id))
            text += "[" + name + "]\n";
        else
            text += "[<color='#C0BCBC'>" + name + "</color>]\n";
    }
    return text;
}

// An id that belongs to no series gives an empty string, so callers can append the result without
// checking membership first.
std::string ItemTransformUtil::getSeriesDisplay(int32_t itemId) {
    for (const std::vector<int32_t>* series : {&series1, &series2, &series3})
        if (contains(*series, itemId)) return seriesMatch(*series);
    return {};
}

} // namespace vh
