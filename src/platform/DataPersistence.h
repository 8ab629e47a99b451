#pragma once
// In the browser the data folder lives in memory and is kept in the page's IndexedDB: after every
// completed write the page copies the folder there (asynchronously, one copy at a time, a second
// request folding into one more copy), and loads it back before the game starts. Natively the files
// are on the disk already and this does nothing.
namespace vh {

void persistDataFolder();

} // namespace vh
