#pragma once
// The per-user data folder and file access. Writes are atomic: a temporary file in the same folder,
// written and flushed to disk, renamed over the target, then the folder itself is synced, so a crash
// or a full disk never leaves a torn file: the target holds either the old or the new content.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class FileSystem {
public:
    explicit FileSystem(const std::string& dataDirOverride = {});
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // An override (command line) wins; else $VARDENHALL_DATA_DIR, else $XDG_DATA_HOME/vardenhall, else
    // ~/.local/share/vardenhall.
    static std::filesystem::path resolveDataDir(const std::string& override);

    // The whole file, or none (with a message) when it is missing or unreadable.
    static std::optional<std::string> readFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Creates missing folders; false, with a message, when any step fails. On failure the target is
    // left as it was.
    bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

    // The steps of one atomic write, in order. A failed folder flush leaves the new content in place
    // but not known to be on the disk: the write reports failure all the same.
    enum class FailAt { None, Open, Write, Flush, Rename, FolderFlush };
    // Test support: the next write fails at this step, as a full disk or a crash would.
    void failNextWrite(FailAt step) { failNext_ = step; }
    // Test support: asked before each step of every write with the step and the target; a non-zero
    // answer is the errno that step fails with. A failed write step still puts half its bytes down.
    using FaultHook = std::function<int(FailAt step, const std::filesystem::path& target)>;
    void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

private:
    std::filesystem::path dataDir_;
    FailAt failNext_ = FailAt::None;
    FaultHook faultHook_;
};

} // namespace vh
