#pragma once
// The data folder of a headless run. `vardenhall run` and `vardenhall autoplay` play in a fresh
// temporary folder, removed at the end, unless --data-dir or $VARDENHALL_DATA_DIR names one: a
// scripted or bot game never touches the player's saves. A folder that cannot serve (a file, a
// dangling link, a loop of links, one that cannot be written or created) is refused before the game
// starts.
#include <filesystem>
#include <optional>
#include <string>

namespace vh::cli {

class DataFolder {
public:
    // --data-dir if given, else $VARDENHALL_DATA_DIR, else a fresh temporary folder; none, with
    // `error`, when the named folder is unusable or no temporary one can be made.
    static std::optional<DataFolder> forRun(const std::string& dataDirOption, std::string& error);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }
    bool temporary() const { return temporary_; }
    // "saves go to DIR ..." for standard error.
    std::string describe() const;

    // Why `folder` cannot hold the saves, or none when it can (it may not exist yet).
    static std::optional<std::string> unusable(const std::filesystem::path& folder);

private:
    DataFolder(std::filesystem::path path, bool temporary, std::string source);
    std::filesystem::path path_;
    bool temporary_ = false;
    std::string source_; // "--data-dir", "VARDENHALL_DATA_DIR" or empty
};

} // namespace vh::cli
