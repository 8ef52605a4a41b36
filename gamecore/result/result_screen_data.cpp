/*
 * Keeps the saved count at zero or above on both ways in, from a caller and from a loaded model,
 * so code that reads it never meets a negative value.
 */
#include "gamecore/result/result_screen_data.h"

#include <algorithm>

#include "core/storage/data_model_io.h"
#include "platform/log/log.h"

template class core::TypedDataModel<gamecore::ResultScreenDataModel>;

namespace gamecore {

void ResultScreenData::SetProfitMultiplierTryIndex(int value) {
    Data().ProfitMultiplierTryIndex = std::max(value, 0);
    Save();
}

void ResultScreenData::OnDataSet() {
    auto& index = Data().ProfitMultiplierTryIndex;
    if (index >= 0) return;
    platform::Log::Warning(platform::Str("ProfitMultiplierTryIndex ", index, " in the saved result screen data reads as 0"));
    // The repair is made in memory only; unlike the setter, this path does not save.
    index = 0;
}

}  // namespace gamecore
