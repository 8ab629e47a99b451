#pragma once
// The game's own console commands.
namespace vh {

// Registers every game command with the console (`teleport X Z`). Safe to call more than once.
void registerConsoleCommands();

} // namespace vh
