#pragma once
#include <cstdint>

namespace vh::physics {

// Numbers colliders and particle systems as they are made; with the object's creation number it
// orders contact reports without looking at addresses.
uint64_t nextSerial();

} // namespace vh::physics
