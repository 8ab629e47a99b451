#include "ClientApp.h"

#include "Bindings.h"
#include "Gl.h"
#include "InputRouter.h"
#include "ScreenRenderer.h"
#include "ToneSynth.h"
#include "UiLayout.h"
#include "WorldRenderer.h"

#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "game/Game.h"
#include "platform/Application.h"
#include "platform/AudioLog.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Handlers.h"
#include "platform/Input.h"
#include "platform/Joystick.h"
#include "platform/Look.h"
#include "platform/SceneManager.h"
#include "platform/Toggle.h"
#include "player/PlayerActionController.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

namespace vh::client {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60;
constexpr float kDesignW = 1280, kDesignH = 720;
constexpr const char* kTitleScene = "Welcome";
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

Camera* gameCamera() {
    if (Camera* c = CameraFollow::mainCamera.get()) return c;
    return Camera::main();
}

struct Rebind {
    std::optional<Action> key, button;
};

class Client {
public:
    Client(const ClientOptions& o, Clock::time_point start) : options_(o), processStart_(start) {}
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    int run();

private:
    bool openWindow(std::string& error);
    void loadFonts();
    void bootGame();
    bool parseScript(int& status);

    void handleEvent(const SDL_Event& e);
    void actionDown(Action action, bool down);
    void setPaused(bool paused);

    void step();
    void scriptStep();
    void playTones();
    void drawFrame();
    void drawOverlay();
    void drawPause();
    void drawSettings();
    void saveSettings();
    void showNotice(std::string text) {
        notice_ = std::move(text);
        noticeUntil_ = Clock::now() + std::chrono::seconds(8);
    }
    bool writeScreenshot(const std::string& path, std::string& error);
    void printReport();

    ScreenMap screenMap() const;
    Vector2 toDesign(float windowX, float windowY) const;

    ClientOptions options_;
    Clock::time_point processStart_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    Fonts fonts_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<ScreenRenderer> screen_;
    ToneSynth synth_;

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Console> console_;
    std::ostringstream promptOut_, promptErr_;
    std::unique_ptr<Console> prompt_;

    std::vector<ConsoleCommand> script_;
    size_t scriptAt_ = 0;
    int64_t scriptFrames_ = 0;
    bool scriptDone_ = true;
    int scriptStatus_ = 0;

    std::filesystem::path bindingsPath_;
    Bindings bindings_ = Bindings::defaults();
    std::string notice_;
    Clock::time_point noticeUntil_{};
    Rebind rebind_;

    std::unique_ptr<InputRouter> router_;
    Vector2 padLeft_{0, 0}, padRight_{0, 0};
    std::vector<SDL_GameController*> pads_;

    bool running_ = true;
    bool paused_ = false;
    bool showOverlay_ = false;
    bool showSettings_ = false;
    size_t tonesHeard_ = 0;
    std::string promptLine_;
    std::deque<std::string> promptLog_;
    char promptBuffer_[256] = {};

