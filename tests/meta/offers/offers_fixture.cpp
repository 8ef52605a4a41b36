// The offers fixture's set-up, compiled once for the test program.

#include "tests/meta/offers/offers_fixture.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/contracts/i_audio_manager.h"
#include "core/installers/core_installers.h"
#include "core/installers/ui_installer.h"
#include "core/ui/ui_panels.h"
#include "game/configs/game_types.h"
#include "game/level/game_templates.h"
#include "meta/offers/offers_layer.h"
#include "meta/offers/temporary_reward_panel.h"
#include "platform/review/i_review_manager.h"

namespace meta::test {

namespace {

// Prepares an engine, a catalogue and a container in which the post-level offers run with fake
// ads, audio, analytics and reviews. The constructor registers templates, the catalogue, this
// panel table and two epic pencils; Build then binds everything once and loads the user and the
// temporary reward. TryShow builds on demand, and Step moves time on. The table is a static
// because the global provider list keeps its address from the constructor to the destructor.
const core::PanelTable& OffersTable() {
    static const core::PanelTable table{
        {{TemporaryRewardPanel::FullName, OffersTemplates::TemporaryRewardPanelKey}}};
    return table;
}

std::shared_ptr<game::PencilRewardConfig> Epic(const char* id, game::ColorType color) {
    auto config = std::make_shared<game::PencilRewardConfig>();
    config->SetId(id);
    config->ColorType = color;
    return config;
}

}  // namespace

OffersFixture::OffersFixture() {
    game::RegisterGameTypes();
    auto& templates = m_engine.GetTemplates();
    core::UIInstaller::RegisterDefaultTemplates(templates);
    game::RegisterGameTemplates(templates);
    RegisterOffers(templates);
    // The scene is empty; it gives the engine a loaded scene before anything is shown.
    m_engine.GetScenes().RegisterScene("Boot", 0, [](platform::Scene&) {});
    m_engine.GetScenes().LoadScene(0);
    // Build repeats the keys of the two modules as m_moduleRef, so a key changed here must be
    // changed there too.
    EXPECT_TRUE(m_assets.LoadCatalogueText(R"({"entries": [
        {"key": "6047015e28a30406eb835efa486bfb5d", "type": "Template", "template": "LoadingPanel"},
        {"key": "b7e2d4a19c3f4e5a8d6c2b1a0f9e8d71", "type": "Template", "template": "TemporaryRewardModule"},
        {"key": "6fe10f44d102949daa5dffdf9101f78e", "type": "Template", "template": "TemporaryRewardPanel"},
        {"key": "c4a8e1f27d3b4c6a9e5f1d2b3a4c5e62", "type": "Template", "template": "RateUsModule"},
        {"key": "d9c3b5a7e1f2436a8b4c5d6e7f8a9b03", "name": "Gifts/ui_Pencil", "type": "Template", "template": "pencil"}]})"));
    core::UIPanelsGuidProviders().push_back(&OffersTable());
    m_epics->Items.push_back({game::ColorType::Blue, Epic(kBlueEpic, game::ColorType::Blue), 300});
    m_epics->Items.push_back({game::ColorType::Green, Epic(kGreenEpic, game::ColorType::Green), 300});
}

OffersFixture::~OffersFixture() {
    // A failed test shows what the offers logged.
    if (HasFailure())
        for (const auto& line : m_log.Lines()) std::fprintf(stderr, "  log: %s\n", line.Text.c_str());
    // Disposed in the destructor's body, while the engine and the fakes that the container refers
    // to without owning them are still alive; members are destroyed after the body.
    m_c->Dispose();
    std::erase(core::UIPanelsGuidProviders(), &OffersTable());
}

// Later calls return at once and their argument is ignored. As TryShow calls Build with the
// default, a test that wants the rate-us module kept loaded must call Build(false) before it.
void OffersFixture::Build(bool rateUsUnloads) {
    if (m_built) return;
    m_built = true;
    auto& c = *m_c;
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
    c.Bind<platform::review::IReviewManager>().FromUnownedInstance(m_review);
    core::CoreInstaller().InstallBindings(c);
    core::CoreAddressablesInstaller().InstallBindings(c);
    core::UIInstaller().InstallBindings(c);
    // Comes after the installers so that the fakes replace the bindings made there; the audio
    // manager may have none yet, hence the two branches below.
    c.Rebind<core::IAds>().FromUnownedInstance(m_ads);
    c.Rebind<core::IAnalytics>().FromUnownedInstance(m_analytics);
    if (c.HasBinding<core::IAudioManager>())
        c.Rebind<core::IAudioManager>().FromUnownedInstance(m_audio);
    else
        c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
    c.Bind<game::EpicPencilsConfig>().FromInstance(m_epics);
    auto document = nlohmann::json::parse(R"({"Configs": [
        {"m_name": "TemporaryRewardModule", "m_loadMode": ["UnloadOnHide"], "m_installer": "TemporaryRewardInstaller",
         "m_validator": {"$type": "TemporaryRewardValidator"}, "m_moduleRef": "b7e2d4a19c3f4e5a8d6c2b1a0f9e8d71"},
        {"m_name": "RateUsModule", "m_loadMode": ["UnloadOnHide"], "m_installer": "RateUsInstaller",
         "m_validator": {"$type": "RateUsValidator"}, "m_configs": [{"$type": "RateUsConfig"}],
         "m_moduleRef": "c4a8e1f27d3b4c6a9e5f1d2b3a4c5e62"}]})");
    // Index 1 is the rate-us entry, so the order of the two configs above matters. An empty array
    // removes UnloadOnHide.
    if (!rateUsUnloads) document["Configs"][1]["m_loadMode"] = nlohmann::json::array();
    m_configs = core::LoaderConfigs::FromJson(document);
    m_configs->InstallBindings(c);
    c.Build();
    // Null until the container is built, so a test must not use m_ui before Build.
    m_ui = &c.Resolve<core::UIManager>();
    GetUser().Load();
    Temporary().Load();
}

void OffersFixture::Step(int frames) {
    // One step is 1/60 of a second, so StepSeconds(0.5f) arrives here as 30 frames.
    for (int i = 0; i < frames; ++i) m_engine.Step(kFrame);
}

// False both for a module that is not loaded and for one that is loaded but hidden; ModuleLoaded
// tells the two apart. Neither builds the container, so call Build or TryShow first.
bool OffersFixture::ModuleShown(const std::string& name) {
    auto* module = m_c->Resolve<core::ModulesContainer>().TryGetModule(name);
    return module && module->IsShowed().Value();
}

bool OffersFixture::ModuleLoaded(const std::string& name) {
    return m_c->Resolve<core::ModulesContainer>().TryGetModule(name) != nullptr;
}

// True means that the controller returned a module; whether it is showing is for ModuleShown to
// tell.
bool OffersFixture::TryShow(const std::string& name) {
    Build();
    return Modules().TryShowModule(name) != nullptr;
}

}  // namespace meta::test
