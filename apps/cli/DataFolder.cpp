/*
 * Chooses the folder a run saves into and looks after it until the run ends. A folder named by the
 * option, or failing that by the environment, is checked by unusable(), which only queries the
 * file system and creates nothing; with no name, mkdtemp makes a new one. The temporary flag moves
 * along with the object, and the destructor deletes the folder with its contents only while that
 * flag is set.
 */
#include "DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::cli {

namespace fs = std::filesystem;

namespace {
std::string reason(int error) {
    return std::strerror(error);
}

// Why a folder that exists (or a link that should lead to one) cannot take the saves.
std::optional<std::string> unusableExisting(const fs::path& folder, const struct stat& link) {
    struct stat target {};
    if (S_ISLNK(link.st_mode) && ::stat(folder.c_str(), &target) != 0) {
        if (errno == ELOOP) return "it is a loop of symbolic links";
        if (errno == ENOENT) {
            std::error_code ec;
            return "it is a symbolic link to nothing (" + fs::read_symlink(folder, ec).string() + ")";
        }
        return reason(errno);
    }
    // The caller's lstat has already described anything that is not a link, so no second stat is
    // needed.
    if (!S_ISLNK(link.st_mode)) target = link;
    if (!S_ISDIR(target.st_mode)) return "it is not a folder";
    // Making a file in a folder takes both write and search permission, so lacking either one
    // refuses it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "it cannot be written: " + reason(errno);
    return std::nullopt;
}
} // namespace

std::optional<std::string> DataFolder::unusable(const fs::path& folder) {
    if (folder.empty()) return "the name is empty";
    struct stat link {};
    if (::lstat(folder.c_str(), &link) == 0) return unusableExisting(folder, link);
    if (errno != ENOENT) return errno == ENOTDIR ? "a part of its path is not a folder" : reason(errno);
    // Missing: the game creates it, so the nearest part of the path that exists must be a folder
    // that can be written.
    fs::path parent = fs::absolute(folder).parent_path();
    // lstat makes a dangling link count as existing, so the climb stops there and the link is
    // refused below rather than skipped. For /a/b/c/d with only /a present, it tries /a/b/c and
    // /a/b, then stops at /a.
    while (::lstat(parent.c_str(), &link) != 0) {
        if (errno != ENOENT) return "it cannot be created: " + reason(errno);
        parent = parent.parent_path();
    }
    if (auto why = unusableExisting(parent, link))
        return "it cannot be created in " + parent.string() + ": " + *why;
    return std::nullopt;
}

std::optional<DataFolder> DataFolder::forRun(const std::string& dataDirOption, std::string& error) {
    std::string source = "--data-dir";
    std::string named = dataDirOption;
    if (named.empty()) {
        const char* env = std::getenv("VARDENHALL_DATA_DIR");
        if (env && *env) {
            named = env;
            source = "VARDENHALL_DATA_DIR";
        }
    }
    if (!named.empty()) {
        if (auto why = unusable(named)) {
            error = "the data folder " + named + " (" + source + ") cannot hold the saves: " + *why;
            return std::nullopt;
        }
        return DataFolder(named, false, source);
    }
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "vardenhall-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path from
    // here on.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a temporary data folder in " + base.string() + ": " + reason(errno);
        return std::nullopt;
    }
    return DataFolder(pattern, true, "");
}

DataFolder::DataFolder(fs::path path, bool temporary, std::string source)
    : path_(std::move(path)), temporary_(temporary), source_(std::move(source)) {}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), temporary_(other.temporary_), source_(std::move(other.source_)) {
    // forRun() moves its result into the optional; if the source kept its flag, its destructor
    // would delete the new folder at once.
    other.temporary_ = false;
}

DataFolder::~DataFolder() {
    if (!temporary_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string DataFolder::describe() const {
    if (temporary_)
        return "saves go to a fresh folder, " + path_.string() +
               ", removed at the end (--data-dir DIR keeps them)";
    return "saves go to " + path_.string() + " (" + source_ + ")";
}

} // namespace vh::cli