    std::deque<double> frameMs_, tickMs_, drawMs_;
    double startupMs_ = -1;
};

Client::~Client() {
    // The game goes first (its objects may still be told of their end), then what draws, then the window.
    router_.reset();
    prompt_.reset();
    console_.reset();
    engine_.reset();
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
    screen_.reset();
    world_.reset();
    if (ImGui::GetCurrentContext()) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Client::openWindow(std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // With no real display SDL may settle for its off-screen or dummy driver; that is no window to
    // play in unless asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(wanted && std::strcmp(wanted, driver) == 0)) {
        error =
            std::string("no display: only SDL's ") + driver + " video driver is available (is DISPLAY set?)";
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Vardenhall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        error = std::string("no OpenGL 3.3: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_);
    // Screenshots and measurements run as fast as they can; play waits for the screen.
    SDL_GL_SetSwapInterval(options_.screenshot.empty() && options_.measureFrames < 0 ? 1 : 0);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 330");
    loadFonts();
    world_ = std::make_unique<WorldRenderer>();
    if (!world_->ready()) {
        error = std::string("OpenGL 3.3 shaders failed: ") + world_->error();
        return false;
    }
    screen_ = std::make_unique<ScreenRenderer>(fonts_);
    return true;
}

void Client::loadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    std::error_code ec;
    std::string regular = std::string(kFontDir) + "DejaVuSans.ttf";
    std::string bold = std::string(kFontDir) + "DejaVuSans-Bold.ttf";
    if (std::filesystem::exists(regular, ec)) {
        ImFontConfig cfg;
        cfg.OversampleH = 1;
        // Latin, general punctuation (quotes, dashes) and arrows: what the language table uses.
        static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x2190, 0x21FF, 0};
        io.Fonts->AddFontFromFileTTF(regular.c_str(), 16, &cfg, ranges);
        fonts_.regular = io.Fonts->AddFontFromFileTTF(regular.c_str(), 48, &cfg, ranges);
        if (std::filesystem::exists(bold, ec))
            fonts_.bold = io.Fonts->AddFontFromFileTTF(bold.c_str(), 48, &cfg, ranges);
    } else {
        std::cerr << "vardenhall-client: " << regular
                  << " is missing (fonts-dejavu-core); using the built-in font\n";
        io.Fonts->AddFontDefault();
    }
    if (!fonts_.regular) fonts_.regular = io.Fonts->Fonts[0];
    if (!fonts_.bold) fonts_.bold = fonts_.regular;
}

bool Client::parseScript(int& status) {
    if (options_.script.empty()) return true;
    std::string error;
    std::error_code ec;
    std::optional<std::string> text;
    if (options_.script == "-") {
        text.emplace(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            std::cerr << "cannot read the script from standard input\n";
            status = static_cast<int>(ConsoleStatus::Unreadable);
            return false;
        }
    } else if (std::filesystem::is_directory(options_.script, ec)) {
        std::cerr << "cannot read script " << options_.script << ": it is a folder\n";
        status = static_cast<int>(ConsoleStatus::Unreadable);
        return false;
    }
    if (!text) text = FileSystem::readFile(options_.script, &error);
    if (!text) {
        std::cerr << "cannot read script " << options_.script << ": " << error << '\n';
        status = static_cast<int>(ConsoleStatus::Unreadable);
        return false;
    }
    if (!Console::parse(*text, script_, error)) {
        std::cerr << error << '\n';
        status = static_cast<int>(ConsoleStatus::ScriptError);
        return false;
    }
    scriptDone_ = script_.empty();
    return true;
}

void Client::bootGame() {
    EngineConfig config;
    config.seed = options_.seed;
    config.assetsDir = options_.assetsDir;
    config.dataDir = options_.dataDir;
    config.screenWidth = static_cast<int>(kDesignW);
    config.screenHeight = static_cast<int>(kDesignH);
    engine_ = std::make_unique<Engine>(config);
    engine_->log().setEcho(options_.verbose);
    engine_->application().setDesktop(true);
    resetGameState();
    console_ = std::make_unique<Console>(*engine_, std::cout, std::cerr, ConsoleOptions{kStep});
    prompt_ = std::make_unique<Console>(*engine_, promptOut_, promptErr_, ConsoleOptions{kStep});
    router_ = std::make_unique<InputRouter>(
        *engine_, [] { return gameCamera(); }, Vector2{kDesignW, kDesignH});
    SceneManager::loadScene(kTitleScene);
    console_->frame();
    if (SceneManager::activeSceneName() != kTitleScene)
        std::cerr << "the title scene \"" << kTitleScene
                  << "\" is not in the data; running in an empty scene\n";
}

ScreenMap Client::screenMap() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return ScreenMap::fit(kDesignW, kDesignH, static_cast<float>(w), static_cast<float>(h));
}

// --- input ---------------------------------------------------------------------------------------

Vector2 Client::toDesign(float x, float y) const {
    // Mouse events come in window units; drawing is in drawable pixels.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return screenMap().toDesign({x * static_cast<float>(dw) / static_cast<float>(ww),
                                 y * static_cast<float>(dh) / static_cast<float>(wh)});
}

