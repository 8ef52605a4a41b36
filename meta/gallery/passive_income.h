#pragma once
// The gallery's passive income: once a picture has been revealed the gallery earns coins
// in fixed steps of wall-clock time, more per step and up to a higher cap the more
// pictures are complete. The clock is saved in GameData (LastIncomeCollectedTime,
// IsIncomeAvailable); the controller keeps no state of its own apart from its links.

#include "game/progress/game_data_model.h"
#include "game/progress/local_date_time.h"
#include "platform/engine/clock.h"

namespace meta::gallery {

struct PassiveIncomeConfig {
    static constexpr const char* AssetName = "passive_income_config";

    int defaultValue = 20;    // coins per step with one completed picture
    int valueStep = 10;       // added per step for each further completed picture
    int defaultLimit = 100;   // cap of the uncollected income with one completed picture
    int limitStep = 20;       // cap added for each further completed picture
    int timeStepMinutes = 10; // one step; 0 or less earns nothing

    template <class V>
    void Visit(V& v) {
        v("defaultValue", defaultValue);
        v("valueStep", valueStep);
        v("defaultLimit", defaultLimit);
        v("limitStep", limitStep);
        v("timeStepMinutes", timeStepMinutes);
    }
};

class PassiveIncomeController {
public:
    // Links the config, the record and the wall clock that "now" is read from.
    void Init(const PassiveIncomeConfig& config, game::GameDataModel* gameData, const platform::IWallClock* clock);

    // Starts the clock (the first reveal, or any reveal while it is off) and saves.
    void FirstPictureOpened();
    bool IsRunning() const;
    // The uncollected income; does not look at IsIncomeAvailable.
    int GetCurrentIncomeValue() const;
    // The next step boundary at or after now; the minimum while the income is off or the
    // step length is unusable.
    game::LocalDateTime GetNextUpdateIncomeTime() const;
    // Restarts the clock at now and saves.
    void IncomeCollected();

    game::LocalDateTime Now() const;

private:
    // Minutes since the last collection, single precision as the income is defined.
    float MinutesSinceCollected() const;
    bool StepUsable() const;

    PassiveIncomeConfig m_config;
    game::GameDataModel* m_gameData = nullptr;
    const platform::IWallClock* m_clock = nullptr;
    mutable bool m_stepErrorLogged = false;
};

}  // namespace meta::gallery
