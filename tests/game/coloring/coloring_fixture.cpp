// The colouring fixture's set-up and helpers, compiled once for the whole test program.

#include "tests/game/coloring/coloring_fixture.h"

#include <cmath>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "game/gun/pencil_gun_components_storage.h"
#include "game/vibrations/vibrate_manager.h"

namespace game::test {

// Sets up everything a colouring manager resolves or looks for, but not the manager or the player,
// which Start adds so that a test can change the saved data and upgrades first. The bindings come
// before Load, because the data model and its storage are resolved from the container.
ColoringFixture::ColoringFixture() {
    engine.GetScreen().SetSize(800, 800);
    // Unowned instances stay with the fixture, so a test can go on changing or reading the same
    // objects after they are bound.
    container.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
    container.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    container.BindFactory<core::LoadDataCommand::Factory>();
    container.BindFactory<core::SaveDataCommand::Factory>();
    // Bound under its own type and as core::DataModel, so it can be resolved through either.
    container.Bind<GameDataModel, core::DataModel>().To<GameDataModel>().AsSingle();
    container.Bind<gamecore::Main::DataModel, core::DataModel>().To<gamecore::Main::DataModel>().AsSingle();
    container.Bind<coloring::ColoringConfig>().FromUnownedInstance(config);
    container.Bind<CommonGameConfig>().FromUnownedInstance(common);
    container.Bind<UpgradeParamsConfig>().FromUnownedInstance(upgrades);
    container.Bind<coloring::PictureAssets>().FromUnownedInstance(assets);

    MakeTextures();
    for (int id = 0; id < 3; ++id) config.Items().push_back(Item(id));
    // The default is one slot per pencil; tests that need another number call this again before
    // starting.
    SetUpgradeValue(1.0f);

    auto& cameraObject = engine.CreateGameObject("camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    sceneCamera = &cameraObject.AddComponent<platform::Camera>();

    auto& vibrations = engine.CreateGameObject("vibrations");
    vibrations.AddComponent<VibrateManager>().Init(prefs, vibro);

    levelInfo = &engine.CreateGameObject("level_info").AddComponent<QuelmoLevelInfo>();
    managerObject = engine.CreateGameObject("coloring").GetHandle();
    gameData().Load();
}

GameDataModel& ColoringFixture::gameData() { return container.Resolve<GameDataModel>(); }

gamecore::MoneyProfitData& ColoringFixture::Money() {
    // The entry is created if nothing has been paid yet, so a test can read it at any time and
    // gets a reference to the live data.
    return *container.Resolve<gamecore::Main::DataModel>().LastSessionData()->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>();
}

void ColoringFixture::SetUpgradeValue(float value) {
    // Both points carry the same value, so the result does not depend on where between them the
    // upgrade stands.
    upgrades.m_parameters = {{UpgradeParamType::ColoringChance, {{0, value}, {10, value}}}};
}

// Describes a picture of three regions: red, green and red again. The sizes, slot counts and
// region values must agree with what MakeTextures paints, because a tap is resolved through the
// textures and a slot's position through these anchors.
coloring::ColoringItem ColoringFixture::Item(int id) const {
    coloring::ColoringItem item;
    item.Id = id;
    item.PartReward = 1;
    item.FullReward = 50 + id;
    item.Texture = "t/paint";
    coloring::PictureData& picture = item.Picture;
    picture.Name = platform::Str("test", id);
    picture.Width = kSize;
    picture.Height = kSize;
    picture.ChannelMask = coloring::ColoringChannelMask::R;
    picture.Lines = "t/lines";
    const ColorType colors[3] = {ColorType::Red, ColorType::Green, ColorType::Red};
    for (int r = 0; r < 3; ++r) {
        coloring::ColoringPartData part;
        part.Color = colors[r];
        part.Main = "t/paint";
        part.Mask = "t/mask";
        part.MaskParts = kSlots[r];
        part.Region = "t/regions";
        // Gives 20, 40 and 60, the grey levels that MakeTextures writes into the region texture.
        part.RegionValue = 20 * (r + 1);
        for (int k = 0; k < kSlots[r]; ++k) {
            // Slot 2 of region 0 has texel (1, 4), counted from the bottom, so its stored row is
            // kSize - 5 from the top.
            const glm::ivec2 texel = AnchorTexel(r, k);
            // Picture points count rows from the top.
            part.PointsPositions.push_back({platform::Str("part_", k), texel.x, kSize - 1 - texel.y});
        }
        picture.Parts.push_back(part);
    }
    return item;
}

// Each anchor must lie inside its own slot as the mask paints it. Region 0, slot 2 gives (1, 4),
// and 4 / 2 is 2; region 1, slot 1 gives (6, 1), and (6 - 4) / 2 is 1. Region 2 has a single slot,
// so the slot number is ignored.
glm::ivec2 ColoringFixture::AnchorTexel(int region, int slot) {
    if (region == 0) return {1, 2 * slot};
    if (region == 1) return {4 + 2 * slot, 1};
    return {6, 5};
}

// Builds the manager in the order it depends on: the player is known to the level first, then the
// component gets its container and parts, then its listeners, and Initialize comes last.
// Controller, Part and the tap helpers use coloringManager, so they work only after this has
// returned.
ColoringManager& ColoringFixture::Start(const std::vector<ColorType>& pencils, ColoringManagerDesc desc,
                                        ColoringManager::Mode mode) {
    SpawnPlayer(pencils);
    levelInfo->SetPlayer(player.Get());
    auto& manager = managerObject.Get()->AddComponent<ColoringManager>(desc);
    manager.Construct(container);
    manager.SetParts(nullptr, sceneCamera, nullptr);
    // The gun parts are needed in this mode alone and must be there before Initialize.
    if (mode == ColoringManager::Mode::PencilGun)
        manager.SetGunComponents(&gun::BuildPencilGunComponents(*managerObject.Get(), desc.Picture.Width));
    // Subscribed before Initialize, so that states and reports raised during it are recorded too.
    manager.EventHudUpdated += [this](const HudPanelData& data) {
        hudStates.push_back(data.SecondPhaseState);
    };
    manager.EventColoringFinished += [this] { ++finishedReports; };
    manager.Initialize(*levelInfo, mode);
    coloringManager = &manager;
    return manager;
}

coloring::ColoringController* ColoringFixture::Controller() const {
    // The cast gives null when the manager runs a different kind of controller, so the tap helpers
    // suit only modes that use this one.
    return dynamic_cast<coloring::ColoringController*>(coloringManager->ColoringController());
}

coloring::ColoringPart& ColoringFixture::Part(int i) const {
    return *coloringManager->ColoringController()->Parts()[static_cast<size_t>(i)].Get();
}

// Turns a texel, with rows counted from the bottom, into a screen point at its centre. The half
// added keeps the point off the border between texels: at a size of 8, x = 1 gives 1.5 / 8 - 0.5,
// or -0.3125 of the width. The offset is added without rotation or scale, so the picture must face
// along the axes. The size comes from the first picture, which works for the others because they
// all share it.
glm::vec2 ColoringFixture::ScreenOfTexel(int x, int y) const {
    const glm::vec2 size = coloring::PictureWorldSize(config.Items().front().Picture, {});
    const glm::vec3 local{((static_cast<float>(x) + 0.5f) / kSize - 0.5f) * size.x,
                          ((static_cast<float>(y) + 0.5f) / kSize - 0.5f) * size.y, 0.0f};
    const glm::vec3 world = Controller()->GetTransform().Position() + local;
    return glm::vec2(sceneCamera->WorldToScreenPoint(world));
}

// The press and release are both queued before a frame runs, which makes this a short tap and not
// a hold. Two frames give the controller time to handle it, but not enough for a flight to be
// relied on as landed.
void ColoringFixture::TapTexel(int x, int y) {
    auto& input = engine.GetInput();
    input.BeginTouch(0, ScreenOfTexel(x, y));
    input.EndTouch(0);
    Frames(2);
}

void ColoringFixture::Frames(int n) { Steps(n, kFrame); }

int ColoringFixture::SquadCount() const { return static_cast<int>(player->Pencils().TotalCount()); }

std::vector<int> ColoringFixture::SavedSlots(int region) {
    const auto& progress = gameData().Data().Progress;
    // An empty result means that nothing was saved for the region, which differs from a list of -1
    // for a region saved without colour.
    if (!progress || static_cast<size_t>(region) >= progress->Parts.size()) return {};
    return progress->Parts[static_cast<size_t>(region)].UnlockParts;
}

// The left half is region 0; the right half is split into region 1 below row 4 and region 2 from
// there up.
int ColoringFixture::RegionOf(int x, int y) { return x < 4 ? 0 : (y < 4 ? 1 : 2); }

// Spreads slot numbers evenly over a colour channel: four slots give 0, 85, 170 and 255, and two
// give 0 and 255. A single slot returns 0 early, since the division would otherwise be by zero.
std::uint8_t ColoringFixture::Level(int slot, int slots) {
    return slots <= 1 ? 0 : static_cast<std::uint8_t>(std::lround(255.0 * slot / (slots - 1)));
}

// Paints the four textures from the same region and slot rules that AnchorTexel follows, so a tap
// on a known texel has a known region and slot.
void ColoringFixture::MakeTextures() {
    auto lines = std::make_shared<platform::Texture2D>(kSize, kSize, platform::Color32{255, 255, 255, 255});
    auto paint = std::make_shared<platform::Texture2D>(kSize, kSize);
    auto regions = std::make_shared<platform::Texture2D>(kSize, kSize);
    auto mask = std::make_shared<platform::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int r = RegionOf(x, y);
            // The red value differs by region, 0, 80 or 160, so paint taken from the wrong region
            // can be noticed.
            paint->SetPixel32(x, y, {static_cast<std::uint8_t>(80 * r), 200, 100, 255});
            const auto value = static_cast<std::uint8_t>(20 * (r + 1));
            regions->SetPixel32(x, y, {value, value, value, 255});
            // Region 0 is cut into bands two rows high, region 1 into bands two columns wide, and
            // region 2 is one slot.
            const int slot = r == 0 ? y / 2 : (r == 1 ? (x - 4) / 2 : 0);
            // Only the red channel holds the slots; green and blue would say otherwise.
            mask->SetPixel32(x, y, {Level(slot, kSlots[r]), 255, 128, 255});
        }
    }
    // The keys must match the texture names that Item puts into the picture and its parts.
    textures = {{"t/lines", lines}, {"t/paint", paint}, {"t/regions", regions}, {"t/mask", mask}};
}

}  // namespace game::test
