/*
 * Drives the in-level HUD: the play button, the colouring phase, the completion effect and the key
 * parts that fly into their slots. Initialize takes the level reference and subscribes to its
 * colouring records; each record is queued through the UI manager and comes back as UpdatePanel,
 * which switches the views and may start a key part's flight. The flight ends in PopInSlot, which
 * reads the saved key counts to choose the slot. DeInitialize and OnDestroy both end the
 * subscription.
 */
#include "game/ui/hud_panel.h"

#include <algorithm>
#include <memory>

#include "core/ui/ui_manager.h"
#include "game/camera/camera_manager.h"
#include "game/configs/common_game_config.h"
#include "game/progress/game_data_model.h"
#include "game/ui/coloring_completed_fx.h"
#include "game/ui/settings_panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void HudPanel::Construct(platform::di::Container& container) {
    UiPanel::Construct(container);
    m_gameData = container.TryResolve<GameDataModel>();
    m_commonConfig = container.TryResolve<CommonGameConfig>();
}

void HudPanel::Initialize(core::UIPanelDataPtr data) {
    UiPanel::Initialize(std::move(data));
    const bool instantStart = Data() && Data()->IsInstantStart;
    // Must precede FollowColoring, which subscribes through this reference. A panel opened without
    // data gets an empty one and follows nothing.
    m_levelInfo = Data() ? Data()->LevelInfo : LevelControlsRef{};
    FollowColoring();
    SetActive(m_tapToPlayRoot, false);
    SetActive(m_playButtonRoot, !instantStart);
    SetActive(m_keyCollectedBackground, false);
    const int keyParts = m_gameData ? m_gameData->Data().KeyPartsCount.Value() : 0;
    // With 2 parts held and 3 slots, slots 0 and 1 are shown and slot 2 is hidden.
    for (size_t i = 0; i < m_keyViewParts.size(); ++i) SetActive(m_keyViewParts[i], static_cast<int>(i) < keyParts);
}

// An instant start takes the same path as a press of the button, so Initialize must already have
// stored the level.
void HudPanel::ShowPanel(bool showInstant) {
    UiPanel::ShowPanel(showInstant);
    if (Data() && Data()->IsInstantStart) OnPlayButtonClick();
}

void HudPanel::OnPlayButtonClick() {
    SetActive(m_playButtonRoot, false);
    if (ILevelControls* level = m_levelInfo.Get()) level->StartMoving();
}

void HudPanel::OnSettingsButtonClick() {
    core::UIManager* manager = GetUIManager();
    if (!manager) return;
    auto data = std::make_shared<SettingsPanelData>();
    data->LevelInfo = m_levelInfo;
    manager->ShowPanel<SettingsPanel>(std::move(data));
}

void HudPanel::UpdatePanel(core::UIPanelDataPtr data) {
    UiPanel::UpdatePanel(std::move(data));
    // The calls below start from the panel's current data; m_levelInfo is left as Initialize set
    // it.
    if (!Data()) return;
    using State = HudPanelData::SecondPhaseStateType;
    ColoringCompletedFx* fx = m_completedFx.Get();
    const State state = Data()->SecondPhaseState;
    // Activated before ShowAnitaion is called further down, so the effect's object is already on
    // when its clip starts.
    if (fx) fx->GetGameObject().SetActive(state == State::Completing || state == State::Changing);
    SetActive(m_tapToPlayRoot, state == State::Active);
    if (fx && state == State::Completing) fx->ShowAnitaion(Data()->ColoringReward);
    if (fx && state == State::Changing) {
        // The target is relative to where the effect stands now: from x = 2 with an offset of 10
        // it slides to x = 12.
        platform::Transform& t = fx->GetTransform();
        platform::tween::Move(t, t.Position() + glm::vec3(m_nextItemOffset, 0.0f, 0.0f), m_moveItemsTime);
    }
    if (Data()->CollectedKeyPart) StartRoutine(FlyKeyPart(Data()->CollectedKeyPart));
}

void HudPanel::DeInitialize() {
    StopFollowingColoring();
    m_levelInfo.Reset();
    UiPanel::DeInitialize();
}

void HudPanel::OnDestroy() { StopFollowingColoring(); }

ILevelControls* HudPanel::LevelInfo() const { return m_levelInfo.Get(); }

void HudPanel::FollowColoring() {
    // Ends an earlier subscription first, so a panel initialized again does not receive records
    // from two levels.
    StopFollowingColoring();
    ILevelControls* level = m_levelInfo.Get();
    if (!level) return;
    // The callback keeps a reference that is checked on each record, not a raw this, so a record
    // arriving after the panel is gone is dropped.
    const platform::Ref<HudPanel> self(this);
    m_coloringHud = level->FollowColoringHud([self](const HudPanelData& record) {
        if (HudPanel* hud = self.Get()) hud->OnColoringHud(record);
    });
}

void HudPanel::StopFollowingColoring() {
    m_coloringHud.Reset();
}

void HudPanel::OnColoringHud(const HudPanelData& record) {
    // Through the UI manager, as every panel update: the record lands on the next frame,
    // in order with the panel commands already queued.
    core::UIManager* manager = GetUIManager();
    if (!manager) return;
    auto data = std::make_shared<HudPanelData>(record);
    // The copied record becomes the panel's data, so it is given the level reference this panel
    // already holds.
    data->LevelInfo = m_levelInfo;
    manager->UpdatePanel<HudPanel>(std::move(data));
}

