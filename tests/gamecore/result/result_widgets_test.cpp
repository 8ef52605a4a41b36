// The result panel's widget queues, the widgets' shows and the session filler.
#include <gtest/gtest.h>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "gamecore/result/accuracy_widget.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/result/result_screen_session_filler.h"
#include "gamecore/result/result_widgets.h"
#include "gamecore/result/stars_widget.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "tests/support/memory_preferences.h"

namespace gamecore {
namespace {

// Checks the result widgets and the code that fills a session with their records. The first
// fixture puts widgets on a bare engine without a container, wires their fields by hand, shows
// them with a record and reads back texts, flags and values while stepping time. The second has no
// engine: it builds a container, fires a session signal and looks at the records then found in
// that session. Records are shared pointers, so tests can check that the very same object was kept
// as well as its content.
constexpr float kFrame = 1.0f / 60.0f;

class ResultWidgetsTest : public ::testing::Test {
protected:
    // Without a parent the object is created with a null parent transform. The reference is to an
    // object of m_engine, so it must not be used after the engine is gone.
    platform::GameObject& Object(const std::string& name, platform::GameObject* parent = nullptr) {
        return m_engine.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Makes a new child at each call and does not touch the widget; the caller still has to store
    // the result in the widget's field.
    platform::ui::Text& TextUnder(platform::GameObject& parent) {
        return Object("Text", &parent).AddComponent<platform::ui::Text>();
    }
    // Rounds to the nearest whole frame: 0.45 s is 27 frames and 0.1 s is 6. Without the added
    // half, a quotient just under a whole number would lose a frame.
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) m_engine.Step(kFrame);
    }
    platform::Engine m_engine;
};

TEST_F(ResultWidgetsTest, AQueueShowsItsWidgetsOneByOneAndLeavesOutOneWhoseRecordIsMissing) {
    auto& root = Object("Result");
    auto& panel = root.AddComponent<ResultPanel>();
    auto& a = Object("A", &root).AddComponent<ResultTitleWidget>();
    auto& b = Object("B", &root).AddComponent<LeaderboardPositionWidget>();  // no record in the session
    auto& c = Object("C", &root).AddComponent<ResultLevelWidget>();
    auto& side = Object("Side", &root).AddComponent<ResultNextButtonWidget>();  // no record type: stays
    // Two queues: the first holds three widgets that take turns, the second holds one that does
    // not wait for them.
    panel.m_resultWidgetQueues = {{&a, &b, &c}, {&side}};
    m_engine.Step(kFrame);

    auto session = std::make_shared<SessionArgs>();
    auto title = std::make_shared<ResultTitleWidgetData>();
    title->IsWin = true;
    session->AddWidgetArgs(title);
    auto level = std::make_shared<ResultLevelWidgetData>();
    level->LevelNumber = 7;
    session->AddWidgetArgs(level);
    panel.Initialize(std::make_shared<ResultPanelData>(session));
    panel.ShowPanel(true);

    EXPECT_TRUE(a.IsShowed().Value());
    EXPECT_EQ(a.Data(), title);
    EXPECT_FALSE(b.GetGameObject().ActiveSelf());
    EXPECT_FALSE(c.GetGameObject().ActiveSelf());
    EXPECT_TRUE(side.IsShowed().Value());  // queues run side by side

    // No engine step follows, so hiding A must move the queue on within the call: B has no record
    // and is passed over, and C is shown straight away.
    a.HideWidget();
    EXPECT_FALSE(b.GetGameObject().ActiveSelf());
    EXPECT_TRUE(c.GetGameObject().ActiveSelf());
    EXPECT_TRUE(c.IsShowed().Value());
    EXPECT_EQ(c.Data(), level);

    // C is in mid-queue here, so this also covers closing the panel before a queue has run out.
    panel.HidePanel(true);
    EXPECT_FALSE(c.IsShowed().Value());
    EXPECT_FALSE(side.IsShowed().Value());
}

TEST_F(ResultWidgetsTest, TitleLevelTargetAndLeaderboardShowTheirRecords) {
    auto& titleObject = Object("Title");
    auto& title = titleObject.AddComponent<ResultTitleWidget>();
    title.m_winGroup = Object("Win", &titleObject).GetHandle();
    title.m_loseGroup = Object("Lose", &titleObject).GetHandle();
    // IsWin is left at its default, which the two checks below expect to act as a defeat.
    auto lost = std::make_shared<ResultTitleWidgetData>();
    title.ShowWidget(lost);
    EXPECT_FALSE(title.m_winGroup->ActiveSelf());
    EXPECT_TRUE(title.m_loseGroup->ActiveSelf());

    auto& levelObject = Object("Level");
    auto& level = levelObject.AddComponent<ResultLevelWidget>();
    level.m_levelText = platform::Ref<platform::ui::Text>(&TextUnder(levelObject));
    auto number = std::make_shared<ResultLevelWidgetData>();
    number->LevelNumber = 12;
    level.ShowWidget(number);
    EXPECT_EQ(level.m_levelText->GetText(), "LEVEL 12");
    EXPECT_EQ(level.m_parameters.at("level_number"), "12");

    auto& targetObject = Object("Target");
    auto& target = targetObject.AddComponent<TargetParameterWidget>();
    target.m_text = platform::Ref<platform::ui::Text>(&TextUnder(targetObject));
    auto value = std::make_shared<TargetParameterWidgetData>();
    value->TargetParameterValue = 2.5f;
    target.ShowWidget(value);
    // The value is written with two decimals, so 2.5 becomes 2.50.
    EXPECT_EQ(target.m_text->GetText(), "2.50 CpS");

    auto& boardObject = Object("Board");
    auto& board = boardObject.AddComponent<LeaderboardPositionWidget>();
    board.m_crown = Object("Crown", &boardObject).GetHandle();
    board.m_text = platform::Ref<platform::ui::Text>(&TextUnder(boardObject));
    struct Case { int Position; const char* Text; bool Crown; };
    // One board is shown for every case in turn, so each show must overwrite the last: the crown
    // lit for position 1 has to go out for 3, and the text 4th has to be cleared for 5. Zero gives
    // an empty text too.
    for (const Case& c : {Case{1, "1st!", true}, Case{3, "3rd", false}, Case{4, "4th", false}, Case{5, "", false},
                          Case{0, "", false}}) {
        SCOPED_TRACE(c.Position);
        auto position = std::make_shared<LeaderboardPositionData>();
        position->Position = c.Position;
        board.ShowWidget(position);
        EXPECT_EQ(board.m_text->GetText(), c.Text);
        EXPECT_EQ(board.m_crown->ActiveSelf(), c.Crown);
    }
}

TEST_F(ResultWidgetsTest, AnimatedStarsLightUpOneAfterAnotherAndTheRestStayOff) {
    auto& root = Object("Stars");
    auto& stars = root.AddComponent<StarsWidget>();
    auto& groupObject = Object("Group", &root);
    groupObject.AddComponent<platform::ui::RectTransform>();
    stars.m_curveLayoutGroup = platform::Ref<core::ui::UICurveLayoutGroup>(&groupObject.AddComponent<core::ui::UICurveLayoutGroup>());
    // Only this one star is made by hand; the record below asks for three, so the widget has to
    // supply the others itself.
    auto& templateStar = Object("Star", &groupObject);
    templateStar.AddComponent<platform::ui::RectTransform>();
    auto& element = templateStar.AddComponent<UIStarElement>();
    element.m_activeObjects.push_back(Object("On", &templateStar).GetHandle());
    element.m_inactiveObjects.push_back(Object("Off", &templateStar).GetHandle());
    element.SetIsActive(false);
    m_engine.Step(kFrame);

    auto record = std::make_shared<StarsWidgetData>();
    record->AllStarsCount = 3;
    record->ActiveStarsCount = 2;
    record->IsAnimate = true;
    stars.ShowWidget(record);
    // A step of zero length runs a frame without moving time on, so the times below still count
    // from the show.
    m_engine.Step(0.0f);
    const auto shown = stars.Stars();
    ASSERT_EQ(shown.size(), 3u);
    // Reads the star pointers taken once above. The check after the second show uses them too, so
    // it relies on the widget keeping its stars between shows.
    const auto lit = [&] {
        std::vector<bool> on;
        for (auto* star : shown) on.push_back(star->IsActive());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
    // The checks bracket each change: the first star lights between 0.45 s and 0.55 s, the second
    // by 0.75 s. The third is still off a second later because ActiveStarsCount is 2.
    StepSeconds(0.45f);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
    StepSeconds(0.1f);  // 0.55 s
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    StepSeconds(0.2f);  // 0.75 s
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false}));
    StepSeconds(1.0f);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false}));

    // The same record is changed and shown again. With no step before the check, the stars must be
    // set at once, and the second one, lit until now, must go off.
    record->IsAnimate = false;
    record->ActiveStarsCount = 1;
    stars.ShowWidget(record);
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
}

