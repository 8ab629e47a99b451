#pragma once
// Writes what the game received in the window as a console script, so that `vardenhall run FILE`
// plays the same game to the same state (`dump hash`). Per game frame, in the order the frame takes
// them: the left joystick when it moved (`stick X Y`), then a tap (`tap NAME`, which runs the frame)
// or a plain frame; runs of plain frames are written as one `frames N`. Console lines typed at the
// overlay's prompt, and the lines of a script played in the window, are written as they ran. The
// file ends with `dump hash`.
//
// The left joystick is the only stick the game reads; the right one and the engine's pointer move
// nothing of the game and are left out. A widget no tap name can reach (two widgets of one name under
// parents of the same names) is pressed directly in the window and noted in the file as a comment,
// since the script cannot repeat it.
#include "platform/Math.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace vh::client {

class Recorder {
public:
    // Opens the file and writes its header; false with a message when it cannot be written.
    bool open(const std::string& path, uint32_t seed, std::string& error);
    bool isOpen() const { return out_.is_open(); }

    void stick(Vector2 value);
    // A tap that ran one game frame.
    void tap(const std::string& name);
    // A game frame without a tap.
    void frame();
    // A console line that ran as written (it runs its own frames, if any).
    void line(std::string_view text);
    void comment(std::string_view text);
    // Writes the closing `dump hash` and closes the file.
    void close();

    // How a float is written so that the console reads back the very same value.
    static std::string number(float value);
    // A tap's name as the console reads it: bare, or as a JSON string when it holds a blank, a
    // quote or a '#'.
    static std::string quoted(const std::string& name);

private:
    void flushFrames();

    std::ofstream out_;
    int64_t frames_ = 0;
};

} // namespace vh::client
