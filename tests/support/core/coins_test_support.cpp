// The coins fixture's set-up and helpers, compiled once for every test program.

#include "tests/support/core/coins_test_support.h"

#include "core/addressables/assets_provider.h"
#include "core/installers/ui_installer.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace uitest {

CoinsFixture::CoinsFixture() = default;

core::UIManager& CoinsFixture::BuildWithUser(double coins,
                                             const std::function<void(platform::di::Container&)>& extra) {
    m_container = std::make_shared<platform::di::Container>();
    auto& c = *m_container;
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    platform::di::InstallSignalBus(c);
    c.Bind<core::AssetsProvider>().AsSingle();
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::DataModelBinding::BindData<core::User>(c);
    core::UIInstaller().InstallBindings(c);
    // Optional, so that Credit() can announce coins while no panel is there to listen.
    platform::di::DeclareSignal<core::CoinsAwaiter>(c).OptionalSubscriber();
    // Runs after the fixture's own bindings and before Build(), the last point at which a binding
    // can be added.
    if (extra) extra(c);
    c.Build();
    m_manager = &c.Resolve<core::UIManager>();
    core::User& user = GetUser();
    // Load() comes first, otherwise the stored record would replace the coins asked for. The new
    // count is not saved here.
    user.Load();
    user.SetCoinsCount(coins);
    return *m_manager;
}

core::CoinsPanel* CoinsFixture::ShowCoins(glm::vec2 anchor) {
    return ShowAndWait<core::CoinsPanel>(std::make_shared<core::CoinsPanelData>(anchor), kStep);
}

void CoinsFixture::Credit(double amount, platform::GameObject* from, std::function<void()> callback) {
    // The announcement goes out while the balance is still the old one: with 100 coins and an
    // amount of 5, listeners hear of 5 and only then does the count become 105. Without a source
    // object an empty handle is sent.
    Bus().Fire(core::CoinsAwaiter(amount, from ? from->GetHandle() : platform::Handle<platform::GameObject>(),
                                  std::move(callback)));
    core::User& user = GetUser();
    user.SetCoinsCount(user.CoinsCount() + amount);
    user.Save();
}

platform::GameObject& CoinsFixture::UiSource(glm::vec2 position) {
    platform::GameObject& canvas = m_engine.CreateGameObject("SourceCanvas");
    canvas.AddComponent<platform::ui::Canvas>();
    canvas.AddComponent<platform::ui::RectTransform>();
    platform::GameObject& source = m_engine.CreateGameObject("Source", &canvas.GetTransform());
    auto& rect = source.AddComponent<platform::ui::RectTransform>();
    // Both anchors sit on the parent's (0, 0) corner, so the position is measured from there and
    // the size delta is the real size, 10 by 10.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSizeDelta({10.0f, 10.0f});
    rect.SetAnchoredPosition(position);
    return source;
}

void CoinsFixture::StepUntilSettled(float seconds) {
    // The default 5 s allow about 100 steps. Running out of time is not reported, so a test has to
    // check the result itself.
    for (float t = 0.0f; t < seconds; t += kStep) {
        // Looked up again for each step, since a step may close the panel; a missing panel counts
        // as settled.
        core::CoinsPanel* panel = Coins();
        if (!panel || panel->PendingCredits() == 0) return;
        Step(kStep);
    }
}

}  // namespace uitest
