// The device events of the window, each kind to its own step: keys drive the bound actions, the
// menus' focus, pause and the overlay; the mouse and fingers are pointers on the screen's widgets;
// game controllers give sticks and buttons. ImGui sees every event first and keeps what its windows
// want: the overlay's console line, while it has the keyboard, takes every key.
#include "Client.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace vh::client {

namespace {

// Sticks rest a little off centre, so anything under a fifth of full travel counts as zero: 6553
// gives 0, while 6554 gives about 0.2. The clamp is for -32768, which divides to slightly less
// than -1.
float padAxis(Sint16 v) {
    float f = static_cast<float>(v) / 32767.0f;
    return std::fabs(f) < 0.2f ? 0.0f : std::clamp(f, -1.0f, 1.0f);
}

} // namespace

// Hands ImGui the key releases that handleEvent held back, then forgets this batch's presses, so
// that later releases go straight through again.
void Client::replayDeferredKeys() {
    for (SDL_Event& e : deferredKeyUps_)
        ImGui_ImplSDL2_ProcessEvent(&e);
    deferredKeyUps_.clear();
    keysDownThisFrame_.clear();
}

void Client::handleEvent(const SDL_Event& e) {
    // A key pressed and released within one batch would look to ImGui as if it had never been
    // down, so its release waits for replayDeferredKeys. Only ImGui's copy waits: the switch below
    // still gives the game the release at once.
    if (e.type == SDL_KEYUP && std::find(keysDownThisFrame_.begin(), keysDownThisFrame_.end(),
                                         e.key.keysym.scancode) != keysDownThisFrame_.end())
        deferredKeyUps_.push_back(e);
    else
        ImGui_ImplSDL2_ProcessEvent(&e);
    if (e.type == SDL_KEYDOWN) keysDownThisFrame_.push_back(e.key.keysym.scancode);
#if defined(__EMSCRIPTEN__)
    // Browsers let a page start sound only from a user's gesture, so these events are the moment
    // to try. openSound itself tries just once.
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
        // Keys let go while another window has the focus send no release here, so whatever is held
        // is dropped now, or the hero would keep walking.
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
        // SDL sends a controller's axis and button events only once it has been opened. In this
        // event "which" is a device index, as SDL_GameControllerOpen expects.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // An unplugged pad sends no last centring event, so its sticks would stay tilted without
        // this reset.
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

namespace {

// The arrows move the hero (and walk the menus) besides whatever keys are bound: 0 up .. 3 right.
int arrowIndex(SDL_Keycode sym) {
    // These numbers index kMoves and arrowsDown_ and are cast to Action, so the order must match
    // the first four actions as well.
    switch (sym) {
    case SDLK_UP: return 0;
    case SDLK_DOWN: return 1;
    case SDLK_LEFT: return 2;
    case SDLK_RIGHT: return 3;
    default: return -1;
    }
}

// Indexed by arrowIndex's result and by the direction navigateByStick works out, so the order is
// fixed: up, down, left, right.
constexpr FocusMove kMoves[] = {FocusMove::Up, FocusMove::Down, FocusMove::Left, FocusMove::Right};

} // namespace

// The first taker wins: a waiting rebind, F1, ImGui's text fields, the pause menu, ImGui's other
// windows, the focused menu, a bound action, and last the plain arrows. Moving a step changes who
// gets a key.
void Client::onKeyDown(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    bool repeat = key.repeat != 0;
    if (rebind_.key) {
        // The key that chose the button in the settings may still be held, and its repeats must
        // not be taken as the new binding.
        if (repeat) return;
        // Escape cancels; F1 stays the overlay's.
        if (sym != SDLK_ESCAPE && sym != SDLK_F1) {
            bindings_.bindKey(*rebind_.key, SDL_GetKeyName(sym));
            saveSettings();
        }
        rebind_.key.reset();
        return;
    }
    if (sym == SDLK_F1) {
        if (repeat) return;
        showOverlay_ = !showOverlay_;
        // Typing goes to the console line at once, and nothing typed reaches the game.
        focusPrompt_ = showOverlay_;
        // Closing the overlay has to clear this flag, because while it is set the check further
        // down drops every key.
        if (!showOverlay_) promptHasFocus_ = false;
        if (showOverlay_) router_->releaseAll();
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    // ImGui's wish for the keys is only heard while one of its windows is open: it says what its last
    // frame wanted, so a window just closed would otherwise swallow the keys of the next two frames.
    bool imguiOpen = showOverlay_ || paused_ || showSettings_;
    bool imguiWantsText = imguiOpen && io.WantTextInput;
    bool imguiWantsKeys = imguiOpen && io.WantCaptureKeyboard;
    if (promptHasFocus_ || imguiWantsText) return;
    if (paused_) {
        // The pause menu's own keys (arrows, Enter) are ImGui's.
        if (sym == SDLK_ESCAPE && !repeat) {
            if (showSettings_)
                showSettings_ = false;
            else
                setPaused(false);
        }
        return;
    }
    if (sym == SDLK_ESCAPE && imguiWantsKeys && !repeat) {
        setPaused(true);
        return;
    }
    if (imguiWantsKeys) return;
    pointerLast_ = false;
    // The menu gets its look before repeats are dropped, so a held arrow or Tab keeps walking the
    // widgets, while a bound action fires once per press.
    if (menuKey(sym, (key.keysym.mod & KMOD_SHIFT) != 0, repeat)) return;
    if (repeat) return;
    if (sym == SDLK_ESCAPE) {
        setPaused(true);
        return;
    }
    // A binding on an arrow key wins over its built-in meaning. Unbound, the left arrow is 2,
    // becomes the action numbered 2 and ends in setMoveKey(2, true).
    if (auto a = bindings_.actionForKey(SDL_GetKeyName(sym))) {
        actionDown(*a, true);
    } else if (int arrow = arrowIndex(sym); arrow >= 0) {
        arrowsDown_[arrow] = true;
        actionDown(static_cast<Action>(arrow), true);
    }
}

// Returns true when the menu has used the key; false lets onKeyDown go on to the bindings. The
// first Tab only wakes the focus, and later ones step it, backwards with Shift.
bool Client::menuKey(SDL_Keycode sym, bool shift, bool repeat) {
    if (sym == SDLK_TAB) {
        if (!focus_.active())
            focus_.toggle();
        else
            focus_.tab(shift ? -1 : 1);
        return true;
    }
    if (!focus_.active()) return false;
    // An arrow that is bound to an action stays a game key even while the focus is active.
    if (int arrow = arrowIndex(sym); arrow >= 0 && !bindings_.actionForKey(SDL_GetKeyName(sym))) {
        focus_.move(kMoves[arrow]);
        return true;
    }
    if (repeat) return false;
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE) {
        pressFocused();
        return true;
    }
    if (sym == SDLK_ESCAPE) {
        // Read before back() is called, so the choice rests on the state Escape found. With no
        // back widget, Escape opens the pause menu only if the focus was not engaged; otherwise
        // the key is simply used up.
        bool engaged = focus_.engaged();
        if (GameObject* back = focus_.back()) {
            if (!advertShowing_) router_->press(*back);
        } else if (!engaged)
            setPaused(true);
        return true;
    }
    return false;
}

void Client::pressFocused() {
    if (advertShowing_) return;
    if (GameObject* f = focus_.focused()) router_->press(*f);
}

// Releases are not held up by pause, focus or ImGui, so a movement key cannot stick. An arrow is
// released only if its press went to the hero: one that moved the menu focus never set
// arrowsDown_.
void Client::onKeyUp(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    if (auto a = bindings_.actionForKey(SDL_GetKeyName(sym))) {
        actionDown(*a, false);
    } else if (int arrow = arrowIndex(sym); arrow >= 0 && arrowsDown_[arrow]) {
        arrowsDown_[arrow] = false;
        actionDown(static_cast<Action>(arrow), false);
    }
}

// The first four actions are movement and are held, so both press and release are passed on; the
// rest fire on the press alone. While paused or under an advert a movement press is sent as "up".
void Client::actionDown(Action action, bool down) {
    auto i = static_cast<size_t>(action);
    if (i < 4)
        router_->setMoveKey(static_cast<int>(i), down && !paused_ && !advertShowing_);
    else if (down && !paused_ && !advertShowing_)
        router_->pressAction(action);
}

void Client::setPaused(bool paused) {
    // Only the change into pause asks for the focus, so drawPause takes it once and not again on a
    // repeated call.
    if (paused && !paused_) focusPause_ = true;
    paused_ = paused;
    if (paused) router_->releaseAll();
    if (!paused) showSettings_ = false;
}

// --- pointers ------------------------------------------------------------------------------------

void Client::onMouseButton(const SDL_MouseButtonEvent& button) {
    // Touches come as fingers; SDL's mouse copies of them are left out.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || paused_) return;
    pointerLast_ = true;
    Vector2 at = window_.toDesign(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // Only the press is withheld from the game when ImGui or an advert has the pointer. The
        // release below is always passed on, so a drag that ends over an ImGui window still
        // finishes. The mouse uses pointer id -1.
        if (!ImGui::GetIO().WantCaptureMouse && !advertShowing_) router_->pointerDown(-1, at, true);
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
    pointerLast_ = true;
    int w = 1, h = 1;
    // SDL gives finger positions as fractions of the window, so they scale straight to drawable
    // pixels: 0.5 across a 2560-pixel drawable is 1280. The mouse path starts from window units
    // instead.
    window_.drawableSize(w, h);
    Vector2 at =
        window_.screenMap().toDesign({finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)});
    auto id = static_cast<int64_t>(finger.fingerId);
    // The first finger down is also the engine's pointer.
    bool primary = router_->isPrimary(id);
    if (type == SDL_FINGERDOWN && !ImGui::GetIO().WantCaptureMouse && !advertShowing_)
        router_->pointerDown(id, at, primary);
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
        // SDL's stick Y grows downwards; negated, up is positive, which navigateByStick relies on.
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
    // A stick coming back to rest reads 0 and does not take over from the pointer.
    if (v != 0) pointerLast_ = false;
}

void Client::navigateByStick(double seconds) {
    int direction = -1;
    if (focus_.active() && !focus_.playing()) {
        if (std::fabs(padLeft_.x) >= 0.5f || std::fabs(padLeft_.y) >= 0.5f)
            direction = std::fabs(padLeft_.y) >= std::fabs(padLeft_.x) ? (padLeft_.y > 0 ? 0 : 1)
                                                                        : (padLeft_.x < 0 ? 2 : 3);
    }
    // Forgetting the direction at rest makes the next tilt move at once, even if it is the same
    // way.
    if (direction < 0) {
        stickDirection_ = -1;
        return;
    }
    if (direction != stickDirection_) {
        stickDirection_ = direction;
        stickRepeat_ = 0.35;
        focus_.move(kMoves[direction]);
        return;
    }
    stickRepeat_ -= seconds;
    if (stickRepeat_ <= 0) {
        stickRepeat_ = 0.15;
        focus_.move(kMoves[direction]);
    }
}

void Client::onControllerButtonDown(const SDL_ControllerButtonEvent& event) {
    auto button = static_cast<SDL_GameControllerButton>(event.button);
    const char* name = SDL_GameControllerGetStringForButton(button);
    if (!name) return;
    // Comes before Start and the pause branch, since otherwise B would close the settings instead
    // of being bound.
    if (rebind_.button) {
        bindings_.bindButton(*rebind_.button, name);
        rebind_.button.reset();
        saveSettings();
        return;
    }
    pointerLast_ = false;
    if (button == SDL_CONTROLLER_BUTTON_START) {
        setPaused(!paused_);
        return;
    }
    if (paused_) {
        // The pause menu's d-pad and A are ImGui's; B steps back out of it.
        if (button == SDL_CONTROLLER_BUTTON_B) {
            if (showSettings_)
                showSettings_ = false;
            else
                setPaused(false);
        }
        return;
    }
    if (menuButton(button)) return;
    if (auto a = bindings_.actionForButton(name)) actionDown(*a, true);
}

bool Client::menuButton(SDL_GameControllerButton button) {
    if (button == SDL_CONTROLLER_BUTTON_BACK) {
        focus_.toggle();
        return true;
    }
    if (!focus_.active()) return false;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: focus_.move(FocusMove::Up); return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: focus_.move(FocusMove::Down); return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: focus_.move(FocusMove::Left); return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: focus_.move(FocusMove::Right); return true;
    case SDL_CONTROLLER_BUTTON_A: pressFocused(); return true;
    case SDL_CONTROLLER_BUTTON_B:
        // Unlike Escape, B does not open the pause menu when there is nothing to go back to; it is
        // used up either way.
        if (GameObject* back = focus_.back(); back && !advertShowing_) router_->press(*back);
        return true;
    default: return false;
    }
}

void Client::onControllerButtonUp(const SDL_ControllerButtonEvent& event) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.button));
    if (!name) return;
    if (auto a = bindings_.actionForButton(name)) actionDown(*a, false);
}

} // namespace vh::client
