#pragma once
// The save slots of the running engine: the folder "data/load/" under its per-user data folder, with
// the slot rules of SaveSlots and the file format of SaveCodec.
#include "content/SaveCodec.h"
#include "content/SaveSlots.h"

#include <filesystem>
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
    // every write fails.
    static std::optional<std::string> loadText(std::string_view fileName, std::string* error = nullptr);
    static SlotRead read(std::string_view fileName);
    static bool write(std::string_view fileName, std::string_view bytes, std::string* error = nullptr);
};

} // namespace vh
