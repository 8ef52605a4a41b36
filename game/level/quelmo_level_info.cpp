/*
 * Drives one run of a level from load to result. Initialize resets the run's state and starts a
 * routine that waits for the camera rig; Spawn then makes the squad, follows the start-pencils
 * upgrade and opens the start panels. OnFinished leads through the colouring, and perhaps the
 * pencil-case offer, to CompleteLevel, while OnHasNoPencils ends the run as lost; both test
 * m_isLevelCompleted, so a later ending is only logged. Scene objects are held as refs and looked
 * up again at each use, since they can be destroyed in between. DeInitialize takes the run apart.
 */
#include "game/level/quelmo_level_info.h"

#include <cmath>

#include "core/ui/injected_template.h"
#include "core/ui/ui_manager.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_rigs.h"
#include "game/coloring/coloring_manager.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/pencil_reward_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/items/apply_color_level_item.h"
#include "game/items/coin_level_item.h"
#include "game/items/key_level_item.h"
#include "game/items/pencil_case_item.h"
#include "game/obstacles/glass.h"
#include "game/controls/result_panel_data.h"
#include "game/pencil/config_pencil_looks.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "game/ui/level_panel_data.h"
#include "gamecore/states/game_core_data_model.h"
#include "gamecore/states/session_args.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {
// Length of the squad's tween to the finish point; the colouring starts when it completes.
constexpr float kFinishMoveTime = 0.2f;
constexpr const char* kCompletedTwice = "Something try to complete level again. ";
}  // namespace

void QuelmoLevelInfo::Construct(platform::di::Container& container) {
    // Kept as a bare pointer for the camera lookup, the spawn and InstantiatePencil, so the
    // container has to outlive the level's use of it.
    m_container = &container;
    m_colors = container.TryResolve<ColorsConfig>();
    m_levelResult = container.TryResolve<gamecore::ILevelResult>();
    m_flowData = container.TryResolve<gamecore::Main::DataModel>();
    m_commonConfig = container.TryResolve<CommonGameConfig>();
    m_gameData = container.TryResolve<GameDataModel>();
    m_upgrades = container.TryResolve<UpgradeParamsConfig>();
    m_temporaryReward = container.TryResolve<TemporaryReward::DataModel>();
    m_panels.Construct(container);
    m_banner.Construct(container);
}

void QuelmoLevelInfo::SetColoringManager(ColoringManager* manager) {
    m_coloringManager = platform::Ref<ColoringManager>(manager);
}

// Looked up afresh on each call, so callers follow whichever session the flow data holds last.
// Null without the flow data or a session, and callers test for that.
gamecore::SessionArgs* QuelmoLevelInfo::Session() const {
    return m_flowData ? m_flowData->LastSessionData().get() : nullptr;
}

void QuelmoLevelInfo::Initialize(std::shared_ptr<gamecore::LevelConfig> config) {
    gamecore::LevelInfo::Initialize(std::move(config));
    m_initialized = true;
    // This level's scope is the one in play: the squad, the HUD and the colouring reach
    // its rig through CameraManager::Instance().
    CameraRigs::Of(GetEngine()).SetCurrentScope(m_container);
    m_panels.PlayMusic();

    gamecore::SessionArgs* session = Session();
    if (session)
        session->GetOrCreateWidgetArgs<ResultPanelData>()->OtherArgs[ResultPanelData::LevelInfoKey] =
            gamecore::LevelHandoverRef(*this);

    // A level with no skybox of its own leaves the current one in place.
    if (m_desc.SkyboxMaterial) platform::RenderSettings::Of(GetEngine()).Skybox = m_desc.SkyboxMaterial;

    // The list is taken before Spawn puts the squad under this same root, so it holds the
    // template's pencils and not the squad's. OnBonusPencilCollected relies on this and treats the
    // two groups separately.
    m_scenePencils.clear();
    for (pencil::Pencil* p : GetGameObject().GetComponentsInChildren<pencil::Pencil>(true)) m_scenePencils.emplace_back(*p);

    // EpicPickup reads the first entry of this list, so one left from an earlier run would pass
    // for this run's pickup.
    if (m_temporaryReward) m_temporaryReward->Data().TemporaryItems.clear();

    if (session) session->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit = 0.0;
    m_isLevelCompleted = false;
    m_isColoring = false;

    m_levelItems.clear();
    // All refs are gathered before the first Init, and each is tested again in the loop below, so
    // an item destroyed during another's Init is skipped.
    for (LevelItem* item : GetGameObject().GetComponentsInChildren<LevelItem>(false)) m_levelItems.emplace_back(*item);
    for (const auto& ref : m_levelItems)
        if (LevelItem* item = ref.Get()) item->Init(*this);

    // The wait for the camera rig runs on the UI manager's object, as the panels do; it
    // checks that this level still exists each time it wakes.
    core::UIManager* ui = m_panels.UiManager();
    platform::Component* owner = ui ? static_cast<platform::Component*>(ui) : this;
    m_lateInitialize = owner->StartRoutine(LateInitialize(platform::Ref<QuelmoLevelInfo>(*this)));
}

