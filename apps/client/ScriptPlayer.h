#pragma once
// A console script played in the window. Read and checked whole before the window opens (a file, or
// standard input for "-"), it then either runs through at once (screenshots and measurements) or
// plays at the game's pace while the window is shown: a `wait` or a run of `frames` takes one game
// frame per step, so the player sees what the script does.
#include "platform/Console.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vh::client {

class ScriptPlayer {
public:
    // Reads and checks the script; false with the exit status (unreadable, malformed) when it cannot.
    // An empty path is no script.
    bool load(const std::string& path, int& status);

    bool empty() const { return script_.empty(); }
    bool done() const { return done_; }
    // The run's status so far: 0, or 1 (a failed command or expectation) or 2 (a script error).
    int status() const { return status_; }

    // Runs the whole script at once, as the runner does.
    void runThrough(Console& console);
    // One game step of the script.
    void step(Console& console, Engine& engine, float frameSeconds);
    // The final status, counting the console's failed expectations.
    int finalStatus(const Console& console) const;

private:
    std::vector<ConsoleCommand> script_;
    size_t at_ = 0;
    int64_t frames_ = 0;
    bool done_ = true;
    int status_ = 0;
};

} // namespace vh::client
