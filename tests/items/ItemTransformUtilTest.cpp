/*
 * Checks how worn items change the player's record. Gain entries such as "PA:100" are scaled by
 * the upgrade level, applied to BattleCache::player and recorded in BattleCache::buffGain under
 * the item's id, so that taking the item off can undo exactly what was applied. A full series adds
 * a bonus recorded the same way under an id of its own. The fixture's equip and unequip change
 * BattleCache::current_item before they call ItemTransformUtil, because the series check counts
 * what is in there. All of this state is static, so tests that build several heroes clear it in
 * between. The last tests cover the texts shown for items and the ability components put on the
 * player object.
 */
#include "game/Game.h"
#include "support/FreshGame.h"

#include "items/ItemTransformUtil.h"
#include "platform/StringUtil.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/AddReduceSpeedPhyCDAttack.h"
#include "state/AddStuningAttack.h"
#include "state/StealHealth.h"

#include <random>

using namespace vh;
using vh::test::FreshGame;

namespace {

// Helpers that act on the static game state as the package would. Tests of gains call hero()
// first, because the gains are applied to the record it builds.
class ItemTransformUtilTest : public FreshGame {
protected:
    // setPlayer takes no arguments, so the role and level must be in the statics before it builds
    // the record.
    void hero(int32_t role, int32_t level) {
        PlayerSelectController::roleId = role;
        BattleCache::level = level;
        BattleCache::setPlayer();
    }
    // An unknown id throws at value(), so a missing record stops the test here and not in a later
    // comparison.
    static ItemVO record(int32_t id) { return EnemyTextModuleCache::getCommonTextById(id).value(); }
    // Builds an item whose gains are known exactly, for one slot. An id from a series makes it
    // count as that member, which the test with the bare item uses.
    static ItemVO custom(int32_t id, std::vector<std::string> gain, int32_t slot) {
        ItemVO item;
        item.id = id;
        item.name = "Test " + std::to_string(id);
        item.gain = std::move(gain);
        item.position = {slot};
        return item;
    }
    // As the package equips: the instance goes in first, then its gains.
    void equip(const ItemVO& item, int32_t itemLv, int32_t uid) {
        // The order of the fields is uid, item id, upgrade level, slot, stars.
        BattleCache::current_item.add(uid, {uid, item.id, itemLv, item.position.at(0), item.level});
        ItemTransformUtil::addItem(item, itemLv);
    }
    // The instance leaves current_item first, so that removeItem already sees the series one
    // member short. No level is passed, because the amounts to take off come from the recorded
    // gains.
    void unequip(const ItemVO& item, int32_t uid) {
        BattleCache::current_item.remove(uid);
        ItemTransformUtil::removeItem(item);
    }
    // Points into buffGain and copies nothing, so the result is good only while that entry stays
    // in place.
    static const std::vector<std::string>* ledger(int32_t id) { return BattleCache::buffGain.find(id); }
};

// The growth is not linear: 100 gains 10 at level 1, 80 at level 4 and 580 at level 15. At level
// 15 the two bases give 817 and 680, although 1.2 times 680 is 816, because each result loses its
// own fraction on becoming an integer.
TEST(ItemLevelScaling, GrowsWithTheUpgradeLevelInSinglePrecision) {
    const int32_t levels[] = {0, 1, 4, 7, 10, 15};
    const int32_t for120[] = {120, 132, 216, 342, 499, 817};
    const int32_t for100[] = {100, 110, 180, 285, 416, 680};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ItemTransformUtil::getItemPropertitesByLv("120", levels[i]), for120[i]) << levels[i];
        EXPECT_EQ(ItemTransformUtil::getItemPropertitesByLv("100", levels[i]), for100[i]) << levels[i];
    }
    // Negative amounts grow by the same factor, 1.8 at level 4, and keep their sign.
    EXPECT_EQ(ItemTransformUtil::getItemPropertitesByLv("-50", 4), -90);
    // Text that is not a number gives 0 and does not throw.
    EXPECT_EQ(ItemTransformUtil::getItemPropertitesByLv("x", 4), 0);
}