// The level is passed as a ref because the routine can run on the UI manager's object and so wake
// after the level is destroyed.
platform::Routine QuelmoLevelInfo::LateInitialize(platform::Ref<QuelmoLevelInfo> self) {
    // Only a rig of this level's own scope will do, never one another scene brings.
    while (!CameraManager::Instance(m_container)) {
        co_await platform::NextFrame{};
        // This test has to come before the loop condition runs again, since that reads m_container
        // from the level itself.
        if (!self.Get()) co_return;
    }
    // The level can still exist but have been de-initialised, and then nothing may be spawned.
    if (!self.Get() || !m_initialized) co_return;
    // Cleared before the spawn so that DeInitialize does not try to stop a routine that is already
    // past its wait.
    m_lateInitialize = {};
    Spawn();
}

// Turns an upgrade level into a number of extra pencils, cutting off the fraction: a table value
// of 3.0 gives 3, and 2.9 would give 2. Without the config there are none.
int QuelmoLevelInfo::UpgradeStartPencils(int level) const {
    if (!m_upgrades) return 0;
    const float value = m_upgrades->Get(UpgradeParamType::StartCount, level).second;
    return std::max(0, static_cast<int>(value));  // -1 past the table: none
}

ColorType QuelmoLevelInfo::RandomAvailableColor() const {
    return m_colors ? m_colors->GetRandomAvailableColor() : ColorType::Green;
}

void QuelmoLevelInfo::Spawn() {
    platform::GameObject* playerObject =
        m_container ? core::InstantiateInjected(*m_container, GetEngine(), m_desc.PlayerPrefab, &GetTransform()).Get()
                    : nullptr;
    player::PlayerController* player = playerObject ? playerObject->GetComponent<player::PlayerController>() : nullptr;
    if (!player) {
        platform::Log::Error(platform::Str("QuelmoLevelInfo: the player template '", m_desc.PlayerPrefab,
                                           "' made no player controller"));
        // A template that was made but has no controller is destroyed again. The early return
        // leaves the level without squad, start panels or banner.
        if (playerObject) GetEngine().Destroy(*playerObject);
        return;
    }
    if (platform::GameObject* start = m_desc.StartPlayerPoint.Get())
        playerObject->GetTransform().SetPositionAndRotation(start->GetTransform().Position(),
                                                            start->GetTransform().Rotation());
    SetPlayer(player);

    // Works on a copy, so the upgrade's pencils are not added to the template's own list and do
    // not pile up from one spawn to the next.
    std::vector<ColorType> colors = m_desc.StartPencils;
    const int n = UpgradeStartPencils(m_gameData ? m_gameData->Data().StartPencilsLevel.Value() : 0);
    for (int i = 0; i < n; ++i) colors.push_back(RandomAvailableColor());
    // Counts the upgrade's pencils alone. With 2 colours in the template and 3 from the upgrade
    // the squad starts with 5, yet this is 3, the number OnStartKeysChanged compares with.
    m_startPencilsCount = n;

    player->Init(*this, colors, m_desc.PencilPrefab);
    if (m_desc.MovingCurve) player->SetMovingCurve(m_desc.MovingCurve);

    // The lambda holds a bare this, so the subscription must end before the level does;
    // EndSubscriptions sees to that. It is made after the count is set, because the handler works
    // out its difference from that count.
    if (m_gameData)
        m_subscriber = m_gameData->Data().StartPencilsLevel.Subscribe([this](int level) { OnStartKeysChanged(level); });

    if (ColoringManager* manager = m_coloringManager.Get()) {
        manager->Initialize(*this, UsesPencilGun() ? ColoringManager::Mode::PencilGun : ColoringManager::Mode::Default);
    }
    // The list is filled by FindGlasses, not here, so panes are initialised only if that ran
    // earlier.
    for (const auto& ref : m_glasses)
        if (Glass* glass = ref.Get()) glass->Initialize(*this);
    // Comes after the squad and the colouring are set up, so a panel that calls back through its
    // controls finds both in place.
    m_panels.ShowStartPanels(LevelControlsRef(*this));
    m_banner.Show();
}

