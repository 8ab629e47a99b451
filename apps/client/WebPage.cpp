#include "WebPage.h"

#include <emscripten.h>

namespace vh::client::web {

bool openLink(const std::vector<std::string>& argv, std::string* error) {
    if (argv.size() < 2) {
        if (error) *error = "no address";
        return false;
    }
    // The address goes over as a string, never as code; "noopener" keeps the new tab from this one
    // (and makes window.open hand back no window, so there is nothing more to learn from it).
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, argv[1].c_str());
    return true;
}

void frameShown() {
    static bool shown = false;
    if (shown) return;
    shown = true;
    EM_ASM({
        if (Module['onFirstFrame']) Module['onFirstFrame']();
    });
}

void gameEnded(int code) {
    EM_ASM(
        {
            if (Module['onGameEnded']) Module['onGameEnded']($0);
        },
        code);
}

} // namespace vh::client::web
