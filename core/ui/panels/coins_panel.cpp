/*
 * Shows the user's coin count and turns an announced increase into flying icons. An announcement
 * waits in m_lastAwaiter until the next count change consumes it and starts a flight; without one
 * the counter jumps. Each flight step adds its share to the shown number, and the last landing
 * sets the exact target. m_lastCoinsCount is what the counter shows now, m_targetCoins what it
 * will end on.
 */
#include "core/ui/panels/coins_panel.h"

#include <cmath>
#include <utility>

#include "core/modules/user/user.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace core {

void CoinsPanel::Construct(platform::di::Container& container) {
    UIPanel::Construct(container);
    // Both lookups may yield null: without a user the counter shows 0, without a project fly logic
    // the panel uses its own.
    m_user = container.TryResolve<User>();
    m_projectFlyLogic = container.TryResolve<FlyItemLogic>();
}

FlyItemLogic& CoinsPanel::FlyLogic() { return m_projectFlyLogic ? *m_projectFlyLogic : m_ownFlyLogic; }

void CoinsPanel::Start() {
    // A coins panel placed in a scene shows without the UI manager.
    if (m_showOnStart) ShowPanel(false);
}

std::shared_ptr<CoinsPanelData> CoinsPanel::DefaultData() const {
    const auto* content = m_contentRectTransform.Get();
    return std::make_shared<CoinsPanelData>(content ? content->AnchoredPosition() : glm::vec2(0.0f));
}

void CoinsPanel::Initialize(UIPanelDataPtr data) {
    UiPanel::Initialize(data ? std::move(data) : DefaultData());
    if (auto* content = m_contentRectTransform.Get(); content && Data()) content->SetAnchoredPosition(Data()->AnchorPosition);
}

void CoinsPanel::UpdatePanel(UIPanelDataPtr data) { UiPanel::UpdatePanel(data ? std::move(data) : DefaultData()); }

void CoinsPanel::ShowPanel(bool showInstant) {
    UiPanel::ShowPanel(showInstant);
    const double coins = m_user ? m_user->CoinsCount() : 0.0;
    // Target and shown number start equal, so the first later change is measured from the number
    // on screen.
    m_targetCoins = coins;
    SetShowedCoins(coins);
    if (platform::di::SignalBus* bus = GetSignalBus(); bus && bus->IsDeclared<CoinsAwaiter>()) {
        const platform::Ref<CoinsPanel> self(this);
        m_awaiterSubscription = bus->Connect<CoinsAwaiter>([self](const CoinsAwaiter& awaiter) {
            if (CoinsPanel* panel = self.Get()) panel->OnCoinsAwait(awaiter);
        });
    }
    if (m_user) {
        const platform::Ref<CoinsPanel> self(this);
        Subscribe(m_user->CoinsCountReactive(), [self](double value) {
            if (CoinsPanel* panel = self.Get()) panel->OnCoinsChanged(value);
        });
    }
}

void CoinsPanel::HidePanel(bool hideInstant) {
    // Settling comes first, so every outstanding callback has run before the base class begins to
    // hide the panel.
    Settle();
    m_awaiterSubscription.Reset();
    UiPanel::HidePanel(hideInstant);
}

