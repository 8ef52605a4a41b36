#pragma once
// The game's debug options for testers (panel category "Game"): the sub-level in play,
// coins, the seven epic pencils, and a jump to another picture. Made through the game's
// module container at each start of the module, which removes the options when it is
// disposed; the options reach the panel only while the game core's debug switch is on,
// so a release build keeps its panel empty.

#include <memory>
#include <string>
#include <vector>

#include "core/modules/user/user.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/states/game_core_data_model.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/debug/debug_options.h"
#include "platform/di/inject.h"
#include "platform/signal/signal.h"

namespace platform {
class Engine;
}
namespace platform::di {
class Container;
}

namespace game {

class GameDataModel;
namespace coloring {
class ColoringConfig;
}

namespace states {

class QuelmoDebugButtons : public platform::debug::IDebugOptionsSource, public platform::IDisposable {
public:
    static constexpr const char* Category = "Game";
    static constexpr const char* NoSublevels = "sublevels count is zero!";

    using Inject = platform::di::Inject<core::User, platform::di::Optional<coloring::ColoringConfig>,
                                        gamecore::Main::DataModel, platform::di::Optional<GameDataModel>,
                                        gamecore::GameCoreConfig, platform::di::Optional<platform::Engine>>;

    QuelmoDebugButtons(core::User& user, coloring::ColoringConfig* coloring, gamecore::Main::DataModel& session,
                       GameDataModel* gameData, gamecore::GameCoreConfig& config, platform::Engine* engine);

    // Makes the options from the container and, while the debug switch is on, adds them
    // to its debug panel (the engine's when it serves none) and follows the sub-level in
    // play each frame. The caller keeps the object: the options go with it.
    static std::shared_ptr<QuelmoDebugButtons> InitDebug(platform::di::Container& container);

    std::vector<platform::debug::DebugOption> GetDebugOptions() override;
    void Dispose() override;

    // The first sub-level id of the level at the current level index, or NoSublevels.
    std::string Sublevel() const;
    void AddMoney();
    // Grants the seven epic pencils and equips each in place of its colour's pencil.
    void AddEpicSkins();
    // The colouring progress's picture id (0 without progress).
    int Picture() const;
    // Inside a level only: the picture value - 1 waits for its reveal (none when that is
    // no picture), and the level's colouring jumps to picture `value`.
    void SetPicture(int value);

    // Raised with the option's name when a shown value changes ("Sublevel").
    platform::Signal<const std::string&> PropertyChanged;

private:
    void Follow();
    void CheckSublevel();

    core::User& m_user;
    coloring::ColoringConfig* m_coloring;
    gamecore::Main::DataModel& m_session;
    GameDataModel* m_gameData;
    gamecore::GameCoreConfig& m_config;
    platform::Engine* m_engine;
    std::string m_lastSublevel;
    platform::Subscription m_registered;
    platform::Subscription m_everyFrame;
};

}  // namespace states
}  // namespace game
