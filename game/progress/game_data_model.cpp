/*
 * Writes the progress record in its declared member order and pulls its levels and counts into
 * range when the record is set.
 */
#include "game/progress/game_data_model.h"

#include <limits>

#include "core/storage/data_model_io.h"
#include "core/utils/saved_counts.h"
#include "game/progress/ordered_json.h"

template class core::TypedDataModel<game::GameData>;

namespace game {

std::string GameDataModel::WriteDocument() const { return ToOrderedText(Data()); }

void GameDataModel::OnDataSet() {
    using core::SavedCounts;
    GameData& data = Data();
    // The reactive counts go through SetValue, the plain ones are assigned. A saved level of -3
    // becomes 0.
    data.StartPencilsLevel.SetValue(SavedCounts::Clamp(data.StartPencilsLevel.Value(), 0, SavedCounts::Max, "StartPencilsLevel"));
    data.GrindingTimeLevel = SavedCounts::Clamp(data.GrindingTimeLevel, 0, SavedCounts::Max, "GrindingTimeLevel");
    data.ColoringChanceLevel = SavedCounts::Clamp(data.ColoringChanceLevel, 0, SavedCounts::Max, "ColoringChanceLevel");
    data.KeyPartsCount.SetValue(SavedCounts::Clamp(data.KeyPartsCount.Value(), 0, SavedCounts::Max, "KeyPartsCount"));
    data.KeysCount = SavedCounts::Clamp(data.KeysCount, 0, SavedCounts::Max, "KeysCount");
    // A record without a picture in progress is left alone. The lower bound is the smallest int,
    // so only the top of Id is limited.
    if (data.Progress)
        data.Progress->Id = SavedCounts::Clamp(data.Progress->Id, std::numeric_limits<int>::min(), SavedCounts::Max, "Progress.Id");
}

}  // namespace game
