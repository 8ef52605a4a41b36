/*
 * Runs a case of pencils through its life in a level: a tap offers it, a panel decides, and
 * opening it deals pencils out over several frames. Init ties the case to the level and records
 * its resting place; PanelShow and PanelHide then move it between there and the centre point. Open
 * starts the Opening routine, which creates the pencils up front in m_pending and passes them on
 * by frame time. The moves share m_tweens, which is emptied before a new move starts. Scene parts
 * are held by handle or Ref and services may be null, so both are tested at each use.
 */
#include "game/items/pencil_case_item.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/i_audio_manager.h"
#include "core/ui/injected_template.h"
#include "core/ui/ui_manager.h"
#include "game/coloring/coloring_manager.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_reward_config.h"
#include "game/gun/pencil_gun.h"
#include "game/pencil/config_pencil_looks.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/ui/level_panels.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {
// Turns an optional part into a handle. A null transform gives an empty handle, so the later Get()
// checks cover parts that were not supplied.
platform::Handle<platform::GameObject> HandleOf(platform::Transform* t) {
    return t ? t->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
}
}  // namespace

void PencilCaseItem::SetParts(const PencilCaseParts& parts) {
    m_fakePencilsRoot = parts.FakePencilsRoot ? parts.FakePencilsRoot->GetHandle() : platform::Handle<platform::GameObject>{};
    m_createdPencilsRoot = HandleOf(parts.CreatedPencilsRoot);
    m_getPencilsFx = parts.GetPencilsFx;
    m_idleFx = parts.IdleFx;
    m_animation = parts.Animation ? parts.Animation->GetHandle() : platform::Handle<platform::GameObject>{};
    m_movingRoot = HandleOf(parts.MovingRoot);
    m_centerPoint = HandleOf(parts.CenterPoint);
}

void PencilCaseItem::Construct(platform::di::Container& container) {
    // The container is kept, not just read, because Opening needs it much later to instantiate
    // pencils with their dependencies injected.
    m_container = &container;
    m_colorsConfig = container.TryResolve<ColorsConfig>();
    m_epics = container.TryResolve<EpicPencilsConfig>();
    m_config = container.TryResolve<CommonGameConfig>();
    m_uiManager = container.TryResolve<core::UIManager>();
    m_audio = container.TryResolve<core::IAudioManager>();
}

void PencilCaseItem::Init(ILevelItemsHost& levelInfo) {
    LevelItem::Init(levelInfo);
    m_isOpened = false;
    levelInfo.SetPencilCase(this);
    platform::GameObject* moving = m_movingRoot.Get();
    // The resting place is read here, before any offer has moved the case, and PanelHide returns
    // to it. Without a moving root the item's own position is stored.
    m_defaultCasePosition = moving ? moving->GetTransform().Position() : GetTransform().Position();
}

void PencilCaseItem::OnPointerClick(const platform::physics::PointerClick&) {
    // A tap counts only while the level is colouring and the case is still unopened. A null
    // m_levelInfo covers taps before Init and after DeInitialize.
    if (!m_levelInfo || !m_levelInfo->IsColoring() || m_isOpened) return;
    ColoringManager* coloring = m_levelInfo->GetColoringManager();
    if (!coloring || !coloring->IsControllerActive()) return;
    // Switching the controller off also blocks a second tap, because the check above needs it
    // active. This class does not switch it back on.
    coloring->SetControllerActive(false);
    if (m_uiManager) {
        auto data = std::make_shared<PencilCasePanelData>();
        data->LevelInfo = m_levelInfo->Controls();
        m_uiManager->ShowPanel<PencilCasePanel>(data);
    }
    PanelShow();
}

// Ends the running moves before new ones begin; otherwise an old tween and a new one would both
// write to the same transform.
void PencilCaseItem::KillTweens() {
    for (auto& tween : m_tweens)
        if (tween) tween->Kill();
    m_tweens.clear();
}

void PencilCaseItem::PanelShow() {
    if (auto* fx = m_idleFx.Get()) fx->Play();
    platform::GameObject* moving = m_movingRoot.Get();
    platform::GameObject* center = m_centerPoint.Get();
    if (moving && center) {
        KillTweens();
        m_tweens.push_back(platform::tween::Move(moving->GetTransform(), center->GetTransform().Position(), m_desc.TimeToMove));
    }
}

// Undoes PanelShow and also eases the case body back to its local rest pose: zero offset and the
// identity rotation (glm takes w first). Init must have run, since the target is the position it
// recorded.
void PencilCaseItem::PanelHide() {
    if (auto* fx = m_idleFx.Get()) fx->Stop();
    KillTweens();
    if (platform::GameObject* animation = m_animation.Get()) {
        m_tweens.push_back(platform::tween::MoveLocal(animation->GetTransform(), glm::vec3(0.0f), m_desc.TimeToMove));
        m_tweens.push_back(platform::tween::RotateQuat(animation->GetTransform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), m_desc.TimeToMove));
    }
    if (platform::GameObject* moving = m_movingRoot.Get())
        m_tweens.push_back(platform::tween::Move(moving->GetTransform(), m_defaultCasePosition, m_desc.TimeToMove));
}