bool QuelmoLevelInfo::UsesPencilGun() const {
    return m_desc.PencilGun || (m_commonConfig && m_commonConfig->pencilGunEnabled);
}

// Adds only the difference when the upgrade is bought after the spawn: with 3 pencils given and a
// new total of 4, one is added. Without a squad nothing is added, but the count still moves on.
void QuelmoLevelInfo::OnStartKeysChanged(int level) {
    player::PlayerController* player = Player();
    const int n = UpgradeStartPencils(level);
    if (player)
        for (int i = 0; i < n - m_startPencilsCount; ++i) player->AddStartPen(RandomAvailableColor(), m_desc.PencilPrefab, false);
    // The count never drops. After 3, a change to 2 adds nothing and keeps 3, so a later 4 adds
    // one pencil and not two.
    m_startPencilsCount = std::max(m_startPencilsCount, n);
}

void QuelmoLevelInfo::EndSubscriptions() {
    m_banner.Unsubscribe();
    m_subscriber.Reset();
}

void QuelmoLevelInfo::OnDestroy() { EndSubscriptions(); }

// Subscriptions end first, so a change of the upgrade cannot add pencils to a squad that is being
// taken down. The base class is de-initialised last, after the level's own parts.
void QuelmoLevelInfo::DeInitialize() {
    EndSubscriptions();
    m_banner.Hide();
    core::UIManager* ui = m_panels.UiManager();
    // A routine is stopped on the object that started it, the same choice of owner as in
    // Initialize: the UI manager if there is one, otherwise the level.
    if (m_lateInitialize && ui) ui->StopRoutine(m_lateInitialize);
    else if (m_lateInitialize) StopRoutine(m_lateInitialize);
    m_lateInitialize = {};
    for (const auto& ref : m_levelItems)
        if (LevelItem* item = ref.Get()) item->DeInitialize();
    m_levelItems.clear();
    // Paired with PlayMusic in Initialize: a level that was never initialised, or is
    // de-initialised a second time, leaves the music alone.
    if (m_initialized) m_panels.StopMusic();
    m_scenePencils.clear();
    for (const auto& ref : m_glasses)
        if (Glass* glass = ref.Get()) glass->DeInitialize();
    if (auto* manager = m_coloringManager.Get()) manager->DeInitialize();
    if (player::PlayerController* player = Player()) GetEngine().Destroy(player->GetGameObject());
    m_player.Reset();
    m_initialized = false;
    gamecore::LevelInfo::DeInitialize();
}

void QuelmoLevelInfo::FindGlasses() {
    m_glasses.clear();
    for (Glass* glass : GetGameObject().GetComponentsInChildren<Glass>(true)) m_glasses.emplace_back(*glass);
}

// Returns bare pointers to the panes that still exist, good for use at once but not for keeping.
std::vector<Glass*> QuelmoLevelInfo::Glasses() const {
    std::vector<Glass*> out;
    for (const auto& ref : m_glasses)
        if (Glass* glass = ref.Get()) out.push_back(glass);
    return out;
}

void QuelmoLevelInfo::StartMoving() {
    if (auto* player = Player()) player->StartMoving();
}

void QuelmoLevelInfo::SetPause(bool pause) {
    if (auto* player = Player()) player->SetPause(pause);
    if (auto* manager = m_coloringManager.Get()) manager->SetPause(pause);
}

// The squad is told of the finish in either case. A level without a colouring manager is won right
// here.
void QuelmoLevelInfo::OnFinished() {
    if (auto* player = Player()) player->Finished(true);
    if (!m_coloringManager.Get()) {
        CompleteLevel();
        return;
    }
    StartColoring();
}

