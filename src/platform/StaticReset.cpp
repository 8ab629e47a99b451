#include "platform/StaticReset.h"

namespace vh {

std::vector<std::function<void()>>& StaticReset::resets() {
    // Built on first use: registrations run while the program's statics are initialised, in any order.
    static std::vector<std::function<void()>> r;
    return r;
}

void StaticReset::add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void StaticReset::resetAll() {
    for (auto& reset : resets())
        reset();
}

size_t StaticReset::count() {
    return resets().size();
}

} // namespace vh
