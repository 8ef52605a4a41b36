/*
 * Loads the user-acquisition record and answers questions about first launch and media source.
 * Init has to run before the counters are used: it keeps a record that loads, and otherwise starts
 * and saves a fresh one, flagged for WasUnreadable when a stored record failed to load.
 */
#include "services/ua/analytics_data.h"

#include <chrono>

#include "core/contracts/abstract_command.h"
#include "core/storage/data_model_io.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"
#include "services/ua/conversion_data.h"

template class core::TypedDataModel<services::AnalyticsData>;

namespace services {

namespace {

// The UTC clock's digits, kept in the same form as a local date and time.
game::LocalDateTime FromUtc(platform::UtcTime time) {
    return game::LocalDateTime::FromLocalTime(platform::LocalTime{time.time_since_epoch()});
}

}  // namespace

AnalyticsModel::AnalyticsModel(LoadFactory& loads, SaveFactory& saves, platform::Engine& engine,
                               ConversionData* conversion)
    : TypedDataModel(loads, saves), m_engine(engine), m_conversion(conversion) {}

void AnalyticsModel::StartFresh() {
    const platform::Time& time = m_engine.GetTime();
    Data().m_firstLaunch = FromUtc(time.UtcNow());
    // A day back, so today's first session differs in date: started on 10 May, this holds 9 May
    // and "day_1_session" is sent.
    Data().m_lastLaunch = game::LocalDateTime::FromLocalTime(time.Now() - std::chrono::hours(24));
}

void AnalyticsModel::Init() {
    // A new record is created by the load when the store has none.
    auto load = GetLoader();
    bool loaded = false;
    load->Completed() += [&loaded](core::ICommand&, bool ok) { loaded = ok; };
    load->Execute();
    // Checked before the load result, so a new record is not flagged as unreadable.
    if (JustCreate()) {
        StartFresh();
        SaveData();
        return;
    }
    if (!loaded) {
        m_unreadable = true;
        platform::Log::Warning("AnalyticsData could not be read: its counters start again from now (this is not a "
                               "new install)");
        StartFresh();
        SaveData();
    }
}

void AnalyticsModel::SaveData() { Save(); }

int64_t AnalyticsModel::FirstLaunchSeconds() const {
    // The digits are already UTC, so counting them from the epoch without a zone conversion gives
    // Unix seconds.
    const auto since = Data().m_firstLaunch.ToLocalTime().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

std::string AnalyticsModel::MediaSource() const { return m_conversion ? m_conversion->MediaSource() : std::string(); }

}  // namespace services
