#pragma once
// The pencil-case offer at the finish: extra pencils for a rewarded video, or "no
// thanks" (that button grows in after a delay). The panel gives the level one answer:
// after it, further presses do nothing. A failed or cancelled video keeps the offer.

#include "core/ui/ui_panel.h"
#include "game/ui/level_panel_data.h"
#include "platform/engine/ref.h"

namespace core {
class IAds;
class IAnalytics;
class IAudioManager;
}  // namespace core

namespace game {

class PencilCasePanel : public core::UiPanel<PencilCasePanelData> {
public:
    static constexpr const char* FullName = "PencilCasePanel";
    static constexpr const char* kPlacement = "open_pencilbox";
    static constexpr float kNoThanksScaleTime = 0.2f;

    // Editor data.
    platform::Handle<platform::GameObject> m_noThanksTransform;
    float m_noThanksDelay = 1.0f;

    void Construct(platform::di::Container& container) override;
    void Initialize(core::UIPanelDataPtr data) override;
    void DeInitialize() override;

    void OnVideoButtonClick();
    void OnNoThanksButtonClick();

    bool IsAnswered() const { return m_answered; }

private:
    void SendEvent(const char* eventName);

    core::IAds* m_ads = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::IAudioManager* m_audio = nullptr;
    LevelControlsRef m_levelInfo;
    bool m_answered = false;
};

}  // namespace game
