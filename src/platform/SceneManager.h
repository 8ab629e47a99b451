#pragma once
// Scenes are data loaded by name (assets/scenes/<name>.json). loadScene is deferred to the start of the
// next frame, where every object of the old scene is destroyed (with onDestroy) and the new one is
// built. A scene that cannot be read (unknown name, malformed file) is refused with a logged error and
// the current scene stays.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    static void loadScene(std::string name);
    // The name of the loaded scene; empty before the first load.
    static std::string activeSceneName();
    // Whether a scene of that name is in the data.
    static bool exists(std::string_view name);
    // Every scene in the data, sorted.
    static std::vector<std::string> sceneNames();
    // What the last load could not build or resolve, or why it was refused.
    static const std::vector<std::string>& lastProblems();
    // Called after each scene is built and brought to life, before its components start: what the
    // game carries from one screen to the next (a notice still on show) is put on the new one here.
    static void setLoadedListener(std::function<void()> listener);

    const std::string& activeName() const { return active_; }
    void processPending();

private:
    bool load(const std::string& name);

    Engine& engine_;
    std::string active_;
    std::string pending_;
    bool hasPending_ = false;
    std::vector<std::string> problems_;
};

} // namespace vh