glm::vec2 HudPanel::KeyTagViewportPoint() const {
    // The panels draw on screen-space canvases: the tag's place in its root canvas is its
    // place on the screen.
    platform::GameObject* tag = m_keyTag.Get();
    auto* rect = tag ? tag->GetComponent<platform::ui::RectTransform>() : nullptr;
    auto* canvas = tag ? tag->GetComponentInParent<platform::ui::Canvas>() : nullptr;
    // The screen's centre stands in when the tag or its canvas is missing, and below when the
    // canvas has no area to divide by.
    if (!rect || !canvas) return {0.5f, 0.5f};
    const platform::Rect area = canvas->RootCanvas().GetRect();
    if (area.Width <= 0.0f || area.Height <= 0.0f) return {0.5f, 0.5f};
    // In a canvas area of 1000 by 2000 with its minimum at 0, a tag centred at (250, 1800) gives
    // (0.25, 0.9).
    return (rect->GetWorldRect().Center() - area.Min()) / glm::vec2(area.Width, area.Height);
}

// Moves the part to the tag while shrinking it, then destroys it and pops in the slot. The part
// can vanish between frames, so its handle is resolved again after each wait. A part already gone
// at the start ends the routine without a pop-in.
platform::Routine HudPanel::FlyKeyPart(platform::Handle<platform::GameObject> part) {
    platform::GameObject* object = part.Get();
    if (!object) co_return;
    const glm::vec3 start = object->GetTransform().Position();
    const glm::vec2 viewport = KeyTagViewportPoint();
    // The part keeps the distance in front of the camera it had when collected.
    float depth = 1.0f;
    if (CameraManager* rig = CameraManager::Instance(); rig && rig->Camera()) {
        const platform::Transform& eye = rig->Camera()->GetTransform();
        // The distance is measured along the view direction: a part 5 units ahead keeps 5, one
        // behind the eye gets the near plane instead.
        depth = std::max(rig->Camera()->NearClipPlane, glm::dot(start - eye.Position(), eye.Forward()));
    }
    const float flyTime = m_keyPartFlyTime;
    float t = 0.0f;
    // A fly time of 0 skips the loop, so the division below never sees it and the part lands at
    // once.
    while (t < flyTime) {
        t += GetTime().DeltaTime();
        object = part.Get();
        if (!object) break;  // taken away meanwhile: the slot still shows the part
        glm::vec3 target = start;
        // Computed anew each frame, so the part still heads for the tag while the camera moves.
        // Without a camera the target stays at the start and the part only shrinks in place.
        if (CameraManager* rig = CameraManager::Instance(); rig && rig->Camera())
            target = rig->Camera()->ViewportToWorldPoint(glm::vec3(viewport, depth));
        // Halfway through the time k is 0.5: the part is midway and at half scale. The last step
        // can overshoot the fly time, and the clamp holds k at 1.
        const float k = std::clamp(t / flyTime, 0.0f, 1.0f);
        object->GetTransform().SetPosition(glm::mix(start, target, k));
        object->GetTransform().SetLocalScale(glm::vec3(1.0f - k));
        co_await platform::NextFrame{};
    }
    if (platform::GameObject* landed = part.Get()) GetEngine().Destroy(*landed);
    PopInSlot();
}

// Picks the slot from the counts as they are at landing, so they must already include the flown
// part: 2 parts give index 1. A count of 0 with a key owned means the part completed a key, so the
// last part's slot is used, index 2 for 3 parts per key. With neither, or without slots or game
// data, it is -1.
int HudPanel::LandingSlotIndex() const {
    if (!m_gameData || m_keyViewParts.empty()) return -1;
    const GameData& data = m_gameData->Data();
    int index = -1;
    if (data.KeyPartsCount.Value() > 0)
        index = data.KeyPartsCount.Value() - 1;
    else if (data.KeysCount > 0)
        index = (m_commonConfig ? m_commonConfig->maxKeyParts : static_cast<int>(m_keyViewParts.size())) - 1;
    if (index < 0) return -1;
    // A remote part count larger than the authored slots lands on the last slot.
    return std::min(index, static_cast<int>(m_keyViewParts.size()) - 1);
}

void HudPanel::PopInSlot() {
    const int index = LandingSlotIndex();
    if (index < 0) return;
    // m_gameData needs no test here: a non-negative index is returned only when it is set.
    const GameData& data = m_gameData->Data();
    // A count of 0 at this point means the key was just completed, so its background appears along
    // with the last slot.
    if (data.KeyPartsCount.Value() == 0) SetActive(m_keyCollectedBackground, true);
    platform::GameObject* slot = m_keyViewParts[static_cast<size_t>(index)].Get();
    if (!slot) return;
    slot->SetActive(true);
    // The tween grows the slot from its current scale, so it has to be zeroed first.
    slot->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Copied into the easing function, which therefore does not depend on the panel while the
    // tween runs.
    const platform::anim::AnimationCurve curve = m_partScaleCurve;
    platform::tween::Scale(slot->GetTransform(), 1.0f, kPartPopInTime)->SetEase([curve](float x) {
        return curve.Evaluate(x);
    });
    if (platform::ParticleSystem* fx = m_addPartFx.Get()) fx->Play();
}

}  // namespace game