void Client::setPaused(bool paused) {
    paused_ = paused;
    if (paused) router_->releaseAll();
    if (!paused) showSettings_ = false;
}

void Client::actionDown(Action action, bool down) {
    auto i = static_cast<size_t>(action);
    if (i < 4)
        router_->setMoveKey(static_cast<int>(i), down && !paused_);
    else if (down && !paused_)
        router_->pressAction(action);
}

float padAxis(Sint16 v) {
    float f = static_cast<float>(v) / 32767.0f;
    return std::fabs(f) < 0.2f ? 0.0f : std::clamp(f, -1.0f, 1.0f);
}

void Client::handleEvent(const SDL_Event& e) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
    case SDL_QUIT:
        running_ = false;
        break;
    case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        SDL_Keycode sym = e.key.keysym.sym;
        if (rebind_.key) {
            // Escape cancels; F1 stays the overlay's.
            if (sym != SDLK_ESCAPE && sym != SDLK_F1) {
                bindings_.bindKey(*rebind_.key, SDL_GetKeyName(sym));
                saveSettings();
            }
            rebind_.key.reset();
            break;
        }
        if (sym == SDLK_F1) {
            showOverlay_ = !showOverlay_;
            break;
        }
        if (sym == SDLK_ESCAPE) {
            setPaused(!paused_);
            break;
        }
        if (io.WantCaptureKeyboard) break;
        if (auto a = bindings_.actionForKey(SDL_GetKeyName(sym))) actionDown(*a, true);
        break;
    }
    case SDL_KEYUP:
        if (auto a = bindings_.actionForKey(SDL_GetKeyName(e.key.keysym.sym))) actionDown(*a, false);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) router_->releaseAll();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            io.WantCaptureMouse || paused_)
            break;
        router_->pointerDown(-1, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                             true);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || paused_) break;
        router_->pointerMove(-1, toDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                             true);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || paused_) break;
        router_->pointerUp(-1, toDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                           true);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (paused_) break;
        int w = 1, h = 1;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        Vector2 at =
            screenMap().toDesign({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
        auto id = static_cast<int64_t>(e.tfinger.fingerId);
        // The first finger down is also the engine's pointer.
        bool primary = router_->isPrimary(id);
        if (e.type == SDL_FINGERDOWN && !io.WantCaptureMouse) router_->pointerDown(id, at, primary);
        if (e.type == SDL_FINGERMOTION) router_->pointerMove(id, at, primary);
        if (e.type == SDL_FINGERUP) router_->pointerUp(id, at, primary);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        padLeft_ = padRight_ = {0, 0};
        router_->setPadSticks(padLeft_, padRight_);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        float v = padAxis(e.caxis.value);
        switch (e.caxis.axis) {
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
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
        auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
        const char* name = SDL_GameControllerGetStringForButton(button);
        if (!name) break;
        if (rebind_.button) {
            bindings_.bindButton(*rebind_.button, name);
            rebind_.button.reset();
            saveSettings();
            break;
        }
        if (button == SDL_CONTROLLER_BUTTON_START) {
            setPaused(!paused_);
            break;
        }
        if (auto a = bindings_.actionForButton(name)) actionDown(*a, true);
        break;
    }
    case SDL_CONTROLLERBUTTONUP: {
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (!name) break;
        if (auto a = bindings_.actionForButton(name)) actionDown(*a, false);
        break;
    }
    default:
        break;
    }
}

// --- stepping ------------------------------------------------------------------------------------

void Client::step() {
    if (!scriptDone_) {
        scriptStep();
        return;
    }
    router_->beforeFrame();
    engine_->tick(kStep);
}

