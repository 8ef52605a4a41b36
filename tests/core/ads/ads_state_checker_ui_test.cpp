/*
 * Requests a rewarded video that the simulator is set to refuse for lack of internet, then checks
 * both the error code handed to the caller and the text of the notification popup. The ads
 * services live in a sub-container of the UI fixture's container, and frames are stepped until the
 * panel appears. The two tests differ in whether a translation was added before the request.
 */
#include <gtest/gtest.h>

#include "core/ads/ads_state_checker_ui.h"
#include "core/ads/zantor_ads_simulator.h"
#include "core/ui/panels/message_boards.h"
#include "platform/l10n/localization.h"
#include "tests/support/core/stock_test_support.h"

namespace {

using Case = core::ZantorAdsSimulationConfig::AdsRewardCase;

// The simulator without internet behind the popup-showing gate, on top of the UI.
class AdsStateCheckerUiTest : public uitest::StockFixture {
protected:
    AdsStateCheckerUiTest() {
        Build();
        m_config->SetRewardCase(Case::NoInternet);
        m_ads = m_container->CreateSubContainer();
        m_ads->Bind<core::ZantorAdsSimulationConfig>().FromInstance(m_config);
        m_ads->Bind<core::IAds>().To<core::ZantorAdsSimulator>().AsCached();
        m_ads->Bind<core::IAdsStateChecker>().To<core::AdsStateCheckerUi>().AsSingle();
        m_ads->Build();
        // The cast to a reference throws std::bad_cast if another checker gets bound. The gate
        // receives the address of m_l10n, so terms a test adds later are still found.
        auto& gate = dynamic_cast<core::AdsStateCheckerUi&>(m_ads->Resolve<core::IAdsStateChecker>());
        gate.SetLocalization(&m_l10n);
    }
    // Drops the sub-container while m_l10n, whose address the gate was given, is still alive.
    ~AdsStateCheckerUiTest() override { m_ads.reset(); }

    core::NotificationPopupPanel* RequestAndWait(std::vector<std::string>& errors) {
        m_ads->Resolve<core::IAds>().TryShowRewardedVideo(
            {}, {}, {}, [&](const std::string& code) { errors.push_back(code); }, "shop");
        // The popup may need several frames. After 20 without one the result is null, so callers
        // assert on it before reading m_message.
        for (int i = 0; i < 20; ++i) {
            Frame();
            if (auto* panel = m_manager->TryGetPanel<core::NotificationPopupPanel>()) return panel;
        }
        return nullptr;
    }

    std::shared_ptr<core::ZantorAdsSimulationConfig> m_config = std::make_shared<core::ZantorAdsSimulationConfig>();
    platform::l10n::Localization m_l10n;
    std::shared_ptr<platform::di::Container> m_ads;
};

TEST_F(AdsStateCheckerUiTest, NoVideoShowsTheTranslatedNotification) {
    ASSERT_TRUE(m_l10n.AddSource("ui", R"({"languages":[{"name":"English","code":"en"}],
        "terms":{"error_try_again_notification":{"English":"No video right now"}}})"));
    std::vector<std::string> errors;
    auto* panel = RequestAndWait(errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"-1"}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_message->GetText(), "No video right now");
}

TEST_F(AdsStateCheckerUiTest, MissingTranslationFallsBack) {
    std::vector<std::string> errors;
    auto* panel = RequestAndWait(errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"-1"}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_message->GetText(), core::AdsStateCheckerUi::kErrorFallback);
}

}  // namespace
