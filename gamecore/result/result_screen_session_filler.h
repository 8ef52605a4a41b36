#pragma once
// Completes each level end's session record with what the built-in result widgets
// need: the title and level records when the gameplay gave none, and the coin record's
// multiplier (from the multiplier table, at the count of declined offers) and outcome.

#include "core/modules/user/user.h"
#include "gamecore/result/level_multipliers_config.h"
#include "gamecore/result/result_screen_data.h"
#include "gamecore/states/session_args.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace gamecore {

class ResultScreenSessionFiller {
public:
    using Inject = platform::di::Inject<core::User, platform::di::SignalBus, ResultScreenData,
                                        platform::di::Optional<LevelMultipliersConfig>>;

    // Subscribes to the session signal at once (it is fired inside the level-end
    // state's entry). Without a multiplier table no multiplier is offered.
    ResultScreenSessionFiller(core::User& user, platform::di::SignalBus& signals, ResultScreenData& data,
                              LevelMultipliersConfig* multipliers);
    virtual ~ResultScreenSessionFiller() = default;

    virtual void OnSessionArgsFill(SessionArgs& session);

private:
    core::User& m_user;
    ResultScreenData& m_data;
    LevelMultipliersConfig* m_multipliers;
    platform::Subscription m_sessions;
};

}  // namespace gamecore
