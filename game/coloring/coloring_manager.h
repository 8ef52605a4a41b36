#pragma once
// The level's colouring phase: which picture is in play, its regions and slots, the
// progress saved after every coloured slot, what happens when a picture is complete
// (reward, the record for the gallery, the next picture slides in), and how the phase
// ends. The level root owns it (a component of the level template) and drives it; the
// HUD follows the phase through EventHudUpdated.
//
// Pictures come from ColoringConfig through the play order of CommonGameConfig; the
// colouring index (completed pictures so far) is the saved GameData.Progress.Id.
// Without any picture the colouring is skipped with a logged error: the finish then
// ends the phase at once.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/injectable_component.h"
#include "game/camera/camera_manager.h"
#include "game/coloring/i_coloring_level.h"
#include "game/coloring/i_coloring_manager.h"
#include "game/coloring/picture_template.h"
#include "game/coloring/throwing_settings.h"
#include "game/configs/color_type.h"
#include "game/player/vazivod.h"
#include "game/progress/game_data.h"
#include "game/ui/level_panel_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace core {
class IAudioManager;
}
namespace gamecore::Main {
class DataModel;
}
namespace platform {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

class CommonGameConfig;
class GameDataModel;
namespace coloring {
class ColoringConfig;
class IColoringController;
class IColoringAdPlacements;
}  // namespace coloring
namespace gun {
class PencilGun;
class PencilGunComponentsStorage;
}  // namespace gun

// The values a level template sets on its manager.
struct ColoringManagerDesc {
    float DelayAfterWin = 4.0f;   // seconds the completion shows before the next picture
    float NextItemOffset = 4.0f;  // sideways distance of the picture change
    float MoveItemsTime = 1.0f;   // seconds the pictures take to change
    coloring::ThrowingSettings Throwing;
    coloring::PictureTemplateDesc Picture;
};

class ColoringManager : public platform::Component, public IColoringManager, public core::IInjectableComponent {
public:
    enum class Mode { Default = 0, PencilGun = 1 };
    using ThrowingSettings = coloring::ThrowingSettings;
    static constexpr const char* CameraName = CameraNames::Coloring;
    static constexpr const char* PencilBoxSound = "pencil_box";
    static constexpr float kGunShrinkTime = 0.5f;

    explicit ColoringManager(ColoringManagerDesc desc = {});

    // Optional services: GameDataModel, ColoringConfig, CommonGameConfig,
    // the game-core data model (session record), audio; textures through a bound
    // coloring::PictureAssets, else the asset store.
    void Construct(platform::di::Container& container) override;
    // Template parts: where pictures are placed (this object when unset; the
    // "coloring" camera follows it), the camera the throws are cast from (the camera
    // rig's when unset), the effect played when a picture is complete (optional).
    void SetParts(platform::Transform* root, platform::Camera* camera, platform::ParticleSystem* winParticleSystem);
    // The gun finale's pieces (switched on only in PencilGun mode); without them the
    // first PencilGun Initialize builds them under this object.
    void SetGunComponents(gun::PencilGunComponentsStorage* components);
    gun::PencilGunComponentsStorage* PencilGunComponents() const;
    // The cannon in PencilGun mode, else null.
    gun::PencilGun* Gun() const;

    // At level start, once the player exists: places the picture in play with its
    // saved progress (dropped when it does not fit the picture), inactive.
    void Initialize(IColoringLevel& levelInfo, Mode mode);
    // The finish: the picture takes taps, the HUD record Active goes out, then
    // onActivated runs. The squad is read from the level's player, whose pencils the
    // colouring consumes. In PencilGun mode the pencils leave the squad and jump into
    // the cannon first ("pencil_box"), and all that follows once they are loaded.
    void Activate(const player::Vazivod& pencils, std::function<void()> onActivated);
    // After the pencil case delivered more pencils: the next picture when the last one
    // was completed with an empty squad, else the picture takes taps again.
    void ContinueColoring();
    void SetPause(bool pause);
    // In PencilGun mode the gun's pieces shrink away.
    void LevelCompleted();
    // Pencils that can still colour: the squad's, and in PencilGun mode those loaded in
    // or jumping into the cannon.
    bool HasPencilsLeft() const;
    // Only once initialised: de-initialises the controller and forgets the level. The
    // picture object stays.
    void DeInitialize();
    // Debug: drops the saved progress and starts picture index `id` blank.
    void SetPictureById(int id);

    // Whether the picture controller takes taps now (the pencil case turns it off while
    // its offer shows).
    bool IsControllerActive() const;
    void SetControllerActive(bool active);

    // IColoringManager
    player::PlayerController* Player() const override;
    void Finish(bool isWin) override;
    void SaveProgress() override;
    void RemovePencil(pencil::Pencil& pencil) override;

    bool IsInited() const { return m_isInited; }
    Mode GetMode() const { return m_mode; }
    // The colouring index: pictures completed so far.
    int ColoringIndex() const override { return m_id; }
    bool NeedNewPicture() const { return m_needNewPicture; }
    bool HasPictures() const;
    coloring::IColoringController* ColoringController() const;
    const std::optional<GameData::ColoringProgress>& ProgressInUse() const { return m_progress; }
    platform::Transform& Root() const;
    const ColoringManagerDesc& Desc() const { return m_desc; }

    // Each HUD record of the phase: Active at the finish and after a picture change,
    // Completing and Changing around a completed picture. The records name no level.
    platform::Signal<const HudPanelData&> EventHudUpdated;
    // The phase ended and the level root was told (FinishColoring).
    platform::Signal<> EventColoringFinished;

private:
    const coloring::ColoringItem* ItemAt(int index) const;
    bool ProgressFits(const GameData::ColoringProgress& progress) const;
    void CreateController(const GameData::ColoringProgress* progress);
    void DestroyController(coloring::IColoringController* controller);
    void UpdateHud(HudPanelData::SecondPhaseStateType state, int reward);
    void SaveGameData();
    void FinishLevelColoring();
    platform::Routine Completion(bool continueColoring);
    platform::Routine FinishWithoutPicture();

    ColoringManagerDesc m_desc;
    platform::di::Container* m_container = nullptr;
    GameDataModel* m_gameData = nullptr;
    coloring::ColoringConfig* m_coloringConfig = nullptr;
    CommonGameConfig* m_commonConfig = nullptr;
    gamecore::Main::DataModel* m_gameManagerData = nullptr;
    core::IAudioManager* m_audioManager = nullptr;
    std::shared_ptr<coloring::PictureAssets> m_assets;

    platform::Handle<platform::GameObject> m_root;
    platform::Ref<platform::Camera> m_camera;
    platform::Ref<platform::ParticleSystem> m_winParticleSystem;

    int m_id = 0;
    bool m_isInited = false;
    platform::Ref<coloring::IColoringController> m_controller;
    coloring::IColoringAdPlacements* m_adPlacements = nullptr;
    IColoringLevel* m_levelInfo = nullptr;
    std::optional<GameData::ColoringProgress> m_progress;
    Mode m_mode = Mode::Default;
    bool m_needNewPicture = false;
    platform::RoutineHandle m_completion{};
    platform::Ref<gun::PencilGunComponentsStorage> m_pencilGunComponents;
};

}  // namespace game
