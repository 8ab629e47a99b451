// Prepended to the runner for node: emscripten takes standard input, output and error for terminals
// whatever they are; tell it what node sees, so that isatty() is true only on a real terminal (the
// bot's progress line, for one, is for terminals only).
Module['onRuntimeInitialized'] = function () {
  var tty = require('tty');
  for (var fd = 0; fd < 3; fd++) {
    if (FS.streams[fd]) FS.streams[fd].tty = tty.isatty(fd);
  }
};
