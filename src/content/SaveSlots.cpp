#include "content/SaveSlots.h"

#include "content/SaveCodec.h"
#include "platform/FileSystem.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace vh {

namespace fs = std::filesystem;

namespace {
constexpr std::array<std::string_view, 3> kSlotFiles = {"load.txt", "load_2.txt", "load_3.txt"};

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Appends to the file name itself; the / operator would make the suffix a path component of its
// own.
fs::path withSuffix(fs::path p, std::string_view suffix) {
    p += std::string(suffix);
    return p;
}

// A temporary file of a write of a slot file or of one of its side copies.
bool isOurTemporary(std::string_view name) {
    for (std::string_view slot : kSlotFiles)
        for (std::string_view side : {std::string_view(), SaveSlots::kBackupSuffix, SaveSlots::kBrokenSuffix})
            if (FileSystem::isTemporaryName(name, std::string(slot) + std::string(side))) return true;
    return false;
}
} // namespace

bool SaveSlots::validFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // The explicit length of 3 keeps the NUL character in the set, since a plain literal would end
    // before it. Refusing separators and the dot names keeps a slot directly inside the folder.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string SaveSlots::label(std::string_view fileName) {
    for (size_t i = 0; i < kSlotFiles.size(); ++i)
        if (kSlotFiles[i] == fileName) return "slot " + std::to_string(i + 1);
    return quoted(fileName);
}

fs::path SaveSlots::path(std::string_view fileName) const {
    if (!validFileName(fileName)) return {};
    return folder_ / std::string(fileName);
}

