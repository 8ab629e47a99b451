#pragma once
// The per-user data folder and file access. Writes are atomic: a temporary file in the same folder,
// flushed, then renamed over the target.
#include <filesystem>
#include <string>

namespace vh {

class FileSystem {
public:
    explicit FileSystem(const std::string& dataDirOverride = {});
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // $VARDENHALL_DATA_DIR, else $XDG_DATA_HOME/vardenhall, else ~/.local/share/vardenhall; an
    // override (command line) wins over all.
    static std::filesystem::path resolveDataDir(const std::string& override);

private:
    std::filesystem::path dataDir_;
};

} // namespace vh
