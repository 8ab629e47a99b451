/*
 * Keeps track of the loaded scene and swaps it for another by name. A request only fills a pending
 * slot; processPending empties it and passes the name to load, which reads and checks the document
 * before it touches the running scene. Only then are the old objects destroyed, the new ones built
 * through a SceneLoader, the problems gathered and the listener called. The static functions reach
 * the manager of the current engine.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"

#include <algorithm>
#include <fmt/format.h>

namespace vh {

namespace fs = std::filesystem;

namespace {
// A scene name is a file stem in the scenes folder, never a path out of it.
bool validName(std::string_view name) {
    // Both slashes are refused on every platform, so the same names are valid everywhere. A NUL is
    // refused because system calls would end the path there.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

fs::path sceneFile(Engine& engine, std::string_view name) {
    return engine.resources().assetsDir() / "scenes" / (std::string(name) + ".json");
}
} // namespace

namespace {
// One listener for the whole process, not one per engine; as a function-local static it exists by
// the time of the first use.
std::function<void()>& loadedListener() {
    static std::function<void()> listener;
    return listener;
}
} // namespace

void SceneManager::setLoadedListener(std::function<void()> listener) {
    loadedListener() = std::move(listener);
}

// There is one slot: a second request before processPending runs replaces the first.
void SceneManager::loadScene(std::string name) {
    auto& s = Engine::current().scenes();
    s.pending_ = std::move(name);
    s.hasPending_ = true;
}

std::string SceneManager::activeSceneName() {
    return Engine::current().scenes().active_;
}

const std::vector<std::string>& SceneManager::lastProblems() {
    return Engine::current().scenes().problems_;
}

bool SceneManager::exists(std::string_view name) {
    std::error_code ec;
    return validName(name) && fs::is_regular_file(sceneFile(Engine::current(), name), ec);
}

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path folder = Engine::current().resources().assetsDir() / "scenes";
    if (!fs::is_directory(folder, ec)) return out;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            out.push_back(it->path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

void SceneManager::processPending() {
    // The flag and not the string marks a request, so loadScene("") still reaches load, which
    // refuses it as "not a scene name".
    if (!hasPending_) return;
    hasPending_ = false;
    // onDestroy and awake may ask for another scene; that one waits for the next frame.
    std::string name = std::move(pending_);
    pending_.clear();
    // The writes the old scene handed on land first, and what they gave is heard while it still stands.
    engine_.files().writes().drain();
    load(name);
}

bool SceneManager::load(const std::string& name) {
    problems_.clear();
    Json document;
    std::string error;
    if (!validName(name)) {
        error = "not a scene name";
    } else {
        fs::path file = sceneFile(engine_, name);
        std::error_code ec;
        if (!fs::exists(file, ec))
            error = "no such scene";
        else if (SceneLoader::readDataFile(file, document, &error))
            SceneLoader::isSceneDocument(document, &error);
    }
    // A non-empty `error` is the one sign of failure for all the checks above, which is why their
    // results are not looked at.
    if (!error.empty()) {
        std::string message = fmt::format("cannot load scene \"{}\": {}; scene {} stays", name, error,
                                          active_.empty() ? std::string("(none)") : active_);
        engine_.log().write(LogLevel::Error, message);
        problems_.push_back(std::move(message));
        return false;
    }
    engine_.destroyScene();
    // Set between the two steps: code run by destroyScene still reads the old name, code run by
    // buildScene the new one.
    active_ = name;
    // The resources' list outlives a scene, so only what is added from here on belongs to this
    // load: with 2 entries now and 5 after the build, the last 3 are taken.
    size_t resourceProblems = engine_.resources().problems().size();
    SceneLoader loader(engine_);
    loader.buildScene(document, name);
    // Templates first built for this scene report through the resources; keep them with the scene's.
    const auto& fromResources = engine_.resources().problems();
    problems_.insert(problems_.end(), fromResources.begin() + static_cast<std::ptrdiff_t>(resourceProblems),
                     fromResources.end());
    for (const std::string& p : loader.problems()) {
        engine_.log().write(LogLevel::Warning, p);
        problems_.push_back(p);
    }
    if (const auto& listener = loadedListener()) listener();
    return true;
}

} // namespace vh
