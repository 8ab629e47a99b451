/*
 * Ties the slot rules of SaveSlots to the running engine. Each call looks up the current engine
 * and builds a short-lived SaveSlots on its files and save folder, so no slot state is kept here.
 * Reads and the direct write go through settled, which first lets queued writes land; submit
 * instead packs the work for the writer thread and a report for the frame thread. openGame and
 * closeGame take and release the data folder around a game.
 */
#include "content/SaveFiles.h"

#include "content/LoadFileUtil.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

namespace vh {

namespace {
std::filesystem::path saveFolder(Engine& engine) {
    return engine.files().dataDir() / std::string(LoadFileUtil::kSaveDir);
}

// Notes live in the SaveSlots object, so this has to run before that object goes out of scope.
void logNotes(const SaveSlots& slots) {
    for (const SaveSlots::Note& note : slots.notes()) {
        if (note.error)
            Debug::logError(note.text);
        else
            Debug::logWarning(note.text);
    }
}

// The engine's slots for a read: the writes handed on have landed, and on the first read of an
// engine's slots the temporary files a killed program left are swept.
Engine* settled() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    engine->files().writes().drain();
    // The serial of the engine last swept; an engine with another serial gets its own sweep.
    static uint64_t swept = 0;
    if (swept != engine->serial()) {
        // Set before the sweep, so it is tried once per engine even if the folder is held by
        // another program.
        swept = engine->serial();
        SaveSlots slots(engine->files(), saveFolder(*engine));
        slots.sweepStale();
        logNotes(slots);
    }
    return engine;
}
} // namespace

// Only builds a name and reads nothing, so it does not wait for the writer.
std::filesystem::path SaveFiles::path(std::string_view fileName) {
    Engine* engine = Engine::currentOrNull();
    return engine ? SaveSlots(engine->files(), saveFolder(*engine)).path(fileName) : std::filesystem::path();
}

// Waits first, so a slot whose very first save is still queued counts as existing.
bool SaveFiles::exists(std::string_view fileName) {
    Engine* engine = settled();
    return engine && SaveSlots(engine->files(), saveFolder(*engine)).exists(fileName);
}

std::optional<std::string> SaveFiles::loadText(std::string_view fileName, std::string* error) {
    Engine* engine = settled();
    if (!engine) {
        if (error) *error = "no save folder is open";
        return std::nullopt;
    }
    SaveSlots slots(engine->files(), saveFolder(*engine));
    // None with `error` untouched means that the slot file is missing.
    std::optional<std::string> text = slots.loadText(fileName, error);
    logNotes(slots);
    return text;
}

SlotRead SaveFiles::read(std::string_view fileName) {
    Engine* engine = settled();
    // The same default result a missing slot gives.
    if (!engine) return {};
    SaveSlots slots(engine->files(), saveFolder(*engine));
    SlotRead read = slots.read(fileName);
    logNotes(slots);
    return read;
}

bool SaveFiles::write(std::string_view fileName, std::string_view bytes, std::string* error) {
    // Queued writes land first; otherwise an older save still waiting could replace this one
    // afterwards.
    Engine* engine = settled();
    if (!engine || !SaveSlots::validFileName(fileName)) {
        if (error) *error = "\"" + std::string(fileName) + "\" is not a save slot file name";
        return false;
    }
    SaveSlots slots(engine->files(), saveFolder(*engine));
    const bool ok = slots.write(fileName, bytes, error);
    logNotes(slots);
    return ok;
}

bool SaveFiles::submit(std::string_view fileName, std::string bytes, Done done, std::string* error) {
    // Does not go through settled, which would make the frame thread wait for the disk.
    Engine* engine = Engine::currentOrNull();
    if (!engine || !SaveSlots::validFileName(fileName)) {
        if (error) *error = "\"" + std::string(fileName) + "\" is not a save slot file name";
        return false;
    }
    FileSystem& files = engine->files();
    std::string name(fileName);
    // Runs on the writer thread, so it carries its own folder, name and bytes and never looks up
    // the engine. Only the file system is held by reference, and it must outlive the write.
    auto write = [&files, folder = saveFolder(*engine), name, bytes = std::move(bytes)] {
        SaveSlots slots(files, folder);
        WriteQueue::Result result;
        result.ok = slots.write(name, bytes, &result.error);
        // The notes are copied out because `slots` ends with this call; they are logged later, by
        // the report.
        for (const SaveSlots::Note& note : slots.notes())
            result.warnings.push_back(note.text);
        return result;
    };
    // Warnings are logged even when the write succeeded, for example when the backup could not be
    // kept.
    auto report = [name, done = std::move(done)](const WriteQueue::Result& result) {
        for (const std::string& warning : result.warnings)
            Debug::logWarning(warning);
        if (!result.ok) {
            Debug::logError("could not save to \"" + name + "\": " + result.error);
            Application::saveFailed(result.error);
        }
        if (done) done(result.ok, result.error);
    };
    files.writes().submit(name, std::move(write), std::move(report));
    return true;
}

void SaveFiles::finish() {
    if (Engine* engine = Engine::currentOrNull()) engine->files().writes().drain();
}

bool SaveFiles::openGame() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return false;
    std::string why;
    if (engine->files().lockDataDir(&why)) return true;
    Debug::logError(why + " (" + engine->files().dataDir().string() + "); this game will not be saved while it is");
    return false;
}

void SaveFiles::closeGame() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    // Must come before the unlock: SaveSlots::write takes the folder itself, so a write still
    // waiting would lock it again, or fail if another program had got it first.
    engine->files().writes().drain();
    engine->files().unlockDataDir();
}

} // namespace vh
