#pragma once
// The coins counter. It shows User::CoinsCount and animates every announced credit
// (CoinsAwaiter, then the raise): icons fly from the awaiter's tag to m_targetTag and the
// counter climbs by each icon's share as it lands; the awaiter's callback runs once the
// last icon is in. The counter always ends on the exact coins count: a credit announced
// during a flight flies only what the running flights do not already carry, and hiding
// the panel (or stopping the fly logic) settles every credit at once, running each
// callback exactly once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/fly/fly_item_logic.h"
#include "core/ui/panels/coins_awaiter.h"
#include "core/ui/pool/component_pool.h"
#include "core/ui/ui_panel.h"
#include "platform/common/subscription.h"
#include "platform/render/particle_system.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace core {

class User;

class CoinsPanelData : public UIPanelData {
public:
    CoinsPanelData() = default;
    explicit CoinsPanelData(glm::vec2 anchorPosition) : AnchorPosition(anchorPosition) {}
    // The anchored position of the panel's content.
    glm::vec2 AnchorPosition{0.0f};
};

class CoinsPanel : public UiPanel<CoinsPanelData> {
public:
    static constexpr const char* FullName = "Modules.Core.Modules.Scripts.UI.Panels.CoinsPanel";
    static constexpr const char* AwaiterNotClearedWarning =
        "Some awaiter not cleared - mean that you not call User.Coins change. Anim not started. Callback force cellade";

    // Template data.
    std::string m_defaultFormat = "0.00";
    platform::Handle<platform::GameObject> m_targetTag;
    platform::Ref<platform::ui::Text> m_coinsValue;
    pool::TransformPool m_coinPool;
    platform::Ref<platform::ui::RectTransform> m_contentRectTransform;
    platform::Ref<platform::ui::LayoutGroup> m_contentLayoutGroup;
    platform::Ref<platform::ParticleSystem> m_increaseFxParticleSystem;  // optional
    bool m_showOnStart = false;

    void Construct(platform::di::Container& container) override;

    platform::GameObject* TargetTag() const { return m_targetTag.Get(); }
    double ShowedCoins() const { return m_lastCoinsCount; }
    void SetShowedCoins(double value);
    // The fly logic in use: the project's asset, else the panel's own defaults.
    FlyItemLogic& FlyLogic();
    // Credits announced or flying whose callback has not run yet.
    size_t PendingCredits() const { return m_credits.size() + (m_lastAwaiter ? 1u : 0u); }

    void Initialize(UIPanelDataPtr data) override;
    void UpdatePanel(UIPanelDataPtr data) override;
    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;

protected:
    void Start() override;

private:
    using Callback = std::shared_ptr<std::function<void()>>;
    struct Credit {
        int Id = 0;
        Callback OnEnd;
    };

    static Callback Once(std::function<void()> callback);
    static void Run(Callback& callback);
    std::shared_ptr<CoinsPanelData> DefaultData() const;
    void OnCoinsAwait(const CoinsAwaiter& awaiter);
    void OnCoinsChanged(double value);
    void OnFlightStep(double share);
    void OnFlightDone(int id);
    // Ends every flight and announcement: the counter shows the coins count, every
    // callback not yet run runs.
    void Settle();

    User* m_user = nullptr;
    FlyItemLogic* m_projectFlyLogic = nullptr;
    FlyMultipleItemLogic m_ownFlyLogic;

    std::optional<CoinsAwaiter> m_lastAwaiter;
    Callback m_lastAwaiterCallback;
    double m_lastCoinsCount = 0.0;
    // What the counter ends on once the running flights have landed.
    double m_targetCoins = 0.0;
    std::vector<Credit> m_credits;
    int m_nextCreditId = 0;
    bool m_settling = false;
    platform::Subscription m_awaiterSubscription;
};

}  // namespace core
