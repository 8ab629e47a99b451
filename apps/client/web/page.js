// Linked into vardenhall-client.js ahead of emscripten's runtime (--pre-js): the data folder in the
// page's IndexedDB. The saves live in /data (the game's data folder here); before the game starts the
// folder is read back from IndexedDB, and after every completed atomic write the game asks for it
// to be copied there (Module.persistDataFolder), so a reload or a closed tab keeps the game.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['VARDENHALL_DATA_DIR'] = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('vardenhall-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('vardenhall: the saved games could not be read from the browser: ' + error);
    removeRunDependency('vardenhall-data');
  });
});

(function () {
  var busy = false, again = false;
  // One copy at a time; requests made meanwhile fold into one more copy when it is done.
  Module['persistDataFolder'] = function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn('vardenhall: the game could not be saved in the browser: ' + error);
      if (Module['onDataPersisted']) Module['onDataPersisted'](error);
      if (again) { again = false; persist(); }
    });
  };
})();
