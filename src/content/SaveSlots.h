#pragma once
// The save slots in one folder, on top of the save codec. A slot file is only ever replaced
// atomically; before it is replaced, a good copy is kept beside it as "<slot>.bak" and a damaged one
// as "<slot>.broken", so no save the player had is lost to a crash, a full disk or a damaged file. A
// slot whose content was read and is damaged is restored from its ".bak" when that one is good; a slot
// that could not be read at all (the disk or the system refused this time) is reported and left
// exactly as it is, with its backup, and nothing replaces it until it can be read again.
//
// Writing takes the data folder's lock (FileSystem::lockDataDir): a folder in use by another program
// is never written. Taking the lock afresh first removes the temporary files of our own naming that a
// program killed while saving left behind.
//
// Nothing here logs: what the slot code has to tell is kept in notes(), which the caller logs on the
// frame thread (a write may run on the writer thread).
#include "content/PlayerSaveVO.h"
#include "content/SaveCodec.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class FileSystem;

struct SlotRead {
    enum class Status {
        Missing,    // no slot file: an empty slot
        Ok,         // the slot file holds a good save
        Restored,   // the slot file was damaged; its backup was good and has been put back
        Unreadable, // the slot file was read and is damaged, and no backup holds a good save
        CannotRead, // the slot file is there but could not be read this time; nothing was changed
    };
    Status status = Status::Missing;
    PlayerSaveVO save;
    std::string error; // what is wrong with the slot file (Restored, Unreadable, CannotRead)
    bool usable() const { return status == Status::Ok || status == Status::Restored; }
};

class SaveSlots {
public:
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kBrokenSuffix = ".broken";
    // Far above any real save (a full package is a few kilobytes); a bigger file is not read at all.
    static constexpr uintmax_t kMaxFileBytes = SaveCodec::kMaxFileBytes;

    struct Note {
        bool error; // else a warning
        std::string text;
    };

    SaveSlots(FileSystem& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {}

    // A slot file name is a plain file name: not empty, no folder parts.
    static bool validFileName(std::string_view fileName);
    // How messages name a slot: "slot 2" for "load_2.txt", else the quoted file name.
    static std::string label(std::string_view fileName);
    // The folder + file name; empty when the name is not valid.
    std::filesystem::path path(std::string_view fileName) const;
    bool exists(std::string_view fileName) const;

    // The slot's plain text; none when the file is missing (no error) or cannot be read or decoded
    // (with the reason). A good save found in plain JSON is written back scrambled.
    std::optional<std::string> loadText(std::string_view fileName, std::string* error = nullptr);
    // Reads a slot as the slot screen and a resume need it; restores a damaged slot from its backup
    // when that one is good.
    SlotRead read(std::string_view fileName);
    // Replaces the slot file with `bytes`, keeping the previous content as ".bak" (good) or ".broken"
    // (damaged). False, with the reason, when the slot was not written: bytes the game would not read
    // back, a folder in use by another program, a slot file that could not be read, a failed write.
    // The slot then holds its old content, or the new one when only the last flush failed.
    bool write(std::string_view fileName, std::string_view bytes, std::string* error = nullptr);
    // Removes temporary files of our own naming, left by a program that stopped while saving; only
    // while this program holds the folder's lock, for the moment if nobody does.
    void sweepStale();

    const std::vector<Note>& notes() const { return notes_; }

private:
    struct Loaded {
        enum class Kind { Missing, Read, CannotRead } kind = Kind::Missing;
        std::string bytes;
        std::string error;
        bool tooLarge = false; // read as far as its size: damaged, and never held in memory
    };
    Loaded load(const std::filesystem::path& p) const;
    // The write itself, once the folder is held and the old content known.
    bool replace(const std::filesystem::path& p, const Loaded& old, std::string_view bytes, std::string* error);
    void removeStale();
    void storeScrambled(std::string_view fileName, std::string_view plain);
    void warn(std::string text) { notes_.push_back({false, std::move(text)}); }

    FileSystem& files_;
    std::filesystem::path folder_;
    std::vector<Note> notes_;
};

} // namespace vh
