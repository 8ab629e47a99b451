#pragma once
// vardenhall-client: the game in a window. It boots the same game library as the headless runner,
// steps it at a fixed 60 Hz apart from drawing, draws the world and the screens, plays tones for
// the clips the game starts and turns mouse, touch, keyboard and game-controller input into the
// engine's own input (taps, joystick moves, pointer events).
#include <chrono>
#include <cstdint>
#include <string>

namespace vh::client {

struct ClientOptions {
    std::string dataDir;
    std::string assetsDir;
    std::string script;       // console script to play in the window
    std::string screenshot;   // PNG of the frame after the script; then the client exits
    std::string bindingsFile; // empty: the default place
    std::string record;       // console script of every input the game receives; empty: none
    uint32_t seed = 1;
    int width = 1280, height = 720;
    bool fullscreen = false;
    int measureFrames = -1; // frames drawn and timed after the script, then a report and exit; -1: none
    bool verbose = false;
};

// Exit codes: 0 ok; 1 a failed expectation or a script command that failed; 2 a malformed script,
// bad arguments, or no display / no OpenGL 3.3; 3 the script cannot be read, or the screenshot or
// the recording cannot be written.
int runClient(const ClientOptions& options, std::chrono::steady_clock::time_point processStart);

} // namespace vh::client
