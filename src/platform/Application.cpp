#include "platform/Application.h"

#include "platform/Engine.h"

namespace vh {

void Application::quit() {
    Engine::current().application().quitRequested_ = true;
    Debug::log("Application.quit");
}

void Application::openURL(const std::string& url) {
    Engine::current().application().opened_.push_back(url);
    Debug::log("openURL: " + url);
}

} // namespace vh