void QuelmoLevelInfo::StartColoring() {
    player::PlayerController* player = Player();
    platform::Ref<QuelmoLevelInfo> self(*this);
    // Runs after the tween, when the level may be destroyed or the run already over, so it looks
    // up the level, the manager and the squad again instead of capturing them.
    auto activate = [self] {
        QuelmoLevelInfo* level = self.Get();
        if (!level || level->m_isLevelCompleted) return;
        if (CameraManager* rig = CameraManager::Instance(level->m_container))
            rig->SetCurrentCamera(CameraNames::Coloring, level->m_desc.ChangeCameraTime, nullptr);
        ColoringManager* manager = level->m_coloringManager.Get();
        player::PlayerController* squad = level->Player();
        // With nothing to colour or no squad to colour with, the level counts as won, so the run
        // does not hang at the finish.
        if (!manager || !squad) {
            level->CompleteLevel();
            return;
        }
        // The manager tells the HUD that the phase is on (its HUD record Active).
        manager->Activate(squad->PencilsByColor(), [self] {
            if (QuelmoLevelInfo* activated = self.Get()) activated->m_isColoring = true;
        });
    };
    platform::GameObject* finish = m_desc.FinishPlayerPoint.Get();
    if (finish && player) {
        platform::tween::Move(player->GetTransform(), finish->GetTransform().Position(), kFinishMoveTime)
            ->OnComplete(activate);
    } else {
        // Without a finish point or a squad there is nothing to move, so the same step runs at
        // once.
        activate();
    }
}

void QuelmoLevelInfo::FinishColoring() {
    // Cleared before the offer is shown, because OnPlayerDismissAdditionalPencils reads it to tell
    // whether a refusal ends the level.
    m_isColoring = false;
    PencilCaseItem* pencilCase = PencilCase();
    // The offer is made only for a case that is still closed. When the colouring ends again after
    // the case was opened, this leads straight to CompleteLevel.
    if (!pencilCase || pencilCase->IsOpened()) {
        CompleteLevel();
        return;
    }
    m_panels.ShowPencilCaseOffer(LevelControlsRef(*this));
    pencilCase->PanelShow();
}

void QuelmoLevelInfo::OnPlayerGetAdditionalPencils() {
    PencilCaseItem* pencilCase = PencilCase();
    if (!pencilCase) {
        CompleteLevel();
        return;
    }
    pencilCase->PanelHide();
    const bool gun = UsesPencilGun();
    platform::Ref<QuelmoLevelInfo> self(*this);
    // The colouring goes on only from the callback of Open, which goes through a ref because the
    // level may be gone by then.
    pencilCase->Open(gun ? PencilCaseItem::PencilsReceiver::PencilsGun : PencilCaseItem::PencilsReceiver::Player, [self] {
        QuelmoLevelInfo* level = self.Get();
        if (!level) return;
        level->m_isColoring = true;
        if (auto* manager = level->m_coloringManager.Get()) manager->ContinueColoring();
    });
}

void QuelmoLevelInfo::OnPlayerDismissAdditionalPencils() {
    if (PencilCaseItem* pencilCase = PencilCase()) pencilCase->PanelHide();
    // A refusal while the colouring is on hands control back to its controller. After
    // FinishColoring the flag is false, and the refusal completes the level.
    if (m_isColoring) {
        if (auto* manager = m_coloringManager.Get()) manager->SetControllerActive(true);
        return;
    }
    CompleteLevel();
}

void QuelmoLevelInfo::CompleteLevel() {
    if (m_isLevelCompleted) {
        platform::Log::Error(kCompletedTwice);
        return;
    }
    // Asks the hierarchy for its items instead of using m_levelItems. That list stays filled, so
    // DeInitialize calls these items again if they still exist.
    for (LevelItem* item : GetGameObject().GetComponentsInChildren<LevelItem>(false)) item->DeInitialize();
    if (auto* manager = m_coloringManager.Get()) manager->LevelCompleted();
    m_isLevelCompleted = true;
    // The win is recorded before OnLevelComplete, so whoever handles the result already finds it
    // in the session.
    if (gamecore::SessionArgs* session = Session()) session->IsWin = true;
    m_panels.HideHud();
    if (m_levelResult) m_levelResult->OnLevelComplete();
}

// The lost ending. It takes back the run's coins by setting the profit to 0, and writes the
// session before it reports the failure.
void QuelmoLevelInfo::OnHasNoPencils() {
    if (m_isLevelCompleted) {
        platform::Log::Error(kCompletedTwice);
        return;
    }
    m_isLevelCompleted = true;
    if (auto* player = Player()) player->Finished(false);
    m_panels.HideHud();
    if (gamecore::SessionArgs* session = Session()) {
        session->IsWin = false;
        session->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit = 0.0;
    }
    if (m_levelResult) m_levelResult->OnLevelFail();
}

void QuelmoLevelInfo::OnKeyPartCollected(KeyLevelItem& key) {
    m_panels.ShowCollectedKeyPart(key.GetGameObject().GetHandle());
}

