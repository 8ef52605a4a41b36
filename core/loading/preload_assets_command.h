#pragma once

#include "core/addressables/assets_provider.h"
#include "core/contracts/abstract_command.h"
#include "platform/common/subscription.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"

namespace core {

// Preloads every asset labelled "Preload". Completes with the preload's outcome: a
// failed preload still ends the step (with failure, logged) instead of holding the
// start-up for ever.
class PreloadAssetsCommand final : public AbstractCommand {
public:
    using Factory = platform::di::Factory<PreloadAssetsCommand>;
    using Inject = platform::di::Inject<AssetsProvider>;

    explicit PreloadAssetsCommand(AssetsProvider& provider) : m_provider(provider) {}
    void Execute() override;

private:
    AssetsProvider& m_provider;
    platform::Subscription m_preloaded;
};

}  // namespace core
