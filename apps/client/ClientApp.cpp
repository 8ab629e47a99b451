/*
 * Runs one window's game: start() opens the window, loads bindings and sound and boots the engine,
 * frame() makes one pass of the loop, and finish() turns the result into an exit status. Within a
 * pass, device events come first, then fixed game steps, then the sounds those steps caused, then
 * the drawing. Interactive play steps by the wall clock, while a batch run (a screenshot or a
 * measurement) takes one step per drawn frame and stops by itself. Script, router and recorder
 * meet in step(), so played and live input are recorded through the same recorder.
 */
#include "Client.h"

#include "Gl.h"

#include "content/CameraFollow.h"
#include "content/PlayerSelectController.h"
#include "game/Game.h"
#include "platform/Application.h"
#include "platform/AudioLog.h"
#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SimulatedAdsSdk.h"
#include "state/BattleCache.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#if defined(__EMSCRIPTEN__)
#include "WebPage.h"
#endif

namespace vh::client {

namespace {

constexpr const char* kTitleScene = "Welcome";

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

} // namespace

// Looked up anew on each call. The router is handed a function that calls this rather than a
// pointer, so a change of camera reaches it too.
Camera* gameCamera() {
    if (Camera* c = CameraFollow::mainCamera.get()) return c;
    return Camera::main();
}

Client::~Client() {
    // The game goes first (its objects may still be told of their end), then what draws, then the window.
    router_.reset();
    // Both consoles and the router were built on a reference to the engine, so they have to be
    // gone before it.
    prompt_.reset();
    console_.reset();
    engine_.reset();
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
    // The screen's paintImage callback reaches into world_, so the screen goes first. Both end
    // while window_, and with it the GL context, still exists.
    screen_.reset();
    world_.reset();
}

// On false, exitCode_ is already set: the script loader's status, 2 for no window or no shaders, 3
// for a recording that cannot be opened. A damaged bindings file or a missing sound device is
// reported and the client goes on.
bool Client::start() {
    registerGame();
    int status = 0;
    if (!script_.load(options_.script, status)) {
        exitCode_ = status;
        return false;
    }
    std::string error;
    WindowOptions w;
    w.width = options_.width;
    w.height = options_.height;
    w.fullscreen = options_.fullscreen;
    // Screenshots and measurements run as fast as they can; play waits for the screen.
    w.vsync = !batch();
    bool opened = window_.open(w, error);
    if (opened) {
        // The renderer compiles shaders, which needs the GL context that open() has just made. A
        // shader failure then shares the error path of a window that would not open.
        world_ = std::make_unique<WorldRenderer>();
        if (!world_->ready()) {
            error = std::string("OpenGL 3.3 shaders failed: ") + world_->error();
            opened = false;
        }
    }
    if (!opened) {
        std::cerr << "vardenhall-client: " << error << '\n';
        exitCode_ = 2;
        return false;
    }
    screen_ = std::make_unique<ScreenRenderer>(window_.fonts());
    screen_->paintImage = [this](ImDrawList& list, const GameObject& image, Vector2 a, Vector2 b) {
        world_->paintImage(list, image, a.x, a.y, b.x, b.y);
    };
    bindingsPath_ =
        options_.bindingsFile.empty() ? defaultBindingsPath() : std::filesystem::path(options_.bindingsFile);
    // The checks copy each name into a std::string because SDL wants a terminated C string, which
    // a string_view does not promise.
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
#if !defined(__EMSCRIPTEN__) // a browser lets sound start only after a touch: openSound() then
    if (!synth_.open(error))
        std::cerr << "vardenhall-client: no sound device (" << error << "); playing in silence\n";
#endif

    // Opened before the script can run, so that a batch run's script lines are recorded as well.
    if (!options_.record.empty() && !recorder_.open(options_.record, options_.seed, error)) {
        std::cerr << "vardenhall-client: " << error << '\n';
        exitCode_ = 3;
        return false;
    }

    bootGame();
    // As fast as the runner: the script runs through, then the frame after it is drawn.
    if (batch() && !script_.empty()) script_.runThrough(*console_, *engine_, recording());
    // The clock starts after the boot and any batch script, so the first frame does not owe the
    // game the time they took.
    last_ = lastFrame_ = Clock::now();
    return true;
}

// An empty listener when nothing is recorded; otherwise the script player's lines and frames go
// straight to the recorder.
ScriptPlayer::Listener Client::recording() {
    if (!recorder_.isOpen()) return {};
    return {[this](const std::string& line) { recorder_.line(line); }, [this] { recorder_.frame(); }};
}

// Needs world_ to exist already, for useLooks. The engine is made first here because the consoles
// and the router keep working on it.
void Client::bootGame() {
    EngineConfig config;
    config.seed = options_.seed;
    config.assetsDir = options_.assetsDir;
    config.dataDir = options_.dataDir;
    config.screenWidth = static_cast<int>(kDesignW);
    config.screenHeight = static_cast<int>(kDesignH);
    engine_ = std::make_unique<Engine>(config);
    engine_->setProfileClock(ProfileClock::Wall); // the developer overlay shows the phases
    engine_->log().setEcho(options_.verbose);
    engine_->application().setDesktop(true);
#if defined(__EMSCRIPTEN__)
    engine_->application().setLauncher(web::openLink);
#endif
    resetGameState();
    // Two consoles drive the same engine: this one writes to the process's streams and serves the
    // script and the final status, the next one writes into string streams for the overlay.
    console_ = std::make_unique<Console>(*engine_, std::cout, std::cerr, ConsoleOptions{kStep});
    prompt_ = std::make_unique<Console>(*engine_, promptOut_, promptErr_, ConsoleOptions{kStep});
    router_ = std::make_unique<InputRouter>(
        *engine_, [] { return gameCamera(); }, Vector2{kDesignW, kDesignH});
    // A skill pressed without the energy it costs says so.
    router_->onPress = [this](GameObject& button) {
        // The widget list is searched by object address to find where the pressed button is drawn,
        // so the notice appears at that button.
        if (!energyShort(button) || !screen_) return;
        for (const Widget& w : router_->widgets())
            if (w.object == &button) screen_->notify(w.rect, kNoEnergyNotice);
    };
    if (std::string problem = world_->useLooks(engine_->resources().assetsDir()); !problem.empty())
        std::cerr << "vardenhall-client: " << problem << "; drawing plain shapes\n";
    SceneManager::loadScene(kTitleScene);
    // One frame runs before the active scene is checked. A missing title scene is only a warning.
    console_->frame();
    if (SceneManager::activeSceneName() != kTitleScene)
        std::cerr << "the title scene \"" << kTitleScene
                  << "\" is not in the data; running in an empty scene\n";
}

int Client::run() {
    if (!start()) return exitCode_;
    while (running_)
        frame();
    return finish();
}

// In a batch run the first pass draws without stepping and is not timed. With measureFrames 2,
// measured_ goes 0, 1, 2: three passes, the last two stepped and timed. With a screenshot alone
// the limit is 0, so the first pass takes the picture and ends the loop.
void Client::frame() {
    const bool inBatch = batch();
    const int toMeasure = std::max(0, options_.measureFrames);
    auto frameStart = Clock::now();
    replayDeferredKeys();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handleEvent(e);
    double sinceLastFrame = std::chrono::duration<double>(frameStart - lastFrame_).count();
    lastFrame_ = frameStart;
    if (!paused_) {
        navigateByStick(sinceLastFrame);
        // In the menus the pad's stick walks the focus instead of the hero.
        bool stickWalksFocus = focus_.active() && !focus_.playing();
        router_->setPadSticks(stickWalksFocus ? Vector2{0, 0} : padLeft_, padRight_);
    }
    double gameMs = 0;
    if (inBatch) {
        if (measured_ > 0) {
            auto t = Clock::now();
            step();
            gameMs = msSince(t);
        }
    } else {
        // Real time is saved up and spent in steps of 1/60 s. A 40 ms frame gives two steps and
        // leaves about 6.7 ms for the next one.
        owed_ += std::chrono::duration<double>(frameStart - last_).count();
        last_ = frameStart;
        // last_ has still moved on, so time spent paused is thrown away instead of being caught up
        // on resuming.
        if (paused_) owed_ = 0;
        auto t = Clock::now();
        // At most five steps a frame. After a 200 ms stall they use about 83 ms, and the remaining
        // 117 ms is cut to one step below, so about 100 ms of game time is lost.
        for (int n = 0; owed_ >= kStep && n < 5; ++n) {
            step();
            owed_ -= kStep;
        }
        // A slow machine drops time rather than spiralling.
        owed_ = std::min(owed_, static_cast<double>(kStep));
        gameMs = msSince(t);
    }
    // This pass is still drawn to its end; the loop stops after it.
    if (engine_->application().quitRequested()) running_ = false;
    playTones();
    auto drawStart = Clock::now();
    drawFrame();
    if (inBatch && measured_ >= toMeasure) {
        // The picture is taken before the swap, because the back buffer's content is undefined
        // afterwards. If writing fails, failed_ makes finish() skip the report and keep exit code
        // 3.
        glFinish();
        std::string error;
        if (!options_.screenshot.empty() && !window_.writeScreenshot(options_.screenshot, error)) {
            std::cerr << "vardenhall-client: " << error << '\n';
            exitCode_ = 3;
            failed_ = true;
            running_ = false;
            return;
        }
    }
    window_.swap();
    // GL calls may return before the work is done. Waiting here puts the drawing itself into the
    // measured time.
    if (inBatch) glFinish();
    if (recorder_.isOpen() && SceneManager::activeSceneName() != shownScene_) {
        // Whoever drives a recorded window waits for this before touching a screen.
        shownScene_ = SceneManager::activeSceneName();
        // std::endl flushes, so a program reading through a pipe gets the line at once, after the
        // swap that showed the scene.
        std::cout << Json{{"shown", shownScene_}}.dump() << std::endl;
    }
    double drawMs = msSince(drawStart);
    // The negative start value marks "not measured yet", so only the first drawn frame sets it.
    if (startupMs_ < 0) startupMs_ = msSince(processStart_);
    if (!inBatch || measured_ > 0) {
        frameMs_.push_back(msSince(frameStart));
        tickMs_.push_back(gameMs);
        drawMs_.push_back(drawMs);
        // Play keeps the last 120 frames, while a batch run keeps all it timed for the report. The
        // three queues grow and shrink together, so one index means the same frame in each.
        if (!inBatch && frameMs_.size() > 120)
            frameMs_.pop_front(), tickMs_.pop_front(), drawMs_.pop_front();
    }
    if (inBatch) {
        if (measured_ >= toMeasure) {
            running_ = false;
            return;
        }
        ++measured_;
    }
}

// The hash is printed even after a failed screenshot. Otherwise the script's final status, as the
// console knows it, becomes the exit code.
int Client::finish() {
    if (recorder_.isOpen()) {
        recorder_.close();
        // The state the recording replays to, for whoever compares.
        std::cout << Json{{"hash", console_->stateHash()}}.dump() << std::endl;
    }
    if (failed_) return exitCode_;
    if (batch()) printReport();
    return script_.finalStatus(*console_);
}

// --- stepping ------------------------------------------------------------------------------------

void Client::step() {
    // While a script has steps left it has the game to itself: the router is not asked for input.
    if (!script_.done()) {
        script_.step(*console_, *engine_, kStep, recording());
        return;
    }
    FrameInput input = router_->beforeFrame();
    // The recorded order matters for replay: the stick goes in before the step, then either a tap
    // or a plain frame closes it, not both.
    if (input.leftStick) recorder_.stick(*input.leftStick);
    engine_->tick(kStep);
    if (!input.tap.empty()) {
        recorder_.tap(input.tap);
    } else {
        if (input.unnamedPress) recorder_.comment("a button no tap name reaches was pressed here");
        recorder_.frame();
    }
}

void Client::playTones() {
    const auto& plays = engine_->audio().plays();
    // A log shorter than the count already heard has been started afresh, so it is read from its
    // beginning. Otherwise reading resumes where it stopped, which covers several steps in one
    // drawn frame.
    if (plays.size() < tonesHeard_) tonesHeard_ = 0;
    for (; tonesHeard_ < plays.size(); ++tonesHeard_)
        if (!plays[tonesHeard_].clip.empty()) synth_.play(plays[tonesHeard_].clip, plays[tonesHeard_].volume);
    for (const Cue& cue : cues_.scan(*engine_, PlayerSelectController::player.get()))
        synth_.play(cue.sound, cue.volume);
    // Each chapter has its music; the screens between them are quiet.
    std::string scene = SceneManager::activeSceneName();
    // "Scene_3" has seven characters and its last gives track 3. "Scene_10" has eight and gives 0,
    // as does any other name.
    synth_.setMusic(scene.size() == 7 && scene.rfind("Scene_", 0) == 0 && scene[6] >= '1' && scene[6] <= '5'
                        ? scene[6] - '0'
                        : 0);
}

// --- drawing -------------------------------------------------------------------------------------

// The game's advert plays in the simulated network for its watch time, and nothing of the game shows
// it: the window covers the game meanwhile, as an advert would on a phone.
bool Client::advertOnShow() {
    // With another kind of ad SDK there is nothing to simulate, so no advert is drawn.
    auto* ads = dynamic_cast<SimulatedAdsSdk*>(&engine_->ads());
    if (!ads) return false;
    const SimulatedAdsStats& stats = ads->stats();
    const double now = engine_->time().elapsed;
    if (stats.shows != advertShows_) {
        // A higher count means a new show, so the end time is set anew: with a watch time of 30
        // and closeEarly it ends 15 game seconds from now. A lower count is just taken over.
        if (stats.shows > advertShows_) {
            const SimulatedAdsConfig& config = ads->config();
            advertUntil_ = now + (config.closeEarly ? config.watchTime / 2 : config.watchTime);
        }
        advertShows_ = stats.shows;
    }
    // The end time is game time, which stands still while the client is paused, so the advert
    // waits too. A matching close ends it sooner.
    return stats.shows > stats.closes && now < advertUntil_;
}

// The world is drawn with GL at once, whereas the ImGui parts are collected and rendered at the
// end, over it. Among those, the order of the calls below decides what covers what.
void Client::drawFrame() {
    // Done before NewFrame, since ImGui's font atlas must not change in the middle of a frame.
    window_.refreshFonts();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The screens are drawn in the drawable's pixels. On a display denser than the window's units (a
    // phone's browser, a high-density desktop) SDL's backend gives ImGui the window's units and a
    // framebuffer scale, which would scale every vertex a second time: ImGui works in pixels here too.
    ImGuiIO& io = ImGui::GetIO();
    // At density 2, a 640x360 window becomes a 1280x720 display with scale 1, and a mouse at (100,
    // 50) moves to (200, 100). An invalid position is ImGui's mark for "no mouse" and is left
    // alone.
    ImVec2 density = io.DisplayFramebufferScale;
    if (density.x > 0 && density.y > 0 && (density.x != 1 || density.y != 1)) {
        io.DisplaySize = ImVec2(io.DisplaySize.x * density.x, io.DisplaySize.y * density.y);
        io.DisplayFramebufferScale = ImVec2(1, 1);
        if (ImGui::IsMousePosValid(&io.MousePos))
            io.MousePos = ImVec2(io.MousePos.x * density.x, io.MousePos.y * density.y);
    }
    ImGui::NewFrame();

    ScreenMap map = window_.screenMap();
    int w = 1, h = 1;
    window_.drawableSize(w, h);
    Viewport vp;
    vp.x = static_cast<int>(map.offsetX);
    vp.width = static_cast<int>(std::lround(kDesignW * map.scale));
    vp.height = static_cast<int>(std::lround(kDesignH * map.scale));
    // GL counts y from the bottom edge, the map from the top: height 800, offset 30 and viewport
    // height 720 give y = 50.
    vp.y = h - static_cast<int>(map.offsetY) - vp.height;

    glViewport(0, 0, w, h);
    // The clear covers the whole drawable, so the bars around the picture turn black. The scissor
    // then keeps the world's drawing, clears included, inside the picture, since glClear ignores
    // the viewport.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    world_->draw(*engine_, gameCamera(), vp);
    glDisable(GL_SCISSOR_TEST);

    // The world's labels go under the screen's panels.
    std::vector<Widget> widgets = router_->widgets();
    focus_.update(widgets);
    screen_->drawWorld(*engine_, widgets, map);
    PlayerBars bars;
    // Without a hero in the scene the bars keep their default values.
    if (PlayerSelectController::player) {
        const HeroBaseVO& p = BattleCache::player;
        bars = {p.valueHP, p.limitHP, p.valueMP, p.limitMP};
    }
    screen_->drawScreen(widgets, map, router_->held(), bars);
    bool advert = advertOnShow();
    // Only on the advert's first frame: what was held when it came up is let go, so nothing stays
    // pressed underneath.
    if (advert && !advertShowing_) router_->releaseAll();
    advertShowing_ = advert;
    if (advert) screen_->drawAdvert(map);
    if (focus_.active() && !pointerLast_ && !paused_) screen_->drawFocus(focus_.focusRect(), map);
    // A closed overlay must give the keyboard back here, or the game's keys would stay off.
    if (showOverlay_)
        drawOverlay();
    else
        promptHasFocus_ = false;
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

#if !defined(__EMSCRIPTEN__) // the browser's loop is in ClientWeb.cpp
// The client is destroyed before this returns, so the game and the window are gone when the caller
// gets the status.
int runClient(const ClientOptions& options, std::chrono::steady_clock::time_point processStart) {
    Client client(options, processStart);
    return client.run();
}
#endif

} // namespace vh::client
