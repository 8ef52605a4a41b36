/*
 * Wires consent into the container and adds its entry button to a settings panel. InstallBindings
 * reads the texts, then builds the model on the preference store, because the statuses bound next
 * depend on what it holds; the root comes from a factory that resolves these bindings. Without a
 * preference store it stops before binding anything. The button's methods are here too: they find
 * the root through the container and open its window.
 */
#include "services/consent/gdpr_installer.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/contracts/analytics_status.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_waiter.h"
#include "core/geo/geo_data.h"
#include "core/ui/utils/template_builder.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/os/url_opener.h"
#include "platform/prefs/i_preferences.h"
#include "platform/ui/button.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_model.h"
#include "services/consent/gdpr_root.h"
#include "services/consent/gdpr_settings.h"
#include "services/consent/gdpr_settings_button.h"
#include "services/consent/gdpr_waiter.h"

namespace services {

namespace di = platform::di;

namespace {

// A name not in the document is passed over quietly; one that fails to convert is logged, and the
// installation goes on.
template <class T>
void ReadMember(const nlohmann::json& document, const char* name, T& into) {
    const auto it = document.find(name);
    if (it == document.end()) return;
    const auto result = platform::json::FromJson(*it, into);
    if (!result.Ok())
        platform::Log::Error(platform::Str("Resource '", GdprInstaller::ResourceName, "': ", name, ": ",
                                           result.Message(), " (left at the defaults)"));
}

}  // namespace

void GdprInstaller::InstallBindings(di::Container& c) {
    auto links = std::make_shared<GdprLinksSettings>();
    auto ages = std::make_shared<OfflineCountryLimitations>();
    // No reader and no resource both end up here as nullopt, which skips the parsing without an
    // error.
    if (const std::optional<std::string> text = m_readResource ? m_readResource(ResourceName) : std::nullopt) {
        std::string why;
        const auto document = platform::json::ParseText(*text, &why);
        if (document && document->is_object()) {
            ReadMember(*document, "m_gdprLinksSettings", *links);
            ReadMember(*document, "offlineCountryLimitations", *ages);
        } else {
            platform::Log::Error(platform::Str("Resource '", ResourceName, "' is not a JSON object",
                                               why.empty() ? "" : ": ", why));
        }
    }
    auto* prefs = c.TryResolve<platform::prefs::IPreferences>();
    if (!prefs) {
        platform::Log::Error("Consent: no preference store is bound; consent is not asked");
        return;
    }
    // The model holds only a reference to the storage, and the storage one to the preferences;
    // binding both shared pointers keeps them alive with the container.
    auto storage = std::make_shared<PreferenceDataStorage>(*prefs);
    auto model = std::make_shared<GdprModel>(*storage);
    c.Bind<PreferenceDataStorage>().FromInstance(storage);
    c.Bind<GdprModel>().FromInstance(model);
    using Status = core::AnalyticsStatus;
    // The same test with which GetGdprState decides not to ask.
    const bool decided = model->DialogShown() && model->AcceptPrivacyPolicy();
    auto status = [](bool share) { return share ? Status::Enabled : Status::Disabled; };
    // With analytics stored as 0 and ads as 1, the plain status is Disabled and the one with id
    // "Ads" Enabled; until the acceptance is stored both are Awaiting, whatever the choices say.
    c.Rebind<Status>().FromInstance(
        std::make_shared<Status>(decided ? status(model->ShareAnalyticsAndSupportData()) : Status::Awaiting));
    c.Bind<Status>().WithId("Ads").FromInstance(
        std::make_shared<Status>(decided ? status(model->ShareAdvertisementData()) : Status::Awaiting));
    c.Bind<GdprLinksSettings>().FromInstance(links);
    c.Bind<OfflineCountryLimitations>().FromInstance(ages);
    if (!c.HasBinding<platform::os::IUrlOpener>())
        c.Bind<platform::os::IUrlOpener>().To<platform::os::DesktopUrlOpener>().AsSingle();
    if (!c.HasBinding<platform::os::ITrackingPermission>())
        c.Bind<platform::os::ITrackingPermission>().To<platform::os::DesktopTrackingPermission>().AsSingle();
    c.Bind<GdprRoot>()
        .FromMethod([productName = m_productName](di::Container& container) {
            platform::Engine* engine = container.TryResolve<platform::Engine>();
            if (!engine) engine = platform::Engine::Current();
            if (!engine) throw std::runtime_error("GdprInstaller: no engine");
            platform::GameObject& object = engine->CreateGameObject("GdprRoot");
            engine->DontDestroyOnLoad(object);
            auto& root = object.AddComponent<GdprRoot>();
            // The services taken with TryResolve may be absent; the code that uses them checks for
            // null before a call.
            root.Setup(container.Resolve<GdprModel>(), container.Resolve<GdprLinksSettings>(),
                       container.Resolve<OfflineCountryLimitations>(), container.TryResolve<core::IAnalytics>(),
                       container.TryResolve<core::IAds>(), container.TryResolve<core::GeoData>(),
                       container.TryResolve<platform::os::IUrlOpener>(), productName);
            // The engine owns the object; the container only borrows it.
            return std::shared_ptr<GdprRoot>(std::shared_ptr<void>(), &root);
        })
        .AsSingle()
        .NonLazy();
    c.Bind<core::IWaiter>().To<GdprWaiter>().AsCached();
    // This resolves the permission while bindings are still being made, so it has to follow the
    // fallback binding above.
    if (c.Resolve<platform::os::ITrackingPermission>().IsSupported()) {
        c.Bind<IdfaController>().AsSingle();
        c.Bind<core::IWaiter>().To<IdfaWaiter>().AsCached();
    }
}

void GDPRSettingsButton::Construct(di::Container& container) { m_root = container.TryResolve<GdprRoot>(); }

void GDPRSettingsButton::OnEnable() {
    // m_root is null when no root could be resolved, and the button then hides just as it does
    // before the acceptance.
    const bool available = m_root && m_root->Controller() && m_root->Controller()->SettingsAvailable();
    if (!available) {
        GetGameObject().SetActive(false);
        return;
    }
    // The click holds a Ref, not the raw pointer, so a root destroyed meanwhile makes it do
    // nothing.
    if (auto* button = GetGameObject().GetComponent<platform::ui::Button>())
        m_click = button->OnClick.Connect([root = platform::Ref<GdprRoot>(m_root)] {
            if (GdprRoot* r = root.Get()) r->ShowPrivacySettings();
        });
}

void GDPRSettingsButton::OnDisable() { m_click.Reset(); }

void GdprInstaller::RegisterPrivacySettingsButton(platform::TemplateRegistry& templates, const std::string& panelKey) {
    // The panel has to be registered before this call, else nothing is added. The lambda copies
    // the old builder, since registering under the same key may overwrite what inner points to.
    const platform::TemplateRegistry::Builder* inner = templates.Find(panelKey);
    if (!inner) return;
    templates.Register(panelKey, [build = *inner](platform::GameObject& root) {
        build(root);
        using namespace core::ui::build;
        platform::GameObject* card = nullptr;
        // Looks at direct children only; of several named "Card" the last wins, and with none the
        // button goes on the root itself.
        for (platform::Transform* child : root.GetTransform().Children())
            if (child->GetGameObject().Name() == "Card") card = &child->GetGameObject();
        platform::GameObject& parent = card ? *card : root;
        ButtonWithLabel(parent, "PrivacySettingsButton", "Privacy", At({0.5f, 0.0f}, {0.0f, 262.0f}, {440.0f, 88.0f}),
                        {0.40f, 0.42f, 0.48f, 1.0f}, {}, 44)
            .AddComponent<GDPRSettingsButton>();
    });
}

}  // namespace services
