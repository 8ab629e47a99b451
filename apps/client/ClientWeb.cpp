// The client in the browser: the page owns the loop (one frame per animation frame, none while the
// page is hidden, no ASYNCIFY), and the page's hooks for its tests and developers.
#include "Client.h"
#include "WebPage.h"

#include "platform/SceneLoader.h"

#include <emscripten.h>
#include <iostream>
#include <nlohmann/json.hpp>

namespace vh::client {

namespace {
Client* webClient = nullptr; // lives as long as the page
} // namespace

int runClient(const ClientOptions& options, std::chrono::steady_clock::time_point processStart) {
    webClient = new Client(options, processStart);
    if (!webClient->start()) {
        web::gameEnded(webClient->exitCode());
        return webClient->exitCode();
    }
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* c = static_cast<Client*>(arg);
            c->frame();
            web::frameShown();
            if (!c->running()) {
                emscripten_cancel_main_loop();
                web::gameEnded(c->finish());
            }
        },
        webClient, 0, false);
    return 0;
}

void Client::openSound() {
    if (soundTried_) return;
    soundTried_ = true;
    std::string error;
    if (!synth_.open(error))
        std::cerr << "vardenhall-client: no sound device (" << error << "); playing in silence\n";
}

std::string Client::webWidgets() const {
    // Design pixels to drawable pixels, then to the window's (CSS) units that touches come in.
    ScreenMap map = window_.screenMap();
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_.sdl(), &ww, &wh);
    window_.drawableSize(dw, dh);
    const float sx = static_cast<float>(ww) / static_cast<float>(dw);
    const float sy = static_cast<float>(wh) / static_cast<float>(dh);
    nlohmann::json list = nlohmann::json::array();
    for (const Widget& w : router_->widgets()) {
        if (!w.object || !w.object->activeInHierarchy() || w.world) continue;
        Rect r = w.visibleRect();
        if (r.width <= 0 || r.height <= 0) continue;
        Vector2 a = map.toWindow({r.x, r.y}), b = map.toWindow({r.x + r.width, r.y + r.height});
        list.push_back({{"path", SceneLoader::pathOf(*w.object)},
                        {"x", (a.x + b.x) * 0.5f * sx},
                        {"y", (a.y + b.y) * 0.5f * sy},
                        {"width", (b.x - a.x) * sx},
                        {"height", (b.y - a.y) * sy}});
    }
    return list.dump();
}

std::string Client::webConsole(const std::string& line) {
    prompt_->executeLine(line);
    std::string text = promptOut_.str() + promptErr_.str();
    for (std::ostringstream* s : {&promptOut_, &promptErr_}) {
        s->str("");
        s->clear();
    }
    return text;
}

} // namespace vh::client

// Called from the page's JavaScript (Module.ccall); the text stays valid until the next call.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* vardenhall_widgets() {
    static std::string text;
    text = vh::client::webClient ? vh::client::webClient->webWidgets() : "[]";
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* vardenhall_console(const char* line) {
    static std::string text;
    text = vh::client::webClient && line ? vh::client::webClient->webConsole(line) : "";
    return text.c_str();
}
}
