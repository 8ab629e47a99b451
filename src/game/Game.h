#pragma once
// Wiring: registers every component type and handler for data loading, and boots the engine into the
// title scene as the game does.
#include "platform/Engine.h"

namespace vh {

// Registers every engine and game component type and every handler. Safe to call more than once.
void registerGame();

// Puts every static of the game back to its program-start value, with the game registered: the
// programs call it before a fresh run, the tests before and after each case.
void resetGameState();

} // namespace vh
