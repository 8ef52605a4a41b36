// The game's result buttons over the real UI manager: both close the result panel, and
// hiding the widget takes the coins panel away.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/ui_panels.h"
#include "game/ui/pencils_result_widget.h"
#include "gamecore/result/result_panel.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "tests/support/core/coins_test_support.h"

namespace game {
namespace {

const core::PanelTable& ResultPanelRow() {
    static const core::PanelTable table{{{gamecore::ResultPanel::FullName, "0e069f08f22064d199b829ab79649ee6"}}};
    return table;
}

class PencilsResultWidgetTest : public uitest::CoinsFixture {
protected:
    PencilsResultWidgetTest() {
        core::AddPanelTable(ResultPanelRow());
        m_engine.GetTemplates().Register("ResultPanel",
                                         [](platform::GameObject& root) { root.AddComponent<gamecore::ResultPanel>(); });
        EXPECT_TRUE(m_store.LoadCatalogueText(
            R"([{"key": "0e069f08f22064d199b829ab79649ee6", "name": "ResultPanel", "type": "Template"}])"));
        BuildWithUser(100.0);
        auto& root = m_engine.CreateGameObject("PencilsResultWidget");
        root.SetActive(false);  // the parts are set before it wakes, as a template would
        m_next = &m_engine.CreateGameObject("NextButton", &root.GetTransform()).AddComponent<platform::ui::Button>();
        m_restart = &m_engine.CreateGameObject("RestartButton", &root.GetTransform()).AddComponent<platform::ui::Button>();
        m_widget = &root.AddComponent<PencilsResultWidget>();
        m_widget->m_nextLevelButton = platform::Ref<platform::ui::Button>(m_next);
        m_widget->m_restartButton = platform::Ref<platform::ui::Button>(m_restart);
        m_widget->Construct(*m_container);
        root.SetActive(true);
    }

    gamecore::ResultPanel* ShowResult() {
        return ShowAndWait<gamecore::ResultPanel>(
            std::make_shared<gamecore::ResultPanelData>(std::make_shared<gamecore::SessionArgs>()));
    }
    template <class P>
    bool StepUntilHidden(P shown) {
        for (int i = 0; i < 40 && shown(); ++i) Step(kFrame);
        return !shown();
    }
    bool ResultShown() { return m_manager->IsShow<gamecore::ResultPanel>(); }
    bool CoinsShown() { return m_manager->IsShow<core::CoinsPanel>(); }

    PencilsResultWidget* m_widget = nullptr;
    platform::ui::Button* m_next = nullptr;
    platform::ui::Button* m_restart = nullptr;
};

TEST_F(PencilsResultWidgetTest, NextAndRestartBothCloseTheResultPanel) {
    for (const bool next : {true, false}) {
        SCOPED_TRACE(next ? "next" : "restart");
        ASSERT_NE(ShowResult(), nullptr);
        ASSERT_TRUE(ResultShown());
        m_widget->ShowWidget(nullptr, true);
        ASSERT_TRUE((next ? m_next : m_restart)->Click());
        EXPECT_TRUE(StepUntilHidden([this] { return ResultShown(); }));
    }
}

TEST_F(PencilsResultWidgetTest, HidingTheWidgetHidesTheCoinsPanelWhenItIsShown) {
    m_widget->ShowWidget(nullptr, true);
    m_widget->HideWidget(true);  // no coins panel: nothing more
    EXPECT_FALSE(m_widget->IsShowed().Value());
    ASSERT_NE(ShowCoins(), nullptr);
    ASSERT_TRUE(CoinsShown());
    m_widget->ShowWidget(nullptr, true);
    m_widget->HideWidget(true);
    EXPECT_FALSE(m_widget->IsShowed().Value());
    EXPECT_TRUE(StepUntilHidden([this] { return CoinsShown(); }));
}

}  // namespace
}  // namespace game
