#pragma once
// The HUD of a level: the play button (or the instant start), the settings button, the
// tap hint and the completed-picture effect of the colouring phase, and the key-part
// slots into which a collected key part flies. While initialised it follows the
// colouring phase of the level it was shown for.

#include <vector>

#include <glm/glm.hpp>

#include "core/ui/ui_panel.h"
#include "game/ui/level_panel_data.h"
#include "platform/anim/animation_curve.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class ColoringCompletedFx;
class CommonGameConfig;
class GameDataModel;

class HudPanel : public core::UiPanel<HudPanelData> {
public:
    static constexpr const char* FullName = "HudPanel";
    static constexpr float kPartPopInTime = 0.3f;

    // Editor data.
    platform::Handle<platform::GameObject> m_playButtonRoot;
    platform::Handle<platform::GameObject> m_tapToPlayRoot;
    platform::Ref<ColoringCompletedFx> m_completedFx;
    std::vector<platform::Handle<platform::GameObject>> m_keyViewParts;  // one slot per key part
    platform::Handle<platform::GameObject> m_keyTag;  // the HUD point a key part flies to
    float m_keyPartFlyTime = 1.0f;
    platform::anim::AnimationCurve m_partScaleCurve = platform::anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::Ref<platform::ParticleSystem> m_addPartFx;              // optional
    platform::Handle<platform::GameObject> m_keyCollectedBackground;  // optional
    float m_nextItemOffset = 4.0f;
    float m_moveItemsTime = 1.0f;

    void Construct(platform::di::Container& container) override;
    void Initialize(core::UIPanelDataPtr data) override;
    void UpdatePanel(core::UIPanelDataPtr data) override;
    void DeInitialize() override;
    void ShowPanel(bool showInstant = false) override;
    void OnDestroy() override;

    void OnPlayButtonClick();
    void OnSettingsButtonClick();

    ILevelControls* LevelInfo() const;
    // The slot a landing key part pops into: the last collected part, or the last slot
    // when a key was just completed; clamped to the slots there are; -1 for none.
    int LandingSlotIndex() const;

private:
    platform::Routine FlyKeyPart(platform::Handle<platform::GameObject> part);
    void PopInSlot();
    void FollowColoring();
    void StopFollowingColoring();
    void OnColoringHud(const HudPanelData& record);
    // Where m_keyTag sits on the screen, 0..1 from the bottom-left.
    glm::vec2 KeyTagViewportPoint() const;

    GameDataModel* m_gameData = nullptr;
    CommonGameConfig* m_commonConfig = nullptr;
    LevelControlsRef m_levelInfo;
    platform::Subscription m_coloringHud;
};

}  // namespace game
