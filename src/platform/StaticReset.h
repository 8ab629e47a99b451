#pragma once
// One owner for resetting the game's static state. Each static is defined with its program-start
// value and registered beside its definition:
//
//   int32_t CameraFollow::plotNum = -1;
//   Ref<Camera> CameraFollow::mainCamera;
//   VH_RESET_STATICS(CameraFollow::plotNum, CameraFollow::mainCamera);
//
// The registration copies the values the statics hold at that point of the program's start (their
// initial values, as the definitions above it have just run) and StaticReset::resetAll() assigns
// them back. The program calls it when it starts a fresh run and the tests before each case, through
// the same function (resetGameState in src/game), so no list elsewhere must be kept in step.
#include <functional>
#include <vector>

namespace vh {

class StaticReset {
public:
    // Remembers the current values of `statics` and restores them on resetAll. Returns true, to
    // initialise the flag the macro defines.
    template <class... T> static bool keep(T&... statics) {
        (add([&statics, initial = statics] { statics = initial; }), ...);
        return true;
    }
    // Adds a reset of any kind (for state that is not a plain value).
    static void add(std::function<void()> reset);
    // Puts every registered static back to its program-start value.
    static void resetAll();
    static size_t count();

private:
    static std::vector<std::function<void()>>& resets();
};

} // namespace vh

#define VH_RESET_CONCAT_(a, b) a##b
#define VH_RESET_NAME_(line) VH_RESET_CONCAT_(vhStaticsKept_, line)
// Registers the statics named for resetting; place it right after their definitions.
#define VH_RESET_STATICS(...)                                                                                \
    [[maybe_unused]] static const bool VH_RESET_NAME_(__LINE__) = ::vh::StaticReset::keep(__VA_ARGS__)
