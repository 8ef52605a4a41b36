#pragma once
// The data model of GameData: bound in the project container without any installer
// naming it, loaded at start-up, saved by whoever changes the record.

#include <string>

#include "core/storage/data_model.h"
#include "game/progress/game_data.h"

namespace game {

}  // namespace game

extern template class core::TypedDataModel<game::GameData>;

namespace game {

class GameDataModel final : public core::TypedDataModel<GameData>, public core::IAutoBindDataModel {
public:
    using TypedDataModel::TypedDataModel;

    std::string FullName() const override { return "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel"; }
    // Members in their declared order.
    std::string WriteDocument() const override;

protected:
    // Read levels and counts in ranges the game can add to (a damaged or edited save may
    // hold anything an int holds). A negative picture index is left to the colouring.
    void OnDataSet() override;
};

}  // namespace game
