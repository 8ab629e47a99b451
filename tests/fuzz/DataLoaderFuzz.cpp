// Fuzz entry for the data loader: the first byte picks what the rest is read as (a scene, a model
// template, an animator controller), the rest is its JSON text. Whatever the text, building it and
// running a few frames of what was built must not crash; what cannot be built is reported.
#include "game/Game.h"
#include "platform/AnimatorController.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/SceneLoader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace vh;

namespace {
struct Harness {
    Engine* engine = nullptr;
    Harness() {
        registerGame();
        EngineConfig config;
        config.dataDir = (std::filesystem::temp_directory_path() / ("vh-data-fuzz-" + std::to_string(::getpid())))
                             .string();
        engine = new Engine(config); // lives for the whole run: the facades need it
        engine->log().setEcho(false);
    }
};

void frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i)
        engine.tick(1.0f / 60);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    Engine& engine = *harness.engine;
    if (size < 1) return 0;
    const int kind = data[0] % 3;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    Json document;
    if (!JsonUtility::parse(text, document)) return 0;
    engine.log().clear();
    resetGameState();

    if (kind == 0) {
        if (!SceneLoader::isSceneDocument(document, nullptr)) return 0;
        engine.destroyScene();
        SceneLoader(engine).buildScene(document, "Fuzz");
        frames(engine, 3);
    } else if (kind == 1) {
        SceneLoader loader(engine);
        GameObject* root = loader.buildTemplate(document, "Fuzz/Template");
        if (root) {
            engine.destroyScene();
            GameObject* copy = SceneLoader::copyTree(engine, *root, nullptr, false);
            if (copy) copy->setActive(true);
            frames(engine, 3);
            Object::destroyImmediate(root);
        }
    } else {
        std::string error;
        auto controller = AnimatorController::fromJson(document, "Fuzz/Controller", &error);
        if (!controller && error.empty()) std::abort();
    }
    if (std::getenv("VH_FUZZ_VERBOSE")) std::fprintf(stderr, "kind %d: %zu objects\n", kind, engine.objectCount());
    engine.destroyScene();
    frames(engine, 1);
    return 0;
}
