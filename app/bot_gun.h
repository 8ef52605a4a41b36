#pragma once
// The bot's play of the pencil gun finale, through the game's input like a player: a
// finger goes down on the screen, drags the aim marker onto a slot that is still free,
// and stays down while the cannon fires; it is lifted and put down again when it nears
// the screen's edge. It reads the scene (the marker, the slots, the cannon's count) and
// never calls gameplay code.

#include <glm/vec2.hpp>

namespace platform {
class Engine;
}
namespace game {
class ColoringManager;
}

namespace app {

class BotGun {
public:
    explicit BotGun(platform::Engine& engine) : m_engine(engine) {}

    // True when the level colours with the gun now (its controller is the gun's).
    static bool IsGunFinale(const game::ColoringManager& manager);
    // One frame of play; returns the shots seen leave the cannon since the last frame.
    int Play(game::ColoringManager& manager);
    // The finger lifted and the cannon's count forgotten (the finale is over or paused).
    void Release();

private:
    void Lift();

    platform::Engine& m_engine;
    bool m_down = false;
    glm::vec2 m_finger{0.0f};
    int m_lastCount = -1;
};

}  // namespace app
