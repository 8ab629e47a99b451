#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vh;
namespace fs = std::filesystem;

namespace {
fs::path freshDir(const char* name) {
    fs::path d = fs::temp_directory_path() / ("vh-fs-" + std::to_string(::getpid())) / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Anything in the folder that is not one of `keep`.
std::vector<std::string> othersIn(const fs::path& dir, std::initializer_list<std::string> keep) {
    std::vector<std::string> others;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) others.push_back(name);
    }
    return others;
}
} // namespace

TEST(FileSystem, AtomicWriteReplacesAndCreatesFolders) {
    fs::path dir = freshDir("write");
    FileSystem files(dir.string());
    fs::path target = dir / "data" / "load" / "load.txt";
    ASSERT_TRUE(files.writeFileAtomic(target, "first"));
    ASSERT_TRUE(files.writeFileAtomic(target, "second"));
    EXPECT_EQ(FileSystem::readFile(target).value(), "second");
    EXPECT_TRUE(othersIn(target.parent_path(), {"load.txt"}).empty());
    struct stat st{};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the player reads a save";
}

TEST(FileSystem, AFailedWriteLeavesTheOldFileIntact) {
    fs::path dir = freshDir("fail");
    FileSystem files(dir.string());
    fs::path target = dir / "slot.txt";
    ASSERT_TRUE(files.writeFileAtomic(target, "good old content"));
    for (auto step : {FileSystem::FailAt::Open, FileSystem::FailAt::Write, FileSystem::FailAt::Flush,
                      FileSystem::FailAt::Rename}) {
        files.failNextWrite(step);
        std::string error;
        EXPECT_FALSE(files.writeFileAtomic(target, "new content that never lands", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(FileSystem::readFile(target).value(), "good old content");
        EXPECT_TRUE(othersIn(dir, {"slot.txt"}).empty());
    }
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

// A read that fails tells why, with the system's errno: a missing file, a folder and a file too large
// apart from a file that is there but could not be read this time. An interrupted call is retried.
TEST(FileSystem, AFailedReadTellsWhy) {
    fs::path dir = freshDir("read");
    FileSystem files(dir.string());
    fs::path file = dir / "save.txt";
    ASSERT_TRUE(files.writeFileAtomic(file, "twelve bytes"));
    using Step = FileSystem::FailAt;
    struct Case {
        const char* what;
        fs::path path;
        Step step;
        int err, times; // the fault: this errno on this step, this many times
        uintmax_t limit;
        int code;       // what the read reports; 0: it reads the file
    } cases[] = {
        {"a good file", file, Step::None, 0, 0, UINTMAX_MAX, 0},
        {"no file", dir / "none.txt", Step::None, 0, 0, UINTMAX_MAX, ENOENT},
        {"a folder", dir, Step::None, 0, 0, UINTMAX_MAX, EISDIR},
        {"above the limit", file, Step::None, 0, 0, 11, EFBIG},
        {"too many open files", file, Step::ReadOpen, EMFILE, 1, UINTMAX_MAX, EMFILE},
        {"no permission", file, Step::ReadOpen, EACCES, 1, UINTMAX_MAX, EACCES},
        {"a disk error on open", file, Step::ReadOpen, EIO, 1, UINTMAX_MAX, EIO},
        {"a disk error on read", file, Step::Read, EIO, 1, UINTMAX_MAX, EIO},
        {"an interrupted open", file, Step::ReadOpen, EINTR, 1, UINTMAX_MAX, 0},
        {"an interrupted read", file, Step::Read, EINTR, 2, UINTMAX_MAX, 0},
        {"interrupted over and over", file, Step::Read, EINTR, 1000, UINTMAX_MAX, EINTR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int left = c.times;
        files.setFaultHook([&](Step step, const fs::path&) { return step == c.step && left-- > 0 ? c.err : 0; });
        std::string error;
        int code = -1;
        auto bytes = files.read(c.path, &error, &code, c.limit);
        EXPECT_EQ(code, c.code) << error;
        EXPECT_EQ(bytes.has_value(), c.code == 0);
        if (c.code == 0) {
            EXPECT_EQ(bytes.value_or(""), "twelve bytes");
        }
        if (c.err && c.code) {
            EXPECT_NE(error.find(std::strerror(c.err)), std::string::npos) << error;
        }
    }
}

// Nothing at a temporary name is ever opened, a link least of all, and a link at the target's own
// name is replaced, not followed.
TEST(FileSystem, AWriteFollowsNoLink) {
    fs::path dir = freshDir("links");
    fs::path victim = dir / "victim.txt";
    {
        FileSystem plain(dir.string());
        ASSERT_TRUE(plain.writeFileAtomic(victim, "keep me"));
    }
    FileSystem files(dir.string());
    fs::path target = dir / "load.txt";
    for (uint64_t n : {1, 2, 3})
        fs::create_symlink(victim, FileSystem::temporaryPath(target, n));
    fs::create_symlink(victim, dir / "load.txt.tmp"); // the fixed name of earlier versions
    ASSERT_TRUE(files.writeFileAtomic(target, "the save"));
    EXPECT_EQ(FileSystem::readFile(target).value(), "the save");
    EXPECT_EQ(FileSystem::readFile(victim).value(), "keep me");
    EXPECT_TRUE(fs::is_symlink(FileSystem::temporaryPath(target, 1))) << "left as it was found";

    fs::path linked = dir / "load_2.txt";
    fs::create_symlink(victim, linked);
    ASSERT_TRUE(files.writeFileAtomic(linked, "another save"));
    EXPECT_FALSE(fs::is_symlink(linked));
    EXPECT_EQ(FileSystem::readFile(linked).value(), "another save");
    EXPECT_EQ(FileSystem::readFile(victim).value(), "keep me");

    EXPECT_TRUE(FileSystem::isTemporaryName(FileSystem::temporaryPath(target, 7).filename().string(), "load.txt"));
    EXPECT_TRUE(FileSystem::isTemporaryName("load.txt.tmp", "load.txt"));
    for (const char* other : {"load.txt", "load.txt.bak", "load.txt.12.tmp", "load.txt.a.1.tmp", "xload.txt.1.2.tmp"})
        EXPECT_FALSE(FileSystem::isTemporaryName(other, "load.txt")) << other;
}

// While one holder has the data folder, another finds it in use and is told who holds it. Looking
// whether it is in use takes nothing from the holder and writes nothing.
TEST(FileSystem, TheDataFolderIsHeldByOneAtATime) {
    fs::path dir = freshDir("lock");
    FileSystem first(dir.string()), second(dir.string());
    EXPECT_FALSE(second.dataDirInUse());
    EXPECT_FALSE(fs::exists(dir / "vardenhall.lock")) << "looking made no lock file";
    bool fresh = false;
    ASSERT_TRUE(first.lockDataDir(nullptr, &fresh));
    EXPECT_FALSE(first.dataDirInUse()) << "not by another program";
    std::string holder;
    EXPECT_TRUE(second.dataDirInUse(&holder));
    EXPECT_EQ(holder, "the data folder is in use by another program (process " + std::to_string(::getpid()) + ")");
    EXPECT_TRUE(fresh);
    ASSERT_TRUE(first.lockDataDir(nullptr, &fresh));
    EXPECT_FALSE(fresh) << "already held";
    std::string error;
    EXPECT_FALSE(second.lockDataDir(&error));
    EXPECT_EQ(error, "the data folder is in use by another program (process " + std::to_string(::getpid()) + ")");
    EXPECT_FALSE(second.holdsDataDirLock());
    first.unlockDataDir();
    EXPECT_FALSE(second.dataDirInUse());
    EXPECT_TRUE(second.lockDataDir(&error)) << error;

    // A program that is looking right then (holding the shared lock a look takes for a moment) does
    // not keep another from taking the folder.
    second.unlockDataDir();
    int looking = ::open((dir / "vardenhall.lock").c_str(), O_RDONLY);
    ASSERT_GE(looking, 0);
    ASSERT_EQ(::flock(looking, LOCK_SH | LOCK_NB), 0);
    std::thread looker([looking] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ::close(looking);
    });
    EXPECT_TRUE(first.lockDataDir(&error)) << error;
    looker.join();
}
