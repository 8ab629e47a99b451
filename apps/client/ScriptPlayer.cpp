/*
 * Plays a console script, either in one go with runThrough or one step per frame with step. load
 * fills both the parsed commands and the raw lines, which give listeners the text of each command.
 * While stepping, `at_` is the next command and `frames_` the frames still to wait; failures
 * gather in `status_`.
 */
#include "ScriptPlayer.h"

#include "platform/Application.h"
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <sstream>

namespace vh::client {

bool ScriptPlayer::load(const std::string& path, int& status) {
    if (path.empty()) return true;
    std::string error;
    // The same reading as the runner's: a folder, an unreadable file or one over the size limit is refused.
    std::optional<std::string> text = Console::readScript(path, error);
    if (!text) {
        std::cerr << error << '\n';
        status = static_cast<int>(ConsoleStatus::Unreadable);
        return false;
    }
    std::istringstream in(*text);
    // Strips a carriage return so listeners get clean text from files with Windows line ends.
    for (std::string l; std::getline(in, l);)
        lines_.push_back(l.size() && l.back() == '\r' ? l.substr(0, l.size() - 1) : l);
    if (!Console::parse(*text, script_, error)) {
        std::cerr << error << '\n';
        status = static_cast<int>(ConsoleStatus::ScriptError);
        return false;
    }
    done_ = script_.empty();
    return true;
}

// Command lines count from 1. One out of range gives a static empty string, so the returned
// reference stays valid.
const std::string& ScriptPlayer::lineOf(const ConsoleCommand& command) const {
    static const std::string none;
    auto at = static_cast<size_t>(command.line - 1);
    return command.line >= 1 && at < lines_.size() ? lines_[at] : none;
}

void ScriptPlayer::runThrough(Console& console, Engine& engine, const Listener& listener) {
    done_ = true;
    if (!listener.command) {
        status_ = static_cast<int>(console.run(script_));
        return;
    }
    // As Console::run, telling the listener of each command.
    for (const ConsoleCommand& c : script_) {
        Console::Outcome outcome = console.execute(c);
        listener.command(lineOf(c));
        if (outcome == Console::Outcome::Failed || outcome == Console::Outcome::ScriptError) {
            status_ = outcome == Console::Outcome::Failed ? 1 : 2;
            return;
        }
        // A quit ends the loop but not the method, so failed expectations still count.
        if (engine.application().quitRequested()) break;
    }
    if (console.failedExpectations() > 0) {
        int n = console.failedExpectations();
        std::cerr << n << (n == 1 ? " expectation" : " expectations") << " failed\n";
        status_ = 1;
    }
}

void ScriptPlayer::step(Console& console, Engine& engine, float frameSeconds, const Listener& listener) {
    // A waiting frame runs no command; the next one starts in the call after the count reaches 0.
    if (frames_ > 0) {
        console.frame();
        --frames_;
        if (listener.frame) listener.frame();
        return;
    }
    if (at_ >= script_.size() || engine.application().quitRequested()) {
        done_ = true;
        if (status_ == 0 && console.failedExpectations() > 0) status_ = 1;
        std::cerr << "script finished" << (status_ ? " with failures" : "") << '\n';
        return;
    }
    const ConsoleCommand& c = script_[at_++];
    if (c.kind == ConsoleCommand::Kind::Wait) {
        // Whole frames, as the console counts them.
        double q = c.seconds / frameSeconds;
        // The small allowance stops rounding from adding a frame: one second at 1/60 may come out
        // as 60.000002, which must give 60, not 61.
        frames_ = static_cast<int64_t>(std::ceil(q - std::max(1e-6, q * 1e-6)));
        return;
    }
    if (c.kind == ConsoleCommand::Kind::Frames) {
        frames_ = c.count;
        return;
    }
    Console::Outcome outcome = console.execute(c);
    if (listener.command) listener.command(lineOf(c));
    if (outcome == Console::Outcome::Failed || outcome == Console::Outcome::ScriptError) {
        status_ = outcome == Console::Outcome::Failed ? 1 : 2;
        // Jumping to the end makes the next call finish the script and report it.
        at_ = script_.size();
    }
}

// Counts failed expectations even when the script was cut short before its own final check.
int ScriptPlayer::finalStatus(const Console& console) const {
    if (status_ == 0 && console.failedExpectations() > 0) return 1;
    return status_;
}

} // namespace vh::client
