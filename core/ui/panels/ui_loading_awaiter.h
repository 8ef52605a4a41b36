#pragma once
// Lets operations wait until the loading panel may close. It follows the loading panel
// through ShowPanelSignal / HidePanelSignal; Wait(callback) runs the callback at once
// when no loading panel is showing or it may close already, else when its CanHide
// turns true. Queued callbacks also run when the panel starts hiding before that
// (hidden by someone else), so nobody waits for ever.
// Bound as a single, made when the container is built (UIInstaller).

#include <functional>
#include <vector>

#include "core/ui/panels/loading_panel.h"
#include "core/ui/ui_signals.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/signal/signal.h"

namespace core {

class UILoadingAwaiter final : public platform::IDisposable {
public:
    using Inject = platform::di::Inject<platform::di::SignalBus>;
    explicit UILoadingAwaiter(platform::di::SignalBus& signalBus);

    void Wait(std::function<void()> callback);

    // The loading panel's visual appeared / went away. Hide follows only a show.
    platform::Signal<> LoadingVisualShow;
    platform::Signal<> LoadingVisualHide;

    LoadingPanel* CurrentLoadingPanel() const { return m_loadingPanel.Get(); }
    size_t WaitingCount() const { return m_callbacks.size(); }

    void Dispose() override;

private:
    void OnShowPanel(const ShowPanelSignal& signal);
    void OnHidePanel(const HidePanelSignal& signal);
    void OnTriggerVisual(bool shown);
    void OnCanHide(bool canHide);
    void Forget();
    void RunCallbacks();

    platform::Subscription m_showPanel;
    platform::Subscription m_hidePanel;

    platform::Ref<LoadingPanel> m_loadingPanel;
    platform::Subscription m_triggerVisual;
    bool m_visualShown = false;
    std::vector<std::function<void()>> m_callbacks;
    platform::Subscription m_canHideSubscription;
};

}  // namespace core
