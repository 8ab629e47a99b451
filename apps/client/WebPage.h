#pragma once
// The client's side of the web page (apps/client/web/): what the browser build tells the page and
// asks of it. Built in the browser build only.
#include <string>
#include <vector>

namespace vh::client::web {

// Opens an outside link in a new tab; the launcher of the game's openURL (argv: opener, address).
bool openLink(const std::vector<std::string>& argv, std::string* error);
// After each drawn frame: the first one takes the loading screen away.
void frameShown();
// The game has ended (quit from the title, or it could not start) with this exit status.
void gameEnded(int code);

} // namespace vh::client::web