TEST_F(ResultWidgetsTest, AnAnimatedAccuracyRunsFromStartToEndAndThenHidesTheWidget) {
    auto& root = Object("Accuracy");
    auto& accuracy = root.AddComponent<AccuracyWidget>();
    accuracy.m_slider = platform::Ref<platform::ui::Slider>(&Object("Slider", &root).AddComponent<platform::ui::Slider>());
    accuracy.m_text = platform::Ref<platform::ui::Text>(&TextUnder(root));
    m_engine.Step(kFrame);
    auto record = std::make_shared<AccuracyData>();
    record->StartProgress = 20.0f;
    record->EndProgress = 80.0f;
    record->MaxProgress = 100.0f;
    record->IsAnimate = true;
    accuracy.ShowWidget(record);
    EXPECT_EQ(accuracy.m_text->GetText(), "20%");
    StepSeconds(1.0f);  // half way after the 0.5 s wait
    // Half way from 20 to 80 is 50, which is 0.5 of the maximum 100. The tolerance leaves room for
    // a few frames of drift.
    EXPECT_NEAR(accuracy.m_slider->Value(), 0.5f, 0.03f);
    // At 1.55 s the run has reached its end but the widget is still up; it is gone by 2.15 s,
    // after the next 0.6 s.
    StepSeconds(0.55f);
    EXPECT_EQ(accuracy.m_text->GetText(), "80%");
    EXPECT_FLOAT_EQ(accuracy.m_slider->Value(), 0.8f);
    EXPECT_TRUE(accuracy.IsShowed().Value());
    StepSeconds(0.6f);
    EXPECT_FALSE(accuracy.IsShowed().Value());

    record->IsAnimate = false;
    record->MaxProgress = 0.0f;  // a bar without a maximum stays empty
    accuracy.ShowWidget(record);
    // The text does not depend on MaxProgress, so it still reads 80% while the slider is at zero.
    EXPECT_EQ(accuracy.m_text->GetText(), "80%");
    EXPECT_EQ(accuracy.m_slider->Value(), 0.0f);
}

