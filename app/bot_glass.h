#pragma once
// The bot's eye for glass panes: the zones ahead of panes whose colour the squad can
// spare a pencil of (more than one of that colour, or a squad of more than a few), and
// what steering into one is worth. The bot steers through the game's input only.

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace game {
class QuelmoLevelInfo;
namespace player {
class PlayerController;
}
}  // namespace game

namespace app {

class BotGlass {
public:
    struct Zone {
        float Lateral = 0.0f;  // centre across the track
        float Half = 0.0f;     // half width across the track
        float Ahead = 0.0f;    // distance ahead of the squad
    };
    static constexpr int kFewPencils = 4;
    static constexpr float kHorizon = 12.0f;

    // The zones of untriggered panes ahead worth a pencil, in the squad's frame.
    std::vector<Zone> ZonesAhead(const game::QuelmoLevelInfo& level, const game::player::PlayerController& squad,
                                 const std::function<float(glm::vec3)>& lateral,
                                 const std::function<float(glm::vec3)>& ahead) const;
    // What a squad centred at c (its pencils from c + minOffset to c + maxOffset) gains.
    static float Score(const std::vector<Zone>& zones, float c, float minOffset, float maxOffset);
    // "bot: hit pane <colour>" once for each pane that took a pencil.
    void ReportHits(const game::QuelmoLevelInfo& level);

private:
    std::unordered_set<uint64_t> m_reported;  // the panes' object ids (index and generation)
};

}  // namespace app
