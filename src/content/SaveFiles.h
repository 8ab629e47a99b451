#pragma once
// The save slots on disk. A slot file is only ever replaced atomically; before it is replaced, a good
// copy is kept beside it as "<slot>.bak" and an unreadable one as "<slot>.broken", so no save the
// player had is lost to a crash, a full disk or a damaged file. A slot whose file is unreadable is
// restored from its ".bak" when that one is good.
#include "content/PlayerSaveVO.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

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

class SaveFiles {
public:
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kBrokenSuffix = ".broken";

    // A slot file name is a plain file name: not empty, no folder parts.
    static bool validFileName(std::string_view fileName);
    // Save root + "/data/load/" + file name; empty when there is no engine or the name is not valid.
    static std::filesystem::path path(std::string_view fileName);
    static bool exists(std::string_view fileName);

    // The plain JSON text of a slot file's bytes (scrambled or plain, an optional byte-order mark
    // skipped); none, with the reason, when the bytes are not well-formed UTF-8.
    static std::optional<std::string> plainText(std::string_view bytes, std::string* error = nullptr);
    // Parses plain text into a save and checks that its values are possible.
    static bool parse(std::string_view plain, PlayerSaveVO& out, std::string* error = nullptr);
    // The reason a parsed save is impossible, or none when it is fine.
    static std::optional<std::string> impossible(const PlayerSaveVO& save);

    // The slot's plain text; none when the file is missing (no error) or cannot be read or decoded
    // (with the reason). A good save found in plain JSON is written back scrambled.
    static std::optional<std::string> loadText(std::string_view fileName, std::string* error = nullptr);
    // Reads a slot as the slot screen and a resume need it; restores an unreadable slot from its
    // backup when that one is good (and logs it).
    static SlotRead read(std::string_view fileName);
    // Replaces the slot file with `bytes`, keeping the previous content as ".bak" (good) or
    // ".broken" (unreadable). False, with the reason, when the slot file could not be written; the
    // old file is then left as it was.
    static bool write(std::string_view fileName, std::string_view bytes, std::string* error = nullptr);
};

} // namespace vh
