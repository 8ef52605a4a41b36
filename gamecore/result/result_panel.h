#pragma once
// The result panel: shows the session's widgets, queue by queue. The widgets of one
// queue appear one at a time in list order (each after its predecessor hides); several
// queues run side by side; a widget whose record the session lacks is left out.

#include <memory>
#include <vector>

#include "core/ui/ui_panel.h"
#include "core/utils/subscribers_container.h"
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

    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;

private:
    void ShowWidget(core::UiAnimatedWidget<>& widget);
    // The session's record of the widget's type; none for a widget without one.
    core::UIPanelDataPtr RecordFor(const core::UiAnimatedWidget<>& widget) const;
    bool HasRecordFor(const core::UiAnimatedWidget<>& widget) const;
    void HideActiveWidgets();

    // Subscriptions keyed by the widget they follow.
    core::SubscribersContainer m_widgetSubscriptions;
};

}  // namespace gamecore
