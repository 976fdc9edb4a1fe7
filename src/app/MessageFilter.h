#pragma once

namespace app {

// Keeps Qt's notes meant for developers off the user's terminal: that
// XDG_RUNTIME_DIR is unset (Qt falls back to a folder of its own and works
// on) tells a person who started the program nothing they can act on.
// Every other message passes to the handler before it.
void filterDeveloperMessages();

} // namespace app
