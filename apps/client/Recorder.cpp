#include "Recorder.h"

#include "platform/FloatChars.h"
#include "platform/JsonUtility.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>

namespace vh::client {

bool Recorder::open(const std::string& path, uint32_t seed, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path;
        return false;
    }
    out_ << "# A game played in vardenhall-client, recorded as it was played. Replay it with\n"
         << "#   vardenhall run " << path << " --seed " << seed << "\n"
         << "# from a data folder holding the saves the game started with.\n";
    out_.flush();
    return true;
}

void Recorder::flushFrames() {
    if (frames_ == 0) return;
    out_ << "frames " << frames_ << '\n';
    frames_ = 0;
}

std::string Recorder::number(float value) {
    // The console reads a number as JSON (a double) and narrows it: the float's shortest form when that
    // narrows back to the same float, else the float's exact value as a double.
    char buffer[32];
    auto [end, ec] = floatToChars(buffer, buffer + sizeof buffer, value);
    if (ec == std::errc()) {
        std::string text(buffer, end);
        Json read;
        if (JsonUtility::parse(text, read) && read.is_number() && static_cast<float>(read.get<double>()) == value)
            return text;
    }
    return fmt::format("{}", static_cast<double>(value));
}

std::string Recorder::quoted(const std::string& name) {
    bool bare = !name.empty() && name.front() != '"' && name.find_first_of(" \t#\"") == std::string::npos;
    return bare ? name : Json(name).dump();
}

void Recorder::stick(Vector2 value) {
    if (!isOpen()) return;
    flushFrames();
    out_ << "stick " << number(value.x) << ' ' << number(value.y) << '\n';
    // Written through like the taps, so that the file shows what the game has got so far.
    out_.flush();
}

void Recorder::tap(const std::string& name) {
    if (!isOpen()) return;
    flushFrames();
    out_ << "tap " << quoted(name) << '\n';
    out_.flush();
}

void Recorder::frame() {
    if (isOpen()) ++frames_;
}

void Recorder::line(std::string_view text) {
    if (!isOpen()) return;
    flushFrames();
    out_ << text << '\n';
    out_.flush();
}

void Recorder::comment(std::string_view text) {
    if (!isOpen()) return;
    flushFrames();
    out_ << "# " << text << '\n';
}

void Recorder::close() {
    if (!isOpen()) return;
    flushFrames();
    out_ << "dump hash\n";
    out_.close();
}

} // namespace vh::client
