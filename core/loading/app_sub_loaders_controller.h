/*
 * Turns a set of injected sub-loaders into one command and one progress value for the start-up
 * driver. GetLoader sorts them, collects their commands and subscribes to their progress; each
 * change then recomputes the mean. Dispose ends this once the sequence is done, and the last mean
 * stays readable.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contracts/i_app_sub_loader.h"
#include "core/contracts/macro_command.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/rx/reactive_property.h"

namespace core {

// Runs the sub-loaders one after another by Order; LoadingProgress is their mean.
class AppSubLoadersController final : public platform::IDisposable {
public:
    using Inject = platform::di::Inject<MacroCommandsFactory, platform::di::All<IAppSubLoader>>;

    AppSubLoadersController(MacroCommandsFactory& macros, std::vector<IAppSubLoader*> subLoaders)
        : m_macros(macros), m_subLoaders(std::move(subLoaders)) {}

    std::shared_ptr<AbstractCommand> GetLoader();
    platform::rx::ReactiveProperty<float>& LoadingProgress() { return m_loadingProgress; }
    // Ends every progress subscription and empties both lists.
    void Dispose() override;

private:
    void Recompute();

    MacroCommandsFactory& m_macros;
    // Borrowed pointers: the sub-loaders must outlive this object or at least its Dispose.
    std::vector<IAppSubLoader*> m_subLoaders;
    platform::rx::ReactiveProperty<float> m_loadingProgress{0.0f};
    std::vector<platform::rx::IReadOnlyReactiveProperty<float>*> m_progress;
    // The callbacks use this object. Declared last, the list is destroyed first, before the values
    // they read and write.
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace core
