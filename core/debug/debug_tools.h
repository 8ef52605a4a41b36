#pragma once
// The framework's own entries in the debug options panel.

#include <memory>

#include "platform/common/subscription.h"
#include "platform/debug/debug_options.h"
#include "platform/engine/engine.h"

namespace core {

class DebugTools : public platform::debug::IDebugOptionsSource {
public:
    explicit DebugTools(platform::Engine& engine) : m_engine(engine) {}

    // "TestCrash" (category "Tools").
    std::vector<platform::debug::DebugOption> GetDebugOptions() override;

    // Creates a scene object "CraslyticsTester" carrying a CrashlyticsTester.
    void TestCrash();

    // Keeps one DebugTools that is made and added to the panel once the first scene
    // has loaded. The hook owns it; drop the hook to remove the options again.
    class Hook {
    public:
        Hook(platform::Engine& engine, platform::debug::DebugOptions& options);
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;
        DebugTools* Tools() const { return m_tools.get(); }

    private:
        platform::Engine& m_engine;
        platform::debug::DebugOptions& m_optionsRegistry;
        std::unique_ptr<DebugTools> m_tools;
        // Ended in reverse: the scene handler first, then the options, then the tools go.
        platform::Subscription m_options;
        platform::Subscription m_sceneLoaded;
    };

private:
    platform::Engine& m_engine;
};

}  // namespace core
