/*
 * Reads and replaces the save files of one folder, keeping a backup and a set-aside copy beside
 * each. Reading takes the bytes through SaveCodec to a checked save and turns to the backup when
 * the slot file does not yield one. Restoring a backup and scrambling a plain file both go through
 * write(), so they follow its order too: the old file is preserved first, and the slot is replaced
 * last.
 */
#include "content/SaveSlots.h"

#include "content/SaveCodec.h"
#include "platform/Debug.h"
#include "platform/FileSystem.h"

#include <system_error>

namespace vh {

namespace fs = std::filesystem;

namespace {
std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Appends to the file name itself; the / operator would make the suffix a path component of its
// own.
fs::path withSuffix(fs::path p, std::string_view suffix) {
    p += std::string(suffix);
    return p;
}

bool holdsGoodSave(std::string_view bytes) {
    PlayerSaveVO save;
    return SaveCodec::decode(bytes, save);
}
} // namespace

bool SaveSlots::validFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // The explicit length of 3 keeps the NUL character in the set, since a plain literal would end
    // before it. Refusing separators and the dot names keeps a slot directly inside the folder.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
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

// The size is checked before the content is read, so an oversized file is not loaded into memory.
std::optional<std::string> SaveSlots::readBytes(const fs::path& p, std::string* error) {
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

std::optional<std::string> SaveSlots::loadText(std::string_view fileName, std::string* error) {
    if (!validFileName(fileName)) {
        if (error) *error = quoted(fileName) + " is not a save slot file name";
        return std::nullopt;
    }
    // A missing file gives none and leaves the error string alone, which sets it apart from a file
    // that could not be read.
    if (!exists(fileName)) return std::nullopt;
    std::optional<std::string> bytes = readBytes(path(fileName), error);
    if (!bytes) return std::nullopt;
    bool wasPlain = false;
    std::optional<std::string> plain = SaveCodec::plainText(*bytes, error, &wasPlain);
    if (!plain) return std::nullopt;
    // A hand-written plain save is accepted and stored scrambled from now on; a plain file that is no
    // good save is left exactly as the player wrote it.
    PlayerSaveVO save;
    if (wasPlain && SaveCodec::parse(*plain, save)) {
        std::string why;
        // The old plain file is a good save, so write() keeps it as the backup before storing the
        // scrambled form. A failure is only logged, because the text has already been read.
        if (!write(fileName, SaveCodec::scramble(*plain), &why))
            Debug::logWarning("could not store save slot " + quoted(fileName) + " scrambled: " + why);
    }
    return plain;
}

SlotRead SaveSlots::read(std::string_view fileName) {
    SlotRead result;
    // A missing slot returns the default result, and its backup is not looked at.
    if (!exists(fileName)) return result;
    std::string why;
    std::optional<std::string> text = loadText(fileName, &why);
    if (text && SaveCodec::parse(*text, result.save, &why)) {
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
        std::optional<std::string> plain = bytes ? SaveCodec::plainText(*bytes, &bakWhy) : std::nullopt;
        PlayerSaveVO save;
        if (plain && SaveCodec::parse(*plain, save, &bakWhy)) {
            std::string writeWhy;
            // The slot still holds the unreadable bytes, so this write sets them aside first and
            // leaves the backup as it is.
            if (write(fileName, SaveCodec::scramble(*plain), &writeWhy))
                Debug::logWarning("save slot " + quoted(fileName) + " restored from its backup");
            else
                Debug::logWarning("save slot " + quoted(fileName) +
                                  " read from its backup; could not restore the file: " + writeWhy);
            // The status is Restored even when the write failed, since the save itself was
            // recovered.
            result.status = SlotRead::Status::Restored;
            result.save = std::move(save);
            return result;
        }
        Debug::logWarning("the backup of save slot " + quoted(fileName) + " is unreadable too: " + bakWhy);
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
    std::error_code ec;
    const bool present = fs::is_regular_file(p, ec);
    // Stays empty when the file exists but is too large or cannot be read; such a file counts as
    // not good below.
    std::optional<std::string> old = present ? readBytes(p, nullptr) : std::nullopt;
    // Without this return, saving the same game twice would replace the older backup with a copy
    // of the current slot.
    if (old && *old == bytes) return true;
    const bool oldGood = old && holdsGoodSave(*old);

    // The only copy of an unreadable file is set aside before the slot is replaced, whatever its
    // size; if that fails the slot is not replaced.
    if (present && !oldGood) {
        fs::path broken = withSuffix(p, kBrokenSuffix);
        std::string why;
        bool kept = false;
        if (old) {
            kept = files_.writeFileAtomic(broken, *old, &why);
        } else {
            // The content is not in memory here, so the file is copied on disk. Copying to a
            // temporary name and then renaming means a copy that breaks off does not leave a
            // partial file under the final name.
            fs::path tmp = withSuffix(broken, ".tmp");
            fs::copy_file(p, tmp, fs::copy_options::overwrite_existing, ec);
            if (!ec) fs::rename(tmp, broken, ec);
            kept = !ec;
            if (!kept) {
                // The reason is taken before the cleanup, because remove() overwrites the error
                // code.
                why = ec.message();
                fs::remove(tmp, ec);
            }
        }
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
        std::optional<std::string> current = readBytes(bak, nullptr);
        std::string why;
        // The backup is rewritten only when it differs, for instance not when an earlier attempt
        // stored it and then failed to replace the slot.
        if ((!current || *current != *old) && !files_.writeFileAtomic(bak, *old, &why))
            Debug::logWarning("could not keep a copy of save slot " + quoted(fileName) + ": " + why);
    }
    // A first save comes straight here, as there is nothing to preserve.
    return files_.writeFileAtomic(p, bytes, error);
}

} // namespace vh
