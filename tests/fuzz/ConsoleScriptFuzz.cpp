// Fuzz entry for the console script reader: any bytes as a script. Reading must never crash; a script
// it accepts must read the same, line by line, and a refused one must say which line.
#include "game/ConsoleCommands.h"
#include "platform/Console.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vh;

namespace {
void check(bool condition) {
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (registerConsoleCommands(), true);
    (void)registered;
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<ConsoleCommand> commands;
    std::string error;
    if (!Console::parse(script, commands, error)) {
        check(error.rfind("line ", 0) == 0);
        return 0;
    }
    int previous = 0;
    for (const ConsoleCommand& c : commands) {
        check(c.line > previous);
        previous = c.line;
    }
    return 0;
}
