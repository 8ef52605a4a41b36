// The framework's own services; apart from the other installers so no one file
// instantiates every binding at once.
#include "core/installers/core_installers.h"

#include <memory>

#include "core/ads/ads_inited_signal.h"
#include "core/ads/ads_state_checker.h"
#include "core/ads/zantor_ads_simulator.h"
#include "core/contracts/action_command.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/macro_command.h"
#include "core/installers/core_types.h"
#include "core/storage/storage.h"
#include "platform/di/signal_bus_installer.h"

namespace core {

void CoreInstaller::InstallBindings(platform::di::Container& c) {
    RegisterCoreTypes();  // before the first document is read
    platform::di::InstallSignalBus(c);
    c.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    c.BindFactory<SequenceCommand::Factory>();
    c.BindFactory<ParallelCommand::Factory>();
    c.Bind<IStorage>().To<Storage>().AsSingle();
    c.BindFactory<ActionCommand::Factory>();
    c.Bind<IAnalytics>().To<ZantorAnalitycsDummy>().AsCached();
    // Ads defaults until the service installers bind a real network.
    c.Bind<ZantorAdsSimulationConfig>().FromInstance(std::make_shared<ZantorAdsSimulationConfig>());
    c.Bind<IAds>().To<ZantorAdsSimulator>().AsCached();
    c.Bind<IAdsStateChecker>().To<AdsStateChecker>().AsSingle();
    platform::di::DeclareSignal<AdsInitedSignal>(c).OptionalSubscriber();
}

}  // namespace core
