#pragma once
// Application-wide settings: the frame rate the loop aims for and where the game
// keeps its saved data.

#include <string>

namespace platform {

class Application {
public:
    Application();

    // -1 lets the platform decide (no cap when headless).
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

    // Folder for saves and caches. Not created here; writers create it on demand.
    const std::string& DataPath() const { return m_dataPath; }
    void SetDataPath(std::string path) { m_dataPath = std::move(path); }

    // $PS_DATA_DIR, else $XDG_DATA_HOME/pencil-squad, else ~/.local/share/pencil-squad.
    static std::string DefaultDataPath();

private:
    int m_targetFrameRate = -1;
    std::string m_dataPath;
};

}  // namespace platform
