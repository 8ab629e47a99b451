#pragma once
// The per-user data folder and file access. Writes are atomic: a temporary file of a name no other
// write uses, in the same folder, written and flushed to disk, renamed over the target, then the
// folder itself is synced, so a crash or a full disk never leaves a torn file: the target holds either
// the old or the new content. No write follows a link: the temporary file is created new (never
// opened if something is at its name) and the rename replaces whatever entry the target's name holds.
//
// While a game is open the program holds an advisory lock on the data folder (the file
// "vardenhall.lock" in it), so that a second program on the same folder finds it in use and writes
// nothing; reading needs no lock.
#include "platform/Threads.h"
#include "platform/WriteQueue.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class FileSystem {
public:
    explicit FileSystem(const std::string& dataDirOverride = {},
                        WriteQueue::Mode writes = kThreadsAvailable ? WriteQueue::Mode::Background
                                                                    : WriteQueue::Mode::Immediate);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // An override (command line) wins; else $VARDENHALL_DATA_DIR, else $XDG_DATA_HOME/vardenhall, else
    // ~/.local/share/vardenhall.
    static std::filesystem::path resolveDataDir(const std::string& override);

    // The whole file, or none with a message when it is missing or unreadable. `errorCode` gets the
    // errno of the failure: ENOENT when there is no file, EISDIR for a folder, EFBIG when it is above
    // `maxBytes`; anything else means the file is there but could not be read this time. An
    // interrupted call is retried.
    static std::optional<std::string> readFile(const std::filesystem::path& path, std::string* error = nullptr,
                                               int* errorCode = nullptr, uintmax_t maxBytes = UINTMAX_MAX);
    // The same, with this file system's fault hook asked before opening and before reading.
    std::optional<std::string> read(const std::filesystem::path& path, std::string* error = nullptr,
                                    int* errorCode = nullptr, uintmax_t maxBytes = UINTMAX_MAX) const;
    // Creates missing folders; false, with a message, when any step fails. On failure the target is
    // left as it was.
    bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
    // Copies a file of any size atomically, as writeFileAtomic writes.
    bool copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string* error = nullptr);

    // The name of the n-th temporary file a write of `target` tries: "<target>.<process>.<n>.tmp".
    // Each file system numbers its tries from 1; a name already taken is skipped.
    static std::filesystem::path temporaryPath(const std::filesystem::path& target, uint64_t n);
    // Whether a file name is one of the temporary names above (of any process), or the fixed
    // "<name>.tmp" of earlier versions, made for a file named `target`.
    static bool isTemporaryName(std::string_view fileName, std::string_view target);

    // The advisory lock on the data folder. Taking it again while held is a no-op; `fresh` tells
    // whether this call took it. False, with a message naming the other program, when another program
    // holds it (or the folder cannot be written).
    bool lockDataDir(std::string* error = nullptr, bool* fresh = nullptr);
    void unlockDataDir();
    bool holdsDataDirLock() const;
    // Whether another program holds the lock now, asked without taking it and without writing
    // anything: false when this program holds it, or when there is no lock file. `holder` gets the
    // same words as lockDataDir's refusal.
    bool dataDirInUse(std::string* holder = nullptr) const;

    // Writes handed off the frame thread (see WriteQueue).
    WriteQueue& writes() { return writes_; }

    // Held by each whole replacement of a file with its side copies, so two never interleave.
    std::unique_lock<std::mutex> exclusiveWrites() { return std::unique_lock<std::mutex>(replaceMutex_); }

    // The steps of one atomic write, in order, then the steps of one read. A failed folder flush
    // leaves the new content in place but not known to be on the disk: the write reports failure all
    // the same.
    enum class FailAt { None, Open, Write, Flush, Rename, FolderFlush, ReadOpen, Read };
    // Test support: the next write fails at this step, as a full disk or a crash would.
    void failNextWrite(FailAt step) { failNext_ = step; }
    // Test support: asked before each step of every write and of every read through `read`, with the
    // step and the target; a non-zero answer is the errno that step fails with. A failed write step
    // still puts half its bytes down.
    using FaultHook = std::function<int(FailAt step, const std::filesystem::path& target)>;
    void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

private:
    // The errno a step of a write of `target` fails with (test support), or 0.
    using Injected = std::function<int(FailAt step)>;
    Injected injector(const std::filesystem::path& target);
    // Creates the temporary file of a write of `path`, fills it with `fill` and puts it in place.
    bool replaceAtomic(const std::filesystem::path& path, const Injected& injected,
                       const std::function<bool(int fd, std::string& what)>& fill, std::string* error);

    std::filesystem::path dataDir_;
    FailAt failNext_ = FailAt::None;
    FaultHook faultHook_;
    std::mutex replaceMutex_;
    mutable std::mutex lockMutex_;
    int lockFd_ = -1;
    std::atomic<uint64_t> nextTemporary_{1};
    WriteQueue writes_;          // last: its thread is gone before the rest is
};

} // namespace vh
