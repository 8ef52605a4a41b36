#pragma once
// A stand-in level until the gameplay exists: once shown it reports its own win after
// a few frames, so the headless game can run the level flow end to end.

#include "core/ui/injected_template.h"
#include "gamecore/loader/level_info.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/engine/template_registry.h"

namespace app {

class AutoLevel final : public gamecore::LevelInfo, public core::IInjectableComponent {
public:
    static constexpr const char* TemplateKey = "AutoLevel";
    static constexpr int FramesToWin = 3;

    static void RegisterTemplate(platform::TemplateRegistry& templates);

    void Construct(platform::di::Container& container) override;
    void Initialize(std::shared_ptr<gamecore::LevelConfig> config) override;
    void DeInitialize() override;

protected:
    void Update() override;

private:
    gamecore::ILevelResult* m_result = nullptr;
    int m_frames = 0;
    bool m_playing = false;
};

}  // namespace app
