#include "core/ui/panels/ui_loading_awaiter.h"

#include <stdexcept>
#include <utility>

namespace core {

UILoadingAwaiter::UILoadingAwaiter(platform::di::SignalBus& signalBus) {
    m_showPanel = signalBus.Connect<ShowPanelSignal>([this](const ShowPanelSignal& s) { OnShowPanel(s); });
    m_hidePanel = signalBus.Connect<HidePanelSignal>([this](const HidePanelSignal& s) { OnHidePanel(s); });
}

void UILoadingAwaiter::Dispose() {
    m_showPanel.Reset();
    m_hidePanel.Reset();
    Forget();
    m_callbacks.clear();
}

void UILoadingAwaiter::Wait(std::function<void()> callback) {
    if (!callback) return;
    LoadingPanel* panel = m_loadingPanel.Get();
    if (!panel || panel->CanHide().Value()) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
    if (m_canHideSubscription) return;  // one subscription serves the whole queue
    m_canHideSubscription =
        panel->CanHide().Where([](const bool& value) { return value; }).Subscribe([this](bool v) { OnCanHide(v); });
}

void UILoadingAwaiter::OnCanHide(bool canHide) {
    if (!canHide) throw std::logic_error("Value on hide loading panel can't be false!");
    RunCallbacks();
}

void UILoadingAwaiter::RunCallbacks() {
    m_canHideSubscription.Reset();
    // Taken first: a callback may wait again (and then runs at once or queues anew).
    auto callbacks = std::exchange(m_callbacks, {});
    for (auto& callback : callbacks) callback();
}

void UILoadingAwaiter::OnShowPanel(const ShowPanelSignal& signal) {
    auto* panel = dynamic_cast<LoadingPanel*>(signal.Panel.Get());
    if (!panel || panel == m_loadingPanel.Get()) return;
    if (m_loadingPanel) {
        // Another instance while the last one is still known: the queue moves with us.
        m_triggerVisual.Reset();
        m_canHideSubscription.Reset();
    }
    m_loadingPanel = platform::Ref<LoadingPanel>(panel);
    m_visualShown = false;
    m_triggerVisual = panel->TriggerVisual.Connect([this](bool shown) { OnTriggerVisual(shown); });
    if (!m_callbacks.empty()) {
        if (panel->CanHide().Value()) {
            RunCallbacks();
        } else {
            m_canHideSubscription = panel->CanHide()
                                        .Where([](const bool& value) { return value; })
                                        .Subscribe([this](bool v) { OnCanHide(v); });
        }
    }
}

void UILoadingAwaiter::OnHidePanel(const HidePanelSignal& signal) {
    auto* panel = dynamic_cast<LoadingPanel*>(signal.Panel.Get());
    if (!panel || panel != m_loadingPanel.Get()) return;
    // The panel fires this before its own TriggerVisual(false), which we no longer hear.
    const bool visualWasShown = m_visualShown;
    Forget();
    if (visualWasShown) LoadingVisualHide.Raise();
    // Hidden before CanHide turned true: whoever waits must not wait for ever.
    RunCallbacks();
}

void UILoadingAwaiter::OnTriggerVisual(bool shown) {
    if (shown) {
        m_visualShown = true;
        LoadingVisualShow.Raise();
    } else {
        m_visualShown = false;
        LoadingVisualHide.Raise();
    }
}

void UILoadingAwaiter::Forget() {
    m_triggerVisual.Reset();
    m_canHideSubscription.Reset();
    m_loadingPanel.Reset();
    m_visualShown = false;
}

}  // namespace core
