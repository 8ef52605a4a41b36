#pragma once
// The game's level root: the root component of every level template. Between the level
// loader's Initialize and DeInitialize it owns one run: it spawns the squad with its
// start pencils, wires the level items, shows the HUD or the upgrades panel, turns the
// finish into the colouring phase, runs the pencil-case offer and reports the result
// through ILevelResult.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/injectable_component.h"
#include "game/configs/color_type.h"
#include "game/player/pencils_host.h"
#include "gamecore/loader/level_info.h"
#include "platform/common/disposable.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/signal/signal.h"

namespace core {
class IAds;
class IAudioManager;
class UIManager;
class User;
}  // namespace core
namespace gamecore {
class ILevelResult;
class SessionArgs;
namespace Main {
class DataModel;
}
}  // namespace gamecore

namespace platform {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
namespace di {
class Container;
}
}  // namespace platform

namespace game {

class ColoringManager;
class CoinLevelItem;
class ColorsConfig;
class CommonGameConfig;
class GameDataModel;
class UpgradeParamsConfig;
namespace TemporaryReward {
class DataModel;
}
class KeyLevelItem;
class LevelItem;
class PencilCaseItem;
class PencilRewardConfig;
namespace player {
class PlayerController;
class TrackCurve;
}  // namespace player
namespace pencil {
class Pencil;
}

// The values a level template sets on its root.
struct QuelmoLevelInfoDesc {
    platform::Handle<platform::GameObject> StartPlayerPoint;
    platform::Handle<platform::GameObject> FinishPlayerPoint;  // optional
    std::string PlayerPrefab = "player";                        // template key
    std::vector<ColorType> StartPencils;
    std::string PencilPrefab = "pencil";                        // template key
    platform::Handle<platform::GameObject> DisappearPencilsFx;  // optional particle effect
    std::shared_ptr<platform::Material> SkyboxMaterial;         // optional
    const player::TrackCurve* MovingCurve = nullptr;            // optional; kept alive by the level
    float ChangeCameraTime = 1.0f;
};

class QuelmoLevelInfo : public gamecore::LevelInfo, public player::PencilsHost, public core::IInjectableComponent {
public:
    QuelmoLevelInfo() = default;
    explicit QuelmoLevelInfo(QuelmoLevelInfoDesc desc) : m_desc(std::move(desc)) {}

    void Construct(platform::di::Container& container) override;
    void SetDesc(QuelmoLevelInfoDesc desc) { m_desc = std::move(desc); }
    const QuelmoLevelInfoDesc& Desc() const { return m_desc; }
    // The level's colouring phase, when it has one (a component under the root).
    void SetColoringManager(ColoringManager* manager);

    void Initialize(std::shared_ptr<gamecore::LevelConfig> config) override;
    void DeInitialize() override;

    // Starts the squad: the HUD's play button and the instant start.
    void StartMoving();
    // The settings panel pauses the squad and the colouring while it is open.
    void SetPause(bool pause);
    // Called once by the finish trigger.
    void OnFinished();
    // Called by the colouring manager when the colouring ends.
    void FinishColoring();
    void CompleteLevel();
    void OnHasNoPencils() override;
    void OnKeyPartCollected(KeyLevelItem& key);
    void OnBonusPencilCollected(const PencilRewardConfig& config);
    void OnCoinCollected(CoinLevelItem& coin);
    // The two answers of the pencil-case panel.
    void OnPlayerGetAdditionalPencils();
    void OnPlayerDismissAdditionalPencils();
    void DisappearPencils();

    // Authoring helpers.
    void RepaintPencils();
    ColorType GetRandomColor();

    player::PlayerController* Player() const;
    bool IsColoring() const { return m_isColoring; }
    PencilCaseItem* PencilCase() const;
    void SetPencilCase(PencilCaseItem* pencilCase);
    ColoringManager* GetColoringManager() const;
    // The container the level was made with; null before Construct.
    platform::di::Container* Container() const { return m_container; }

    // PencilsHost
    platform::Handle<platform::GameObject> InstantiatePencil(std::string_view pencilTemplate) override;
    platform::Transform& RootTransform() override;

    // Tests and the spawn set the squad.
    void SetPlayer(player::PlayerController* player);

    // Run state, read by tests and tools.
    bool IsLevelCompleted() const { return m_isLevelCompleted; }
    int StartPencilsCount() const { return m_startPencilsCount; }
    std::vector<pencil::Pencil*> ScenePencils() const;
    // The session record of the level flow (null without the flow's data model).
    gamecore::SessionArgs* Session() const;

private:
    platform::Routine LateInitialize(platform::Ref<QuelmoLevelInfo> self);
    void Spawn();
    void ShowStartPanels();
    void ShowBanner();
    void StartColoring();
    void OnStartKeysChanged(int level);
    int UpgradeStartPencils(int level) const;
    ColorType RandomAvailableColor() const;
    void HideHud();

    // Services (each optional, so a level can be made in a bare container).
    ColorsConfig* m_colors = nullptr;
    core::UIManager* m_uiManager = nullptr;
    gamecore::ILevelResult* m_levelResult = nullptr;
    gamecore::Main::DataModel* m_flowData = nullptr;
    core::User* m_user = nullptr;
    CommonGameConfig* m_commonConfig = nullptr;
    GameDataModel* m_gameData = nullptr;
    UpgradeParamsConfig* m_upgrades = nullptr;
    TemporaryReward::DataModel* m_temporaryReward = nullptr;
    core::IAudioManager* m_audio = nullptr;
    core::IAds* m_ads = nullptr;

    platform::DisposablePtr m_subscriber;
    platform::SignalToken m_bannerToken{};
    bool m_bannerSubscribed = false;
    int m_startPencilsCount = 0;
    std::vector<platform::Ref<pencil::Pencil>> m_scenePencils;
    std::vector<platform::Ref<LevelItem>> m_levelItems;
    platform::RoutineHandle m_lateInitialize{};
    bool m_initialized = false;

    QuelmoLevelInfoDesc m_desc;
    platform::di::Container* m_container = nullptr;
    platform::Ref<player::PlayerController> m_player;
    platform::Ref<PencilCaseItem> m_pencilCase;
    platform::Ref<ColoringManager> m_coloringManager;
    bool m_isColoring = false;
    bool m_isLevelCompleted = false;
};

}  // namespace game
