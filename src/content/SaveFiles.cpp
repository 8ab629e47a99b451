#include "content/SaveFiles.h"

#include "content/LoadFileUtil.h"
#include "content/RecordsJson.h"
#include "content/StringUtil.h"
#include "content/TextCodec.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

#include <set>
#include <system_error>

namespace vh {

namespace fs = std::filesystem;

namespace {
// Far above any real save (a full package is a few kilobytes); a bigger file is not read at all.
constexpr uintmax_t kMaxFileBytes = 4 * JsonUtility::kMaxTextBytes;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

fs::path withSuffix(fs::path p, std::string_view suffix) {
    p += std::string(suffix);
    return p;
}

std::optional<std::string> readBytes(const fs::path& p, std::string* error) {
    std::error_code ec;
    uintmax_t size = fs::file_size(p, ec);
    if (ec) {
        if (error) *error = "cannot read " + p.filename().string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        if (error) *error = "the file is too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    return FileSystem::readFile(p, error);
}

bool holdsGoodSave(std::string_view bytes) {
    auto plain = SaveFiles::plainText(bytes);
    PlayerSaveVO save;
    return plain && SaveFiles::parse(*plain, save);
}

std::optional<std::string> checkItems(const std::vector<LoadItemVO>& items, const char* list,
                                      std::set<int32_t>& uids) {
    for (const LoadItemVO& item : items) {
        std::string where = std::string(list) + " item " + std::to_string(item.uid);
        if (item.uid < 1) return where + ": uid must be 1 or more";
        if (!uids.insert(item.uid).second) return where + ": uid is used twice";
        if (item.itemId < 1) return where + ": item id " + std::to_string(item.itemId) + " is not an item";
        if (item.itemlv < 0 || item.itemlv > 15)
            return where + ": upgrade level " + std::to_string(item.itemlv) + " is outside 0..15";
        if (item.position < 0 || item.position > 4)
            return where + ": slot " + std::to_string(item.position) + " is outside 0..4";
        if (item.itemStar < 0 || item.itemStar > 5)
            return where + ": star grade " + std::to_string(item.itemStar) + " is outside 0..5";
    }
    return std::nullopt;
}

std::optional<std::string> checkSkills(std::string_view text, int32_t level) {
    if (text.empty()) return std::nullopt;
    int32_t sum = 0;
    std::set<int32_t> seen;
    for (std::string_view entry : StringUtil::split(text, ';')) {
        if (entry.empty()) continue;
        auto parts = StringUtil::split(entry, ':');
        std::string where = "skill entry \"" + std::string(entry) + "\"";
        auto key = StringUtil::parseInt(parts[0]);
        if (!key || *key < 1 || *key > 4) return where + ": skill number must be 1..4";
        const bool first = seen.insert(*key).second; // a repeated skill is skipped when read
        if (parts.size() < 3) continue;
        if (parts[1] != "-1" && parts[1] != "1" && parts[1] != "2" && parts[1] != "3")
            return where + ": gift must be -1, 1, 2 or 3";
        auto lvl = StringUtil::parseInt(parts[2]);
        if (!lvl || *lvl < 0 || *lvl > 30) return where + ": level must be 0..30";
        if (first) sum += *lvl;
    }
    // One skill point is earned per level.
    if (sum > level)
        return "the skill levels add up to " + std::to_string(sum) + ", above level " + std::to_string(level);
    return std::nullopt;
}
} // namespace

bool SaveFiles::validFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path SaveFiles::path(std::string_view fileName) {
    Engine* engine = Engine::currentOrNull();
    if (!engine || !validFileName(fileName)) return {};
    return engine->files().dataDir() / std::string(LoadFileUtil::kSaveDir) / std::string(fileName);
}

bool SaveFiles::exists(std::string_view fileName) {
    fs::path p = path(fileName);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> SaveFiles::plainText(std::string_view bytes, std::string* error) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
    if (!TextCodec::isValidUtf8(bytes)) {
        if (error) *error = "the file is not valid UTF-8 text";
        return std::nullopt;
    }
    bool blank = bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (blank || LoadFileUtil::isJson(bytes)) return std::string(bytes);
    return LoadFileUtil::convertMD5(bytes);
}

std::optional<std::string> SaveFiles::impossible(const PlayerSaveVO& s) {
    auto outside = [](const char* what, auto value, const char* range) {
        return std::string(what) + " " + std::to_string(value) + " is outside " + range;
    };
    if (s.level < 0 || s.level > 30) return outside("level", s.level, "0..30");
    if (s.roleId < 0 || s.roleId > 3) return outside("hero", s.roleId, "0..3");
    if (s.scenceId < 0 || s.scenceId > 6) return outside("chapter", s.scenceId, "0..6");
    if (s.gold < 0) return "gold " + std::to_string(s.gold) + " is negative";
    if (s.diamond < 0) return "diamonds " + std::to_string(s.diamond) + " are negative";
    if (s.stone < 0) return "stones " + std::to_string(s.stone) + " are negative";
    if (s.exp < 0) return "experience " + std::to_string(s.exp) + " is negative";
    if (!(s.wordTimer >= 0)) return "play time is negative";
    std::set<int32_t> uids;
    if (auto bad = checkItems(s.current_item, "equipped", uids)) return bad;
    if (auto bad = checkItems(s.package_list, "package", uids)) return bad;
    return checkSkills(s.skillLv, s.level);
}

bool SaveFiles::parse(std::string_view plain, PlayerSaveVO& out, std::string* error) {
    if (plain.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        if (error) *error = "the file is empty";
        return false;
    }
    PlayerSaveVO save;
    std::string why;
    if (!JsonUtility::fromJson(plain, save, &why)) {
        if (error) *error = "not a save record: " + why;
        return false;
    }
    if (auto bad = impossible(save)) {
        if (error) *error = *bad;
        return false;
    }
    out = std::move(save);
    return true;
}

std::optional<std::string> SaveFiles::loadText(std::string_view fileName, std::string* error) {
    if (!validFileName(fileName)) {
        if (error) *error = quoted(fileName) + " is not a save slot file name";
        return std::nullopt;
    }
    if (!exists(fileName)) return std::nullopt;
    std::optional<std::string> bytes = readBytes(path(fileName), error);
    if (!bytes) return std::nullopt;
    std::optional<std::string> plain = plainText(*bytes, error);
    if (!plain) return std::nullopt;
    // A hand-written plain save is accepted and stored scrambled from now on; a plain file that is no
    // good save is left exactly as the player wrote it.
    std::string_view asRead = *bytes;
    if (asRead.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        asRead.remove_prefix(kByteOrderMark.size());
    PlayerSaveVO save;
    if (LoadFileUtil::isJson(asRead) && parse(*plain, save)) {
        std::string why;
        if (!write(fileName, LoadFileUtil::convertMD5(*plain), &why))
            Debug::logWarning("could not store save slot " + quoted(fileName) + " scrambled: " + why);
    }
    return plain;
}

SlotRead SaveFiles::read(std::string_view fileName) {
    SlotRead result;
    if (!exists(fileName)) return result;
    std::string why;
    std::optional<std::string> text = loadText(fileName, &why);
    if (text && parse(*text, result.save, &why)) {
        result.status = SlotRead::Status::Ok;
        return result;
    }
    result.error = why.empty() ? "the file cannot be read" : why;
    Debug::logWarning("save slot " + quoted(fileName) + " is unreadable: " + result.error);

    std::string bakWhy;
    fs::path bak = withSuffix(path(fileName), kBackupSuffix);
    std::error_code ec;
    if (fs::is_regular_file(bak, ec)) {
        std::optional<std::string> bytes = readBytes(bak, &bakWhy);
        std::optional<std::string> plain = bytes ? plainText(*bytes, &bakWhy) : std::nullopt;
        PlayerSaveVO save;
        if (plain && parse(*plain, save, &bakWhy)) {
            std::string writeWhy;
            if (write(fileName, LoadFileUtil::convertMD5(*plain), &writeWhy))
                Debug::logWarning("save slot " + quoted(fileName) + " restored from its backup");
            else
                Debug::logWarning("save slot " + quoted(fileName) +
                                  " read from its backup; could not restore the file: " + writeWhy);
            result.status = SlotRead::Status::Restored;
            result.save = std::move(save);
            return result;
        }
        Debug::logWarning("the backup of save slot " + quoted(fileName) + " is unreadable too: " + bakWhy);
    }
    result.status = SlotRead::Status::Unreadable;
    return result;
}

bool SaveFiles::write(std::string_view fileName, std::string_view bytes, std::string* error) {
    fs::path p = path(fileName);
    Engine* engine = Engine::currentOrNull();
    if (p.empty() || !engine) {
        if (error) *error = quoted(fileName) + " is not a save slot file name";
        return false;
    }
    FileSystem& files = engine->files();
    std::error_code ec;
    const bool present = fs::is_regular_file(p, ec);
    std::optional<std::string> old = present ? readBytes(p, nullptr) : std::nullopt;
    if (old && *old == bytes) return true;
    const bool oldGood = old && holdsGoodSave(*old);

    // The only copy of an unreadable file is set aside before the slot is replaced, whatever its
    // size; if that fails the slot is not replaced.
    if (present && !oldGood) {
        fs::path broken = withSuffix(p, kBrokenSuffix), tmp = withSuffix(broken, ".tmp");
        fs::copy_file(p, tmp, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(tmp, broken, ec);
        if (ec) {
            if (error) *error = "cannot keep a copy of the unreadable slot file: " + ec.message();
            fs::remove(tmp, ec);
            return false;
        }
    }
    if (!files.writeFileAtomic(p, bytes, error)) return false;
    // A good old copy is kept once the new file is in place: should that fail, the slot itself is good.
    if (oldGood) {
        fs::path bak = withSuffix(p, kBackupSuffix);
        std::optional<std::string> current = readBytes(bak, nullptr);
        std::string why;
        if ((!current || *current != *old) && !files.writeFileAtomic(bak, *old, &why))
            Debug::logWarning("could not keep a copy of save slot " + quoted(fileName) + ": " + why);
    }
    return true;
}

} // namespace vh
