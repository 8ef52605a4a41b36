#pragma once
// The level flow's animator vocabulary: the triggers the states fire and the two
// integers they set and read. The animator graph is built for exactly these names.

namespace gamecore {

struct GameState {
    static constexpr const char* OnNext = "OnNext";
    static constexpr const char* ToMenu = "OnMenu";
    static constexpr const char* OnLevelFail = "OnLevelFail";
    static constexpr const char* OnLevelRestart = "OnLevelRestart";
    static constexpr const char* OnLevelComplete = "OnLevelComplete";

    struct Parameters {
        // Sub-levels of the current level still to play.
        static constexpr const char* SubLevels = "sublevels";
        // Free restarts left in the current level.
        static constexpr const char* Restarts = "restarts";
    };

    GameState() = delete;
};

}  // namespace gamecore
