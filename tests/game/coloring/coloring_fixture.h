#pragma once
// A level's colouring in miniature: the squad stand-in of the player tests, a level
// root holding the squad, a camera looking at the picture root along +z, the saved
// game data, the session record and a config of three copies of one small picture
// whose textures are made in memory.
//
// The 8x8 test picture (texels counted from the bottom-left):
//   region 0, Red, x 0..3:            4 slots, slot = y / 2 (rows of two)
//   region 1, Green, x 4..7, y 0..3:  2 slots, slot = (x - 4) / 2
//   region 2, Red, x 4..7, y 4..7:    1 slot
// Every slot's anchor lies on one of its texels.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_controller.h"
#include "game/coloring/coloring_manager.h"
#include "game/coloring/coloring_part.h"
#include "game/coloring/picture_template.h"
#include "game/configs/common_game_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/level/quelmo_level_info.h"
#include "game/progress/game_data_model.h"
#include "gamecore/states/game_core_data_model.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/render/camera.h"
#include "tests/game/player/squad_fixture.h"
#include "tests/support/memory_preferences.h"

namespace game::test {

// Constructed before the engine and destroyed after it: its shutdown still reaches them.
struct ColoringFakes {
    ::test::MemoryPreferences prefs;
    platform::haptics::RecordingHaptics vibro;
    coloring::ColoringConfig config;
    CommonGameConfig common;
    UpgradeParamsConfig upgrades;
    std::map<std::string, platform::TexturePtr> textures;
    coloring::PictureAssets assets{[this](const std::string& key) -> platform::TexturePtr {
        auto found = textures.find(key);
        return found == textures.end() ? nullptr : found->second;
    }};
};

class ColoringFixture : public ColoringFakes, public SquadFixture {
public:
    static constexpr float kFrame = 1.0f / 64.0f;  // sums of frames stay exact
    static constexpr int kSize = 8;
    static constexpr int kSlots[3] = {4, 2, 1};

    ColoringFixture();

    GameDataModel& gameData();
    gamecore::MoneyProfitData& Money();

    // Every level of the colouring upgrade gives this value.
    void SetUpgradeValue(float value);

    coloring::ColoringItem Item(int id) const;

    static glm::ivec2 AnchorTexel(int region, int slot);

    // The squad (not moving, as after the finish) and the manager initialised.
    // In PencilGun mode the gun's pieces are built under the manager first.
    ColoringManager& Start(const std::vector<ColorType>& pencils, ColoringManagerDesc desc = {},
                           ColoringManager::Mode mode = ColoringManager::Mode::Default);

    coloring::ColoringController* Controller() const;
    coloring::ColoringPart& Part(int i) const;

    // The screen point over texel (x, y) of the current picture.
    glm::vec2 ScreenOfTexel(int x, int y) const;
    // A press and release over the texel: one throw.
    void TapTexel(int x, int y);
    void Frames(int n);
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 2000) {
        return StepUntil(pred, limit, kFrame);
    }
    int SquadCount() const;
    std::vector<int> SavedSlots(int region);

    platform::Camera* sceneCamera = nullptr;
    QuelmoLevelInfo* levelInfo = nullptr;
    platform::Handle<platform::GameObject> managerObject;
    ColoringManager* coloringManager = nullptr;
    std::vector<HudPanelData::SecondPhaseStateType> hudStates;
    int finishedReports = 0;

private:
    static int RegionOf(int x, int y);
    static std::uint8_t Level(int slot, int slots);

    void MakeTextures();
};

}  // namespace game::test
