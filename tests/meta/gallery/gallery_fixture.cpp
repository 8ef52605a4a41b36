// The gallery fixture's set-up and helpers, compiled once for the test program.

#include "tests/meta/gallery/gallery_fixture.h"

#include "core/addressables/assets_provider.h"
#include "core/installers/ui_installer.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/injected_template.h"
#include "core/ui/panels/coins_awaiter.h"
#include "core/ui/ui_panels.h"
#include "meta/gallery/gallery_builder.h"
#include "meta/gallery/slots/picture_model.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/ui/button.h"

namespace meta::gallery::test {

namespace {

// The table is a function static, built on the first call and kept until the program ends, so each
// fixture registers the same object.
const core::PanelTable& GalleryPanels() {
    static const core::PanelTable table{{{"MetaGamePanel", GalleryTemplateKeys::PanelKey}}};
    return table;
}

// The engine shares the clock with the fixture, so a test that moves m_clock also moves the
// engine's wall time.
platform::EngineOptions WithClock(std::shared_ptr<platform::FakeWallClock> clock) {
    platform::EngineOptions options;
    options.WallClock = std::move(clock);
    return options;
}

}  // namespace

// Searches depth first, the root included, and returns the first match or null. Active state is
// not looked at, so hidden objects are found too.
platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (platform::Transform* child : root.GetTransform().Children())
        if (platform::GameObject* found = FindInTree(child->GetGameObject(), name)) return found;
    return nullptr;
}

// One room value is filled, copied into the list and then altered for the next room. Size, camera
// distance and field of view therefore carry over to all three, and only the frames and
// decorations differ.
GalleryDesc SmallGallery() {
    GalleryDesc desc;
    desc.Origin = {500.0f, 0.0f, 0.0f};
    desc.DefaultFrame = "frame_default";
    desc.DefaultDecor = "decor_default";
    desc.DefaultColumn = "column_default";
    GalleryRoomDesc room;
    room.Size = {11.0f, 5.0f, 8.0f};
    room.CameraDistance = 14.0f;
    room.FieldOfView = 60.0f;
    room.Frames = {{0, {-3.2f, 2.6f}, 2.2f}, {1, {0.0f, 2.6f}, 2.2f}, {2, {3.2f, 2.6f}, 2.2f}};
    room.Decorations = {{"Decor", {-4.3f, 0.0f, 0.5f}}};
    desc.Rooms.push_back(room);
    room.Frames = {{3, {-1.8f, 2.6f}, 2.2f}, {4, {1.8f, 2.6f}, 2.2f}};
    room.Decorations = {{"Column", {4.3f, 0.0f, 0.5f}}};
    desc.Rooms.push_back(room);
    room.Frames = {{5, {0.0f, 2.6f}, 2.2f}};
    // Has to be emptied, or the copy would bring room 1's column into room 2.
    room.Decorations = {};
    desc.Rooms.push_back(room);
    return desc;
}

// The clock is declared before the engine in the class, so it already exists when the options are
// made. Templates and panel tables are registered first, then the services are bound, and the
// container is built last.
GalleryFixture::GalleryFixture() : m_engine(WithClock(m_clock)) {
    auto& templates = m_engine.GetTemplates();
    core::UIInstaller::RegisterDefaultTemplates(templates);
    RegisterGalleryTemplates(templates, SmallGallery());
    core::AddPanelTable(GalleryPanels());
    m_skins.RegisterTemplates(m_engine);
    // A fatal assertion cannot be used in a constructor, so a failed load is recorded and set-up
    // goes on.
    EXPECT_TRUE(m_store.LoadCatalogue());

    auto& c = m_container;
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
    platform::di::InstallSignalBus(c);
    c.Bind<core::AssetsProvider>().AsSingle();
    core::UIInstaller().InstallBindings(c);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::DataModelBinding::BindData<core::User>(c);
    core::DataModelBinding::BindData<game::GameDataModel>(c);
    c.Bind<core::IAds>().FromUnownedInstance(m_ads);
    c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
    c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
    c.Bind<platform::l10n::Localization>().FromUnownedInstance(m_l10n);
    // The fixture connects nothing to this signal, so it is declared with an optional subscriber.
    platform::di::DeclareSignal<core::CoinsAwaiter>(c).OptionalSubscriber();
    m_skins.Bind(c);
    c.Build();
    // The models come out of the container, so they can be loaded only once it has been built.
    User().Load();
    GameData().Load();
    m_manager = &c.Resolve<core::UIManager>();
}

