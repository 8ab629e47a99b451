#pragma once
// A console script played in the window. Read and checked whole before the window opens (a file, or
// standard input for "-"), it then either runs through at once (screenshots and measurements) or
// plays at the game's pace while the window is shown: a `wait` or a run of `frames` takes one game
// frame per step, so the player sees what the script does.
#include "platform/Console.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vh::client {

class ScriptPlayer {
public:
    // Told of each command that runs, with its line as written, and of each frame a `wait` or a
    // `frames` runs in the window (a recording follows the script through them).
    struct Listener {
        std::function<void(const std::string& line)> command;
        std::function<void()> frame;
    };

    // Reads and checks the script; false with the exit status (unreadable, malformed) when it cannot.
    // An empty path is no script.
    bool load(const std::string& path, int& status);

    bool empty() const { return script_.empty(); }
    bool done() const { return done_; }
    // The run's status so far: 0, or 1 (a failed command or expectation) or 2 (a script error).
    int status() const { return status_; }

    // Runs the whole script at once, as the runner does.
    void runThrough(Console& console, Engine& engine, const Listener& listener = {});
    // One game step of the script.
    void step(Console& console, Engine& engine, float frameSeconds, const Listener& listener = {});
    // The final status, counting the console's failed expectations.
    int finalStatus(const Console& console) const;

private:
    const std::string& lineOf(const ConsoleCommand& command) const;

    std::vector<ConsoleCommand> script_;
    std::vector<std::string> lines_;
    size_t at_ = 0;
    int64_t frames_ = 0;
    bool done_ = true;
    int status_ = 0;
};

} // namespace vh::client