void Client::scriptStep() {
    // The script plays at the game's pace: a wait or a run of frames takes one frame per step.
    if (scriptFrames_ > 0) {
        console_->frame();
        --scriptFrames_;
        return;
    }
    if (scriptAt_ >= script_.size() || engine_->application().quitRequested()) {
        scriptDone_ = true;
        if (scriptStatus_ == 0 && console_->failedExpectations() > 0) scriptStatus_ = 1;
        std::cerr << "script finished" << (scriptStatus_ ? " with failures" : "") << '\n';
        return;
    }
    const ConsoleCommand& c = script_[scriptAt_++];
    if (c.kind == ConsoleCommand::Kind::Wait) {
        // Whole frames, as the console counts them.
        double q = c.seconds / kStep;
        scriptFrames_ = static_cast<int64_t>(std::ceil(q - std::max(1e-6, q * 1e-6)));
        return;
    }
    if (c.kind == ConsoleCommand::Kind::Frames) {
        scriptFrames_ = c.count;
        return;
    }
    Console::Outcome outcome = console_->execute(c);
    if (outcome == Console::Outcome::Failed || outcome == Console::Outcome::ScriptError) {
        scriptStatus_ = outcome == Console::Outcome::Failed ? 1 : 2;
        scriptAt_ = script_.size();
    }
}

void Client::playTones() {
    const auto& plays = engine_->audio().plays();
    if (plays.size() < tonesHeard_) tonesHeard_ = 0;
    for (; tonesHeard_ < plays.size(); ++tonesHeard_)
        if (!plays[tonesHeard_].clip.empty()) synth_.play(plays[tonesHeard_].clip, plays[tonesHeard_].volume);
}

// --- drawing -------------------------------------------------------------------------------------

void Client::drawFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    ScreenMap map = screenMap();
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Viewport vp;
    vp.x = static_cast<int>(map.offsetX);
    vp.width = static_cast<int>(std::lround(kDesignW * map.scale));
    vp.height = static_cast<int>(std::lround(kDesignH * map.scale));
    vp.y = h - static_cast<int>(map.offsetY) - vp.height;

    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glClearColor(0.42f, 0.55f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    world_->draw(*engine_, gameCamera(), vp);
    glDisable(GL_SCISSOR_TEST);

    screen_->draw(*engine_, router_->widgets(), map, router_->held());
    if (showOverlay_) drawOverlay();
    if (paused_) drawPause();
    if (showSettings_) drawSettings();
    if (!notice_.empty() && Clock::now() > noticeUntil_) notice_.clear();
    if (!notice_.empty()) {
        ImGui::GetForegroundDrawList()->AddText(
            ImVec2(map.offsetX + 8, map.offsetY + map.scale * kDesignH - 24), IM_COL32(255, 220, 120, 255),
            notice_.c_str());
    }

    ImGui::Render();
    glViewport(0, 0, w, h);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Client::drawOverlay() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(460, 420), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    if (!ImGui::Begin("Developer (F1)", &showOverlay_)) {
        ImGui::End();
        return;
    }
    auto avg = [](const std::deque<double>& d) {
        return d.empty() ? 0.0 : std::accumulate(d.begin(), d.end(), 0.0) / static_cast<double>(d.size());
    };
    ImGui::Text("frame %.2f ms  (game %.2f ms, drawing %.2f ms)", avg(frameMs_), avg(tickMs_), avg(drawMs_));
    const FrameProfile& p = engine_->profile();
    ImGui::Text("scene %.0f  start %.0f  fixed %.0f (%d steps)  physics %.0f us", p.sceneUs, p.startUs,
                p.fixedUs, p.fixedSteps, p.physicsUs);
    ImGui::Text("input %.0f  update %.0f  animate %.0f  destroy %.0f  gui %.0f us", p.inputUs, p.updateUs,
                p.animateUs, p.destroyUs, p.guiUs);
    ImGui::Text("objects %zu live, %zu in store; %d shapes drawn; scene %s", engine_->liveObjects().size(),
                engine_->objectCount(), world_->drawnShapes(), SceneManager::activeSceneName().c_str());
    if (startupMs_ >= 0) ImGui::Text("start-up to the title: %.0f ms", startupMs_);
    ImGui::Separator();
    ImGui::BeginChild("console", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true);
    for (const std::string& line : promptLog_)
        ImGui::TextUnformatted(line.c_str());
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputText("##command", promptBuffer_, sizeof promptBuffer_,
                         ImGuiInputTextFlags_EnterReturnsTrue)) {
        std::string line = promptBuffer_;
        promptBuffer_[0] = 0;
        promptLog_.push_back("> " + line);
        prompt_->executeLine(line);
        for (std::ostringstream* s : {&promptOut_, &promptErr_}) {
            std::istringstream in(s->str());
            for (std::string l; std::getline(in, l);)
                promptLog_.push_back(l);
            s->str("");
            s->clear();
        }
        while (promptLog_.size() > 300)
            promptLog_.pop_front();
        ImGui::SetKeyboardFocusHere(-1);
    }
    ImGui::End();
}