// Runs before the members are destroyed, so the scene's objects go while the container, skins and
// fakes they may use still exist.
GalleryFixture::~GalleryFixture() { m_engine.DestroyAllObjects(); }

core::User& GalleryFixture::User() { return m_container.Resolve<core::User>(); }
game::GameDataModel& GalleryFixture::GameData() { return m_container.Resolve<game::GameDataModel>(); }

// The first value is a count and the second an id: completed 4 means that pictures 0 to 3 are
// done. Only the loaded record changes, so call it before the gallery is opened.
void GalleryFixture::SetProgress(int completed, int waiting) {
    GameData().Data().Progress.emplace();
    GameData().Data().Progress->Id = completed;
    GameData().Data().LastUnlockPictureId = waiting;
}

// A failed assertion here ends only this helper and not the test that called it, which is why Open
// checks the controller again.
void GalleryFixture::Build() {
    auto root = core::InstantiateInjected(m_container, m_engine, GalleryTemplateKeys::Scene, nullptr);
    ASSERT_TRUE(root.Get());
    m_root = root;
    m_controller = root.Get()->GetComponent<MetaGameController>();
    ASSERT_TRUE(m_controller);
    m_scene = m_controller->m_sceneController.Get();
    ASSERT_TRUE(m_scene);
}

void GalleryFixture::Open() {
    Build();
    ASSERT_TRUE(m_controller);
    m_controller->Initialize();
    ASSERT_TRUE(WaitShown());
}

// Also works after Build alone, since the controller is closed only if it was initialised. The raw
// pointers are cleared because their objects go with the root. The panel gets up to 20 frames to
// disappear, and one more frame follows.
void GalleryFixture::Remove() {
    if (m_controller && m_controller->IsInited()) m_controller->DeInitialize();
    if (platform::GameObject* root = m_root.Get()) m_engine.Destroy(*root);
    m_controller = nullptr;
    m_scene = nullptr;
    for (int i = 0; i < 20 && Panel(); ++i) Frame();
    Frame();
}

// The state is checked before each step, so a panel that is already shown costs no frame.
bool GalleryFixture::WaitShown(int limit) {
    for (int i = 0; i < limit; ++i) {
        if (Panel() && Panel()->State() == core::UIPanel::PanelState::Show) return true;
        Frame();
    }
    // Covers the last step of the loop, whose result has not been checked yet.
    return Panel() && Panel()->State() == core::UIPanel::PanelState::Show;
}

void GalleryFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) m_engine.Step(kFrame);
}

// Takes two frames, one with the finger down and one after the lift, so time-dependent checks must
// count them. The point is computed once, before the touch, so the camera should be at rest. Both
// calls need the same touch id to form one tap.
void GalleryFixture::Tap(GalleryItem& slot) {
    ASSERT_TRUE(m_scene && m_scene->WorldCamera());
    const glm::vec3 screen = m_scene->WorldCamera()->WorldToScreenPoint(slot.GetTransform().Position());
    m_engine.GetInput().BeginTouch(9, glm::vec2(screen));
    Frame();
    m_engine.GetInput().EndTouch(9);
    Frame();
}

// Null when the picture, its model or the cover is absent, so tests assert the pointer before
// reading its state.
platform::GameObject* GalleryFixture::Cover(int pictureId) const {
    PictureItem* picture = Picture(pictureId);
    PictureModel* model = picture ? picture->CurrentModel() : nullptr;
    return model ? FindInTree(model->GetGameObject(), "Cover") : nullptr;
}

// Empty room handles are skipped. The scene must have been built, as m_scene is used without a
// check.
PictureItem* GalleryFixture::Picture(int id) const {
    for (const auto& room : m_scene->Rooms())
        if (RoomController* r = room.Get())
            if (PictureItem* picture = r->FindPicture(id)) return picture;
    return nullptr;
}

MetaGamePanel* GalleryFixture::Panel() const { return m_manager->TryGetPanel<MetaGamePanel>(); }

// False stands alike for a hidden object, an unknown name and no panel, and a hidden parent also
// makes it false.
bool GalleryFixture::IsActive(std::string_view name) const {
    platform::GameObject* object = Panel() ? FindInTree(Panel()->GetGameObject(), name) : nullptr;
    return object && object->ActiveInHierarchy();
}

// False when there is no panel, object or button of that name. Otherwise the button itself decides
// whether the click counts.
bool GalleryFixture::Click(std::string_view name) const {
    platform::GameObject* object = Panel() ? FindInTree(Panel()->GetGameObject(), name) : nullptr;
    auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
    return button && button->Click();
}

}  // namespace meta::gallery::test
