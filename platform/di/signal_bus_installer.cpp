/*
 * Binds a bus whose parent comes from the parent container; with a null parent, undeclared signals
 * throw here.
 */
#include "platform/di/signal_bus_installer.h"

namespace platform::di {

void InstallSignalBus(Container& container) {
    container.Bind<SignalBus>()
        .FromMethod([](Container& c) {
            SignalBus* parent = c.Parent() ? c.Parent()->TryResolve<SignalBus>() : nullptr;
            return std::make_shared<SignalBus>(parent);
        })
        .AsSingle();
}

}  // namespace platform::di
