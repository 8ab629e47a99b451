/*
 * Applies the slot operations to whichever engine is current. Each call builds a new SaveSlots for
 * that engine's data folder and forwards to it, so no folder is remembered between calls and a
 * change of engine takes effect at once.
 */
#include "content/SaveFiles.h"

#include "content/LoadFileUtil.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

namespace vh {

namespace {
// None means that no engine is running; each caller below turns that into its own empty or failed
// result.
std::optional<SaveSlots> engineSlots() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return std::nullopt;
    return SaveSlots(engine->files(), engine->files().dataDir() / std::string(LoadFileUtil::kSaveDir));
}
} // namespace

std::filesystem::path SaveFiles::path(std::string_view fileName) {
    auto slots = engineSlots();
    return slots ? slots->path(fileName) : std::filesystem::path();
}

bool SaveFiles::exists(std::string_view fileName) {
    auto slots = engineSlots();
    return slots && slots->exists(fileName);
}

std::optional<std::string> SaveFiles::loadText(std::string_view fileName, std::string* error) {
    auto slots = engineSlots();
    if (!slots) {
        if (error) *error = "no save folder is open";
        return std::nullopt;
    }
    return slots->loadText(fileName, error);
}

SlotRead SaveFiles::read(std::string_view fileName) {
    auto slots = engineSlots();
    // Without an engine the caller gets a default SlotRead, the same result as for a slot file
    // that does not exist.
    return slots ? slots->read(fileName) : SlotRead{};
}

bool SaveFiles::write(std::string_view fileName, std::string_view bytes, std::string* error) {
    auto slots = engineSlots();
    if (!slots || !SaveSlots::validFileName(fileName)) {
        if (error) *error = "\"" + std::string(fileName) + "\" is not a save slot file name";
        return false;
    }
    return slots->write(fileName, bytes, error);
}

} // namespace vh
