#pragma once
// The per-user data folder and file access. Writes are atomic: a temporary file in the same folder,
// written and flushed to disk, renamed over the target, then the folder itself is synced, so a crash
// or a full disk never leaves a torn file: the target holds either the old or the new content.
#include <filesystem>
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

    // Test support: the next write fails at this step, as a full disk or a crash would.
    enum class FailAt { None, Write, Flush, Rename };
    void failNextWrite(FailAt step) { failNext_ = step; }

private:
    std::filesystem::path dataDir_;
    FailAt failNext_ = FailAt::None;
};

} // namespace vh
