// The report line of a screenshot or a measurement run: the picture's size and design mapping, the
// scene, the start-up time, where the hero stands on the screen, and the frame times measured.
#include "Client.h"

#include "Gl.h"

#include "content/PlayerSelectController.h"
#include "platform/Camera.h"
#include "platform/Look.h"
#include "platform/SceneManager.h"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace vh::client {

void Client::printReport() {
    Json report;
    int w = 1, h = 1;
    window_.drawableSize(w, h);
    ScreenMap map = window_.screenMap();
    if (!options_.screenshot.empty()) report["screenshot"] = options_.screenshot;
    report["size"] = {w, h};
    report["design"] = {{"scale", map.scale}, {"offset", {map.offsetX, map.offsetY}}};
    report["scene"] = SceneManager::activeSceneName();
    report["startup_ms"] = startupMs_;
    // Where the hero's body is on the screen, through the game's own camera, for whoever checks the
    // picture.
    Transform* hero = PlayerSelectController::player.get();
    Camera* cam = gameCamera();
    if (hero && cam) {
        const Look* body = nullptr;
        float biggest = 0;
        for (Look* look : hero->gameObject().getComponentsInChildren<Look>()) {
            float v = look->size.x * look->size.y * look->size.z;
            if (look->color.a >= 0.999f && v > biggest) body = look, biggest = v;
        }
        if (body) {
            Vector3 s = cam->worldToScreenPoint(body->transform().position());
            report["hero"] = {{"object", body->gameObject().name()},
                              {"screen", {s.x, kDesignH - s.y}},
                              {"depth", s.z},
                              {"color", {body->color.r, body->color.g, body->color.b}}};
        }
    }
    if (!frameMs_.empty()) {
        std::vector<double> sorted(frameMs_.begin(), frameMs_.end());
        std::sort(sorted.begin(), sorted.end());
        auto avg = [](const std::deque<double>& d) {
            return std::accumulate(d.begin(), d.end(), 0.0) / static_cast<double>(d.size());
        };
        report["measure"] = {{"frames", sorted.size()},
                             {"frame_ms_avg", avg(frameMs_)},
                             {"frame_ms_p95", sorted[sorted.size() * 95 / 100]},
                             {"game_ms_avg", avg(tickMs_)},
                             {"draw_ms_avg", avg(drawMs_)},
                             {"objects", engine_->liveObjects().size()},
                             {"shapes", world_->drawnShapes()},
                             {"renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER))}};
    }
    std::cout << report.dump() << std::endl;
}

} // namespace vh::client
