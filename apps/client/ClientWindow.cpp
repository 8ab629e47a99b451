/*
 * Brings up SDL, the GL context and ImGui in that order, and takes them down in reverse.
 * Everything else relies on open() having succeeded, since the sizes and the picture come from its
 * window and context. Positions pass from window units to drawable pixels and then through one
 * ScreenMap to the design screen; the font scale comes from that same map, so input, text and
 * drawing agree after a resize.
 */
#include "ClientWindow.h"

#include "Gl.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

namespace vh::client {

// Each part is checked because open() can stop halfway: without a GL context, for example, only
// the window and SDL are left to close.
ClientWindow::~ClientWindow() {
    if (ImGui::GetCurrentContext()) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool ClientWindow::open(const WindowOptions& options, std::string& error) {
    // By default SDL asks an X11 window manager to switch compositing off for its window; "0"
    // prevents that, and it must be set before the window is created.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // With no real display SDL may settle for its off-screen or dummy driver; that is no window to
    // play in unless asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER set to "dummy" the dummy driver is accepted, because the names match;
    // if SDL picked it by itself, opening fails.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(wanted && std::strcmp(wanted, driver) == 0)) {
        error =
            std::string("no display: only SDL's ") + driver + " video driver is available (is DISPLAY set?)";
        return false;
    }
    // Started apart from the video, so trouble with controllers does not stop the window from
    // opening.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The GL attributes only affect windows and contexts created afterwards, so they all have to
    // come before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
#if defined(__EMSCRIPTEN__)
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0); // WebGL2
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Vardenhall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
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
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui stores no window layout, so the overlay and the settings start at
    // their first-use places on each run.
    ImGui::GetIO().IniFilename = nullptr;
    // The pause menu and the settings are walked with the keys and the pad, too.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    fonts_.build(screenMap().scale);
    return true;
}

void ClientWindow::refreshFonts() {
    float scale = screenMap().scale;
    if (fonts_.stale(scale)) fonts_.build(scale);
}

void ClientWindow::drawableSize(int& w, int& h) const {
    w = h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

ScreenMap ClientWindow::screenMap() const {
    int w = 1, h = 1;
    drawableSize(w, h);
    return ScreenMap::fit(kDesignW, kDesignH, static_cast<float>(w), static_cast<float>(h));
}

Vector2 ClientWindow::toDesign(float x, float y) const {
    // Mouse events come in window units; drawing is in drawable pixels.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    drawableSize(dw, dh);
    // In a 1280-wide window with a 2560-wide drawable, a mouse x of 640 becomes pixel 1280 before
    // the map takes off the letterbox and scale.
    return screenMap().toDesign({x * static_cast<float>(dw) / static_cast<float>(ww),
                                 y * static_cast<float>(dh) / static_cast<float>(wh)});
}

void ClientWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

// Has to run after drawing and before swap(), because the back buffer's contents are undefined
// once it has been swapped.
bool ClientWindow::writeScreenshot(const std::string& path, std::string& error) const {
    int w = 1, h = 1;
    drawableSize(w, h);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; the file's run top-down, and it needs no alpha.
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // For a height of 720, file row 0 is read from GL row 719 and file row 719 from GL row 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + c];
    // Unfiltered rows: written and read back (the screenshot checks decode them) much faster, and with
    // stb's compressor no larger than filtered ones.
    stbi_write_force_png_filter = 0;
    if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

} // namespace vh::client
