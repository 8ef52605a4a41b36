/*
 * Sets up money widgets for tests and records what they do to the services around them.
 * BuildServices() comes first: it builds the container with the fakes and starts counting coin
 * announcements. Make() then creates a widget that takes its services from that container, and
 * ShowAndSettle() shows it with a record from Record(). After that a test clicks buttons and reads
 * the effects from the fakes, the counters and the user's balance.
 */
#pragma once
// The coins fixture with what the coins widgets need: fake ads, recorded analytics, the
// result screen's model and a level result that counts restarts; Make<W>() builds a
// widget with its parts on a canvas of its own. Header only: it needs the game core,
// which test_support_core does not link.

#include <memory>
#include <string>

#include "gamecore/result/money_profit_widget.h"
#include "gamecore/result/money_profit_widget_template.h"
#include "gamecore/result/result_screen_data.h"
#include "gamecore/states/session_args.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/ui/canvas.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "platform/di/signal_bus.h"
#include "tests/support/core/coins_test_support.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"

namespace uitest {

// Only restarts are counted. The three signals are there for others to connect to; this class does
// not raise them itself.
class CountingLevelResult final : public gamecore::ILevelResult {
public:
    platform::Signal<>& OnLevelCompleteEvent() override { return m_complete; }
    platform::Signal<>& OnLevelRestartEvent() override { return m_restart; }
    platform::Signal<>& OnLevelFailEvent() override { return m_fail; }
    void OnLevelComplete() override {}
    void OnLevelRestart() override { ++Restarts; }
    void OnLevelFail() override {}
    int Restarts = 0;

private:
    platform::Signal<> m_complete, m_restart, m_fail;
};

class MoneyWidgetFixture : public CoinsFixture {
protected:
    void BuildServices(double coins) {
        // The fakes are bound through the extra step, because bindings must be in place before the
        // container is built.
        BuildWithUser(coins, [this](platform::di::Container& c) {
            c.Bind<core::IAds>().FromUnownedInstance(m_ads);
            c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
            c.Bind<gamecore::ILevelResult>().FromUnownedInstance(m_levelResult);
            core::DataModelBinding::BindData<gamecore::ResultScreenData>(c);
        });
        // The result data can be loaded only now, when the container exists.
        ResultData().Load();
        // Counts the announcements themselves, whatever their amount. The count stops when the
        // subscription is dropped.
        m_awaiterWatch = Bus().Connect<core::CoinsAwaiter>([this](const core::CoinsAwaiter&) { ++m_awaiters; });
    }

    template <class W>
    W& Make() {
        platform::GameObject& canvas = m_engine.CreateGameObject("ResultCanvas");
        canvas.AddComponent<platform::ui::Canvas>();
        canvas.AddComponent<platform::ui::RectTransform>();
        platform::GameObject& root = m_engine.CreateGameObject("MoneyProfitWidget", &canvas.GetTransform());
        auto& widget = root.AddComponent<W>();
        // The parts are built before Construct(), so the widget has them when it receives its
        // services.
        gamecore::MoneyProfitWidgetTemplate::BuildParts(root, widget);
        widget.Construct(*m_container);
        return widget;
    }
    static std::shared_ptr<gamecore::MoneyProfitData> Record(bool won, double coins, int multiplier) {
        auto record = std::make_shared<gamecore::MoneyProfitData>();
        record->IsWin = won;
        record->SoftMoneyProfit = coins;
        record->Multiplier = multiplier;
        return record;
    }
    static bool Active(const platform::Ref<platform::ui::Button>& button) {
        // The reference is tested first, so a missing button counts as inactive. An object under a
        // hidden parent is inactive too.
        return button && button->GetGameObject().ActiveInHierarchy();
    }
    static bool Active(const platform::Handle<platform::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    static void Click(const platform::Ref<platform::ui::Button>& button) {
        // A failed ASSERT leaves only this helper: the click is skipped and the test is marked
        // failed, but the calling test goes on.
        ASSERT_TRUE(Active(button));
        button->Click();
    }
    // Shows the widget and steps until the coins panel it may ask for is in.
    void ShowAndSettle(gamecore::MoneyProfitWidget& widget, std::shared_ptr<gamecore::MoneyProfitData> record) {
        widget.ShowWidget(std::move(record));
        // Five steps of 0.05 s, a quarter of a second in all.
        for (int i = 0; i < 5; ++i) Step(kStep);
    }
    int Awaiters() const { return m_awaiters; }
    gamecore::ResultScreenData& ResultData() { return m_container->Resolve<gamecore::ResultScreenData>(); }

    test::FakeAds m_ads;
    test::RecordingAnalytics m_analytics;
    CountingLevelResult m_levelResult;
    int m_awaiters = 0;
    platform::Subscription m_awaiterWatch;
};

}  // namespace uitest
