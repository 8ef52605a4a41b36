/*
 * Follows the flow data to the last session, its result record and the level entry, then releases
 * the colouring; a missing link ends the walk without effect.
 */
#include "meta/result/played_level.h"

#include <any>

#include "game/controls/result_panel_data.h"
#include "gamecore/loader/i_level_handover.h"
#include "gamecore/states/game_core_data_model.h"

namespace meta {

void ReleasePlayedLevelColoring(const gamecore::Main::DataModel* flow) {
    const auto& session = flow ? flow->LastSessionData() : nullptr;
    const auto record = session ? session->GetWidgetArgs<game::ResultPanelData>() : nullptr;
    if (!record) return;
    const auto it = record->OtherArgs.find(game::ResultPanelData::LevelInfoKey);
    if (it == record->OtherArgs.end()) return;
    // The pointer form of any_cast gives null for another stored type instead of throwing.
    if (const auto* level = std::any_cast<gamecore::LevelHandoverRef>(&it->second))
        if (gamecore::ILevelHandover* played = level->Get()) played->ReleaseColoring();
}

}  // namespace meta