// Applies one gain at a time, checks the field and the recorded entry, then takes the recorded
// entry off again. The rows at level 15 show that MR, SD, RG and TDG ignore the upgrade level,
// while PA, PD, MA, MD and HP are scaled.
TEST_F(ItemTransformUtilTest, EachGainKeyMovesItsFieldAndComesOffExactly) {
    struct Case {
        const char* gain;
        int32_t itemLv;
        // The entry as the ledger keeps it, with the amount already scaled.
        const char* recorded;
        std::function<int32_t(const HeroBaseVO&)> field;
        // The change expected in the field. For HP it is a third of the recorded amount, fraction
        // dropped: 110 gives 36, on both maximum and current health.
        int32_t delta;
    } cases[] = {
        {"PD:100", 4, "PD:180", [](const HeroBaseVO& p) { return p.phsicalDeffense; }, 180},
        {"PA:100", 4, "PA:180", [](const HeroBaseVO& p) { return p.phsicalOffense; }, 180},
        {"MA:120", 7, "MA:342", [](const HeroBaseVO& p) { return p.magicalOffense; }, 342},
        {"MD:100", 10, "MD:416", [](const HeroBaseVO& p) { return p.magicalDeffense; }, 416},
        {"HP:100", 1, "HP:110", [](const HeroBaseVO& p) { return p.limitHP; }, 36},
        {"HP:100", 1, "HP:110", [](const HeroBaseVO& p) { return p.valueHP; }, 36},
        {"MR:7", 15, "MR:7", [](const HeroBaseVO& p) { return p.phsicalAttackMagicRecovery; }, 7},
        {"SD:2", 15, "SD:2", [](const HeroBaseVO& p) { return static_cast<int32_t>(p.speed); }, 2},
        {"RG:30", 15, "RG:30", [](const HeroBaseVO& p) { return p.recoveryGain; }, 30},
        {"TDG:50", 15, "TDG:50", [](const HeroBaseVO& p) { return p.timesDamageGain; }, 50},
    };
    hero(1, 5);
    const HeroBaseVO original = BattleCache::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        ItemTransformUtil::gainMapping(c.gain, 1, c.itemLv, 5000);
        EXPECT_EQ(c.field(BattleCache::player) - c.field(original), c.delta);
        ASSERT_EQ(ledger(5000)->back(), c.recorded);
        // The recorded amount is already scaled, so it goes back with level 0, which leaves it as
        // it is. At level 4, "PD:180" would grow again to 324.
        ItemTransformUtil::gainMapping(c.recorded, -1, 0, 5000);
        // Compares the whole record, so a gain that also touched another field would fail.
        EXPECT_EQ(BattleCache::player, original);
    }
}

TEST_F(ItemTransformUtilTest, KeysWithoutARuleAreRecordedButChangeNothing) {
    hero(3, 2);
    const HeroBaseVO original = BattleCache::player;
    ItemTransformUtil::gainMapping("PAC:10", 1, 4, 5004);
    ItemTransformUtil::gainMapping("XYZ:5", 1, 4, 5004);
    EXPECT_EQ(BattleCache::player, original);
    // Entries without a rule are still scaled by the level 4 factor of 1.8: 10 becomes 18 and 5
    // becomes 9.
    EXPECT_EQ(*ledger(5004), (std::vector<std::string>{"PAC:18", "XYZ:9"}));
    EXPECT_TRUE(logged("unkown gainPAC:10"));
    EXPECT_TRUE(logged("unkown gainXYZ:5"));
    ItemTransformUtil::removeItem(custom(5004, {"PAC:10", "XYZ:5"}, 1));
    EXPECT_EQ(BattleCache::player, original);
    // The log names 18 and not the item's own 10, which shows that removal works from the recorded
    // entries.
    EXPECT_TRUE(logged("unkown gainPAC:18"));
    EXPECT_FALSE(BattleCache::buffGain.contains(5004));
}

// The entries lack a value, have one colon too many, are empty, are not whole numbers, or exceed
// the 32-bit range. None may reach the ledger, since a recorded entry would be undone later.
TEST_F(ItemTransformUtilTest, MalformedEntriesAreIgnored) {
    hero(1, 1);
    const HeroBaseVO original = BattleCache::player;
    for (const char* bad : {"PA", "PA:1:2", "", "PA:x", "HP:12.5", "PD:99999999999"})
        ItemTransformUtil::gainMapping(bad, 1, 3, 5000);
    EXPECT_EQ(BattleCache::player, original);
    EXPECT_FALSE(BattleCache::buffGain.contains(5000));
    EXPECT_TRUE(logged("malformed gain PA:x"));
    EXPECT_EQ(ItemTransformUtil::gainDisplay({"PA", "PA:1:2", "PA:x"}, 0), "");
}