void CoinsPanel::SetShowedCoins(double value) {
    // Compared with the previous number, so this has to stay above the assignment. The effect
    // plays on a rise only, and is not restarted while it is still playing.
    if (auto* fx = m_increaseFxParticleSystem.Get(); fx && !fx->IsPlaying() && value > m_lastCoinsCount) fx->Play();
    m_lastCoinsCount = value;
    if (auto* label = m_coinsValue.Get()) label->SetText(platform::text::FormatNumber(value, m_defaultFormat));
    if (auto* content = m_contentRectTransform.Get()) {
        if (auto* group = m_contentLayoutGroup.Get()) group->SetLayout();
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

// Copies of the returned pointer share one function, so emptying it through one copy empties it
// for all of them.
CoinsPanel::Callback CoinsPanel::Once(std::function<void()> callback) {
    return std::make_shared<std::function<void()>>(std::move(callback));
}

void CoinsPanel::Run(Callback& callback) {
    if (!callback) return;
    // Emptied before the call: the callback may reach this panel again.
    const std::function<void()> fn = std::exchange(*callback, nullptr);
    callback.reset();
    if (fn) fn();
}

void CoinsPanel::OnCoinsAwait(const CoinsAwaiter& awaiter) {
    // A second announcement before any count change replaces the first, whose callback runs now
    // without a flight.
    if (m_lastAwaiter) {
        platform::Log::Warning(AwaiterNotClearedWarning);
        m_lastAwaiter.reset();
        Callback earlier = std::move(m_lastAwaiterCallback);
        Run(earlier);
    }
    m_lastAwaiter = awaiter;
    m_lastAwaiterCallback = Once(awaiter.Callback);
}

void CoinsPanel::OnCoinsChanged(double value) {
    // Measured against what the counter ends on, not what it shows: running flights
    // already carry the difference between the two.
    const double increase = value - m_targetCoins;
    m_targetCoins = value;
    // While flights run, the shown number shifts by the difference instead of being set. Say 100
    // is shown and a flight carries 50, so the target is 150; a change to 130 shifts the number by
    // -20 to 80, and the flight then brings it to 130.
    const auto jump = [this, increase, value] {
        SetShowedCoins(m_credits.empty() ? value : m_lastCoinsCount + increase);
    };
    if (!m_lastAwaiter) {
        jump();
        return;
    }
    const CoinsAwaiter awaiter = *std::exchange(m_lastAwaiter, std::nullopt);
    Callback onEnd = std::move(m_lastAwaiterCallback);
    // Written as a negated comparison so that NaN is caught too. A drop, no change, or an amount
    // above the flyable maximum jumps, and the callback runs right away.
    if (!(increase > 0.0) || !std::isfinite(increase) || increase > FlyMultipleItemLogic::MaxFlownAmount) {
        jump();
        Run(onEnd);
        return;
    }

    const int id = ++m_nextCreditId;
    // Listed before the flight starts, because OnFlightDone looks the credit up by id and ignores
    // an id it does not find.
    m_credits.push_back({id, std::move(onEnd)});
    platform::GameObject* target = m_targetTag.Get();
    const glm::vec3 targetPosition = target ? UiPosition(*target) : UiPosition(GetGameObject());
    // A tag that is gone starts the coins at the counter.
    const platform::GameObject* tag = awaiter.Tag.Get();
    const glm::vec3 startPosition = tag ? UiPosition(*tag) : targetPosition;
    // The callbacks hold a reference that is checked on each call, so a flight that ends after the
    // panel is gone does nothing.
    const platform::Ref<CoinsPanel> self(this);
    FlyLogic().StartFlyItem(
        FlyItemData(increase, targetPosition, startPosition, &m_coinPool),
        [self](double share) {
            if (CoinsPanel* panel = self.Get()) panel->OnFlightStep(share);
        },
        [self, id] {
            if (CoinsPanel* panel = self.Get()) panel->OnFlightDone(id);
        });
    if (auto* content = m_contentRectTransform.Get()) platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void CoinsPanel::OnFlightStep(double share) { SetShowedCoins(m_lastCoinsCount + share); }

void CoinsPanel::OnFlightDone(int id) {
    for (auto it = m_credits.begin(); it != m_credits.end(); ++it) {
        if (it->Id != id) continue;
        // The callback is taken out and the credit erased before it runs, since it may change
        // m_credits; the iterator is not used after that.
        Callback onEnd = std::move(it->OnEnd);
        m_credits.erase(it);
        // The last landing puts the counter on the exact count, whatever the shares' rounding.
        if (m_credits.empty()) SetShowedCoins(m_targetCoins);
        Run(onEnd);
        return;
    }
}

void CoinsPanel::Settle() {
    // Stopping the logic or running a callback may lead back here, for instance by hiding the
    // panel again; the nested call returns at once.
    if (m_settling) return;
    m_settling = true;
    FlyLogic().Stop();
    // Whatever the logic did not hand back (another logic, a flight cut off) ends here.
    auto credits = std::move(m_credits);
    // With the list emptied first, callbacks that reach this panel see no credits in flight.
    m_credits.clear();
    // Read afresh from the user; without one, the last target stands.
    if (m_user) m_targetCoins = m_user->CoinsCount();
    SetShowedCoins(m_targetCoins);
    for (auto& credit : credits) Run(credit.OnEnd);
    if (m_lastAwaiter) {
        m_lastAwaiter.reset();
        Callback pending = std::move(m_lastAwaiterCallback);
        Run(pending);
    }
    m_settling = false;
}

}  // namespace core
