#pragma once
// The client's parts put together (private to apps/client). One Client runs one window:
//   start()   reads the script, opens the window, loads the bindings and the sound, boots the game;
//   frame()   one pass of the main loop: device events, the game's fixed steps, the tones, drawing;
//   finish()  after the last frame: the measurement report and the exit status.
// run() is start, frame while running(), finish; a host that owns the loop (a browser) calls frame()
// itself.
//
// Where the parts live: ClientApp.cpp the loop, stepping and the composition of a drawn frame;
// ClientEvents.cpp the device events (keys, mouse, fingers, game controllers); ClientMenus.cpp the
// pause menu, the settings and the developer overlay; ClientReport.cpp the measurement report;
// ClientWindow the window, GL and fonts; ScriptPlayer the console script played in the window.
#include "Bindings.h"
#include "ClientApp.h"
#include "ClientWindow.h"
#include "InputRouter.h"
#include "MenuFocus.h"
#include "Recorder.h"
#include "ScreenRenderer.h"
#include "ScriptPlayer.h"
#include "SoundCues.h"
#include "ToneSynth.h"
#include "WorldRenderer.h"

#include "platform/Console.h"
#include "platform/Engine.h"

#include <SDL.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vh::client {

using Clock = std::chrono::steady_clock;
inline constexpr float kStep = 1.0f / 60;

// The camera the game draws through: the follow camera of a battle scene, else the scene's main one.
Camera* gameCamera();

class Client {
public:
    Client(const ClientOptions& o, Clock::time_point start) : options_(o), processStart_(start) {}
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    int run();
    // False when the client cannot start; exitCode() says why.
    bool start();
    void frame();
    bool running() const { return running_; }
    int finish();
    int exitCode() const { return exitCode_; }
#if defined(__EMSCRIPTEN__)
    // For the page's tests and developers (ClientWeb.cpp): the shown widgets where a finger finds them,
    // in the canvas's CSS pixels, as JSON; one console line run as the F1 overlay runs it, its output.
    std::string webWidgets() const;
    std::string webConsole(const std::string& line);
#endif

private:
    struct Rebind {
        std::optional<Action> key, button;
    };

    // ClientApp.cpp
    void bootGame();
    void step();
    void playTones();
    void drawFrame();
    bool batch() const { return !options_.screenshot.empty() || options_.measureFrames >= 0; }

    ScriptPlayer::Listener recording();

    // ClientEvents.cpp
    void handleEvent(const SDL_Event& e);
    // Key-ups of keys that went down in the same frame reach ImGui a frame later, so that it sees the
    // press (it reads keys as held or not, once a frame).
    void replayDeferredKeys();
    // The pad's stick walks the menus' focus while it is held, with a pause before it repeats.
    void navigateByStick(double seconds);
    bool menuKey(SDL_Keycode sym, bool shift, bool repeat);
    bool menuButton(SDL_GameControllerButton button);
    void pressFocused();
    void onKeyDown(const SDL_KeyboardEvent& key);
    void onKeyUp(const SDL_KeyboardEvent& key);
    void onMouseButton(const SDL_MouseButtonEvent& button);
    void onMouseMotion(const SDL_MouseMotionEvent& motion);
    void onFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void onControllerAxis(const SDL_ControllerAxisEvent& axis);
    void onControllerButtonDown(const SDL_ControllerButtonEvent& button);
    void onControllerButtonUp(const SDL_ControllerButtonEvent& button);
    void actionDown(Action action, bool down);
    void setPaused(bool paused);

#if defined(__EMSCRIPTEN__)
    // ClientWeb.cpp: the sound device opens on the first touch, click or key; before one a browser
    // keeps it silent, and opening it at start costs the page a third of a second.
    void openSound();
    bool soundTried_ = false;
#endif

    // ClientMenus.cpp
    bool advertOnShow();
    void drawOverlay();
    void drawPause();
    void drawSettings();
    void saveSettings();
    void showNotice(std::string text) {
        notice_ = std::move(text);
        noticeUntil_ = Clock::now() + std::chrono::seconds(8);
    }

    // ClientReport.cpp
    void printReport();

    ClientOptions options_;
    Clock::time_point processStart_;
    // Declared first, so it closes last: what draws and the game go before the window.
    ClientWindow window_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<ScreenRenderer> screen_;
    ToneSynth synth_;
    SoundCues cues_;

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Console> console_;
    std::ostringstream promptOut_, promptErr_;
    std::unique_ptr<Console> prompt_;
    ScriptPlayer script_;

    std::filesystem::path bindingsPath_;
    Bindings bindings_ = Bindings::defaults();
    std::string notice_;
    Clock::time_point noticeUntil_{};
    Rebind rebind_;

    std::unique_ptr<InputRouter> router_;
    MenuFocus focus_;
    Recorder recorder_;
    std::string shownScene_; // the scene last drawn, when recording (said on standard output)
    std::vector<SDL_Event> deferredKeyUps_;
    std::vector<SDL_Scancode> keysDownThisFrame_;
    bool pointerLast_ = true; // the last input was the mouse or a finger: no focus ring
    int stickDirection_ = -1; // the menu direction the pad's stick holds, -1 none
    double stickRepeat_ = 0;
    bool arrowsDown_[4] = {false, false, false, false};
    Vector2 padLeft_{0, 0}, padRight_{0, 0};
    std::vector<SDL_GameController*> pads_;

    bool running_ = true;
    bool paused_ = false;
    bool showOverlay_ = false;
    bool focusPrompt_ = false;    // the overlay's console line takes the keyboard on its next frame
    bool promptHasFocus_ = false; // ... and has it: the game's keys are off
    bool showSettings_ = false;
    bool focusPause_ = false;
    size_t tonesHeard_ = 0;
    char promptBuffer_[256] = {};
    std::deque<std::string> promptLog_;

    // The loop's clock: when the last frame began, the game time owed, the frames measured so far.
    Clock::time_point last_{}, lastFrame_{};
    double owed_ = 0;
    int measured_ = 0;
    int exitCode_ = 0;
    bool failed_ = false; // the client stops with exitCode_ and no report

    std::deque<double> frameMs_, tickMs_, drawMs_;
    double startupMs_ = -1;
    // The simulated advert on show: the shows seen so far, and the game time its watch ends.
    int32_t advertShows_ = 0;
    double advertUntil_ = -1;
    bool advertShowing_ = false; // as of the last frame drawn: the game's buttons take nothing meanwhile
};

} // namespace vh::client