void QuelmoLevelInfo::OnBonusPencilCollected(const PencilRewardConfig& config) {
    auto skin = ConfigPencilLooks::ToSkin(config);
    for (const auto& ref : m_scenePencils) {
        pencil::Pencil* p = ref.Get();
        // Only pencils of the reward's colour that still lie in the level as items change their
        // look; squad pencils are handled below.
        if (p && p->Color() == config.ColorType && p->CurrentState() == pencil::Pencil::State::LevelItem)
            p->SetTemporaryColor(skin, true);
    }
    if (player::PlayerController* player = Player()) {
        if (const auto* list = player->Pencils().Find(config.ColorType)) {
            const auto copy = *list;  // a new model may not touch the list, but stay safe
            for (const auto& ref : copy)
                if (pencil::Pencil* p = ref.Get()) p->SetTemporaryColor(skin, true);
        }
    }
}

// Adds to the session's record, which Initialize set to 0: coins worth 5 and then 10 leave 15.
// Without a session the coin is not counted.
void QuelmoLevelInfo::OnCoinCollected(CoinLevelItem& coin) {
    if (gamecore::SessionArgs* session = Session())
        session->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit += coin.MoneyCount();
}

void QuelmoLevelInfo::DisappearPencils() {
    if (platform::GameObject* fx = m_desc.DisappearPencilsFx.Get())
        if (auto* particles = fx->GetComponent<platform::ParticleSystem>()) particles->Play();
    // Clear follows the effect's start and runs even when the level has no effect.
    if (auto* player = Player()) player->Clear();
}

void QuelmoLevelInfo::RepaintPencils() {
    for (ApplyColorLevelItem* item : GetGameObject().GetComponentsInChildren<ApplyColorLevelItem>(true))
        item->CheckColorIsAvailable();
}

ColorType QuelmoLevelInfo::GetRandomColor() { return RandomAvailableColor(); }

std::vector<pencil::Pencil*> QuelmoLevelInfo::ScenePencils() const {
    std::vector<pencil::Pencil*> out;
    for (const auto& ref : m_scenePencils)
        if (auto* p = ref.Get()) out.push_back(p);
    return out;
}

player::PlayerController* QuelmoLevelInfo::Player() const { return m_player.Get(); }
void QuelmoLevelInfo::SetPlayer(player::PlayerController* player) { m_player = platform::Ref<player::PlayerController>(player); }

PencilCaseItem* QuelmoLevelInfo::PencilCase() const { return m_pencilCase.Get(); }
void QuelmoLevelInfo::SetPencilCase(PencilCaseItem* pencilCase) { m_pencilCase = platform::Ref<PencilCaseItem>(pencilCase); }

ColoringManager* QuelmoLevelInfo::GetColoringManager() const { return m_coloringManager.Get(); }

// Gives an empty subscription when there is no colouring manager or no callback, so callers need
// not check for a colouring phase first.
platform::Subscription QuelmoLevelInfo::FollowColoringHud(std::function<void(const HudPanelData&)> onRecord) {
    ColoringManager* manager = m_coloringManager.Get();
    if (!manager || !onRecord) return {};
    return manager->EventHudUpdated.Connect(std::move(onRecord));
}

void QuelmoLevelInfo::ReleaseColoring() {
    ColoringManager* manager = m_coloringManager.Get();
    if (!manager) return;
    // De-initialised while its object is still active, then switched off. The level's own
    // DeInitialize calls the manager again if it still exists.
    manager->DeInitialize();
    manager->GetGameObject().SetActive(false);
}

std::shared_ptr<gamecore::MoneyProfitData> QuelmoLevelInfo::MoneyRecord() const {
    gamecore::SessionArgs* session = Session();
    return session ? session->GetWidgetArgs<gamecore::MoneyProfitData>() : nullptr;
}

// Reports the first pickup alone: with two entries in the list the second is ignored, and an empty
// list gives an empty string.
std::string QuelmoLevelInfo::EpicPickup() const {
    if (!m_temporaryReward) return {};
    const auto& picked = m_temporaryReward->Data().TemporaryItems;
    return picked.empty() ? std::string() : picked.front();
}

// The pencil is made under the level's root with the level's container. Before Construct there is
// no container, and the handle comes back empty.
platform::Handle<platform::GameObject> QuelmoLevelInfo::InstantiatePencil(std::string_view pencilTemplate) {
    if (!m_container) return {};
    return core::InstantiateInjected(*m_container, GetEngine(), pencilTemplate, &GetTransform());
}

platform::Transform& QuelmoLevelInfo::RootTransform() { return GetTransform(); }

}  // namespace game
