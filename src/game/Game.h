#pragma once
// Wiring: registers every component type and handler for data loading, and boots the engine into the
// title scene as the game does.
#include "platform/Engine.h"

namespace vh {

// Registers every engine and game component type and every handler. Safe to call more than once.
void registerGame();

// Resets every static of the game to its program-start value (tests and fresh runs).
void resetGameState();

} // namespace vh
