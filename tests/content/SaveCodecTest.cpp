// The save codec on its own: no engine, no files.
#include "content/RecordsJson.h"
#include "content/SaveCodec.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace vh;

namespace {

// A save with distinct values in most fields, so that one lost or swapped on the way shows up. It
// must also pass the codec's own checks, since encode and decode are both expected to accept it.
PlayerSaveVO fullSave() {
    PlayerSaveVO s;
    s.level = 12;
    s.gold = 300;
    s.diamond = 7;
    s.stone = 40;
    s.exp = 1234;
    s.scenceId = 3;
    s.current_item = {{1, 5004, 2, 1, 3}};
    s.package_list = {{2, 5000, 1, 0, 1}, {3, 10006, 0, 4, 0}};
    s.skillLv = "1:2:3;3:-1:0";
    s.wordTimer = 81.5f;
    // The last text has characters of two, three and four bytes in UTF-8.
    s.mission = {"1", "1-1", "Tarot \u00e9\u4e2d\U0001F409"};
    s.pickup_filter_list = {"1"};
    s.roleId = 2;
    s.extraAdReward = 1;
    return s;
}

TEST(SaveCodec, WritesTheSlotFormatAndReadsItBack) {
    const PlayerSaveVO save = fullSave();
    const std::string bytes = SaveCodec::encode(save).value();
    const std::string json = JsonUtility::toJson(save);
    EXPECT_EQ(json.substr(0, 28), R"({"level":12,"gold":300,"diam)") << "compact, keys in declaration order";
    EXPECT_EQ(bytes, SaveCodec::scramble(json));
    // Pins the key itself: '{' is 0x7B, and 0x7B ^ 0x1F gives 0x64, the letter 'd'.
    EXPECT_EQ(bytes[0], '{' ^ 0x1F);
    // Scrambling twice gives the text back, so one function serves both directions.
    EXPECT_EQ(SaveCodec::scramble(bytes), json);

    // A slot may hold the scrambled form, plain JSON, or plain JSON behind a UTF-8 byte order
    // mark; all three must give the same record.
    for (const std::string& form : {bytes, json, "\xEF\xBB\xBF" + json}) {
        PlayerSaveVO back;
        // Starts as true, so decode has to clear it for the scrambled form.
        bool wasPlain = true;
        std::string why;
        ASSERT_TRUE(SaveCodec::decode(form, back, &why, &wasPlain)) << why;
        EXPECT_EQ(wasPlain, form != bytes);
        EXPECT_EQ(JsonUtility::toJson(back), json);
    }
}

TEST(SaveCodec, RefusesWithAReasonAndLeavesTheRecordAlone) {
    // Each reason is a fragment that the message must contain. The scrambled entry shows that the
    // level is checked after unscrambling too.
    const std::pair<std::string, const char*> refused[] = {
        {"", "empty"},
        {"\xFF", "UTF-8"},
        {R"({"level":"2"})", "not a save record"},
        {SaveCodec::scramble(R"({"level":40})"), "level 40"},
        {R"({"level":1,"skillLv":"1:2:2"})", "add up to 2"},
    };
    for (const auto& [bytes, reason] : refused) {
        SCOPED_TRACE(reason);
        // Filled beforehand, so a refusal that still wrote to the record would change its level
        // 12.
        PlayerSaveVO out = fullSave();
        std::string why;
        EXPECT_FALSE(SaveCodec::decode(bytes, out, &why));
        EXPECT_NE(why.find(reason), std::string::npos) << why;
        EXPECT_EQ(out.level, 12);
    }
}

// The save's own JSON writer gives the very bytes of the JSON library's, for any record.
TEST(SaveCodec, TheJsonOfASaveIsTheLibrarysJson) {
    // The fixed seed gives the same records on every run, so a reported trial number can be
    // reproduced.
    std::mt19937 random(99);
    // The zero byte is built by length, because the literal "\0" would become an empty string. The
    // rest mixes characters that JSON escapes with plain and multi-byte ones.
    const std::string pieces[] = {"a", "1-1", "\"", "\\", "/", "\b", "\f", "\n", "\r", "\t", std::string(1, '\0'),
                                  "\x01", "\x1f", "\x7f", " ", "\u00e9", "\u4e2d", "\U0001F409", "End"};
    auto text = [&] {
        std::string t;
        // Takes 0 to 5 pieces, so empty texts occur as well.
        for (int n = static_cast<int>(random() % 6); n > 0; --n)
            t += pieces[random() % std::size(pieces)];
        return t;
    };
    // toJson must write values that decode would refuse, such as a level of -1: it formats and
    // does not judge ranges.
    const int32_t ints[] = {0, 1, -1, 7, 12345, std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::min()};
    auto integer = [&] { return ints[random() % std::size(ints)]; };
    // Includes values with no exact binary form, such as 0.1 and a third, and very small and very
    // large ones, where two writers most easily differ in digits or exponent.
    const float floats[] = {0.0f, 0.1f, 81.5f, 18342.0f, 1e-7f, 3.4e38f, -2.5f, 1.0f / 3};
    auto number = [&] { return floats[random() % std::size(floats)]; };
    for (int trial = 0; trial < 300; ++trial) {
        PlayerSaveVO s;
        s.level = integer();
        s.gold = integer();
        s.diamond = integer();
        s.stone = integer();
        s.valueHP = integer();
        s.valueMP = integer();
        s.exp = integer();
        s.scenceId = integer();
        for (auto* list : {&s.current_item, &s.package_list})
            for (int n = static_cast<int>(random() % 4); n > 0; --n)
                list->push_back({integer(), integer(), integer(), integer(), integer()});
        s.skillLv = text();
        s.wordTimer = number();
        s.playerPosition = {number(), number(), number()};
        s.playerRotation = {number(), number(), number(), number()};
        for (auto* list : {&s.mission, &s.pickup_filter_list})
            for (int n = static_cast<int>(random() % 4); n > 0; --n)
                list->push_back(text());
        s.roleId = integer();
        s.extraAdReward = integer();
        ASSERT_EQ(SaveCodec::toJson(s).value_or("<none>"), JsonUtility::toJson(s)) << "trial " << trial;
    }
    PlayerSaveVO bad = fullSave();
    // These two bytes are an overlong form of '/', which UTF-8 forbids.
    bad.mission.push_back("\xC0\xAF");
    std::string why;
    // The codec reports bad text through its result and a reason, where the library throws.
    EXPECT_FALSE(SaveCodec::toJson(bad, &why));
    EXPECT_NE(why.find("UTF-8"), std::string::npos);
    EXPECT_THROW(JsonUtility::toJson(bad), std::exception) << "the library refuses it too";
}

} // namespace