TEST_F(ItemTransformUtilTest, AnHpItemLowersCurrentHealthAsMuchAsMaximumWhenTakenOff) {
    hero(1, 1);
    ItemVO helm = custom(5000, {"HP:100"}, 0);
    equip(helm, 1, 1);
    // HP:100 at level 1 is recorded as 110, and a third of that, 36, goes on the record.
    EXPECT_EQ(BattleCache::player.limitHP, 2280 + 36);
    BattleCache::player.valueHP = 20;
    unequip(helm, 1);
    EXPECT_EQ(BattleCache::player.limitHP, 2280);
    // Removal takes the same 36 from current health with no floor at zero, so 20 becomes -16.
    EXPECT_EQ(BattleCache::player.valueHP, -16);
}

// Puts on three members and an amulet, completes the series, changes the amulet while it is
// complete, then breaks it. The bonus must appear with the fourth member, stay single through
// further checks and go with the first member lost.
TEST_F(ItemTransformUtilTest, AFullSeriesGivesItsBonusOnceAndLosesItWithAnyMember) {
    hero(2, 8);
    const int32_t mr = BattleCache::player.phsicalAttackMagicRecovery;
    const std::vector<int32_t>& s2 = ItemTransformUtil::series2;
    for (size_t i = 0; i < 3; ++i)
        equip(record(s2[i]), 1, static_cast<int32_t>(i + 1));
    equip(record(5030), 1, 9); // the amulet does not count
    EXPECT_FALSE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2));
    // The last member goes on at another upgrade level, which does not matter: members count by
    // id, and the bonus stays MR:10.
    equip(record(s2[3]), 2, 4);
    ASSERT_TRUE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2));
    EXPECT_EQ(*ledger(ItemTransformUtil::kSeriesId2), std::vector<std::string>{"MR:10"});
    // The members carry no MR of their own; the Star Sapphire has MR:5.
    EXPECT_EQ(BattleCache::player.phsicalAttackMagicRecovery, mr + 5 + 10);

    unequip(record(5030), 9);
    // Each item put on runs the series check again, so this would show a bonus added twice. MR is
    // not scaled, so the amulet gives 5 at level 3 as well.
    equip(record(5030), 3, 10);
    EXPECT_EQ(BattleCache::player.phsicalAttackMagicRecovery, mr + 5 + 10); // still once

    unequip(record(s2[2]), 3);
    EXPECT_FALSE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2));
    // Only the bonus of 10 is gone; the amulet's own 5 remains.
    EXPECT_EQ(BattleCache::player.phsicalAttackMagicRecovery, mr + 5);
}

// Members may carry the same key as their series bonus, so the test adds up their own gains and
// expects the bonus on top of that sum.
TEST_F(ItemTransformUtilTest, EachSeriesHasItsOwnBonus) {
    struct Case {
        const std::vector<int32_t>* members;
        int32_t pseudoId;
        std::function<int32_t(const HeroBaseVO&)> field;
        int32_t bonus;
    } cases[] = {
        {&ItemTransformUtil::series1, ItemTransformUtil::kSeriesId1,
         [](const HeroBaseVO& p) { return p.timesDamageGain; }, 50},
        {&ItemTransformUtil::series3, ItemTransformUtil::kSeriesId3,
         [](const HeroBaseVO& p) { return p.recoveryGain; }, 100},
    };
    for (const Case& c : cases) {
        // Both tables are emptied for each case, because hero() rebuilds only the player record
        // and would leave the last series worn.
        BattleCache::current_item.clear();
        BattleCache::buffGain.clear();
        hero(1, 20);
        BattleCache::player.timesDamageGain = BattleCache::player.recoveryGain = 0;
        const int32_t before = c.field(BattleCache::player);
        int32_t uid = 1, itemGain = 0;
        for (int32_t id : *c.members) {
            ItemVO r = record(id);
            // The plain numbers can be summed without scaling, because TDG and RG do not grow with
            // the upgrade level.
            for (const std::string& g : r.gain)
                if (g.rfind(c.pseudoId == ItemTransformUtil::kSeriesId1 ? "TDG:" : "RG:", 0) == 0)
                    itemGain += StringUtil::parseInt(std::string_view(g).substr(g.find(':') + 1)).value();
            equip(r, 1, uid++);
        }
        EXPECT_TRUE(BattleCache::buffGain.contains(c.pseudoId));
        EXPECT_EQ(c.field(BattleCache::player) - before, c.bonus + itemGain);
    }
}

