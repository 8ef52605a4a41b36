/*
 * Turns taps and held presses into thrown pencils, flies each to a region of the picture and
 * unlocks slots on landing. Update reads the pointer and calls Throw, which picks a target by ray
 * cast, reserves slots and hands the pencil to Launch; Flight then moves it frame by frame, and
 * Land unlocks, saves and pays. m_inFlight lists the flights under way, and Finish stops input,
 * then waits for that list to empty before it reports to the manager. Throw does nothing until
 * Initialize has given it a manager.
 */
#include "game/coloring/coloring_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/contracts/i_audio_manager.h"
#include "game/camera/camera_manager.h"
#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_fx.h"
#include "game/coloring/coloring_part.h"
#include "game/coloring/i_coloring_manager.h"
#include "game/coloring/throw_target.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/utils/vector_extension.h"
#include "game/vibrations/vibrate_manager.h"
#include "gamecore/states/game_core_data_model.h"
#include "platform/camera/camera_state.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace game::coloring {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// A pencil model stands along its local y: looking along -d and turning a quarter
// about x lays it along the way it travels.
glm::quat Oriented(glm::quat look) { return look * glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)); }

glm::quat LookAlongReverse(glm::vec3 direction) { return platform::camera::LookRotation(-direction, kUp); }

