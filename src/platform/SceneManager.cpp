#include "platform/SceneManager.h"

#include "platform/Engine.h"

namespace vh {

void SceneManager::loadScene(std::string name) {
    auto& s = Engine::current().scenes();
    s.pending_ = std::move(name);
    s.hasPending_ = true;
}

std::string SceneManager::activeSceneName() { return Engine::current().scenes().active_; }

void SceneManager::processPending() {
    if (!hasPending_) return;
    hasPending_ = false;
    engine_.destroyScene();
    active_ = pending_;
}

} // namespace vh
