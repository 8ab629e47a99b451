// The content records as a designer would check them: every record reads, carries its own number,
// and the chapters get harder in step with the player's level.
#include "support/FreshGame.h"

#include "content/EnemyConstant.h"
#include "content/ItemConstant.h"
#include "items/ItemTransformUtil.h"
#include "platform/StringUtil.h"
#include "world/ScenceTrigger.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

using namespace vh;
using vh::test::FreshGame;

namespace {

class ContentRecordsTest : public FreshGame {
protected:
    // A missing record marks the test as failed but does not stop it: the caller gets a default
    // record, so loops go on to the next id and later checks judge default values.
    static HeroBaseVO enemy(int32_t id) {
        std::optional<HeroBaseVO> r = EnemyTextModuleCache::getEnemyTextById(id);
        EXPECT_TRUE(r) << "enemy " << id;
        return r.value_or(HeroBaseVO{});
    }
    static ItemVO item(int32_t id) {
        std::optional<ItemVO> r = EnemyTextModuleCache::getCommonTextById(id);
        EXPECT_TRUE(r) << "item " << id;
        return r.value_or(ItemVO{});
    }
    // Ordinary area enemies of a chapter: every primary id of its spawn table.
    static std::vector<int32_t> areaEnemies(int32_t scene) {
        // Chapters are numbered from 1 and the array from 0, so scene must be 1 to 5; nothing here
        // checks it.
        const std::string* tables[] = {&ScenceTrigger::scence1, &ScenceTrigger::scence2,
                                       &ScenceTrigger::scence3, &ScenceTrigger::scence4,
                                       &ScenceTrigger::scence5};
        std::vector<int32_t> ids;
        ScenceTrigger::setResultList(ScenceTrigger::table(*tables[scene - 1]), ids);
        return ids;
    }
    // The pointer to member lets one function average the level, the health or the attack. The sum
    // is a double, so large values cannot overflow. An empty list gives 0/0, which is NaN, and a
    // comparison with NaN is false, so the check that uses it fails.
    static double mean(const std::vector<int32_t>& ids, int32_t HeroBaseVO::*field) {
        double sum = 0;
        for (int32_t id : ids)
            sum += enemy(id).*field;
        return sum / static_cast<double>(ids.size());
    }
};

TEST_F(ContentRecordsTest, EveryEnemyRecordReadsAndCarriesItsOwnNumber) {
    for (int32_t id = 2; id <= 44; ++id) {
        SCOPED_TRACE(id);
        HeroBaseVO r = enemy(id);
        EXPECT_EQ(r.heroId, id);
        EXPECT_FALSE(r.name.empty());
        // rfind with position 0 looks at the start of the string only, so it gives 0 just when the
        // text begins with the prefix.
        EXPECT_EQ(r.animator.rfind("Prefabs/Enemies/", 0), 0u);
        EXPECT_GT(r.level, 0);
        EXPECT_GT(r.limitHP, 0);
        EXPECT_EQ(r.valueHP, r.limitHP);
        EXPECT_GT(r.phsicalOffense, 0);
        EXPECT_GT(r.speed, 0);
        EXPECT_GT(r.phsicalAttackInterval, 0);
        EXPECT_TRUE(r.remoteType == 0 || r.remoteType == 1);
        if (r.remoteType == 1) {
            EXPECT_GE(r.range, 100.0f); // ranged enemies shoot from afar
        }
    }
    // The guard has its own lookup, outside the run of ids above. If it is missing, a default
    // record goes through the checks below instead of an exception ending the test.
    HeroBaseVO guard = EnemyTextModuleCache::getGuardTextById(100000).value_or(HeroBaseVO{});
    EXPECT_EQ(guard.heroId, 100000);
    EXPECT_GT(guard.limitHP, 0);
    EXPECT_FALSE(guard.animator.empty());
}

TEST_F(ContentRecordsTest, TheRecordsTheBossesLookForAreWhereTheyExpectThem) {
    for (int32_t id : {6, 7, 8, 9})
        EXPECT_EQ(enemy(id).remoteType, 1) << id; // the little dragons shoot
    for (int32_t id : {2, 3, 4, 5, 11, 38, 39, 40, 43, 44})
        EXPECT_TRUE(enemy(id).isBoss) << id;
    for (int32_t id : {27, 28, 29, 41, 42})
        EXPECT_FALSE(enemy(id).isBoss) << id;
    EXPECT_EQ(enemy(22).name, "Commander Lee");
}

TEST_F(ContentRecordsTest, ChaptersGetHarderStepByStep) {
    // Spawn tables are compared in the pairs 1-2, 2-3 and 3-4; the lists from getEnemies further
    // down are compared up to chapter 5. An equal mean fails, since each step has to be a rise.
    for (int32_t scene = 2; scene <= 4; ++scene) {
        SCOPED_TRACE(scene);
        std::vector<int32_t> before = areaEnemies(scene - 1), now = areaEnemies(scene);
        EXPECT_GT(mean(now, &HeroBaseVO::level), mean(before, &HeroBaseVO::level));
        EXPECT_GT(mean(now, &HeroBaseVO::limitHP), mean(before, &HeroBaseVO::limitHP));
        EXPECT_GT(mean(now, &HeroBaseVO::phsicalOffense), mean(before, &HeroBaseVO::phsicalOffense));
    }
    for (int32_t scene = 2; scene <= 5; ++scene) {
        SCOPED_TRACE(scene);
        std::vector<int32_t> before = ScenceTrigger::getEnemies(scene - 1),
                             now = ScenceTrigger::getEnemies(scene);
        EXPECT_GT(mean(now, &HeroBaseVO::level), mean(before, &HeroBaseVO::level));
        EXPECT_GT(mean(now, &HeroBaseVO::phsicalOffense), mean(before, &HeroBaseVO::phsicalOffense));
        // Health may drop a little from one chapter to the next, by less than a fifth: after a
        // mean of 1000 the next must be above 800.
        EXPECT_GT(mean(now, &HeroBaseVO::limitHP), mean(before, &HeroBaseVO::limitHP) * 0.8);
    }
}

TEST_F(ContentRecordsTest, APlayerWhoClearsAChaptersAreasIsAboutTheLevelOfItsBoss) {
    // Experience as the game pays it: 25 per enemy level, need(L) = L^2 + 100 L + 130, cap 30.
    int32_t level = 1, exp = 0;
    // Changes level and exp outside the lambda, and one kill may pay for several levels. At level
    // 1 the need is 1 + 100 + 130 = 231, so ten kills of level 1 enemies give 250: the player
    // reaches level 2 with 19 left over.
    auto kill = [&](int32_t enemyLevel) {
        if (level >= 30) return;
        exp += 25 * enemyLevel;
        while (level < 30 && exp >= level * level + 100 * level + 130) {
            // The need is worked out before the level goes up, because the formula uses the level
            // being left.
            int32_t need = level * level + 100 * level + 130;
            ++level;
            if (level < 30) exp -= need;
        }
    };
    const int kKillsPerChapter = 30;
    for (int32_t scene = 1; scene <= 5; ++scene) {
        SCOPED_TRACE(scene);
        std::vector<int32_t> areas = areaEnemies(scene), bosses = ScenceTrigger::getEnemies(scene);
        // The ids are taken in turn and start again at the end of the list. With four ids, 30
        // kills give the first two 8 each and the last two 7. The list must not be empty, as the
        // remainder would divide by zero.
        for (int k = 0; k < kKillsPerChapter; ++k)
            kill(enemy(areas[static_cast<size_t>(k) % areas.size()]).level);
        double bossLevel = mean(bosses, &HeroBaseVO::level);
        // Measured before the bosses are killed, so it is the level at which the player meets
        // them. Level and experience carry over between chapters, so a change to an early
        // chapter's enemies also moves the result of the later ones.
        EXPECT_NEAR(level, bossLevel, 2.0);
        for (int32_t boss : bosses)
            kill(enemy(boss).level);
    }
}

TEST_F(ContentRecordsTest, EveryItemRecordReads) {
    const std::set<std::string> keys = {"PD", "PA", "MA", "MD", "HP", "MR", "SD", "RG", "TDG"};
    for (const auto& [name, text] : ItemConstant::all()) {
        SCOPED_TRACE(std::string(name));
        // The id is what follows the first five characters of the record's name. A name that is
        // too short, or a rest that is no number, throws and ends the test.
        int32_t id = StringUtil::parseInt(std::string_view(name).substr(5)).value();
        ItemVO r = item(id);
        EXPECT_EQ(r.id, id);
        EXPECT_FALSE(r.name.empty());
        EXPECT_FALSE(r.ability.empty());
        // These two ids have neither gain nor position, so they must leave the loop before
        // position[0] is read.
        if (id == 20000 || id == 20001) {
            EXPECT_TRUE(r.gain.empty() && r.position.empty());
            continue;
        }
        EXPECT_GE(r.level, 1);
        EXPECT_LE(r.level, 5);
        // An ASSERT, because the next line reads the only element; a failure ends the whole test,
        // not just this record.
        ASSERT_EQ(r.position.size(), 1u);
        int32_t slot = r.position[0];
        EXPECT_GE(slot, 0);
        EXPECT_LE(slot, 4);
        EXPECT_FALSE(r.gain.empty());
        // Each gain is a key and a positive whole number, so "PD:12" splits into "PD" and 12. A
        // value that does not parse counts as 0 and fails as well.
        for (const std::string& g : r.gain) {
            auto parts = StringUtil::split(g, ':');
            ASSERT_EQ(parts.size(), 2u) << g;
            EXPECT_TRUE(keys.count(std::string(parts[0]))) << g;
            EXPECT_GT(StringUtil::parseInt(parts[1]).value_or(0), 0) << g;
        }
        // Only swords and shields are held in the hand.
        bool held = slot == 1 || slot == 2;
        // Checked both ways: a held item without a model fails, and so does a model on an item
        // worn elsewhere.
        EXPECT_EQ(!r.animator.empty(), held) << r.animator;
        if (held) {
            EXPECT_EQ(r.animator.rfind("Prefabs/PrefabArms/", 0), 0u);
        }
    }
    // Level 6 lies outside the 1 to 5 that the loop allows, and the loop skips this item before
    // that check.
    EXPECT_EQ(item(20000).level, 6); // the stone's label is orange
}

TEST_F(ContentRecordsTest, EachSeriesDressesTheFourBodySlots) {
    for (const auto* series :
         {&ItemTransformUtil::series1, &ItemTransformUtil::series2, &ItemTransformUtil::series3}) {
        // As a set it hides two items for one slot, but a slot left out, or an item for slot 4,
        // makes the comparison fail.
        std::set<int32_t> slots;
        for (int32_t id : *series)
            slots.insert(item(id).position.at(0));
        EXPECT_EQ(slots, (std::set<int32_t>{0, 1, 2, 3}));
    }
    EXPECT_EQ(item(1).position.at(0), 1); // the store's figure holds item 1 as its sword
    EXPECT_EQ(item(6).position.at(0), 2); // and item 6 as its shield
}

TEST_F(ContentRecordsTest, TheQuestTableHasSeventyUsableQuestionsButOne) {
    ASSERT_TRUE(EnemyTextModuleCache::getCommonQuestText(nullptr));
    const std::vector<QuestVO>& all = EnemyTextModuleCache::commonQuestDic;
    ASSERT_EQ(all.size(), 70u);
    int withoutAnswer = 0;
    std::set<std::string> questions;
    for (const QuestVO& q : all) {
        SCOPED_TRACE(q.question);
        // insert reports false when the text is already in the set, so a repeated question fails
        // here.
        EXPECT_TRUE(questions.insert(q.question).second);
        ASSERT_EQ(q.option.size(), 4u);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(q.option[k].substr(0, 3), std::string(1, char('A' + k)) + ". ");
        // A question without an answer is counted, not failed at once; the total at the end must
        // be exactly one.
        if (!q.answer) {
            ++withoutAnswer;
            continue;
        }
        std::string letter = *q.answer;
        // Spaces before the letter are allowed and removed, so " B" becomes "B". A space after it
        // stays and fails the size check, and so does an answer of nothing but spaces, which ends
        // up empty.
        letter.erase(0, letter.find_first_not_of(' '));
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'D');
    }
    EXPECT_EQ(withoutAnswer, 1);
}

} // namespace
