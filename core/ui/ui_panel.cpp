#include "core/ui/ui_panel.h"

#include <algorithm>

#include "core/ui/ui_manager.h"
#include "core/ui/ui_signals.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace core {

void UIPanel::Construct(platform::di::Container& container) {
    // Optional so a panel also works on its own (tests, previews).
    m_uiManager = container.TryResolve<UIManager>();
    m_signalBus = container.TryResolve<platform::di::SignalBus>();
}

void UIPanel::Initialize(UIPanelDataPtr data) {
    m_subscriptionStage = SubscriptionStage::Inactive;
    m_baseData = std::move(data);
}

void UIPanel::UpdatePanel(UIPanelDataPtr data) { m_baseData = std::move(data); }

void UIPanel::DeInitialize() {
    m_baseData = nullptr;
    m_subscribers.FreeSubscribers(SubscriptionStage::Inactive);
    m_subscriptionStage = SubscriptionStage::None;
}

void UIPanel::ShowPanel(bool showInstant) {
    m_subscriptionStage = SubscriptionStage::Show;
    m_state = PanelState::Showing;
    BeginAnimation(&UIPanelAnimator::IsShow, &UIPanelAnimator::ShowConfig, &UIPanelAnimator::PlayShow, showInstant,
                   PanelState::Show);
    if (m_signalBus) m_signalBus->TryFire(ShowPanelSignal{platform::Ref<UIPanel>(this)});
}

void UIPanel::HidePanel(bool hideInstant) {
    m_state = PanelState::Hiding;
    if (!BeginAnimation(&UIPanelAnimator::IsHide, &UIPanelAnimator::HideConfig, &UIPanelAnimator::PlayHide,
                        hideInstant, PanelState::Hide))
        m_state = PanelState::Hide;  // nothing can animate it: the manager must not wait for ever
    m_subscribers.FreeSubscribers(SubscriptionStage::Show);
    m_subscriptionStage = SubscriptionStage::Inactive;
    if (m_signalBus) m_signalBus->TryFire(HidePanelSignal{platform::Ref<UIPanel>(this)});
}

void UIPanel::InvokeHidePanel(std::function<void()> hideAction, bool hideInstant) {
    if (m_uiManager) m_uiManager->HidePanel(m_panelId, std::move(hideAction), hideInstant);
}

bool UIPanel::BeginAnimation(Condition isDone, DelayOf config, Play play, bool instant, PanelState finalState) {
    // A show interrupts a running hide and the reverse; the stopped one never sets its state.
    if (m_animation) {
        StopRoutine(std::exchange(m_animation, {}));
    }
    const platform::RoutineHandle handle = StartRoutine(Animate(isDone, config, play, instant, finalState));
    if (!handle) return false;
    // A panel without animators has already finished inside StartRoutine.
    if (GetEngine().IsRoutineRunning(handle)) m_animation = handle;
    return true;
}

platform::Routine UIPanel::Animate(Condition isDone, DelayOf config, Play play, bool instant, PanelState finalState) {
    float elapsed = 0.0f;
    // An entry without an animator can never reach its end state: it counts as no animation
    // rather than holding the show or hide for ever.
    std::vector<std::shared_ptr<UIPanelAnimator>> waiting;
    for (size_t i = 0; i < m_animators.size(); ++i) {
        if (m_animators[i] && m_animators[i]->Animator()) {
            waiting.push_back(m_animators[i]);
        } else {
            platform::Log::Warning(platform::Str("Panel '", GetGameObject().Name(), "': animator entry ", i,
                                                 " has no animator; it is not animated"));
        }
    }
    while (!waiting.empty()) {
        for (auto it = waiting.begin(); it != waiting.end();) {
            UIPanelAnimator* entry = it->get();
            if (elapsed >= (entry->*config)().Delay) {
                (entry->*play)(instant);
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        co_await platform::NextFrame{};
        elapsed += GetTime().DeltaTime();
    }
    // An animator destroyed while it plays has nothing left to wait for either.
    const auto running = [this, isDone] {
        return std::any_of(m_animators.begin(), m_animators.end(), [isDone](const auto& entry) {
            return entry && entry->Animator() && !((*entry).*isDone)();
        });
    };
    while (running()) co_await platform::NextFrame{};
    m_animation = {};
    m_state = finalState;
}

}  // namespace core
