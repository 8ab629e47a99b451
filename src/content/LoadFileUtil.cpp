/*
 * Routes text requests by their directory string: the save directory goes to SaveFiles, while the
 * three content directories are looked up among compiled constants. Content that is not JSON is
 * decoded on its way out through decrypt, and JSON on its way into a save slot is scrambled by
 * SaveCodec. A load that finds nothing returns an empty string, so a caller cannot tell a missing
 * record from an empty one.
 */
#include "content/LoadFileUtil.h"

#include "content/ContentSettings.h"
#include "content/EnemyConstant.h"
#include "content/ItemConstant.h"
#include "content/QuestConstant.h"
#include "content/SaveCodec.h"
#include "content/SaveFiles.h"
#include "content/TextCodec.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

#include <cctype>
#include <system_error>

namespace vh {

namespace {
// Any directory other than enemy and item ends in the quest table, so the caller has to check the
// directory first, as loadFromMem does. The result is null when the table has no such name.
const std::string* tableConstant(std::string_view dirPath, const std::string& name) {
    if (dirPath == "enemy/") return EnemyConstant::find(name);
    if (dirPath == "item/") return ItemConstant::find(name);
    return QuestConstant::find(name);
}
} // namespace

std::string LoadFileUtil::load(std::string_view dirPath, std::string_view filePath) {
    if (dirPath == kSaveDir) {
        std::string error;
        std::optional<std::string> text = SaveFiles::loadText(filePath, &error);
        // A slot that yields no text and no error message gives an empty result without a log
        // line.
        if (!text && !error.empty())
            Debug::logWarning("cannot load save slot \"" + std::string(filePath) + "\": " + error);
        return text.value_or(std::string());
    }
    std::string text = loadFromMem(dirPath, filePath);
    // Plain JSON passes through unchanged, so encoded and readable records can sit side by side in
    // the tables.
    if (text.empty() || isJson(text)) return text;
    return decrypt(text);
}

// Content records report false here even when load would find them.
bool LoadFileUtil::fileExist(std::string_view dirPath, std::string_view filePath) {
    return dirPath == kSaveDir && SaveFiles::exists(filePath);
}

void LoadFileUtil::saveByJson(std::string_view result, std::string_view dirPath, std::string_view filePath) {
    if (dirPath != kSaveDir) return;
    // Text that is not JSON is taken as already encoded and written as it is, which keeps it from
    // being scrambled twice.
    std::string bytes = isJson(result) ? convertMD5(result) : std::string(result);
    std::string error;
    // A failed write is logged (and counted) when its result comes back.
    if (!SaveFiles::submit(filePath, std::move(bytes), {}, &error)) {
        Debug::logError("could not save to \"" + std::string(filePath) + "\": " + error);
        Application::saveFailed(error);
    }
}

bool LoadFileUtil::isJson(std::string_view str) {
    return SaveCodec::isJson(str);
}

std::string LoadFileUtil::convertMD5(std::string_view inStr) {
    return SaveCodec::scramble(inStr);
}

// Undoes encrypt on UTF-16 units: the first unit goes back to the end and the others move one
// place left, minus the shift. With a shift of 1, "cbc" becomes "abc".
std::string LoadFileUtil::decrypt(std::string_view inStr) {
    if (inStr.empty()) return {};
    std::u16string in = TextCodec::toUtf16(inStr);
    size_t n = in.size();
    std::u16string out(n, u'\0');
    out[n - 1] = in[0];
    for (size_t i = 0; i + 1 < n; ++i)
        out[i] = static_cast<char16_t>(in[i + 1] - ContentSettings::recordShift);
    return TextCodec::toUtf8(out);
}

// Moves the last unit to the front unshifted and adds the shift to the rest, so with a shift of 1
// "abc" becomes "cbc". The length in UTF-16 units stays the same.
std::string LoadFileUtil::encrypt(std::string_view inStr) {
    if (inStr.empty()) return {};
    std::u16string in = TextCodec::toUtf16(inStr);
    size_t n = in.size();
    std::u16string out(n, u'\0');
    out[0] = in[n - 1];
    for (size_t i = 0; i + 1 < n; ++i)
        out[i + 1] = static_cast<char16_t>(in[i] + ContentSettings::recordShift);
    return TextCodec::toUtf8(out);
}

// Returns the raw file text without decoding it. No running engine, a refused name, a ".." in the
// directory or a missing file all give an empty string.
std::string LoadFileUtil::loadFromFile(std::string_view dirPath, std::string_view filePath) {
    Engine* engine = Engine::currentOrNull();
    if (!engine || !SaveFiles::validFileName(filePath) || dirPath.find("..") != std::string_view::npos)
        return {};
    std::filesystem::path p = engine->files().dataDir() / std::string(dirPath) / std::string(filePath);
    // With the error code, a failed file query counts as "not a regular file" instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return {};
    std::string error;
    std::optional<std::string> text = FileSystem::readFile(p, &error);
    if (!text) Debug::logWarning(error);
    return text.value_or(std::string());
}

std::string LoadFileUtil::loadFromMem(std::string_view dirPath, std::string_view filePath) {
    if (dirPath != "enemy/" && dirPath != "quest/" && dirPath != "item/") {
        Debug::log("unkown path");
        return {};
    }
    std::string_view stem = filePath;
    // Cuts at the last ".txt" and upper-cases the rest to match the constant names:
    // "item_5000.txt" becomes "ITEM_5000".
    if (size_t at = stem.rfind(".txt"); at != std::string_view::npos) stem = stem.substr(0, at);
    std::string name(stem);
    // toupper is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string* text = tableConstant(dirPath, name);
    return text ? *text : std::string();
}

} // namespace vh
