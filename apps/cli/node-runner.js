// Prepended to the runner for node (--pre-js): what emscripten does not take from node by itself.
// The environment: the program sees node's variables (VARDENHALL_DATA_DIR, XDG_DATA_HOME, HOME,
// TMPDIR...), not emscripten's stand-in set.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
// The standard streams: emscripten takes input, output and error for terminals whatever they are;
// tell it what node sees, so that isatty() is true only on a real terminal (the bot's progress line,
// for one, is for terminals only).
Module['onRuntimeInitialized'] = function () {
  var tty = require('tty');
  for (var fd = 0; fd < 3; fd++) {
    if (FS.streams[fd]) FS.streams[fd].tty = tty.isatty(fd);
  }
};
