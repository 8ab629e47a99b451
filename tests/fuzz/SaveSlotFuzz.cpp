// Fuzz entry for the save loader: any bytes as a slot file. Resuming must never crash, and a slot it
// refuses must be left byte for byte as it was.
#include "content/DataSaveController.h"
#include "content/PlayerSelectController.h"
#include "content/SaveCodec.h"
#include "content/SaveFiles.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "state/BattleCache.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace vh;
namespace fs = std::filesystem;

namespace {
struct Harness {
    fs::path dir = fs::temp_directory_path() / ("vh-save-fuzz-" + std::to_string(::getpid()));
    Engine* engine = nullptr;
    Harness() {
        fs::remove_all(dir);
        EngineConfig config;
        config.dataDir = dir.string();
        engine = new Engine(config); // lives for the whole run: the facades need it
    }
};

void check(bool condition) {
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    harness.engine->log().clear();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The decoding and checking steps on their own.
    if (auto plain = SaveCodec::plainText(bytes)) {
        PlayerSaveVO save;
        if (SaveCodec::parse(*plain, save)) check(!SaveCodec::impossible(save));
    }

    // A resume of the bytes as a slot file.
    resetGameState();
    PlayerSelectController::clear();
    DataSaveController::loadFile = "load.txt";
    fs::path slot = SaveFiles::path("load.txt");
    std::error_code ec;
    fs::remove(fs::path(slot.string() + ".bak"), ec);
    fs::remove(fs::path(slot.string() + ".broken"), ec);
    check(harness.engine->files().writeFileAtomic(slot, bytes));

    bool resumed = BattleCache::init(true);
    if (!resumed) {
        check(FileSystem::readFile(slot).value_or("") == bytes);
        check(DataSaveController::loadFile.empty());
    } else {
        check(BattleCache::level >= 0 && BattleCache::level <= 30);
        check(PlayerSelectController::roleId >= 1 && PlayerSelectController::roleId <= 3);
        check(BattleCache::diamond >= 0 && BattleCache::stone >= 0);
    }
    return 0;
}
