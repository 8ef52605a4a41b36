#pragma once
// Puts a SignalBus into a container. In a child container the bus forwards the
// signals it did not declare itself to the parent container's bus.

#include "platform/di/container.h"
#include "platform/di/installer.h"
#include "platform/di/signal_bus.h"

namespace platform::di {

// Binds SignalBus AsSingle in this container; disposed with it.
void InstallSignalBus(Container& container);

class SignalBusInstaller final : public Installer {
public:
    // Runs before the default-ordered installers so they can declare signals.
    static constexpr int DefaultOrder = -1000;
    void InstallBindings(Container& container) override { InstallSignalBus(container); }
    int Order() const override { return DefaultOrder; }
};

// Shortcut for installers: DeclareSignal<PlayerDied>(c).RequireSubscriber();
template <class T>
SignalDeclaration DeclareSignal(Container& container) {
    return container.Resolve<SignalBus>().DeclareSignal<T>();
}

}  // namespace platform::di
