/*
 * Checks whole-file reading, atomic writing and the choice of the data folder on the real file
 * system. After a write the tests read the target back and also look for a leftover .tmp file
 * beside it, with failures forced at chosen steps through failNextWrite.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace vh;
namespace fs = std::filesystem;

namespace {
// Returns an empty folder, deleting what an earlier run left there. The process id in the path
// keeps test programs that run side by side apart.
fs::path freshDir(const char* name) {
    fs::path d = fs::temp_directory_path() / ("vh-fs-" + std::to_string(::getpid())) / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}
} // namespace

TEST(FileSystem, AtomicWriteReplacesAndCreatesFolders) {
    fs::path dir = freshDir("write");
    FileSystem files(dir.string());
    // Neither data nor load exists yet, so the first write has to create both.
    fs::path target = dir / "data" / "load" / "load.txt";
    ASSERT_TRUE(files.writeFileAtomic(target, "first"));
    ASSERT_TRUE(files.writeFileAtomic(target, "second"));
    EXPECT_EQ(FileSystem::readFile(target).value(), "second");
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
}

TEST(FileSystem, AFailedWriteLeavesTheOldFileIntact) {
    fs::path dir = freshDir("fail");
    FileSystem files(dir.string());
    fs::path target = dir / "slot.txt";
    ASSERT_TRUE(files.writeFileAtomic(target, "good old content"));
    // At each of these steps the new file has not yet taken the target's place, so the old text
    // must survive.
    for (auto step : {FileSystem::FailAt::Open, FileSystem::FailAt::Write, FileSystem::FailAt::Flush,
                      FileSystem::FailAt::Rename}) {
        files.failNextWrite(step);
        std::string error;
        EXPECT_FALSE(files.writeFileAtomic(target, "new content that never lands", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(FileSystem::readFile(target).value(), "good old content");
        EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
    }
    // A forced failure holds for one write only; this one succeeds without a reset.
    EXPECT_TRUE(files.writeFileAtomic(target, "later"));
    EXPECT_EQ(FileSystem::readFile(target).value(), "later");

    // Past the rename the new content is in place, but a folder that cannot be flushed may lose it
    // in a crash: that is no success either.
    files.failNextWrite(FileSystem::FailAt::FolderFlush);
    std::string error;
    EXPECT_FALSE(files.writeFileAtomic(target, "landed", &error));
    EXPECT_NE(error.find("cannot flush its folder"), std::string::npos) << error;
    EXPECT_EQ(FileSystem::readFile(target).value(), "landed");
}

TEST(FileSystem, DataFolderResolution) {
    // Each variable is unset before the next check, so it cannot decide a later result.
    EXPECT_EQ(FileSystem::resolveDataDir("/explicit"), fs::path("/explicit"));
    ::setenv("VARDENHALL_DATA_DIR", "/from-env", 1);
    EXPECT_EQ(FileSystem::resolveDataDir(""), fs::path("/from-env"));
    ::unsetenv("VARDENHALL_DATA_DIR");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(FileSystem::resolveDataDir(""), fs::path("/xdg/vardenhall"));
    ::unsetenv("XDG_DATA_HOME");
    // With both variables unset the parent folder depends on the machine, so only the last part is
    // compared.
    EXPECT_EQ(FileSystem::resolveDataDir("").filename(), "vardenhall");
    EXPECT_FALSE(FileSystem::readFile("/definitely/not/here").has_value());
    EXPECT_FALSE(FileSystem::readFile(fs::temp_directory_path()).has_value()); // a folder is not a file
}
