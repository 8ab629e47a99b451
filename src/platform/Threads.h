#pragma once
// Whether this build may start threads: the browser build has none.
namespace vh {
#ifdef __EMSCRIPTEN__
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif
} // namespace vh
