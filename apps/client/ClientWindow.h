#pragma once
// The client's window: SDL's video, an OpenGL 3.3 core context, Dear ImGui on top of it and the fonts
// the screens are drawn in. It maps window and drawable pixels to the design screen the game lays out
// on (letterboxed) and reads the drawn frame back into a PNG.
#include "FontAtlas.h"
#include "ScreenRenderer.h"

#include <string>

struct SDL_Window;

namespace vh::client {

inline constexpr float kDesignW = 1280, kDesignH = 720;

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class ClientWindow {
public:
    ClientWindow() = default;
    // ImGui goes first, then the context, then the window and SDL itself.
    ~ClientWindow();
    ClientWindow(const ClientWindow&) = delete;
    ClientWindow& operator=(const ClientWindow&) = delete;

    // Opens the window with its GL context and ImGui; false with the reason (no display, no OpenGL 3.3).
    bool open(const WindowOptions& options, std::string& error);

    SDL_Window* sdl() const { return window_; }
    const FontAtlas& fonts() const { return fonts_; }
    // Bakes the fonts again when the window's scale has moved (between frames).
    void refreshFonts();
    // The drawable in GL pixels (more than the window's units on a high-density screen).
    void drawableSize(int& w, int& h) const;
    ScreenMap screenMap() const;
    // Window units (mouse events) to design pixels.
    Vector2 toDesign(float windowX, float windowY) const;

    void swap();
    // Reads the back buffer into an RGB PNG; false with a message when the file cannot be written.
    bool writeScreenshot(const std::string& path, std::string& error) const;

private:
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr; // SDL_GLContext
    FontAtlas fonts_;
};

} // namespace vh::client
