/*
 * Turns the glass panes of a level into numbers the bot can steer by. ZonesAhead keeps the panes
 * worth a pencil as lateral intervals with a distance, and Score adds up what a squad at a given
 * offset would touch, so one list can serve many candidate offsets. ReportHits is separate from
 * both and remembers which panes it has printed.
 */
#include "app/bot_glass.h"

#include <cstdio>
#include <string>

#include "game/level/quelmo_level_info.h"
#include "game/obstacles/glass.h"
#include "game/obstacles/glass_trigger.h"
#include "game/player/player_controller.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

namespace app {

namespace {

// With kFewPencils at 4, the last pencil of a colour may go from a squad of 5 but not from one of
// 4. A colour with no list counts as zero and is refused.
bool CanSpare(const game::player::PlayerController& squad, game::ColorType color) {
    const auto* list = squad.Pencils().Find(color);
    const size_t mine = list ? list->size() : 0;
    return mine > 1 || (mine == 1 && squad.Pencils().TotalCount() > size_t(BotGlass::kFewPencils));
}

}  // namespace

std::vector<BotGlass::Zone> BotGlass::ZonesAhead(const game::QuelmoLevelInfo& level,
                                                 const game::player::PlayerController& squad,
                                                 const std::function<float(glm::vec3)>& lateral,
                                                 const std::function<float(glm::vec3)>& ahead) const {
    std::vector<Zone> zones;
    for (game::Glass* glass : level.GetGameObject().GetComponentsInChildren<game::Glass>(false)) {
        if (glass->IsTriggered() || glass->IsDestroyed() || !CanSpare(squad, glass->Color())) continue;
        auto* trigger = glass->GetGameObject().GetComponentInChildren<game::GlassTrigger>(false);
        auto* collider = trigger ? trigger->GetGameObject().GetComponent<platform::physics::Collider>() : nullptr;
        if (!collider) continue;
        const platform::Bounds bounds = collider->GetBounds();
        const float a = ahead(bounds.Center);
        // A zone centre up to half a unit behind still counts, so a pane is not dropped while the
        // squad is passing through it.
        if (a < -0.5f || a > kHorizon) continue;
        // A zone turned on a curve: its x extent is close enough across the track.
        zones.push_back({lateral(bounds.Center), bounds.Extents.x, a});
    }
    return zones;
}

// Nearer zones weigh more: 15 at distance 0, 7.5 at 4, 3.75 at 12. Overlap is strict, so edges
// that only touch add nothing, and overlapping zones add up.
float BotGlass::Score(const std::vector<Zone>& zones, float c, float minOffset, float maxOffset) {
    float score = 0.0f;
    for (const Zone& z : zones)
        if (z.Lateral + z.Half > c + minOffset && z.Lateral - z.Half < c + maxOffset) score += 15.0f / (1.0f + 0.25f * z.Ahead);
    return score;
}

void BotGlass::ReportHits(const game::QuelmoLevelInfo& level) {
    for (game::Glass* glass : level.GetGameObject().GetComponentsInChildren<game::Glass>(true)) {
        if (!glass->IsTriggered()) continue;
        const platform::ObjectId id = glass->Id();
        // Index fills the high 32 bits and generation the low ones, so a new pane that reuses an
        // index is still printed.
        if (!m_reported.insert(uint64_t(id.Index) << 32 | id.Generation).second) continue;
        std::printf("bot: hit pane %s\n", std::string(game::ToString(glass->Color())).c_str());
    }
}

}  // namespace app
