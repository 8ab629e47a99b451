#include "platform/DataPersistence.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace vh {

void persistDataFolder() {
#if defined(__EMSCRIPTEN__)
    // The page (apps/client/web/page.js) defines the copy; the runner under node has none and needs none.
    EM_ASM({
        if (Module['persistDataFolder']) Module['persistDataFolder']();
    });
#endif
}

} // namespace vh
