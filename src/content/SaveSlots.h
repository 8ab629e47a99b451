#pragma once
// The save slots in one folder, on top of the save codec. A slot file is only ever replaced
// atomically; before it is replaced, a good copy is kept beside it as "<slot>.bak" and an unreadable
// one as "<slot>.broken", so no save the player had is lost to a crash, a full disk or a damaged
// file. A slot whose file is unreadable is restored from its ".bak" when that one is good.
#include "content/PlayerSaveVO.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class FileSystem;

struct SlotRead {
    enum class Status {
        Missing,    // no slot file: an empty slot
        Ok,         // the slot file holds a good save
        Restored,   // the slot file was unreadable; its backup was good and has been put back
        Unreadable, // neither the slot file nor a backup holds a good save; nothing was changed
    };
    Status status = Status::Missing;
    PlayerSaveVO save;
    std::string error; // why the slot file was unreadable (Restored, Unreadable)
    bool usable() const { return status == Status::Ok || status == Status::Restored; }
};

class SaveSlots {
public:
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kBrokenSuffix = ".broken";
    // Far above any real save (a full package is a few kilobytes); a bigger file is not read at all.
    static constexpr uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

    SaveSlots(FileSystem& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {}

    // A slot file name is a plain file name: not empty, no folder parts.
    static bool validFileName(std::string_view fileName);
    // The folder + file name; empty when the name is not valid.
    std::filesystem::path path(std::string_view fileName) const;
    bool exists(std::string_view fileName) const;
    // A file's bytes, refusing folders and files above kMaxFileBytes.
    static std::optional<std::string> readBytes(const std::filesystem::path& p, std::string* error = nullptr);

    // The slot's plain text; none when the file is missing (no error) or cannot be read or decoded
    // (with the reason). A good save found in plain JSON is written back scrambled.
    std::optional<std::string> loadText(std::string_view fileName, std::string* error = nullptr);
    // Reads a slot as the slot screen and a resume need it; restores an unreadable slot from its
    // backup when that one is good (and logs it).
    SlotRead read(std::string_view fileName);
    // Replaces the slot file with `bytes`, keeping the previous content as ".bak" (good) or
    // ".broken" (unreadable). False, with the reason, when the slot file could not be written; the
    // slot then holds its old content, or the new one when only the last flush failed.
    bool write(std::string_view fileName, std::string_view bytes, std::string* error = nullptr);

private:
    FileSystem& files_;
    std::filesystem::path folder_;
};

} // namespace vh