TEST_F(ItemTransformUtilTest, ThreeMembersAndAnAmuletGiveNoBonus) {
    hero(3, 4);
    const HeroBaseVO base = BattleCache::player;
    for (int32_t i = 0; i < 3; ++i)
        equip(record(ItemTransformUtil::series3[static_cast<size_t>(i)]), 1, i + 1);
    equip(record(5038), 1, 4);
    // Four items are worn, but only three belong to the series, so the check must count members
    // and not entries.
    EXPECT_EQ(BattleCache::current_item.size(), 4u);
    EXPECT_FALSE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId3));
    EXPECT_EQ(BattleCache::player.recoveryGain, base.recoveryGain + 30); // the feather's own RG only
}

// The series check comes with applying or removing gains. A member without gains therefore
// triggers no check, either going on or coming off, but it sits in current_item and is counted
// when another item triggers one.
TEST_F(ItemTransformUtilTest, AnItemWithoutGainsNeitherAppliesNorCompletesButCountsForALaterCheck) {
    hero(1, 6);
    const std::vector<int32_t>& s2 = ItemTransformUtil::series2;
    equip(record(s2[0]), 1, 1);
    equip(record(s2[1]), 1, 2);
    equip(record(s2[3]), 1, 4);
    const HeroBaseVO before = BattleCache::player;
    // Has the id of the one member still to be worn but no gains, so only its presence can
    // complete the series.
    ItemVO bare = custom(s2[2], {}, 2);
    equip(bare, 1, 3);
    EXPECT_EQ(BattleCache::player, before);
    EXPECT_FALSE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2));
    equip(record(5034), 1, 5); // the next check counts the bare member
    EXPECT_TRUE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2));
    unequip(bare, 3); // and taking it off leaves the bonus in place
    EXPECT_TRUE(BattleCache::buffGain.contains(ItemTransformUtil::kSeriesId2));
}

// The gift at this skill level is a fifth of the physical attack without the gift: 42 on 210, 62
// on 310. It has to come off before an item's attack changes and be worked out again afterwards,
// or the gift would feed on itself.
TEST_F(ItemTransformUtilTest, TheWizardsGiftIsDerivedAgainFromTheRaisedAttack) {
    hero(2, 5);
    BattleCache::skillLv.add(1, "3:2");
    SkillUpdate::initWizardSKill13(2);
    ASSERT_EQ(BattleCache::player.phsicalOffense, 210 + 42);
    ItemVO sword = custom(5004, {"PA:100"}, 1);
    // Upgrade level 0 keeps PA:100 at 100, so the sum stays easy to follow: 210 + 100 = 310.
    equip(sword, 0, 1);
    EXPECT_EQ(BattleCache::player.phsicalOffense, 310 + 62);
    unequip(sword, 1);
    EXPECT_EQ(BattleCache::player.phsicalOffense, 210 + 42);

    BattleCache::clearCommonParam();
    SkillUpdate::clearWizardSKill13Cache();
    hero(3, 5);
    BattleCache::skillLv.add(1, "3:2");
    equip(sword, 0, 1);
    // Role 3 has the same skill entry but gets no gift, so only the item's 100 is added.
    EXPECT_EQ(BattleCache::player.phsicalOffense, 235 + 100);
}

