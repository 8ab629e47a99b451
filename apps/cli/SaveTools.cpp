#include "SaveTools.h"

#include "content/Constant.h"
#include "content/DataSaveController.h"
#include "content/LoadFileUtil.h"
#include "content/LoadSceneUtil.h"
#include "content/SaveCodec.h"
#include "content/SaveFiles.h"
#include "platform/FileSystem.h"
#include "platform/JsonUtility.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

namespace vh::cli {

namespace fs = std::filesystem;

namespace {
// Far above any real save; the game's own loader refuses bigger files too.
constexpr uintmax_t kMaxFileBytes = 4 * JsonUtility::kMaxTextBytes;

struct Decoded {
    std::optional<std::string> plain; // the plain text, when it holds a loadable save
    PlayerSaveVO save;
    std::string error;
};

// Reads a slot file without touching it: only regular files of a sane size are opened, so a folder, a
// device or a pipe named as a save cannot hang or flood the tool.
Decoded decode(const fs::path& path) {
    Decoded d;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        d.error = "no such file";
        return d;
    }
    if (!fs::is_regular_file(status)) {
        d.error = "not a regular file";
        return d;
    }
    uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        d.error = "cannot read it: " + ec.message();
        return d;
    }
    if (size > kMaxFileBytes) {
        d.error = fmt::format("the file is too large ({} bytes)", size);
        return d;
    }
    std::optional<std::string> bytes = FileSystem::readFile(path, &d.error);
    if (!bytes) return d;
    std::optional<std::string> plain = SaveCodec::plainText(*bytes, &d.error);
    if (!plain || !SaveCodec::parse(*plain, d.save, &d.error)) return d;
    d.plain = std::move(plain);
    return d;
}

std::string hero(int32_t roleId) {
    if (roleId == 2) return Constant::NAME_ZIMO + " (" + Constant::PRO_ZIMO + ")";
    if (roleId == 3) return Constant::NAME_FLORA + " (" + Constant::PRO_FLORA + ")";
    return Constant::NAME_ARTHUR + " (" + Constant::PRO_ARTHUR + ")"; // as the slot screen shows 0 and 1
}
} // namespace

int listSaves(const std::string& dataDirOverride, std::ostream& out, std::ostream& err) {
    const fs::path dataDir = FileSystem::resolveDataDir(dataDirOverride);
    // A folder named by hand that is not there is a typo; the default folder is missing only until
    // the first game is saved.
    const char* named = !dataDirOverride.empty() ? "--data-dir" : std::getenv("VARDENHALL_DATA_DIR");
    std::error_code ec;
    if (named && *named && !fs::is_directory(dataDir, ec)) {
        bool exists = fs::exists(fs::symlink_status(dataDir, ec));
        err << fmt::format("the data folder {} ({}) {}\n", dataDir.string(),
                           dataDirOverride.empty() ? "VARDENHALL_DATA_DIR" : "--data-dir",
                           exists ? "is not a folder" : "does not exist");
        return 2;
    }
    fs::path folder = dataDir / std::string(LoadFileUtil::kSaveDir);
    const auto& names = DataSaveController::loadFileName;
    for (size_t i = 0; i < names.size(); ++i) {
        fs::path path = folder / names[i];
        out << fmt::format("slot {} ({}): ", i + 1, names[i]);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) {
            out << "empty\n";
            continue;
        }
        Decoded d = decode(path);
        if (!d.plain) {
            out << "unreadable: " << d.error;
            fs::path backup = path;
            backup += std::string(SaveFiles::kBackupSuffix);
            if (decode(backup).plain)
                out << fmt::format(" (its backup {} is good; the game restores it when the slot is read)",
                                   backup.filename().string());
            out << '\n';
            continue;
        }
        const PlayerSaveVO& s = d.save;
        out << fmt::format("{}, level {}, chapter {} ({})\n", hero(s.roleId), s.level, s.scenceId,
                           LoadSceneUtil::sceneName(s.scenceId));
    }
    return 0;
}

int decodeSave(const std::string& file, std::ostream& out, std::ostream& err) {
    Decoded d = decode(file);
    if (!d.plain) {
        err << file << ": unreadable: " << d.error << '\n';
        return 1;
    }
    // Compact, in the file's key order, whatever blanks a hand-written save had.
    Json json;
    JsonUtility::parse(*d.plain, json);
    out << json.dump() << '\n';
    return 0;
}

} // namespace vh::cli
