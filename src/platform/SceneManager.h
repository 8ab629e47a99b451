#pragma once
// Scenes are data loaded by name. loadScene is deferred to the start of the next frame, where every
// object of the old scene is destroyed (with onDestroy) and the new one is built.
#include <string>

namespace vh {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    static void loadScene(std::string name);
    static std::string activeSceneName();
    void processPending();

private:
    Engine& engine_;
    std::string active_;
    std::string pending_;
    bool hasPending_ = false;
};

} // namespace vh