bool SaveSlots::exists(std::string_view fileName) const {
    fs::path p = path(fileName);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

SaveSlots::Loaded SaveSlots::load(const fs::path& p) const {
    Loaded loaded;
    int code = 0;
    std::optional<std::string> bytes = files_.read(p, &loaded.error, &code, kMaxFileBytes);
    if (bytes) {
        loaded.kind = Loaded::Kind::Read;
        loaded.bytes = std::move(*bytes);
        loaded.error.clear();
    } else if (code == ENOENT || code == ENOTDIR) {
        loaded.kind = Loaded::Kind::Missing; // no such file, or no such folder to hold one
    } else if (code == EFBIG) {
        loaded.kind = Loaded::Kind::Read;
        loaded.tooLarge = true;
    } else {
        loaded.kind = Loaded::Kind::CannotRead;
    }
    return loaded;
}

std::optional<std::string> SaveSlots::loadText(std::string_view fileName, std::string* error) {
    if (!validFileName(fileName)) {
        if (error) *error = quoted(fileName) + " is not a save slot file name";
        return std::nullopt;
    }
    if (!exists(fileName)) return std::nullopt;
    Loaded slot = load(path(fileName));
    if (slot.kind == Loaded::Kind::Missing) return std::nullopt;
    if (slot.kind == Loaded::Kind::CannotRead || slot.tooLarge) {
        if (error) *error = slot.error;
        return std::nullopt;
    }
    bool wasPlain = false;
    std::optional<std::string> plain = SaveCodec::plainText(slot.bytes, error, &wasPlain);
    PlayerSaveVO save;
    if (plain && wasPlain && SaveCodec::parse(*plain, save)) storeScrambled(fileName, *plain);
    return plain;
}

void SaveSlots::storeScrambled(std::string_view fileName, std::string_view plain) {
    // A hand-written plain save is accepted and stored scrambled from now on; a plain file that is no
    // good save is left exactly as the player wrote it.
    std::string why;
    if (!write(fileName, SaveCodec::scramble(plain), &why))
        warn("could not store save slot " + quoted(fileName) + " scrambled: " + why);
}

SlotRead SaveSlots::read(std::string_view fileName) {
    SlotRead result;
    if (!exists(fileName)) return result;
    Loaded slot = load(path(fileName));
    if (slot.kind == Loaded::Kind::Missing) return result;
    if (slot.kind == Loaded::Kind::CannotRead) {
        // Not known to be damaged: nothing is written over it or its backup.
        result.status = SlotRead::Status::CannotRead;
        result.error = slot.error;
        notes_.push_back({true, "could not read " + label(fileName) + ": " + slot.error});
        return result;
    }
    std::string why = slot.error;
    if (!slot.tooLarge) {
        bool wasPlain = false;
        std::optional<std::string> text = SaveCodec::plainText(slot.bytes, &why, &wasPlain);
        if (text && SaveCodec::parse(*text, result.save, &why)) {
            if (wasPlain) storeScrambled(fileName, *text);
            result.status = SlotRead::Status::Ok;
            return result;
        }
    }
    result.error = why.empty() ? "the file cannot be read" : why;
    warn("save slot " + quoted(fileName) + " is unreadable: " + result.error);

    fs::path bak = withSuffix(path(fileName), kBackupSuffix);
    std::error_code ec;
    if (fs::is_regular_file(bak, ec)) {
        Loaded backup = load(bak);
        if (backup.kind == Loaded::Kind::CannotRead) {
            // Maybe good: left for a later read to restore.
            result.status = SlotRead::Status::CannotRead;
            result.error += "; its backup could not be read: " + backup.error;
            notes_.push_back({true, "could not read the backup of " + label(fileName) + ": " + backup.error});
            return result;
        }
        std::string bakWhy = backup.error;
        std::optional<std::string> plain =
            backup.kind == Loaded::Kind::Read && !backup.tooLarge ? SaveCodec::plainText(backup.bytes, &bakWhy)
                                                                   : std::nullopt;
        PlayerSaveVO save;
        if (plain && SaveCodec::parse(*plain, save, &bakWhy)) {
            std::string writeWhy;
            if (write(fileName, SaveCodec::scramble(*plain), &writeWhy))
                warn("save slot " + quoted(fileName) + " restored from its backup");
            else
                warn("save slot " + quoted(fileName) + " read from its backup; could not restore the file: " +
                     writeWhy);
            result.status = SlotRead::Status::Restored;
            result.save = std::move(save);
            return result;
        }
        warn("the backup of save slot " + quoted(fileName) + " is unreadable too: " + bakWhy);
    }
    result.status = SlotRead::Status::Unreadable;
    return result;
}

bool SaveSlots::write(std::string_view fileName, std::string_view bytes, std::string* error) {
    fs::path p = path(fileName);
    if (p.empty()) {
        if (error) *error = quoted(fileName) + " is not a save slot file name";
        return false;
    }
    // The reader's rules: nothing it would refuse replaces a slot.
    PlayerSaveVO check;
    std::string why;
    if (!SaveCodec::decode(bytes, check, &why)) {
        if (error) *error = "the game would not read this save back: " + why;
        return false;
    }
    auto alone = files_.exclusiveWrites();
    bool fresh = false;
    if (!files_.lockDataDir(&why, &fresh)) {
        if (error) *error = why;
        return false;
    }
    if (fresh) removeStale();

    Loaded old = load(p);
    if (old.kind == Loaded::Kind::CannotRead) {
        // It may hold the newest game: it is neither replaced nor set aside until it can be read.
        if (error) *error = "could not read " + label(fileName) + " before replacing it: " + old.error;
        return false;
    }
    const bool present = old.kind == Loaded::Kind::Read;
    if (present && !old.tooLarge && old.bytes == bytes) return true;
    return replace(p, old, bytes, error);
}

bool SaveSlots::replace(const fs::path& p, const Loaded& old, std::string_view bytes, std::string* error) {
    const std::string fileName = p.filename().string();
    const bool present = old.kind == Loaded::Kind::Read;
    std::string why;
    PlayerSaveVO oldSave;
    const bool oldGood = present && !old.tooLarge && SaveCodec::decode(old.bytes, oldSave);

    // The only copy of a damaged file is set aside before the slot is replaced, whatever its size; if
    // that fails the slot is not replaced.
    if (present && !oldGood) {
        fs::path broken = withSuffix(p, kBrokenSuffix);
        const bool kept = old.tooLarge ? files_.copyFileAtomic(p, broken, &why)
                                       : files_.writeFileAtomic(broken, old.bytes, &why);
        if (!kept) {
            if (error) *error = "cannot keep a copy of the unreadable slot file: " + why;
            return false;
        }
    }
    // The good old copy becomes the backup before the slot is replaced, so that whichever step fails
    // or wherever the program dies, the slot holds the old or the new game and the backup a good one.
    // Should keeping it fail, the previous backup is still whole and the save goes on.
    if (oldGood) {
        fs::path bak = withSuffix(p, kBackupSuffix);
        Loaded current = load(bak);
        const bool same = current.kind == Loaded::Kind::Read && !current.tooLarge && current.bytes == old.bytes;
        if (!same && !files_.writeFileAtomic(bak, old.bytes, &why))
            warn("could not keep a copy of save slot " + quoted(std::string_view(fileName)) + ": " + why);
    }
    return files_.writeFileAtomic(p, bytes, error);
}

void SaveSlots::removeStale() {
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isOurTemporary(name)) continue;
        // Removes the entry itself, a link included, never what a link points to.
        if (std::error_code rm; fs::remove(it->path(), rm))
            warn("removed " + name + ", left behind by a program that stopped while saving");
    }
}

void SaveSlots::sweepStale() {
    std::error_code ec;
    bool any = false;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end && !any; it.increment(ec))
        any = isOurTemporary(it->path().filename().string());
    if (!any) return;
    // Only the program that holds the folder may remove them: another one may be writing one now.
    auto alone = files_.exclusiveWrites();
    bool fresh = false;
    if (!files_.lockDataDir(nullptr, &fresh)) return;
    removeStale();
    if (fresh) files_.unlockDataDir();
}

} // namespace vh
