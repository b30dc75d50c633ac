// What the web page (and its browser test) can read of the running game: the screens that
// are open, the level being played, the progress kept in the store, and where an object
// shows on the screen so that a touch can be aimed at it.
#pragma once

namespace eng {
class Host;
}

namespace pondra_app {

/// Makes the host's game readable from the page (Module._pondra_state and
/// Module._pondra_screen_point). The host must outlive the page's questions.
void ExposeToPage(eng::Host& host);

}  // namespace pondra_app
