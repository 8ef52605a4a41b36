#pragma once
// The game's widget record in the session: the level's result data, and OtherArgs, where
// the level root puts itself under "level_info" when a level starts so that the result
// widgets, the debug options and the post-level offers can find the level. The entry is a
// gamecore::LevelHandoverRef (gamecore/loader/i_level_handover.h): readers cast to that
// and need nothing of the game's level class.

#include <any>
#include <functional>
#include <map>
#include <string>

#include "core/ui/ui_panel_data.h"

namespace game {

class ResultPanelData : public core::UIPanelData {
public:
    static constexpr const char* LevelInfoKey = "level_info";

    std::function<void()> EventReplay;  // none unless a screen offers a replay
    int LevelIndex = 0;
    bool IsWin = false;
    float MinAccuracy = 0.0f;
    float MaxAccuracy = 0.0f;
    float CurrentAccuracy = 0.0f;
    int AllStarsCount = 0;
    int StarsCount = 0;
    bool IsAnimate = false;
    std::string Model3d;  // a template key; empty for none
    int LeaderboardPosition = 0;
    float TargetParameterValue = 0.0f;
    std::map<std::string, std::any> OtherArgs;

    // "[ResultPanelData LevelIndex=.. MinAccuracy=.. ... TargetParameterValue=..]", each
    // field with its own value.
    std::string ToString() const;

    // The value under id as T; T's default when the key is missing. A value of another
    // type throws std::bad_any_cast.
    template <class T>
    T GetArgs(const std::string& id) const {
        auto it = OtherArgs.find(id);
        if (it == OtherArgs.end()) return T{};
        return std::any_cast<T>(it->second);
    }
};

}  // namespace game