// Any sequence of equipping and unequipping, as the package allows it (one item per slot), leaves the
// player as a fresh equip of what is worn would, and as it was once everything is off again.
TEST_F(ItemTransformUtilTest, AnySequenceOfEquipsLeavesThePlayerRecordExact) {
    std::vector<ItemVO> items;
    for (int32_t id : {1, 2, 3, 6, 7, 8, 9, 10001, 10005, 10006, 10007})
        items.push_back(record(id));
    for (int32_t id = 5000; id <= 5015; ++id)
        items.push_back(record(id));
    for (int32_t id = 5020; id <= 5038; ++id)
        items.push_back(record(id));
    // Mixes a key without a rule with a real one, so that entries which are recorded but change
    // nothing also pass through the random sequence.
    items.push_back(custom(4001, {"PAC:3", "PA:15"}, 4));
    // Series members come up half of the time, so that series are completed and broken often.
    std::vector<ItemVO> members;
    for (const auto* series :
         {&ItemTransformUtil::series1, &ItemTransformUtil::series2, &ItemTransformUtil::series3})
        for (int32_t id : *series)
            members.push_back(record(id));

    for (int32_t role : {1, 2, 3}) {
        SCOPED_TRACE(role);
        resetGameState();
        hero(role, 12);
        if (role == 2) {
            BattleCache::skillLv.add(1, "3:3");
            SkillUpdate::initWizardSKill13(3);
        }
        // For role 2 this record already includes the gift, so the gift's amount is saved with it
        // and both must be restored together.
        const HeroBaseVO original = BattleCache::player;
        const int32_t originalGift = SkillUpdate::wizardSkill13Gain;
        // The seed is fixed for each role, so a failing step comes up again on the next run.
        std::mt19937 rng(20261222u + static_cast<uint32_t>(role));
        // Keeps the full item for each slot, because current_item holds only the owned instance
        // and unequip needs the ItemVO.
        std::map<int32_t, std::pair<ItemVO, int32_t>> worn; // slot -> item, uid
        int32_t nextUid = 1;
        for (int step = 0; step < 400; ++step) {
            const ItemVO& pick = rng() % 2 ? members[rng() % members.size()] : items[rng() % items.size()];
            int32_t slot = pick.position[0];
            auto it = worn.find(slot);
            // Must be worked out before the erase below, which invalidates the iterator. Picking
            // the item already worn only takes it off, so slots also become empty during the run.
            bool same = it != worn.end() && it->second.first.id == pick.id;
            if (it != worn.end()) {
                unequip(it->second.first, it->second.second);
                worn.erase(it);
            }
            if (!same) {
                int32_t lv = static_cast<int32_t>(rng() % 16);
                equip(pick, lv, nextUid);
                // The uid is stored and then advanced, so it matches the one just given to equip
                // and no uid is used twice for a role.
                worn[slot] = {pick, nextUid++};
            }
            // Compares at step 0 and every tenth step after it, 40 times for each role, since each
            // comparison puts on the whole set again.
            if (step % 10 != 0) continue;
            // A fresh equip of the same set gives the same record.
            const HeroBaseVO now = BattleCache::player;
            // A copy, because current_item is cleared before the loop goes through these items.
            const auto wornItems = BattleCache::current_item.values();
            const int32_t gift = SkillUpdate::wizardSkill13Gain;
            BattleCache::player = original;
            SkillUpdate::wizardSkill13Gain = originalGift;
            BattleCache::buffGain.clear();
            BattleCache::current_item.clear();
            for (const LoadItemVO& owned : wornItems) {
                const ItemVO& r = worn.at(owned.position).first;
                // Uses the old level and uid, so the rebuilt state can stand in for the old one
                // and the sequence goes on from it. The items go on in the order values() gives,
                // so the result must not depend on the order of wearing.
                equip(r, owned.itemlv, owned.uid);
            }
            EXPECT_EQ(BattleCache::player, now) << "step " << step;
            EXPECT_EQ(SkillUpdate::wizardSkill13Gain, gift);
        }
        for (auto& [slot, entry] : worn)
            unequip(entry.first, entry.second);
        EXPECT_EQ(BattleCache::player, original);
        // An empty ledger also shows that no series bonus outlived its members.
        EXPECT_TRUE(BattleCache::buffGain.empty());
    }
}

// The text has one line per known entry, in the order given, with the amounts the player would
// really get: HP:100 shows as +33, a third. PAC is shown with its sign turned, and the key without
// a rule is logged and gives no line.
TEST_F(ItemTransformUtilTest, GainLinesDescribeAnItem) {
    const std::string text =
        ItemTransformUtil::gainDisplay({"PA:120", "HP:100", "MR:5", "SD:1", "RG:30", "TDG:50", "PAC:10",
                                        "PD:100", "MA:100", "MD:100", "XYZ:1"},
                                       0);
    EXPECT_EQ(text,
              "Physical Attack +120\nHP +33\nEnergy Recovery +5\nSpeed +1\nHP Recovery Amplification +30%\n"
              "Multiple Damage Amplification +50%\nAttack Interval -10\nPhsical Defense +100\n"
              "Magical Attack +100\nMagical Defense +100\n");
    EXPECT_TRUE(logged("unkown gainXYZ:1"));
    // At level 4, PA grows to 216 and MR stays 5, while HP:100 becomes 180 and shows as a third of
    // that, 60.
    EXPECT_EQ(ItemTransformUtil::gainDisplay({"PA:120", "MR:5", "HP:100"}, 4),
              "Physical Attack +216\nEnergy Recovery +5\nHP +60\n");
    // Building the text must not record or apply any gain.
    EXPECT_TRUE(BattleCache::buffGain.empty());
}

