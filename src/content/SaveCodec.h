#pragma once
// Slot file bytes and the save record, with nothing around them: no engine, no files. Decoding takes
// any bytes (scrambled or plain JSON, an optional byte-order mark) to a save whose values are all
// possible, or to the reason it is not one; encoding gives the bytes the game writes, and refuses
// what decoding would refuse: the writer and the reader keep the same rules and limits.
#include "content/PlayerSaveVO.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class SaveCodec {
public:
    // The largest plain text a save may be (the JSON reader's limit) and the largest slot file read.
    static constexpr size_t kMaxTextBytes = 4 * 1024 * 1024;
    static constexpr uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

    // Whether text, blanks and line breaks aside, starts and ends as a JSON object or array does.
    static bool isJson(std::string_view text);
    // Every UTF-16 unit exclusive-or'ed with the save key; its own inverse.
    static std::string scramble(std::string_view text);
    // The plain JSON text of a slot file's bytes; none, with the reason, when the bytes are not
    // well-formed UTF-8. `wasPlain` tells whether the bytes held plain text (not scrambled).
    static std::optional<std::string> plainText(std::string_view bytes, std::string* error = nullptr,
                                                bool* wasPlain = nullptr);
    // Parses plain text into a save and checks that its values are possible; `out` is untouched on
    // failure.
    static bool parse(std::string_view plain, PlayerSaveVO& out, std::string* error = nullptr);
    // The reason a parsed save is impossible, or none when it is fine.
    static std::optional<std::string> impossible(const PlayerSaveVO& save);
    // Slot file bytes to a good save: plainText, then parse.
    static bool decode(std::string_view bytes, PlayerSaveVO& out, std::string* error = nullptr,
                       bool* wasPlain = nullptr);
    // The compact JSON of a save, keys in declaration order; none, with the reason, when a value
    // cannot be written (a text that is not UTF-8).
    static std::optional<std::string> toJson(const PlayerSaveVO& save, std::string* error = nullptr);
    // The bytes the game writes for a save: its compact JSON, scrambled. None, with the reason, when
    // the save is impossible or above the limits, so that no slot is written that would not load.
    static std::optional<std::string> encode(const PlayerSaveVO& save, std::string* error = nullptr);
};

} // namespace vh