// Linear interpolation of rotations along the shorter arc, normalised.
glm::quat Nlerp(glm::quat a, glm::quat b, float t) {
    // q and -q are the same rotation, but blending across the sign would go the long way round;
    // flipping b when the dot product is negative avoids that.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

ColoringController::ColoringController(ColoringControllerDesc desc) : m_desc(std::move(desc)) {}

void ColoringController::Construct(platform::di::Container& container) {
    m_gameData = container.TryResolve<GameDataModel>();
    m_gameManagerData = container.TryResolve<gamecore::Main::DataModel>();
    m_coloringConfig = container.TryResolve<ColoringConfig>();
    m_commonConfig = container.TryResolve<CommonGameConfig>();
    m_upgradeParamsConfig = container.TryResolve<UpgradeParamsConfig>();
    m_audioManager = container.TryResolve<core::IAudioManager>();
    m_colorsConfig = container.TryResolve<ColorsConfig>();
}

void ColoringController::Initialize(IColoringManager& manager, platform::Camera* camera,
                                    const GameData::ColoringProgress* progress, const ThrowingSettings& throwingSettings) {
    InitializeInternal(progress);
    m_coloringManager = &manager;
    m_camera = platform::Ref<platform::Camera>(camera);
    m_throwingSettings = throwingSettings;
}

void ColoringController::SetIsActive(bool active) {
    m_isActive = active;
    // A finger still down when input is switched off must press again before it throws, because
    // held throws need m_isTouchStarted.
    if (!active) EndPress();
}

void ColoringController::DeInitialize() {
    for (auto& [id, entry] : m_fxes) {
        if (entry.Routine) StopRoutine(entry.Routine);
        if (platform::GameObject* fx = entry.Object.Get()) GetEngine().Destroy(*fx);
    }
    m_fxes.clear();
    m_coloringManager = nullptr;
    m_camera = {};
    m_throwingSettings = {};
}

void ColoringController::EndPress() {
    m_isTouchStarted = false;
    m_autoTime = 0.0f;
    m_autoDeltaTime = 0.0f;
}

ColoringController::PointerState ColoringController::ReadPointer() const {
    const platform::Input& input = GetInput();
    PointerState state;
    // A touch wins over the mouse, and only the first finger counts. Held is true in the Began
    // phase as well; Update tests Down first, so the press frame is not also counted as holding.
    if (input.TouchCount() > 0) {
        const platform::Touch& touch = input.GetTouch(0);
        state.Position = touch.Position;
        state.Down = touch.Phase == platform::TouchPhase::Began;
        state.Up = touch.Phase == platform::TouchPhase::Ended || touch.Phase == platform::TouchPhase::Canceled;
        state.Held = !state.Up;
        return state;
    }
    state.Position = input.PointerPosition();
    state.Down = input.GetMouseButtonDown(0);
    state.Held = input.GetMouseButton(0);
    state.Up = input.GetMouseButtonUp(0);
    return state;
}

void ColoringController::Update() {
    if (!m_isActive || IsPause) return;
    const platform::Input& input = GetInput();
    if (input.GetKeyDown(platform::KeyCode::W)) {
        // Debug: the picture counts as complete, once the pencils in the air have landed.
        Finish(true);
        return;
    }
    const PointerState pointer = ReadPointer();
    const float dt = GetTime().DeltaTime();
    if (pointer.Down) {
        // A press on the pencil case is the case's own tap (its offer).
        if (!HitsPencilCase(pointer.Position)) {
            // Set before Throw, because Throw can finish the picture, and the EndPress which that
            // brings must have the last word. A press on the case does not get here, so holding it
            // throws nothing either.
            m_isTouchStarted = true;
            m_tapPosition = pointer.Position;
            m_autoTime = 0.0f;
            m_autoDeltaTime = 0.0f;
            Throw();
        }
    } else if (m_isTouchStarted && pointer.Held) {
        m_autoTime += dt;
        m_tapPosition = pointer.Position;
        if (m_autoTime > m_desc.AutoColoringDelay) {
            // Repeat throws come at most one a frame, and the timer restarts from zero without
            // carrying the excess. At 5 a second the interval is 0.2 s; with 0.03 s frames the
            // throw comes on the seventh, at 0.21 s. A rate of 0 or less turns repeats off.
            m_autoDeltaTime += dt;
            const float interval = m_desc.AutoPenFromSec > 0 ? 1.0f / static_cast<float>(m_desc.AutoPenFromSec) : 0.0f;
            if (m_desc.AutoPenFromSec > 0 && m_autoDeltaTime > interval) {
                m_autoDeltaTime = 0.0f;
                Throw();
            }
        }
    }
    // Comes after the throw, so a mouse press and release within one frame still throws once.
    if (pointer.Up) EndPress();
}

platform::Camera* ColoringController::ThrowCamera() const {
    if (platform::Camera* camera = m_camera.Get()) return camera;
    if (CameraManager* rig = CameraManager::Instance()) return rig->Camera();
    return nullptr;
}

bool ColoringController::HitsPencilCase(glm::vec2 screen) const {
    const int layer = GetEngine().GetLayers().NameToLayer(PencilCaseLayer);
    // The layer becomes one bit of a 32-bit mask below, so a number outside 0 to 31 cannot be
    // shifted and counts as a miss.
    if (layer < 0 || layer > 31) return false;
    platform::Camera* camera = CameraManager::Instance() ? CameraManager::Instance()->Camera() : nullptr;
    if (!camera) camera = m_camera.Get();
    if (!camera) return false;
    platform::physics::RaycastHit hit;
    return platform::physics::PhysicsWorld::Of(GetEngine())
        .Raycast(camera->ScreenPointToRay(screen), hit, kPencilCaseRayLength, 1u << static_cast<unsigned>(layer));
}

platform::Ref<pencil::Pencil> ColoringController::FirstPencil(ColorType color) const {
    player::PlayerController* player = m_coloringManager ? m_coloringManager->Player() : nullptr;
    if (!player) return {};
    const player::Vazivod::PencilList* list = player->Pencils().Find(color);
    if (!list) return {};
    for (const auto& pencil : *list)
        if (pencil.Get()) return pencil;
    return {};
}

void ColoringController::Throw() {
    if (!m_coloringManager) return;
    platform::Camera* camera = ThrowCamera();
    if (!camera) return;
    platform::physics::RaycastHit hit;
    if (!platform::physics::PhysicsWorld::Of(GetEngine()).Raycast(camera->ScreenPointToRay(m_tapPosition), hit)) return;

    const float r = GetEngine().GetRandom().Value();
    const int level = m_gameData ? m_gameData->Data().ColoringChanceLevel : 0;
    // With a count of 0 the pencil still leaves the squad, flies and lands, but Land unlocks no
    // slot.
    const int count = ThrowSlotCount(ColoringChanceValue(m_upgradeParamsConfig, level), r);

    std::vector<SquadColor> squad;
    if (player::PlayerController* player = m_coloringManager->Player()) {
        for (const auto& [color, pencils] : player->Pencils()) {
            const int live = static_cast<int>(std::count_if(pencils.begin(), pencils.end(), [](const auto& p) { return p.Get() != nullptr; }));
            squad.push_back({color, live});
        }
    }
    std::vector<RegionView> regions;
    regions.reserve(m_parts.size());
    int hitRegion = -1;
    int maskSlot = 0;
    ColoringPart* hitPart = hit.Collider ? hit.Collider->GetGameObject().GetComponent<ColoringPart>() : nullptr;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        ColoringPart* part = m_parts[i].Get();
        // A region that is gone has no slot to offer.
        if (!part) {
            // The empty view still takes its place in the list, so that an index into regions is
            // also an index into m_parts.
            regions.push_back({});
            continue;
        }
        regions.push_back({part->GetColorType(), part->GetTransform().Position(), part->ReservedParts()});
        if (part == hitPart) {
            hitRegion = static_cast<int>(i);
            maskSlot = part->ReadSlotAtUv(hit.TextureCoord);
        }
    }

    const ThrowTarget target = ChooseThrowTarget(regions, squad, hitRegion, maskSlot, hit.Point);
    if (target.Type == ThrowTarget::Kind::Finish) {
        Finish();
        return;
    }
    ColoringPart* part = m_parts[static_cast<size_t>(target.Region)].Get();
    platform::Ref<pencil::Pencil> pencil = FirstPencil(target.PencilColor);
    // Checked before any slot is reserved, so that no slot is held for a pencil that never flies.
    if (!part || !pencil) return;
    std::vector<int> slots;
    if (target.Type == ThrowTarget::Kind::Held) {
        slots = part->ReservePart(target.Slot, count);
    } else {
        // A pencil of a finished colour colours one slot at most.
        if (count > 0) part->ReservePart(target.Slot, 1);
        // The slot is listed even when count is 0, which gives the flight an anchor to aim at; the
        // colouring flag passed to Launch keeps it from being unlocked.
        slots = {target.Slot};
    }
    m_coloringManager->RemovePencil(*pencil.Get());
    Launch(pencil, *part, std::move(slots), count > 0);
}

