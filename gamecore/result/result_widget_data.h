#pragma once
// The records the result panel's widgets are shown with: each widget takes the session's
// record of its own type (SessionArgs::GetWidgetArgs), and a widget whose record the
// session lacks is left out of its queue. The coins record, MoneyProfitData, lives with
// the session record (gamecore/states/session_args.h).

#include <functional>
#include <string>

#include "core/ui/ui_panel_data.h"

namespace gamecore {

class TimerWidget;

class ResultTitleWidgetData : public core::UIPanelData {
public:
    bool IsWin = false;
};

class ResultLevelWidgetData : public core::UIPanelData {
public:
    int LevelNumber = 0;
};

class StarsWidgetData : public core::UIPanelData {
public:
    int AllStarsCount = 0;
    int ActiveStarsCount = 0;
    bool IsAnimate = false;
};

class AccuracyData : public core::UIPanelData {
public:
    float StartProgress = 0.0f;
    float EndProgress = 0.0f;
    float MaxProgress = 0.0f;
    bool IsAnimate = false;
};

class LeaderboardPositionData : public core::UIPanelData {
public:
    int Position = 0;  // 1 = first
};

class ModelData : public core::UIPanelData {
public:
    std::string Model3d;  // the model's template key
};

class TargetParameterWidgetData : public core::UIPanelData {
public:
    float TargetParameterValue = 0.0f;
};

class TimerWidgetData : public core::UIPanelData {
public:
    std::function<void(TimerWidget&)> EventTimerFinished;
    float Seconds = 0.0f;
};

}  // namespace gamecore
