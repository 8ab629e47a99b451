#include "ScriptPlayer.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>

namespace vh::client {

bool ScriptPlayer::load(const std::string& path, int& status) {
    if (path.empty()) return true;
    std::string error;
    std::error_code ec;
    std::optional<std::string> text;
    if (path == "-") {
        text.emplace(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            std::cerr << "cannot read the script from standard input\n";
            status = static_cast<int>(ConsoleStatus::Unreadable);
            return false;
        }
    } else if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "cannot read script " << path << ": it is a folder\n";
        status = static_cast<int>(ConsoleStatus::Unreadable);
        return false;
    }
    if (!text) text = FileSystem::readFile(path, &error);
    if (!text) {
        std::cerr << "cannot read script " << path << ": " << error << '\n';
        status = static_cast<int>(ConsoleStatus::Unreadable);
        return false;
    }
    if (!Console::parse(*text, script_, error)) {
        std::cerr << error << '\n';
        status = static_cast<int>(ConsoleStatus::ScriptError);
        return false;
    }
    done_ = script_.empty();
    return true;
}

void ScriptPlayer::runThrough(Console& console) {
    ConsoleStatus s = console.run(script_);
    status_ = static_cast<int>(s);
    done_ = true;
}

void ScriptPlayer::step(Console& console, Engine& engine, float frameSeconds) {
    if (frames_ > 0) {
        console.frame();
        --frames_;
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
        frames_ = static_cast<int64_t>(std::ceil(q - std::max(1e-6, q * 1e-6)));
        return;
    }
    if (c.kind == ConsoleCommand::Kind::Frames) {
        frames_ = c.count;
        return;
    }
    Console::Outcome outcome = console.execute(c);
    if (outcome == Console::Outcome::Failed || outcome == Console::Outcome::ScriptError) {
        status_ = outcome == Console::Outcome::Failed ? 1 : 2;
        at_ = script_.size();
    }
}

int ScriptPlayer::finalStatus(const Console& console) const {
    if (status_ == 0 && console.failedExpectations() > 0) return 1;
    return status_;
}

} // namespace vh::client
