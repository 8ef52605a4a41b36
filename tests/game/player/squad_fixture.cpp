// The squad fixture's set-up and helpers, compiled once for the whole test program.

#include "tests/game/player/squad_fixture.h"

#include "core/ui/injected_template.h"

namespace game::test {

// Only the wiring is made here; no pencil or player exists until a test asks for one. Both
// template lambdas hold this fixture and read pencilDesc and playerDesc when they run, so a test
// that wants other values has to change them before it spawns the object.
SquadFixture::SquadFixture() {
    // The layers are set up first because the pencil template and both layer helpers find theirs
    // by name.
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
        // The camera point hangs from the root and not from moving_root, so shifting moving_root
        // does not carry it along.
        root.AddComponent<PlayerController>(playerDesc).SetParts(&cameraPoint.GetTransform(),
                                                                 &moving.GetTransform(), &prototype);
    });
    levelRoot = engine.CreateGameObject("level").GetHandle();
}

void SquadFixture::OnHasNoPencils() {
    ++noPencilsReports;
    // Before the first SpawnPlayer there is no player, and a report is then only counted.
    if (PlayerController* p = player.Get()) p->Finished(false);
}

platform::Handle<platform::GameObject> SquadFixture::InstantiatePencil(std::string_view key) {
    return core::InstantiateInjected(container, engine, key, &RootTransform());
}

platform::Transform& SquadFixture::RootTransform() { return levelRoot.Get()->GetTransform(); }

int SquadFixture::PencilLayer() { return engine.GetLayers().NameToLayer(pencil::PencilLayers::PencilLayer); }
int SquadFixture::ObstacleLayer() { return engine.GetLayers().NameToLayer(pencil::PencilLayers::ObstacleLayer); }

PlayerController& SquadFixture::SpawnPlayer(const std::vector<ColorType>& startPencils) {
    auto object = core::InstantiateInjected(container, engine, "player", &RootTransform());
    // The reference is stored before Init runs, so a report the squad makes to this host during
    // Init already finds its player.
    player = object.Get()->GetComponent<PlayerController>();
    player->Init(*this, startPencils, "pencil");
    return *player;
}

// The pencil takes the same injected path as one the squad asks its host for, and hangs under the
// level root. The position is set after that, in world space.
Pencil& SquadFixture::ScenePencil(ColorType color, glm::vec3 position) {
    Pencil& p = *InstantiatePencil("pencil").Get()->GetComponent<Pencil>();
    p.SetColor(color);
    p.GetTransform().SetPosition(position);
    return p;
}

platform::GameObject& SquadFixture::Obstacle(glm::vec3 position, bool borders) {
    auto& go = engine.CreateGameObject(borders ? "border" : "obstacle", &RootTransform());
    go.SetLayer(ObstacleLayer());
    if (borders) go.SetTag(std::string(pencil::PencilLayers::BordersTag));
    go.GetTransform().SetPosition(position);
    return go;
}

void SquadFixture::Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
}

// Gives the filled slots in rising order, so gaps show: a row of four with items in slots 0 and 2
// gives {0, 2}, where a plain count would give 2 for other layouts as well.
std::vector<int> SquadFixture::SlotsOf(const PencilsLayout& row) const {
    std::vector<int> slots;
    for (int i = 0; i < row.MaxItemsCount(); ++i)
        if (row.ItemAt(i)) slots.push_back(i);
    return slots;
}

}  // namespace game::test
