// The name over an enemy's head is the one the quest, the gate, the offer board and the book give it.
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "support/FreshGame.h"

#include <map>
#include <string>
#include <vector>

using namespace vh;
using namespace vh::test;

namespace {

class RecordNamesTest : public FreshGame {};

struct Naming {
    int32_t record;
    std::string name;
    std::vector<const std::string*> texts; // every language text that speaks of this fighter by name
};

std::vector<Naming> namings() {
    return {
        {38, "Taurus", {&Constant::MISSION_1, &Constant::SCENE_TRAN_NOTICE_2, &Constant::MENU_BOOK_NAME_11}},
        {39, "Ursa", {&Constant::MISSION_2, &Constant::SCENE_TRAN_NOTICE_3, &Constant::MENU_BOOK_NAME_5}},
        {40, "Aquarius", {&Constant::MISSION_3, &Constant::SCENE_TRAN_NOTICE_4, &Constant::MENU_BOOK_NAME_6}},
        {22, "Commander Lee", {&Constant::FIGHT_OP1_NAME, &Constant::MENU_BOOK_NAME_8}},
        {34, "Albno", {&Constant::FIGHT_OP2_NAME, &Constant::MENU_BOOK_NAME_7}},
        {43, "Ezamo", {&Constant::MENU_BOOK_NAME_10}},
    };
}

TEST_F(RecordNamesTest, RecordsCarryTheNamesTheTextsGiveThem) {
    for (const Naming& n : namings()) {
        auto record = EnemyTextModuleCache::getEnemyTextById(n.record);
        ASSERT_TRUE(record) << n.record;
        EXPECT_EQ(record->name, n.name) << "record " << n.record;
        for (const std::string* text : n.texts)
            EXPECT_NE(text->find(n.name), std::string::npos) << "\"" << *text << "\" does not name " << n.name;
    }
}

// No record may carry a name the texts give to another fighter (three records once all read
// "Aquarius ..." while the quests sent the player to Taurus and Ursa).
TEST_F(RecordNamesTest, NoRecordBorrowsAnotherFightersName) {
    std::map<std::string, int32_t> owner;
    for (const Naming& n : namings()) owner[n.name] = n.record;
    // The book's other titles belong to fighters whose records carry a title rather than the name.
    for (const std::string* title : {&Constant::MENU_BOOK_NAME_1, &Constant::MENU_BOOK_NAME_2,
                                     &Constant::MENU_BOOK_NAME_3, &Constant::MENU_BOOK_NAME_4,
                                     &Constant::MENU_BOOK_NAME_9, &Constant::MENU_BOOK_NAME_12})
        owner.emplace(*title, 0);
    int checked = 0;
    for (int32_t id = 1; id < 100; ++id) {
        auto record = EnemyTextModuleCache::getEnemyTextById(id);
        if (!record) continue;
        ++checked;
        for (const auto& [name, who] : owner)
            if (record->name.find(name) != std::string::npos) {
                EXPECT_EQ(who, id) << "record " << id << " \"" << record->name << "\" uses the name " << name;
            }
    }
    EXPECT_GE(checked, 40);
}

} // namespace