void Client::drawPause() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(260, 0));
    ImGui::Begin("Paused", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove);
    ImVec2 full(-1, 0);
    if (ImGui::Button("Resume", full)) setPaused(false);
    // Saving is the battle screen's own save button; other screens have nothing to save.
    bool canSave = Handlers::has("PlayerActionController.saveClick") &&
                   engine_->firstComponentOfType("PlayerActionController") != nullptr;
    if (!canSave) ImGui::BeginDisabled();
    if (ImGui::Button("Save", full)) {
        Handlers::invoke("PlayerActionController.saveClick");
        showNotice(PlayerActionController::finishSaveNotice()); // what the battle screen's notice says
    }
    if (!canSave) ImGui::EndDisabled();
    if (ImGui::Button("Settings", full)) showSettings_ = true;
    if (ImGui::Button("Quit", full)) running_ = false;
    ImGui::End();
}

void Client::drawSettings() {
    // Beside the pause menu, not over it.
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 16, 16), ImGuiCond_FirstUseEver, ImVec2(1, 0));
    ImGui::SetNextWindowSize(ImVec2(520, 0), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Settings", &showSettings_)) {
        ImGui::End();
        return;
    }
    if (ImGui::BeginTable("bindings", 3, ImGuiTableFlags_Borders)) {
        ImGui::TableSetupColumn("action");
        ImGui::TableSetupColumn("key");
        ImGui::TableSetupColumn("controller");
        ImGui::TableHeadersRow();
        for (size_t i = 0; i < kActionCount; ++i) {
            auto a = static_cast<Action>(i);
            ImGui::PushID(static_cast<int>(i));
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(std::string(actionName(a)).c_str());
            ImGui::TableNextColumn();
            std::string key = rebind_.key == a ? "press a key..." : bindings_.key(a);
            if (ImGui::Button((key + "##key").c_str(), ImVec2(-1, 0))) rebind_.key = a;
            ImGui::TableNextColumn();
            std::string pad = rebind_.button == a ? "press a button..." : bindings_.button(a);
            if (pad.empty()) pad = "-";
            if (ImGui::Button((pad + "##pad").c_str(), ImVec2(-1, 0))) rebind_.button = a;
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    float volume = bindings_.volume;
    if (ImGui::SliderFloat("volume", &volume, 0, 1)) {
        bindings_.volume = synth_.volume = volume;
    }
    if (ImGui::IsItemDeactivatedAfterEdit()) saveSettings();
    if (ImGui::Checkbox("mute", &bindings_.mute)) {
        synth_.mute = bindings_.mute;
        saveSettings();
    }
    if (!synth_.isOpen()) ImGui::TextUnformatted("no sound device: playing in silence");
    if (ImGui::Button("Default bindings")) {
        Bindings d = Bindings::defaults();
        d.volume = bindings_.volume;
        d.mute = bindings_.mute;
        bindings_ = d;
        saveSettings();
    }
    ImGui::End();
}

void Client::saveSettings() {
    std::string error;
    if (!saveBindings(bindingsPath_, bindings_, error)) {
        showNotice(error);
        std::cerr << "vardenhall-client: " << error << '\n';
    }
}

bool Client::writeScreenshot(const std::string& path, std::string& error) {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; the file's run top-down, and it needs no alpha.
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + c];
    if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

void Client::printReport() {
    Json report;
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    ScreenMap map = screenMap();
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

int Client::run() {
    registerGame();
    int status = 0;
    if (!parseScript(status)) return status;
    std::string error;
    if (!openWindow(error)) {
        std::cerr << "vardenhall-client: " << error << '\n';
        return 2;
    }
    bindingsPath_ =
        options_.bindingsFile.empty() ? defaultBindingsPath() : std::filesystem::path(options_.bindingsFile);
    BindingsLoad loaded = loadBindings(
        bindingsPath_,
        [](std::string_view k) { return SDL_GetKeyFromName(std::string(k).c_str()) != SDLK_UNKNOWN; },
        [](std::string_view b) {
            return SDL_GameControllerGetButtonFromString(std::string(b).c_str()) !=
                   SDL_CONTROLLER_BUTTON_INVALID;
        });
    bindings_ = loaded.bindings;
    if (!loaded.problem.empty()) {
        std::cerr << "vardenhall-client: " << loaded.problem << '\n';
        showNotice(loaded.problem);
    }
    synth_.volume = bindings_.volume;
    synth_.mute = bindings_.mute;
    if (!synth_.open(error))
        std::cerr << "vardenhall-client: no sound device (" << error << "); playing in silence\n";

    bootGame();
    bool batch = !options_.screenshot.empty() || options_.measureFrames >= 0;
    const int toMeasure = std::max(0, options_.measureFrames);
    if (batch && !script_.empty()) {
        // As fast as the runner: the script runs through, then the frame after it is drawn.
        ConsoleStatus s = console_->run(script_);
        scriptStatus_ = static_cast<int>(s);
        scriptDone_ = true;
    }

    auto last = Clock::now();
    double owed = 0;
    int measured = 0;
    while (running_) {
        auto frameStart = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handleEvent(e);
        double gameMs = 0;
        if (batch) {
            if (measured > 0) {
                auto t = Clock::now();
                step();
                gameMs = msSince(t);
            }
        } else {
            owed += std::chrono::duration<double>(frameStart - last).count();
            last = frameStart;
            if (paused_) owed = 0;
            auto t = Clock::now();
            for (int n = 0; owed >= kStep && n < 5; ++n) {
                step();
                owed -= kStep;
            }
            // A slow machine drops time rather than spiralling.
            owed = std::min(owed, static_cast<double>(kStep));
            gameMs = msSince(t);
        }
        if (engine_->application().quitRequested()) running_ = false;
        playTones();
        auto drawStart = Clock::now();
        drawFrame();
        if (batch && measured >= toMeasure) {
            glFinish();
            if (!options_.screenshot.empty() && !writeScreenshot(options_.screenshot, error)) {
                std::cerr << "vardenhall-client: " << error << '\n';
                return 3;
            }
        }
        SDL_GL_SwapWindow(window_);
        if (batch) glFinish();
        double drawMs = msSince(drawStart);
        if (startupMs_ < 0) startupMs_ = msSince(processStart_);
        if (!batch || measured > 0) {
            frameMs_.push_back(msSince(frameStart));
            tickMs_.push_back(gameMs);
            drawMs_.push_back(drawMs);
            if (!batch && frameMs_.size() > 120)
                frameMs_.pop_front(), tickMs_.pop_front(), drawMs_.pop_front();
        }
        if (batch) {
            if (measured >= toMeasure) break;
            ++measured;
        }
    }
    if (batch) printReport();
    if (scriptStatus_ == 0 && console_->failedExpectations() > 0) scriptStatus_ = 1;
    return scriptStatus_;
}

} // namespace

int runClient(const ClientOptions& options, std::chrono::steady_clock::time_point processStart) {
    Client client(options, processStart);
    return client.run();
}

} // namespace vh::client
