#pragma once

#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/debug/debug_options.h"
#include "platform/di/initializable.h"
#include "platform/di/inject.h"

namespace core {

// Base of a module's debug options (category "Modules"): once the container has
// made it, it adds itself to the debug options panel, and leaves it when disposed.
class ModuleDebugShow : public platform::debug::IDebugOptionsSource,
                        public platform::di::IInitializable,
                        public platform::IDisposable {
public:
    static constexpr const char* Category = "Modules";

    explicit ModuleDebugShow(platform::debug::DebugOptions& options) : m_options(options) {}

    void Initialize() override { m_added = m_options.Connect(*this); }
    void Dispose() override { m_added.Reset(); }

private:
    platform::debug::DebugOptions& m_options;
    platform::Subscription m_added;
};

}  // namespace core