// --- ResultScreenSessionFiller ----------------------------------------------------

class SessionFillerTest : public ::testing::Test {
protected:
    SessionFillerTest() {
        auto& c = m_c;
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        c.BindFactory<core::LoadDataCommand::Factory>();
        c.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<core::User>(c);
        core::DataModelBinding::BindData<ResultScreenData>(c);
        platform::di::InstallSignalBus(c);
        // With an optional subscriber, firing the signal when nobody listens is not an error.
        platform::di::DeclareSignal<SessionArgsSignal>(c).OptionalSubscriber();
        // Two rows, keyed 0 and 1. The level number less one picks the row and the try index picks
        // the value in it: level 1 at try 1 gives 2.
        m_table->m_levelMultipliersItems = {{0, {3, 2}}, {1, {4}}};
        c.Bind<LevelMultipliersConfig>().FromInstance(m_table);
        // Nothing here resolves the filler, so it must be created when the container is built; a
        // lazy one would not exist to hear the signal.
        c.Bind<ResultScreenSessionFiller>().AsSingle().NonLazy();
        c.Build();
    }
    // Returns the session that went out with the signal. Callers read its records straight away,
    // which relies on the filler working inside the Fire call.
    std::shared_ptr<SessionArgs> Fire(bool win) {
        auto session = std::make_shared<SessionArgs>();
        session->IsWin = win;
        m_c.Resolve<platform::di::SignalBus>().Fire(SessionArgsSignal{session});
        return session;
    }
    ::test::MemoryPreferences m_prefs;
    std::shared_ptr<LevelMultipliersConfig> m_table = std::make_shared<LevelMultipliersConfig>();
    // Declared last, so it is destroyed before the preferences and the table that it was given.
    platform::di::Container m_c;
};

TEST_F(SessionFillerTest, TheSessionGetsTitleLevelAndTheMultiplierForTheDeclinedOffers) {
    auto& user = m_c.Resolve<core::User>();
    // Level 1 uses row 0, and with the try index not yet set the first value, 3, is expected.
    user.Data().Levels.Current().CurrentLevelNumber = 1;
    auto won = Fire(true);
    ASSERT_NE(won->GetWidgetArgs<ResultTitleWidgetData>(), nullptr);
    EXPECT_TRUE(won->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    EXPECT_EQ(won->GetWidgetArgs<ResultLevelWidgetData>()->LevelNumber, 1);
    auto money = won->GetWidgetArgs<MoneyProfitData>();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Multiplier, 3);
    EXPECT_TRUE(money->IsWin);

    m_c.Resolve<ResultScreenData>().SetProfitMultiplierTryIndex(1);
    auto session = std::make_shared<SessionArgs>();
    auto title = std::make_shared<ResultTitleWidgetData>();  // the gameplay's own: kept
    title->IsWin = true;
    session->AddWidgetArgs(title);
    // The money record is in the session before the signal, so the filler must complete this one
    // and leave the profit of 40 alone.
    auto earned = session->GetOrCreateWidgetArgs<MoneyProfitData>();
    earned->SoftMoneyProfit = 40.0;
    m_c.Resolve<platform::di::SignalBus>().Fire(SessionArgsSignal{session});
    EXPECT_EQ(session->GetWidgetArgs<ResultTitleWidgetData>(), title);
    EXPECT_EQ(session->GetWidgetArgs<MoneyProfitData>(), earned);
    EXPECT_EQ(earned->Multiplier, 2);
    EXPECT_EQ(earned->SoftMoneyProfit, 40.0);
    // The title record says win, but the session's own IsWin was not set, and the money record
    // follows the session.
    EXPECT_FALSE(earned->IsWin);

    user.Data().Levels.Current().CurrentLevelNumber = 2;
    // The try index is still 1 from above, yet row 1 holds a single value. An index past the end
    // of the row must give that value, 4.
    EXPECT_EQ(Fire(false)->GetWidgetArgs<MoneyProfitData>()->Multiplier, 4);
}

}  // namespace
}  // namespace gamecore