void PencilCaseItem::Open(PencilsReceiver receiver, std::function<void()> onComplete) {
    // Set before the routine starts, so a tap during the hand-out is already refused.
    m_isOpened = true;
    StartRoutine(Opening(receiver, std::move(onComplete)));
}

// Both parameters are taken by value: they live in the coroutine frame and must survive every
// co_await up to the final call.
platform::Routine PencilCaseItem::Opening(PencilsReceiver receiver, std::function<void()> onComplete) {
    if (m_audio) m_audio->PlaySound(OpenSound);
    KillTweens();
    if (auto* fx = m_getPencilsFx.Get()) fx->Play();
    if (platform::GameObject* fake = m_fakePencilsRoot.Get()) fake->SetActive(false);

    const int count = m_config ? m_config->pencilsInCaseCount : 20;
    // This raw pointer is used only before the first co_await. The loop further down reads
    // m_levelInfo afresh instead.
    ILevelItemsHost* level = m_levelInfo;
    m_pending.clear();
    if (level && m_container) {
        platform::GameObject* spot = m_createdPencilsRoot.Get();
        const glm::vec3 origin = spot ? spot->GetTransform().Position() : GetTransform().Position();
        platform::Random& random = platform::Random::Global();
        for (int i = 0; i < count; ++i) {
            auto object = core::InstantiateInjected(*m_container, GetEngine(), m_desc.PencilPrefab, &level->RootTransform());
            auto* p = object.Get() ? object.Get()->GetComponent<pencil::Pencil>() : nullptr;
            // An object without a Pencil component is skipped, so fewer than count pencils may be
            // pending; the pacing below uses the real total.
            if (!p) continue;
            p->GetTransform().SetPosition(origin + glm::vec3(random.Range(-kPlacementJitter, kPlacementJitter), 0.0f,
                                                             random.Range(-kPlacementJitter, kPlacementJitter)));
            const ColorType color = m_colorsConfig ? m_colorsConfig->GetRandomAvailableColor() : ColorType::Green;
            p->SetColor(color);
            const auto* epic = m_epics ? m_epics->GetEpicItem(color) : nullptr;
            // The epic look is laid over the plain colour just set, and only if the pencil does
            // not already carry that epic's id.
            if (epic && epic->Config && (!p->PencilConfig() || p->PencilConfig()->Id != epic->Config->Id()))
                p->SetTemporaryColor(ConfigPencilLooks::ToSkin(*epic->Config), true);
            p->AppearedInCase();
            m_pending.emplace_back(*p);
        }
    }
    if (platform::GameObject* animation = m_animation.Get())
        m_tweens.push_back(platform::tween::Scale(animation->GetTransform(), 0.0f, kHideAnimationTime));

    ColoringManager* coloring = m_levelInfo ? m_levelInfo->GetColoringManager() : nullptr;
    if (receiver == PencilsReceiver::PencilsGun && !(coloring && coloring->Gun()))
        platform::Log::Warning("PencilCaseItem: there is no pencil gun in this level; the pencils go to the squad");

    m_handingOut = true;
    const size_t total = m_pending.size();
    // One pencil per TimeToAddPencils / count seconds of frame time; counted from the total
    // time so long frames hand out several at once and rounding never drops one.
    float elapsed = 0.0f;
    size_t next = 0;
    while (next < total) {
        co_await platform::NextFrame{};
        elapsed += GetTime().DeltaTime();
        const float share = m_desc.TimeToAddPencils > 0.0f ? elapsed / m_desc.TimeToAddPencils : 1.0f;
        // With 20 pencils over 1 second, 0.25 seconds gives floor(5.001) = 5 due. The small addend
        // keeps a product such as 4.9999 from losing a pencil for a frame, and min stops a long
        // frame from running past the end.
        const size_t due = std::min(total, static_cast<size_t>(std::floor(share * static_cast<float>(total) + 1e-3f)));
        for (; next < due; ++next) {
            pencil::Pencil* p = m_pending[next].Get();
            if (!p) continue;
            // The manager is looked up each time: the level may have let it go meanwhile.
            ColoringManager* manager = m_levelInfo ? m_levelInfo->GetColoringManager() : nullptr;
            // A missing gun leaves this null and the pencil goes to the squad, even if the gun
            // disappears halfway through the hand-out.
            gun::PencilGun* gun = receiver == PencilsReceiver::PencilsGun && manager ? manager->Gun() : nullptr;
            player::PlayerController* squad = m_levelInfo ? m_levelInfo->Player() : nullptr;
            if (gun) gun->AddPencil(*p);
            else if (squad) squad->Add(*p, false);
        }
    }
    // The state is reset before the callback, so onComplete sees no pending pencils and
    // IsHandingOut() false. The case itself is hidden only after the callback returns.
    m_pending.clear();
    m_handingOut = false;
    if (onComplete) onComplete();
    GetGameObject().SetActive(false);
}

}  // namespace game
