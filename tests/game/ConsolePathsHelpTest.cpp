// `vardenhall paths` lists every path a script may name: each says what it holds.
#include "game/Game.h"
#include "platform/ConsolePaths.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(GamePaths, EachSaysWhatItHolds) {
    registerGame();
    size_t count = 0;
    for (const ConsolePaths::Description& d : ConsolePaths::describe()) {
        EXPECT_FALSE(d.help.empty()) << d.path << " has no line of help";
        ++count;
    }
    EXPECT_GT(count, 30u);
}

TEST(GamePaths, AnOldNameReadsTheRenamedPath) {
    registerGame();
    ConsolePaths::add("probeRenamed", [] { return Json{{"a", 1}}; });
    ConsolePaths::addAlias("probeOld", "probeRenamed");
    EXPECT_EQ(ConsolePaths::get("probeOld.a"), 1);
    EXPECT_FALSE(ConsolePaths::dumpAll().contains("probeOld"));
    ConsolePaths::remove("probeOld");
    ConsolePaths::remove("probeRenamed");
}

} // namespace
} // namespace vh
