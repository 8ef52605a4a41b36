#pragma once
// The level just played, as the screens after it find it: the session record's
// "level_info" entry of the game's result data.

namespace gamecore::Main {
class DataModel;
}

namespace meta {

// Ends the played level's colouring and hides it, so a panel can take its place; nothing
// without a session, without the entry, or once the level is gone.
void ReleasePlayedLevelColoring(const gamecore::Main::DataModel* flow);

}  // namespace meta
