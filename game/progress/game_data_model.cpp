#include "game/progress/game_data_model.h"

#include "game/progress/ordered_json.h"

namespace game {

std::string GameDataModel::WriteDocument() const { return ToOrderedText(Data()); }

}  // namespace game