void ColoringController::Launch(platform::Ref<pencil::Pencil> pencil, ColoringPart& part, std::vector<int> slots,
                                bool colouring) {
    const int id = ++m_nextId;
    // Listed before it starts: a flight of no length lands inside StartRoutine.
    m_inFlight[id] = {};
    const platform::RoutineHandle handle =
        StartRoutine(Flight(id, pencil, platform::Ref<ColoringPart>(&part), std::move(slots), colouring, m_throwingSettings));
    // Looked up again, since a flight that is already over has erased its entry. Putting one back
    // would leave FinishRoutine waiting on it for good.
    if (auto it = m_inFlight.find(id); it != m_inFlight.end()) {
        if (handle) it->second = handle;
        else m_inFlight.erase(it);  // the routine could not start
    }
}

// Runs over many frames, so its arguments are copies and the pencil is looked up afresh at each
// step. The aim point is read once, from the first slot or else the region itself. If the pencil
// or region vanishes on the way, the flight still runs its time and lands.
platform::Routine ColoringController::Flight(int id, platform::Ref<pencil::Pencil> pencil, platform::Ref<ColoringPart> part,
                                             std::vector<int> slots, bool colouring, ThrowingSettings settings) {
    glm::vec3 to{0.0f};
    if (ColoringPart* region = part.Get()) {
        platform::Transform* anchor = slots.empty() ? nullptr : region->PointPosition(slots.front());
        to = anchor ? anchor->Position() : region->GetTransform().Position();
    }
    glm::vec3 start = to;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (pencil::Pencil* p = pencil.Get()) {
        start = p->GetTransform().Position();
        startRotation = p->GetTransform().Rotation();
    }
    const glm::vec3 from = start + kUp * settings.initialHeightDelta;
    // The control point of the curve, a share of the way along and then raised. From (0, 1, 0) to
    // (4, 1, 0) with an offset of 0.5 and a height of 2 it is (2, 3, 0).
    const glm::vec3 middle = from + (to - from) * settings.middlePointOffset + kUp * settings.middlePointHeight;
    const auto curve = [&](float k) { return VectorExtension::GetBezierCurvePoint(from, middle, to, k); };

    // The lift: up to the start of the curve, turning to point along it.
    const glm::quat liftEnd = LookAlongReverse(curve(0.01f) - from);
    for (float t = 0.0f; t < settings.timeToSetFromPosition;) {
        // Time is added before it is used, so the last step reaches k = 1 through the clamp: a
        // 0.25 s lift in 0.1 s frames gives 0.4, 0.8 and 1. A time of 0 skips the loop.
        t += GetTime().DeltaTime();
        const float k = Clamp01(t / settings.timeToSetFromPosition);
        if (pencil::Pencil* p = pencil.Get())
            p->GetTransform().SetPositionAndRotation(glm::mix(start, from, k), Oriented(Nlerp(startRotation, liftEnd, k)));
        co_await platform::NextFrame{};
    }
    // The throw along the curve.
    for (float t = 0.0f; t < settings.flyingTime;) {
        t += GetTime().DeltaTime();
        const float k = Clamp01(t / settings.flyingTime);
        const glm::vec3 position = curve(k);
        const glm::vec3 direction = curve(Clamp01(k + 0.01f)) - position;
        if (pencil::Pencil* p = pencil.Get()) {
            p->GetTransform().SetPosition(position);
            // At k = 1 the look-ahead is clamped to the same point and the direction is zero; the
            // pencil then keeps its last rotation instead of one made from a zero vector.
            if (glm::length(direction) > 1e-5f) p->GetTransform().SetRotation(Oriented(LookAlongReverse(direction)));
        }
        co_await platform::NextFrame{};
    }
    // No wait separates this from Land, so FinishRoutine cannot find the list empty while this
    // landing is still undone.
    m_inFlight.erase(id);
    Land(pencil, part.Get(), slots, colouring);
}

