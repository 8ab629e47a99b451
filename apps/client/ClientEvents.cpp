// The device events of the window, each kind to its own step: keys drive the bound actions, pause
// and the overlay; the mouse and fingers are pointers on the screen's widgets; game controllers give
// sticks and buttons. ImGui sees every event first and keeps what its windows want.
#include "Client.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

float padAxis(Sint16 v) {
    float f = static_cast<float>(v) / 32767.0f;
    return std::fabs(f) < 0.2f ? 0.0f : std::clamp(f, -1.0f, 1.0f);
}

} // namespace

void Client::handleEvent(const SDL_Event& e) {
    ImGui_ImplSDL2_ProcessEvent(&e);
#if defined(__EMSCRIPTEN__)
    if (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_KEYDOWN) openSound();
#endif
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_KEYDOWN:
        onKeyDown(e.key);
        break;
    case SDL_KEYUP:
        onKeyUp(e.key);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) router_->releaseAll();
#if defined(__EMSCRIPTEN__)
        // A page put in the background (another tab, the phone's home screen) comes back paused.
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN) setPaused(true);
#endif
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        onMouseButton(e.button);
        break;
    case SDL_MOUSEMOTION:
        onMouseMotion(e.motion);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        onFinger(e.tfinger, e.type);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        padLeft_ = padRight_ = {0, 0};
        router_->setPadSticks(padLeft_, padRight_);
        break;
    case SDL_CONTROLLERAXISMOTION:
        onControllerAxis(e.caxis);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        onControllerButtonDown(e.cbutton);
        break;
    case SDL_CONTROLLERBUTTONUP:
        onControllerButtonUp(e.cbutton);
        break;
    default:
        break;
    }
}

// --- keys ----------------------------------------------------------------------------------------

void Client::onKeyDown(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    SDL_Keycode sym = key.keysym.sym;
    if (rebind_.key) {
        // Escape cancels; F1 stays the overlay's.
        if (sym != SDLK_ESCAPE && sym != SDLK_F1) {
            bindings_.bindKey(*rebind_.key, SDL_GetKeyName(sym));
            saveSettings();
        }
        rebind_.key.reset();
        return;
    }
    if (sym == SDLK_F1) {
        showOverlay_ = !showOverlay_;
        return;
    }
    if (sym == SDLK_ESCAPE) {
        setPaused(!paused_);
        return;
    }
    if (ImGui::GetIO().WantCaptureKeyboard) return;
    if (auto a = bindings_.actionForKey(SDL_GetKeyName(sym))) actionDown(*a, true);
}

void Client::onKeyUp(const SDL_KeyboardEvent& key) {
    if (auto a = bindings_.actionForKey(SDL_GetKeyName(key.keysym.sym))) actionDown(*a, false);
}

void Client::actionDown(Action action, bool down) {
    auto i = static_cast<size_t>(action);
    if (i < 4)
        router_->setMoveKey(static_cast<int>(i), down && !paused_);
    else if (down && !paused_)
        router_->pressAction(action);
}

void Client::setPaused(bool paused) {
    paused_ = paused;
    if (paused) router_->releaseAll();
    if (!paused) showSettings_ = false;
}

// --- pointers ------------------------------------------------------------------------------------

void Client::onMouseButton(const SDL_MouseButtonEvent& button) {
    // Touches come as fingers; SDL's mouse copies of them are left out.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || paused_) return;
    Vector2 at = window_.toDesign(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        if (!ImGui::GetIO().WantCaptureMouse) router_->pointerDown(-1, at, true);
    } else {
        router_->pointerUp(-1, at, true);
    }
}

void Client::onMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID || paused_) return;
    router_->pointerMove(-1, window_.toDesign(static_cast<float>(motion.x), static_cast<float>(motion.y)), true);
}

void Client::onFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (paused_) return;
    int w = 1, h = 1;
    window_.drawableSize(w, h);
    Vector2 at =
        window_.screenMap().toDesign({finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)});
    auto id = static_cast<int64_t>(finger.fingerId);
    // The first finger down is also the engine's pointer.
    bool primary = router_->isPrimary(id);
    if (type == SDL_FINGERDOWN && !ImGui::GetIO().WantCaptureMouse) router_->pointerDown(id, at, primary);
    if (type == SDL_FINGERMOTION) router_->pointerMove(id, at, primary);
    if (type == SDL_FINGERUP) router_->pointerUp(id, at, primary);
}

// --- game controllers ----------------------------------------------------------------------------

void Client::onControllerAxis(const SDL_ControllerAxisEvent& axis) {
    float v = padAxis(axis.value);
    switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        padLeft_.x = v;
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        padLeft_.y = -v;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        padRight_.x = v;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        padRight_.y = -v;
        break;
    default:
        break;
    }
    if (!paused_) router_->setPadSticks(padLeft_, padRight_);
}

void Client::onControllerButtonDown(const SDL_ControllerButtonEvent& event) {
    auto button = static_cast<SDL_GameControllerButton>(event.button);
    const char* name = SDL_GameControllerGetStringForButton(button);
    if (!name) return;
    if (rebind_.button) {
        bindings_.bindButton(*rebind_.button, name);
        rebind_.button.reset();
        saveSettings();
        return;
    }
    if (button == SDL_CONTROLLER_BUTTON_START) {
        setPaused(!paused_);
        return;
    }
    if (auto a = bindings_.actionForButton(name)) actionDown(*a, true);
}

void Client::onControllerButtonUp(const SDL_ControllerButtonEvent& event) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.button));
    if (!name) return;
    if (auto a = bindings_.actionForButton(name)) actionDown(*a, false);
}

} // namespace vh::client
