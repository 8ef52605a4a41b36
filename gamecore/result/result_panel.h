#pragma once
// The result panel: it will show the session's widgets, queue by queue.

#include <memory>
#include <vector>

#include "core/ui/ui_panel.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "gamecore/states/session_args.h"
#include "platform/engine/ref.h"

namespace gamecore {

// The result panel's record: the session of the level that ended.
class ResultPanelData : public core::UIPanelData {
public:
    explicit ResultPanelData(std::shared_ptr<SessionArgs> args) : Args(std::move(args)) {}
    std::shared_ptr<SessionArgs> Args;
};

class ResultPanel : public core::UiPanel<ResultPanelData> {
public:
    static constexpr const char* FullName = "Zantor.ResultScreen.UI.Panels.ResultPanel";

    using ResultWidgetQueue = std::vector<platform::Ref<core::UiAnimatedWidget<>>>;

    // Template data.
    std::vector<ResultWidgetQueue> m_resultWidgetQueues;
};

}  // namespace gamecore
