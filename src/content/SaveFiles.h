#pragma once
// The save slots of the running engine: the folder "data/load/" under its per-user data folder, with
// the slot rules of SaveSlots and the file format of SaveCodec.
//
// A save is encoded on the frame thread and handed to the engine's writer (submit), which writes it on
// its own thread, in order, a newer save of a slot replacing one still waiting; the result comes back
// on the frame thread, where a failure is logged as an error and reported (Application::saveFailed),
// which shows it to the player (activities/SaveNotice.h). Every read here first waits for the
// writes handed on, so it sees the newest game; scene changes and the end of the engine wait too.
// The data folder is held while a game is open (openGame, closeGame): a second program finds it in
// use, may read the slots, and writes nothing.
#include "content/SaveCodec.h"
#include "content/SaveSlots.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class SaveFiles {
public:
    static constexpr std::string_view kBackupSuffix = SaveSlots::kBackupSuffix;
    static constexpr std::string_view kBrokenSuffix = SaveSlots::kBrokenSuffix;

    static bool validFileName(std::string_view fileName) { return SaveSlots::validFileName(fileName); }
    // Save root + "/data/load/" + file name; empty when there is no engine or the name is not valid.
    static std::filesystem::path path(std::string_view fileName);
    static bool exists(std::string_view fileName);

    // The codec's steps, under the names the slot code has always used.
    static std::optional<std::string> plainText(std::string_view bytes, std::string* error = nullptr) {
        return SaveCodec::plainText(bytes, error);
    }
    static bool parse(std::string_view plain, PlayerSaveVO& out, std::string* error = nullptr) {
        return SaveCodec::parse(plain, out, error);
    }
    static std::optional<std::string> impossible(const PlayerSaveVO& save) { return SaveCodec::impossible(save); }

    // SaveSlots::loadText, read and write on the engine's slots; with no engine, nothing is read and
    // every write fails. `write` writes on the caller's thread, in turn with the writer.
    static std::optional<std::string> loadText(std::string_view fileName, std::string* error = nullptr);
    static SlotRead read(std::string_view fileName);
    static bool write(std::string_view fileName, std::string_view bytes, std::string* error = nullptr);

    // What a finished slot write gives back, on the frame thread.
    using Done = std::function<void(bool ok, const std::string& error)>;
    // Hands the write of a slot to the engine's writer (SaveSlots::write there). False, with the
    // reason, when it cannot be handed on (no engine, not a slot name); else `done` hears the result,
    // which a failure also logs as an error. In the immediate mode that is before submit returns.
    static bool submit(std::string_view fileName, std::string bytes, Done done = {}, std::string* error = nullptr);
    // Waits for every write handed on and hands back their results.
    static void finish();

    // A game is opened: the data folder is taken for this program. False, logged as an error, when
    // another program has it; the game may be played, and each save fails, until it is free.
    static bool openGame();
    // The game is left: the writes land, then the folder is free for another program.
    static void closeGame();
};

} // namespace vh
