// The name over an enemy's head and on the boss panel is the one the quest, the gate, the offer board
// and the book give it, and the book page a kill opens speaks of that fighter and of no other.
#include "activities/IllustratedBook.h"
#include "content/Constant.h"
#include "content/EnemyTextModuleCache.h"
#include "game/Game.h"
#include "platform/Look.h"
#include "support/FreshGame.h"

#include <map>
#include <string>
#include <vector>

using namespace vh;
using namespace vh::test;

namespace {

class RecordNamesTest : public FreshGame {
protected:
    static void SetUpTestSuite() { registerGame(); } // the models' parts, as the game reads them
};

struct Naming {
    int32_t record;
    std::string name;
    std::vector<const std::string*> texts; // every language text that speaks of this fighter by name
    const char* code;                      // the mission code the kill completes
    int page;                              // the book page that tells of this fighter
};

std::vector<Naming> namings() {
    return {
        {38, "Taurus", {&Constant::MISSION_1, &Constant::SCENE_TRAN_NOTICE_2, &Constant::MENU_BOOK_NAME_11}, "1", 11},
        {39, "Ursa", {&Constant::MISSION_2, &Constant::SCENE_TRAN_NOTICE_3, &Constant::MENU_BOOK_NAME_5}, "2", 5},
        {40, "Aquarius", {&Constant::MISSION_3, &Constant::SCENE_TRAN_NOTICE_4, &Constant::MENU_BOOK_NAME_6}, "3", 6},
        {11, "Elowen", {&Constant::MENU_BOOK_NAME_9}, "1-1", 9},
        {43, "Ezamo", {&Constant::MENU_BOOK_NAME_10}, "2-1", 10},
        {2, "Pyra", {&Constant::MENU_BOOK_NAME_1}, "3-1", 1},
        {3, "Sylva", {&Constant::MENU_BOOK_NAME_2}, "3-1", 2},
        {4, "Nerissa", {&Constant::MENU_BOOK_NAME_3}, "3-1", 3},
        {5, "Violetta", {&Constant::MENU_BOOK_NAME_4}, "3-1", 4},
        {44, "Vesper", {&Constant::MENU_BOOK_NAME_12}, "4", 12},
        {22, "Commander Lee", {&Constant::FIGHT_OP1_NAME, &Constant::MENU_BOOK_NAME_8}, "1000-1", 8},
        {34, "Albno", {&Constant::FIGHT_OP2_NAME, &Constant::MENU_BOOK_NAME_7}, "1000-2", 7},
    };
}

const std::string& bookText(int page) {
    const std::string* text = Constant::find("END_" + std::to_string(page));
    EXPECT_NE(text, nullptr) << page;
    static const std::string none;
    return text ? *text : none;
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

// The page a kill opens is headed by the fighter's name and names no other fighter: neither another
// page's fighter nor any record's name (the dragon lords' pages once told of green Sylva healing and
// blue Nerissa dropping cold fire while the panel named record 3 "Frost Dragon").
TEST_F(RecordNamesTest, EachBookPageTellsOfItsOwnFighterOnly) {
    std::map<std::string, int32_t> fighters;
    for (const Naming& n : namings()) fighters[n.name] = n.record;
    for (int32_t id = 1; id < 100; ++id)
        if (auto record = EnemyTextModuleCache::getEnemyTextById(id)) fighters.emplace(record->name, id);
    std::map<int, int> pages;
    for (const Naming& n : namings()) {
        SCOPED_TRACE(n.name);
        ++pages[n.page];
        const std::string page = std::to_string(n.page);
        const std::string pagesOpened = "," + IllustratedBook::getBookId(n.code) + ",";
        EXPECT_NE(pagesOpened.find("," + page + ","), std::string::npos)
            << "the kill of record " << n.record << " opens pages " << IllustratedBook::getBookId(n.code);
        const std::string& text = bookText(n.page);
        EXPECT_EQ(text.rfind(n.name + "\n", 0), 0u) << "END_" << page << " is not headed by " << n.name;
        for (const auto& [name, who] : fighters)
            if (who != n.record) {
                EXPECT_EQ(text.find(name), std::string::npos)
                    << "END_" << page << " names " << name << " (record " << who << ")";
            }
    }
    EXPECT_EQ(pages.size(), 12u) << "every page tells of one fighter";
}

// The dragon lords' pages tell their colours; their models wear them.
TEST_F(RecordNamesTest, EachDragonLordWearsTheColourOfItsPage) {
    struct Wear {
        int32_t record;
        int page;
        const char* word;
        int channel; // the strongest of red, green, blue; -1 for red and blue together over green
    } wears[] = {{2, 1, "scarlet", 0}, {3, 2, "green", 1}, {4, 3, "blue", 2}, {5, 4, "violet", -1}};
    for (const Wear& w : wears) {
        SCOPED_TRACE(w.word);
        EXPECT_NE(bookText(w.page).find(w.word), std::string::npos) << "END_" << w.page;
        auto record = EnemyTextModuleCache::getEnemyTextById(w.record);
        ASSERT_TRUE(record);
        const GameObject* model = EnemyTextModuleCache::getEnemyModuleById(record->animator);
        ASSERT_NE(model, nullptr) << record->animator;
        const Transform* body = model->transform().find("Body");
        ASSERT_NE(body, nullptr);
        const Look* look = body->gameObject().getComponent<Look>();
        ASSERT_NE(look, nullptr);
        const Color c = look->color;
        const float rgb[] = {c.r, c.g, c.b};
        if (w.channel < 0) {
            EXPECT_GT(c.r, c.g);
            EXPECT_GT(c.b, c.g);
        } else {
            for (int other = 0; other < 3; ++other)
                if (other != w.channel) {
                    EXPECT_GT(rgb[w.channel], rgb[other]) << "channel " << other;
                }
        }
    }
}

} // namespace
