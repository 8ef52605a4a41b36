#pragma once
// A level stand-in for the squad and pencil tests: an engine, a container with fake
// looks, audio, haptics and camera, a "pencil" template (pencil, model, trail) and a
// "player" template (controller, moving child, hidden template row, camera point).
// The host answers the empty-squad report as the level root does: it finishes the squad.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/pencil/pencil.h"
#include "game/pencil/pencil_haptics.h"
#include "game/pencil/pencil_layers.h"
#include "game/pencil/pencil_looks.h"
#include "game/pencil/pencil_model.h"
#include "game/pencil/pencil_settings.h"
#include "game/player/pencils_host.h"
#include "game/player/pencils_layout.h"
#include "game/player/player_controller.h"
#include "game/player/squad_camera.h"
#include "game/player/squad_settings.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "tests/support/core/recording_audio.h"

namespace game::test {

using pencil::Pencil;
using pencil::PencilModel;
using player::PencilsLayout;
using player::PlayerController;

class FakeLooks final : public pencil::PencilLooks {
public:
    glm::vec4 TrailColor(ColorType color) const override { return {static_cast<float>(color), 0.0f, 0.0f, 1.0f}; }
    glm::vec4 FxColor(ColorType color) const override { return {0.0f, static_cast<float>(color), 0.0f, 1.0f}; }
    std::vector<pencil::PencilMaterialLook> Materials(ColorType color) const override {
        pencil::PencilMaterialLook look;
        look.MainTexture = "colour_" + std::string(ToString(color));
        return {look};
    }
    std::shared_ptr<const pencil::PencilSkin> EquippedSkin(ColorType color) const override {
        for (const auto& skin : Equipped)
            if (skin->Color == color) return skin;
        return nullptr;
    }
    bool IsTemporaryItem(std::string_view id) const override {
        for (const auto& t : Temporary)
            if (t == id) return true;
        return false;
    }
    std::vector<std::shared_ptr<const pencil::PencilSkin>> Equipped;
    std::vector<std::string> Temporary;
};

class FakeHaptics final : public pencil::PencilHaptics {
public:
    void VibrateMedium(bool isForce) override { Played.push_back(isForce); }
    std::vector<bool> Played;
};

class FakeCamera final : public player::SquadCamera {
public:
    void SetPencilsCount(int count) override { Counts.push_back(count); }
    void SetFollowAndLookAt(platform::Transform* target) override { Target = target; }
    glm::quat CurrentRotation() const override { return Rotation; }
    void SetCurrentRotation(glm::quat rotation) override { Rotation = rotation; }
    std::vector<int> Counts;
    platform::Transform* Target = nullptr;
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

using FakeAudio = ::test::RecordingAudio;

class SquadFixture : public ::testing::Test, public player::PencilsHost {
public:
    static constexpr float kDt = 0.25f;  // exact in binary, so sums of frames hit whole seconds

    SquadFixture();

    // PencilsHost
    void OnHasNoPencils() override;
    platform::Handle<platform::GameObject> InstantiatePencil(std::string_view key) override;
    platform::Transform& RootTransform() override;

    int PencilLayer();
    int ObstacleLayer();

    // The squad placed in the level with its start pencils (not moving yet).
    PlayerController& SpawnPlayer(const std::vector<ColorType>& startPencils = {});

    // A pencil lying on the track (state LevelItem).
    Pencil& ScenePencil(ColorType color = ColorType::Red, glm::vec3 position = glm::vec3(0.0f));

    platform::GameObject& Obstacle(glm::vec3 position, bool borders = false);

    void Steps(int n, float dt = kDt);
    // Steps until the condition holds or `limit` frames pass; the number of frames stepped.
    template <class Pred>
    int StepUntil(Pred pred, int limit = 1000, float dt = kDt) {
        int n = 0;
        while (!pred() && n < limit) {
            engine.Step(dt);
            ++n;
        }
        return n;
    }

    std::vector<int> SlotsOf(const PencilsLayout& row) const;

    // The fakes outlive the engine, whose shutdown still reaches the components.
    FakeLooks looks;
    FakeHaptics haptics;
    FakeAudio audio;
    FakeCamera camera;
    pencil::PencilSettings pencilSettings;
    player::SquadSettings squadSettings;
    pencil::PencilDesc pencilDesc;
    player::PlayerControllerDesc playerDesc;
    platform::Engine engine;
    platform::di::Container container;
    platform::Handle<platform::GameObject> levelRoot;
    platform::Ref<PlayerController> player;
    int noPencilsReports = 0;
};

}  // namespace game::test
