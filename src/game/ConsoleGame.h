#pragma once
// The game's paths in the console (`set`, `expect`, `dump state`): every field of the game state that
// a script may want to read or write, the player record as `player.<field>`, the chosen hero, the
// slot in use and the front-end and story flags.
//
// Writes are raw: they change the one field and recompute nothing (setting `level` does not rebuild
// the player record, setting `current_item` applies no item bonus). A value of the wrong type, or one
// that would leave the game unable to load its own save (a level outside 0..30, negative gold, two
// items with one uid), is rejected with the reason and changes nothing. The enemy and guard registries
// belong to the spawners: a script may change the records of registered fighters, not add or remove
// them.
namespace vh {

// Registers the paths; safe to call more than once.
void registerConsoleGame();

} // namespace vh
