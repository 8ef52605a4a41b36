#pragma once
// The level root: the root component of every level template. Between the level
// loader's Initialize and DeInitialize it owns one run: it spawns the squad with its
// start pencils, wires the level items, turns the finish into the colouring phase, runs
// the pencil-case offer, keeps the session record (coins, win) and reports the result
// through ILevelResult. Its panels and music go through a LevelPanelsPresenter, its
// banner through a LevelBanner.
//
// Panels reach it as ILevelControls, the colouring as IColoringLevel, the squad as
// PencilsHost, the level items as ILevelItemsHost, and the screens after the level as
// gamecore::ILevelHandover (the session's "level_info" entry).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/injectable_component.h"
#include "game/coloring/i_coloring_level.h"
#include "game/configs/color_type.h"
#include "game/controls/i_level_controls.h"
#include "game/items/i_level_items_host.h"
#include "game/level/level_banner.h"
#include "game/level/level_panels_presenter.h"
#include "game/player/pencils_host.h"
#include "gamecore/loader/i_level_handover.h"
#include "gamecore/loader/level_info.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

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
class Glass;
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
    bool PencilGun = false;  // the gun finale in this level, whatever the remote switch says
};

class QuelmoLevelInfo : public gamecore::LevelInfo,
                        public player::PencilsHost,
                        public core::IInjectableComponent,
                        public ILevelControls,
                        public IColoringLevel,
                        public ILevelItemsHost,
                        public gamecore::ILevelHandover {
public:
    explicit QuelmoLevelInfo(QuelmoLevelInfoDesc desc = {}) : m_desc(std::move(desc)) {}

    void Construct(platform::di::Container& container) override;
    const QuelmoLevelInfoDesc& Desc() const { return m_desc; }
    // The level's colouring phase, when it has one (a component under the root).
    void SetColoringManager(ColoringManager* manager);

    void Initialize(std::shared_ptr<gamecore::LevelConfig> config) override;
    void DeInitialize() override;
    // A level destroyed without DeInitialize (the game closing) still ends its subscriptions.
    void OnDestroy() override;

    // ILevelControls
    void StartMoving() override;
    void SetPause(bool pause) override;
    void OnPlayerGetAdditionalPencils() override;
    void OnPlayerDismissAdditionalPencils() override;
    platform::Subscription FollowColoringHud(std::function<void(const HudPanelData&)> onRecord) override;

    // ILevelItemsHost: called once by the finish trigger.
    void OnFinished() override;
    // IColoringLevel: called by the colouring manager when the colouring ends.
    void FinishColoring() override;
    void CompleteLevel();
    void OnHasNoPencils() override;
    void OnKeyPartCollected(KeyLevelItem& key) override;
    void OnBonusPencilCollected(const PencilRewardConfig& config) override;
    void OnCoinCollected(CoinLevelItem& coin) override;

    // gamecore::ILevelHandover
    void ReleaseColoring() override;
    std::shared_ptr<gamecore::MoneyProfitData> MoneyRecord() const override;
    std::string EpicPickup() const override;
    void DisappearPencils() override;

    // Authoring helpers.
    void RepaintPencils();
    // Lists the glass panes under the root; the level initialises and de-initialises them.
    void FindGlasses();
    std::vector<Glass*> Glasses() const;
    ColorType GetRandomColor();

    player::PlayerController* Player() const override;
    bool IsColoring() const override { return m_isColoring; }
    PencilCaseItem* PencilCase() const;
    void SetPencilCase(PencilCaseItem* pencilCase) override;
    ColoringManager* GetColoringManager() const override;
    // The container the level was made with; null before Construct.
    platform::di::Container* Container() const override { return m_container; }
    // The level as its panels reach it.
    LevelControlsRef Controls() override { return LevelControlsRef(*this); }

    // PencilsHost (and ILevelItemsHost's root)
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
    void StartColoring();
    void OnStartKeysChanged(int level);
    int UpgradeStartPencils(int level) const;
    ColorType RandomAvailableColor() const;
    // The banner's wait and the start-pencils upgrade's subscription; both DeInitialize
    // and OnDestroy end them here.
    void EndSubscriptions();
    // The remote switch or the level's own asks for the gun finale.
    bool UsesPencilGun() const;

    // Services (each optional, so a level can be made in a bare container).
    ColorsConfig* m_colors = nullptr;
    gamecore::ILevelResult* m_levelResult = nullptr;
    gamecore::Main::DataModel* m_flowData = nullptr;
    CommonGameConfig* m_commonConfig = nullptr;
    GameDataModel* m_gameData = nullptr;
    UpgradeParamsConfig* m_upgrades = nullptr;
    TemporaryReward::DataModel* m_temporaryReward = nullptr;
    LevelPanelsPresenter m_panels;
    LevelBanner m_banner;

    platform::Subscription m_subscriber;
    int m_startPencilsCount = 0;
    std::vector<platform::Ref<pencil::Pencil>> m_scenePencils;
    std::vector<platform::Ref<LevelItem>> m_levelItems;
    std::vector<platform::Ref<Glass>> m_glasses;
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
