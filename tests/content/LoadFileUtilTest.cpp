/*
 * Checks the text side of the content: the JSON shape test, the two scramblings, UTF-8 validation,
 * and the tables of records compiled into the program. Most cases call plain functions and need no
 * engine; the folder lookup runs on the FreshGame fixture because it also reads the engine's log.
 * The table test compares constants and embedded record files in both directions.
 */
#include "support/FreshGame.h"

#include "content/EmbeddedTable.h"
#include "content/EnemyConstant.h"
#include "content/ItemConstant.h"
#include "content/QuestConstant.h"
#include "content/TextCodec.h"

using namespace vh;
using vh::test::FreshGame;

namespace vh {
// Constants at namespace scope have internal linkage unless declared extern. These declarations
// must match the definitions in name and type, or the test does not link.
extern const EmbeddedFile kEnemyRecords[];
extern const std::size_t kEnemyRecordsCount;
extern const EmbeddedFile kItemRecords[];
extern const std::size_t kItemRecordsCount;
extern const EmbeddedFile kQuestRecords[];
extern const std::size_t kQuestRecordsCount;
} // namespace vh

namespace {

// GoogleTest does not allow TEST and TEST_F in one suite, so the cases with a fixture need a suite
// name different from LoadFileUtil.
class LoadFileUtilTest : public FreshGame {};

TEST(LoadFileUtil, JsonIsBracesOrBracketsAfterTrimmingBlanksAndLineBreaks) {
    struct Case {
        const char* text;
        bool json;
    } cases[] = {
        {"{}", true},     {" \r\n{\"a\":1}\n ", true},
        {"[1,2]", true},  {"{", false},
        {"", false},      {"  \n ", false},
        {"{]", false},    {"[}", false},
        {"\t{}", false}, // tabs are not trimmed
        {"d=b~b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadFileUtil::isJson(c.text), c.json) << c.text;
}

TEST(LoadFileUtil, SaveScramblingIsItsOwnInverse) {
    for (std::string text :
         {std::string(R"({"level":3,"mission":["1-1"]})"), std::string("Karl\u2018s Stone"),
          std::string("\xF0\x9F\x90\x89 dragon"), std::string()}) {
        // convertMD5 is reversible here: the same call scrambles and restores, so "{}" becomes
        // "db" and "db" becomes "{}" again. The scrambled form must also stay valid UTF-8.
        std::string once = LoadFileUtil::convertMD5(text);
        if (!text.empty()) {
            EXPECT_NE(once, text);
        }
        EXPECT_TRUE(TextCodec::isValidUtf8(once));
        EXPECT_EQ(LoadFileUtil::convertMD5(once), text);
    }
    EXPECT_EQ(LoadFileUtil::convertMD5("{}"), "db");
}

TEST(LoadFileUtil, DecryptUndoesEncrypt) {
    // In "abc" each letter moves up by two, but a single letter does not move at all, so the shift
    // is not a fixed two.
    EXPECT_EQ(LoadFileUtil::encrypt("abc"), "cde");
    EXPECT_EQ(LoadFileUtil::decrypt("cde"), "abc");
    EXPECT_EQ(LoadFileUtil::decrypt("x"), "x"); // one unit: nothing to shift
    EXPECT_EQ(LoadFileUtil::decrypt(""), "");
    // The dragon sign takes two UTF-16 units, so these texts also show that a surrogate pair
    // survives the round trip.
    for (std::string text : {std::string(R"({"id":7,"name":"Little Blue Dragon"})"), std::string("a"),
                             std::string("\xE4\xB8\x80\xE8\xB5\xB7"), std::string("ok \xF0\x9F\x90\x89"),
                             std::string("\xF0\x9F\x90\x89\xF0\x9F\x90\x89")}) {
        std::string scrambled = LoadFileUtil::encrypt(text);
        if (text.size() > 1) {
            EXPECT_NE(scrambled, text);
        }
        EXPECT_EQ(LoadFileUtil::decrypt(scrambled), text);
    }
}

TEST(TextCodec, RejectsMalformedUtf8AndReplacesItWhenDecoding) {
    // In order: a byte that UTF-8 does not use, an overlong form, an encoded surrogate (U+D800), a
    // value past U+10FFFF, a three-byte sequence cut short, and a continuation byte on its own.
    for (const char* bad : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "abc\xE2\x82", "\x80"})
        EXPECT_FALSE(TextCodec::isValidUtf8(bad)) << bad;
    EXPECT_TRUE(TextCodec::isValidUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\x89"));
    EXPECT_EQ(TextCodec::toUtf16("a\xFF"), u"a\uFFFD");
}

TEST_F(LoadFileUtilTest, ContentFoldersReadTheCompiledInConstants) {
    EXPECT_EQ(LoadFileUtil::load("enemy/", "enemy_7.txt"), EnemyConstant::ENEMY_7);
    EXPECT_EQ(LoadFileUtil::load("enemy/", "guard_100000.txt"), EnemyConstant::GUARD_100000);
    EXPECT_EQ(LoadFileUtil::load("item/", "item_5000.txt"), ItemConstant::ITEM_5000);
    EXPECT_EQ(LoadFileUtil::load("quest/", "quest.txt"), QuestConstant::QUEST);
    EXPECT_EQ(LoadFileUtil::load("enemy/", "enemy_45.txt"), "");
    EXPECT_EQ(LoadFileUtil::load("item/", "enemy_7.txt"), "");
    // This has to come before the "guard/" lookup, which puts the message in the log. A missing
    // record in a known folder gives an empty text without a message; an unknown folder gives the
    // empty text and the message.
    EXPECT_FALSE(engine->log().contains("unkown path"));
    EXPECT_EQ(LoadFileUtil::load("guard/", "guard_100000.txt"), "");
    EXPECT_TRUE(engine->log().contains("unkown path"));
    EXPECT_FALSE(LoadFileUtil::fileExist("enemy/", "enemy_7.txt"));
}

TEST(ContentTables, HoldExactlyTheNamedRecords) {
    // 44 agrees with enemies 2 to 44, which are 43 records, plus guard 100000.
    EXPECT_EQ(EnemyConstant::all().size(), 44u);
    EXPECT_EQ(ItemConstant::all().size(), 48u);
    EXPECT_EQ(QuestConstant::all().size(), 1u);
    for (const auto* table : {&EnemyConstant::all(), &ItemConstant::all(), &QuestConstant::all()})
        for (const auto& [name, text] : *table) {
            // The name is known but its text is empty when no record file stands behind the
            // constant.
            EXPECT_FALSE(text->empty()) << name << " has no record file";
            EXPECT_TRUE(LoadFileUtil::isJson(*text)) << name;
        }
    // No record file is left without its constant.
    for (size_t i = 0; i < kEnemyRecordsCount; ++i)
        EXPECT_NE(EnemyConstant::find(EmbeddedTable::constantName(kEnemyRecords[i].name)), nullptr)
            << kEnemyRecords[i].name;
    for (size_t i = 0; i < kItemRecordsCount; ++i)
        EXPECT_NE(ItemConstant::find(EmbeddedTable::constantName(kItemRecords[i].name)), nullptr)
            << kItemRecords[i].name;
    EXPECT_EQ(kQuestRecordsCount, 1u);
    EXPECT_EQ(EnemyConstant::find("ENEMY_1"), nullptr);
    EXPECT_EQ(ItemConstant::find("ITEM_4"), nullptr);
}

} // namespace
