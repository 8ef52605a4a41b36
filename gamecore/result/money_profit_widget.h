#pragma once
// The result panel's coins widget: shows the coins earned in the level and, after a won
// level with an offer, multiplies them for a rewarded video (the no-thanks button, shown
// after a delay, takes the plain amount); without an offer its continue button takes them.
// The coins fly into the coins panel (CoinsAwaiter), the user's balance grows and, once
// they have landed, the result panel and the coins panel close. The session's record is
// credited at most once, whichever widget does it (MoneyProfitData::Credited).

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/ui/injectable_component.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "gamecore/states/session_args.h"
#include "platform/common/subscription.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace platform::di {
class Container;
class SignalBus;
}  // namespace platform::di

namespace core {
class IAds;
class PanelCommand;
class IAnalytics;
class UIManager;
class User;
}  // namespace core

namespace gamecore {

class ILevelResult;
class ResultScreenData;

// The credit every coins widget makes: announce the flight when the coins panel shows and
// there is something to fly, raise and save the user's coins, and run onEnd once the
// coins have landed (at once, with the warning, when nothing flies).
struct MoneyProfitCredit {
    static constexpr const char* NotFilledWarning =
        "SoftMoney must be filled! Or may be not need show MoneyProfitWidget";

    static void AddMoneyFromTag(core::UIManager* ui, platform::di::SignalBus* bus, core::User* user, double money,
                                platform::Handle<platform::GameObject> tag, std::function<void()> onEnd);
    // Hides the result panel when it shows, then the coins panel when it shows.
    static void CloseResultAndCoins(core::UIManager* ui);
};

class MoneyProfitWidget : public core::UiAnimatedWidget<MoneyProfitData>, public core::IInjectableComponent {
public:
    // Template data.
    std::string m_placementPopupName = "result_screen_multi_coins";
    platform::Ref<platform::ui::LayoutGroup> m_moneyProfitLayoutGroup;
    platform::Ref<platform::ui::Text> m_moneyProfitText;
    platform::Handle<platform::GameObject> m_multiplierRectTransform;
    platform::Ref<platform::ui::Button> m_multiplierYesButton;
    platform::Ref<platform::ui::Text> m_multiplierYesTitleText;
    platform::Ref<platform::ui::Text> m_multiplierProfitText;
    platform::Handle<platform::GameObject> m_noMultiplierRectTransform;
    bool m_isShortNoMultiplier = false;
    platform::Ref<platform::ui::Button> m_noMultiplierContinue;
    platform::Ref<platform::ui::Button> m_noMultiplierContinueShort;
    bool m_isReplayButton = true;
    platform::Ref<platform::ui::Button> m_noMultiplierReplay;
    platform::Ref<platform::ui::Button> m_noMultiplierReplayShort;
    glm::vec3 m_coinsPanelAnchorPosition{0.0f, -270.0f, 0.0f};
    std::string m_moneyCounterFormat = "#.##";
    std::string m_moneyPostfixFormat = "{0} {1}";
    std::string m_multiplierFormat = "x{0}";
    platform::Ref<platform::ui::Button> m_noThanksButton;
    float m_noThanksDelay = 2.5f;

    void Construct(platform::di::Container& container) override;

    void ShowWidget(core::UIPanelDataPtr widgetData, bool immediate = false) override;
    void HideWidget(bool immediate = false) override;

    virtual void SetupWinState();
    virtual void SetupLoseState();
    virtual void SetupHasMultiplierState();
    virtual void SetupNoMultiplierState();

    void OnMultiplierYesButtonClicked();
    void OnMultiplierNoButtonClicked();
    void OnNoMultiplierContinueClicked();
    void OnReplayClicked();
    // Credits `money` flying from `tag`; the widget then ends (OnCoinsAnimEnded).
    void AddMoneyFromTag(double money, platform::Handle<platform::GameObject> tag);
    void OnCoinsAnimEnded();

    platform::ui::Button* MultiplierYesButton() const { return m_multiplierYesButton.Get(); }
    platform::ui::Button* MultiplierNoButton() const { return m_noThanksButton.Get(); }
    platform::ui::Button* NoMultiplierContinue() const;
    platform::ui::Button* NoMultiplierReplay() const;
    int Multiplier() const;
    // The coins of this show were credited (here or by another widget).
    bool Received() const;

protected:
    static void SetActive(const platform::Ref<platform::ui::Button>& button, bool active);
    static void SetActive(const platform::Handle<platform::GameObject>& object, bool active);
    // Each button keeps one handler at a time.
    void Listen(const platform::Ref<platform::ui::Button>& button, platform::Subscription& slot,
                void (MoneyProfitWidget::*handler)());
    void ShowCoinsPanel();
    void ShowProfit(bool visible);
    std::string Money(double value) const;
    void StartNoThanksDelay();
    void StopNoThanksDelay();
    void SendOffer(const char* eventName);
    void DropListeners();
    // The counter this show asked for is still on its way.
    bool CoinsPanelPending() const;

    core::UIManager* m_uiManager = nullptr;
    core::IAds* m_ads = nullptr;
    core::User* m_user = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    platform::di::SignalBus* m_signalBus = nullptr;
    ILevelResult* m_levelResult = nullptr;
    ResultScreenData* m_resultScreenData = nullptr;

    bool m_received = false;
    // This show asked for the coins panel (and so takes it away when hidden uncredited).
    bool m_shownCoinsPanel = false;
    // Its show: a press before the counter is up would credit with no flight to watch.
    std::shared_ptr<core::PanelCommand> m_coinsPanelShow;
    platform::tween::TweenPtr m_nothanksSequence;
    platform::Subscription m_yesClick;
    platform::Subscription m_noThanksClick;
    platform::Subscription m_continueClick;
    platform::Subscription m_replayClick;
};

}  // namespace gamecore
