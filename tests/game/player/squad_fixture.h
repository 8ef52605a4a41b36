#pragma once
// A level stand-in for the squad and pencil tests: an engine, a container with fake
// looks, audio, haptics and camera, a "pencil" template (pencil, model, trail) and a
// "player" template (controller, moving child, hidden template row, camera point).
// The host answers the empty-squad report as the level root does: it finishes the squad.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/injected_template.h"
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

    SquadFixture() {
        pencil::PencilLayers::Ensure(engine.GetLayers());
        container.Bind<pencil::PencilLooks>().FromUnownedInstance(looks);
        container.Bind<pencil::PencilHaptics>().FromUnownedInstance(haptics);
        container.Bind<core::IAudioManager>().FromUnownedInstance(audio);
        container.Bind<player::SquadCamera>().FromUnownedInstance(camera);
        container.Bind<pencil::PencilSettings>().FromUnownedInstance(pencilSettings);
        container.Bind<player::SquadSettings>().FromUnownedInstance(squadSettings);

        engine.GetTemplates().Register("pencil", [this](platform::GameObject& root) {
            root.SetLayer(PencilLayer());
            root.SetTag(std::string(pencil::PencilLayers::PencilTag));
            auto& model = engine.CreateGameObject("model", &root.GetTransform());
            auto& trail = engine.CreateGameObject("trail", &model.GetTransform());
            model.AddComponent<PencilModel>().SetTrails({&trail.GetTransform()});
            root.AddComponent<Pencil>(pencilDesc);
        });
        engine.GetTemplates().Register("player", [this](platform::GameObject& root) {
            auto& moving = engine.CreateGameObject("moving_root", &root.GetTransform());
            auto& row = engine.CreateGameObject("layout", &moving.GetTransform());
            auto& cameraPoint = engine.CreateGameObject("camera_point", &root.GetTransform());
            auto& prototype = row.AddComponent<PencilsLayout>();
            root.AddComponent<PlayerController>(playerDesc).SetParts(&cameraPoint.GetTransform(),
                                                                     &moving.GetTransform(), &prototype);
        });
        levelRoot = engine.CreateGameObject("level").GetHandle();
    }

    // PencilsHost
    void OnHasNoPencils() override {
        ++noPencilsReports;
        if (PlayerController* p = player.Get()) p->Finished(false);
    }
    platform::Handle<platform::GameObject> InstantiatePencil(std::string_view key) override {
        return core::InstantiateInjected(container, engine, key, &RootTransform());
    }
    platform::Transform& RootTransform() override { return levelRoot.Get()->GetTransform(); }

    int PencilLayer() { return engine.GetLayers().NameToLayer(pencil::PencilLayers::PencilLayer); }
    int ObstacleLayer() { return engine.GetLayers().NameToLayer(pencil::PencilLayers::ObstacleLayer); }

    // The squad placed in the level with its start pencils (not moving yet).
    PlayerController& SpawnPlayer(const std::vector<ColorType>& startPencils = {}) {
        auto object = core::InstantiateInjected(container, engine, "player", &RootTransform());
        player = object.Get()->GetComponent<PlayerController>();
        player->Init(*this, startPencils, "pencil");
        return *player;
    }

    // A pencil lying on the track (state LevelItem).
    Pencil& ScenePencil(ColorType color = ColorType::Red, glm::vec3 position = glm::vec3(0.0f)) {
        Pencil& p = *InstantiatePencil("pencil").Get()->GetComponent<Pencil>();
        p.SetColor(color);
        p.GetTransform().SetPosition(position);
        return p;
    }

    platform::GameObject& Obstacle(glm::vec3 position, bool borders = false) {
        auto& go = engine.CreateGameObject(borders ? "border" : "obstacle", &RootTransform());
        go.SetLayer(ObstacleLayer());
        if (borders) go.SetTag(std::string(pencil::PencilLayers::BordersTag));
        go.GetTransform().SetPosition(position);
        return go;
    }

    void Steps(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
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

    std::vector<int> SlotsOf(const PencilsLayout& row) const {
        std::vector<int> slots;
        for (int i = 0; i < row.MaxItemsCount(); ++i)
            if (row.ItemAt(i)) slots.push_back(i);
        return slots;
    }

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
