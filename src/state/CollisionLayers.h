#pragma once
// The collision layers the game puts its colliders on. Everything not named here stays on layer 0.
#include <cstdint>

namespace vh::layers {

// The enemies' own colliders (their model's body box and hit colliders), put there by enemy
// production; the layer never meets itself, and the ranged enemies' bolts leave it out.
inline constexpr int32_t kEnemy = 8;

} // namespace vh::layers