void ColoringController::Land(platform::Ref<pencil::Pencil> pencil, ColoringPart* part, const std::vector<int>& slots,
                              bool colouring) {
    if (part) {
        for (int slot : slots)
            if (platform::Transform* anchor = part->PointPosition(slot)) ShowFx(*anchor, part->GetColorType());
    }
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->Vibrate(VibrateType::Medium, true);
    if (m_audioManager) m_audioManager->PlaySound(HitSound, 1.0f, 0.0f);
    if (colouring && part) {
        for (int slot : slots) {
            part->UnlockPart(slot);
            if (m_coloringManager) m_coloringManager->SaveProgress();
        }
    }
    // Paid once per landing, whether or not a slot was unlocked.
    AddPartReward();
    if (pencil::Pencil* p = pencil.Get()) GetEngine().Destroy(p->GetGameObject());
}

void ColoringController::ShowFx(platform::Transform& anchor, ColorType color) {
    platform::Handle<platform::GameObject> fx = GetEngine().GetTemplates().Instantiate(m_desc.FxProto, &anchor);
    platform::GameObject* object = fx.Get();
    if (!object) return;
    const glm::vec3 forward = GetTransform().Forward();
    object->GetTransform().SetRotation(platform::camera::LookRotation(forward, kUp));
    object->GetTransform().SetLocalPosition(-0.05f * forward);
    const glm::vec4 tint = m_colorsConfig ? m_colorsConfig->GetTrailColor(color) : glm::vec4(1.0f);
    const int id = ++m_nextId;
    m_fxes[id] = {{}, fx};
    const platform::RoutineHandle handle = StartRoutine(FxRoutine(id, fx, tint));
    // Looked up again as in Launch: an effect without a ColoringFx ends inside StartRoutine and
    // has already erased its entry.
    if (auto it = m_fxes.find(id); it != m_fxes.end()) it->second.Routine = handle;
}

platform::Routine ColoringController::FxRoutine(int id, platform::Handle<platform::GameObject> fx, glm::vec4 color) {
    // Without this component the wait below is skipped and the object goes at once. Each round
    // tests the object before the effect, since the raw pointer dies with it.
    ColoringFx* effect = fx.Get() ? fx.Get()->GetComponent<ColoringFx>() : nullptr;
    if (effect) effect->SetColor(color);
    while (fx.Get() && effect && effect->IsPlaying()) co_await platform::NextFrame{};
    m_fxes.erase(id);
    if (platform::GameObject* object = fx.Get()) GetEngine().Destroy(*object);
}

void ColoringController::AddPartReward() {
    if (!m_gameManagerData || !m_coloringConfig) return;
    const int index = m_gameData && m_gameData->Data().Progress ? m_gameData->Data().Progress->Id : 0;
    const int pictureId = m_commonConfig ? m_commonConfig->GetColoringPictureId(index) : index;
    const ColoringItem* item = m_coloringConfig->GetColoringItemParams(pictureId);
    if (!item) return;
    const auto& session = m_gameManagerData->LastSessionData();
    if (!session) return;
    // Adds to the session's running sum: three landings at a PartReward of 5 bring 15.
    session->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit += item->PartReward;
}

void ColoringController::Finish(bool forceWin) {
    SetIsActive(false);
    // A second call replaces the routine still waiting, so the two do not both report to the
    // manager.
    if (m_finishRoutine) StopRoutine(m_finishRoutine);
    m_finishing = true;
    m_finishRoutine = StartRoutine(FinishRoutine(forceWin));
}

platform::Routine ColoringController::FinishRoutine(bool forceWin) {
    do {
        // Waiting before the first test makes the routine suspend at least once, so Finish has
        // stored the handle before it is cleared below.
        co_await platform::NextFrame{};
    } while (!m_inFlight.empty());
    m_finishing = false;
    m_finishRoutine = {};
    // IsComplete is asked only now, after the last landing has unlocked its slots.
    if (m_coloringManager) m_coloringManager->Finish(forceWin || IsComplete());
}

}  // namespace game::coloring
