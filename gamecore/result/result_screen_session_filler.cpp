/*
 * Listens for the session signal and fills the session's widget records in place, so the result
 * widgets later find them by type. Title and level records that are already there are left alone,
 * while the coin record's multiplier and outcome are written each time.
 */
#include "gamecore/result/result_screen_session_filler.h"

#include "gamecore/result/result_widget_data.h"

namespace gamecore {

ResultScreenSessionFiller::ResultScreenSessionFiller(core::User& user, platform::di::SignalBus& signals,
                                                     ResultScreenData& data, LevelMultipliersConfig* multipliers)
    : m_user(user), m_data(data), m_multipliers(multipliers) {
    // The subscription is made only where the signal is declared; otherwise nothing here calls the
    // filling.
    if (signals.IsDeclared<SessionArgsSignal>())
        m_sessions = signals.Connect<SessionArgsSignal>([this](const SessionArgsSignal& signal) {
            if (signal.Args) OnSessionArgsFill(*signal.Args);
        });
}

void ResultScreenSessionFiller::OnSessionArgsFill(SessionArgs& session) {
    if (!session.GetWidgetArgs<ResultTitleWidgetData>()) {
        auto title = std::make_shared<ResultTitleWidgetData>();
        title->IsWin = session.IsWin;
        session.AddWidgetArgs(title);
    }
    const int levelNumber = m_user.Data().Levels.CurrentLevelNumber();
    if (!session.GetWidgetArgs<ResultLevelWidgetData>()) {
        auto level = std::make_shared<ResultLevelWidgetData>();
        level->LevelNumber = levelNumber;
        session.AddWidgetArgs(level);
    }
    // The table counts levels from 0: level 5 is looked up at index 4. Without a table the
    // multiplier is 1.
    const int multiplier =
        m_multipliers ? m_multipliers->GetLevelMultiplier(levelNumber - 1, m_data.ProfitMultiplierTryIndex()) : 1;
    // An existing coin record is reused, and only these two fields of it are overwritten.
    auto money = session.GetOrCreateWidgetArgs<MoneyProfitData>();
    money->Multiplier = multiplier;
    money->IsWin = session.IsWin;
}

}  // namespace gamecore