TEST_F(ItemTransformUtilTest, SeriesListShowsWornMembersAndGreysTheRest) {
    BattleCache::current_item.add(1, {1, 5021, 1, 0, 4});
    BattleCache::current_item.add(2, {2, 5006, 1, 1, 4});
    BattleCache::current_item.add(3, {3, 5010, 1, 4, 3}); // worn in the amulet slot: does not count
    const std::string expected = "2/4\n[Mistweaver Circlet]\n[Mistweaver Staff]\n"
                                 "[<color='#C0BCBC'>Mistweaver Ward</color>]\n"
                                 "[<color='#C0BCBC'>Mistweaver Robe</color>]\n";
    // Any member's id leads to its whole series, worn or not: 5014 itself is not worn here.
    EXPECT_EQ(ItemTransformUtil::getSeriesDisplay(5014), expected);
    EXPECT_EQ(ItemTransformUtil::seriesMatch(ItemTransformUtil::series2), expected);
    EXPECT_EQ(ItemTransformUtil::getSeriesDisplay(1).substr(0, 4), "0/4\n");
    // An item outside every series gives an empty text, not a count of zero.
    EXPECT_EQ(ItemTransformUtil::getSeriesDisplay(5000), "");
}

// Fills current_item directly, without addItem, so only the components are tested and several
// items may share a slot. Each of the seven ability items adds one component to the player, with
// values that depend on its upgrade level.
TEST_F(ItemTransformUtilTest, EquippedAbilityItemsArmThePlayerObjectScaledByLevel) {
    // uid, item, upgrade level, slot, stars; the plain item 5000 adds nothing.
    const LoadItemVO owned[] = {{1, 7, 4, 4, 5},   {2, 8, 5, 4, 5},     {3, 9, 10, 3, 4},   {4, 10001, 0, 1, 5},
                                {5, 10005, 3, 1, 4}, {6, 10006, 2, 1, 3}, {7, 10007, 5, 2, 4}, {8, 5000, 7, 0, 1}};
    for (const LoadItemVO& o : owned) BattleCache::current_item.add(o.uid, o);
    GameObject* player = GameObject::create("Player");
    ItemTransformUtil::itemAbilityAssemble(*player);
    EXPECT_EQ(player->getComponents<Behaviour>().size(), 7u);

    auto* times = player->getComponent<AddPhysicalOffenseTimesDamage>();
    ASSERT_NE(times, nullptr);
    // The item at level 4 gives a rate of 0.25 + 0.04 = 0.29 and a multiplier of 0.2 + 0.06 =
    // 0.26.
    EXPECT_FLOAT_EQ(times->active_rate, 0.25f + 0.01f * 4);
    EXPECT_FLOAT_EQ(times->add_physical_offense_times, 0.2f + 0.015f * 4);
    EXPECT_FLOAT_EQ(player->getComponent<AddPureAttack>()->active_rate, 0.3f);
    EXPECT_FLOAT_EQ(player->getComponent<StealHealth>()->steal_health_rate, 0.2f);
    EXPECT_EQ(player->getComponent<StealHealth>()->active_rate, 1.0f) << "its own default";
    auto* stun = player->getComponent<AddStuningAttack>();
    EXPECT_FLOAT_EQ(stun->active_rate, 0.1f);
    EXPECT_FLOAT_EQ(stun->stunning_time, 0.3f);
    auto* armor = player->getComponent<AddReduceArmorAttack>();
    EXPECT_EQ(armor->active_rate, 1.0f);
    EXPECT_EQ(armor->reduce_time, 5.0f);
    EXPECT_EQ(armor->reduce_armor_value, 6);
    auto* poison = player->getComponent<AddPoisonAttack>();
    EXPECT_FLOAT_EQ(poison->active_rate, 0.22f);
    EXPECT_EQ(poison->poison_time, 5.0f);
    EXPECT_EQ(poison->poison_damage_per_sec, 70);
    auto* slow = player->getComponent<AddReduceSpeedPhyCDAttack>();
    EXPECT_FLOAT_EQ(slow->active_rate, 0.25f);
    EXPECT_FLOAT_EQ(slow->reduce_speed_time, 0.5f);
    EXPECT_FLOAT_EQ(slow->reduce_phy_CD_time, 0.5f);
    EXPECT_FLOAT_EQ(slow->reduce_speed_rate, 0.15f);
    // The same size as the speed rate but with the opposite sign, so a lost sign would show here.
    EXPECT_FLOAT_EQ(slow->reduce_phy_CD_rate, -0.15f);
    EXPECT_EQ(times->sustainability_time, AttackerBuff::kPermanent) << "abilities last while worn";
}

} // namespace
