/*
 * Binds the UI services into a container and, as a separate step, registers stock templates they
 * can be built from. The manager's template must be in the registry before the container makes its
 * eager objects, because the UIManager factory looks its key up at that moment and throws when it
 * is absent. The factory instantiates the template, picks the manager out of it and lends it to
 * the container without ownership. UIManagerLifetime then detaches the manager when the container
 * is disposed.
 */
#include "core/installers/ui_installer.h"

#include <stdexcept>

#include "core/ui/injected_template.h"
#include "core/ui/panel_commands.h"
#include "core/ui/panels/stock_panel_templates.h"
#include "core/ui/panels/ui_loading_awaiter.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_signals.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"

#include "core/ui/panel_layer.h"
#include "core/utils/layers.h"
#include "platform/engine/engine.h"
#include "platform/engine/layers.h"
#include "platform/render/ui_camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace core {

namespace {

// Lets the manager drop the container's services when the container goes: the manager
// is a scene object and may outlive it (or die first; the handle tells).
class UIManagerLifetime final : public platform::IDisposable {
public:
    using Inject = platform::di::Inject<UIManager>;
    explicit UIManagerLifetime(UIManager& manager) : m_manager(&manager) {}
    void Dispose() override {
        if (UIManager* manager = m_manager.Get()) manager->Detach();
        // Emptying the reference makes a second Dispose do nothing.
        m_manager.Reset();
    }

private:
    platform::Ref<UIManager> m_manager;
};

}  // namespace

void UIInstaller::RegisterDefaultTemplates(platform::TemplateRegistry& templates) {
    // A key that is already registered wins, so a build's own template is kept and a repeated call
    // changes nothing.
    if (!templates.Has("UIManager"))
        templates.Register("UIManager", [](platform::GameObject& root) {
            auto& manager = root.AddComponent<UIManager>();
            // The panels' 3D models (UI3D layer) are drawn by this camera over their canvases.
            platform::Engine& engine = root.GetEngine();
            // A child of the manager's root, so the camera survives scene loads and is destroyed
            // together with it.
            platform::GameObject& cameraObject = engine.CreateGameObject("UiCamera", &root.GetTransform());
            cameraObject.SetTag(platform::UiCamera::kTag);
            auto& camera = cameraObject.AddComponent<platform::UiCamera>();
            // A negative index means the project has no such layer, and the camera then keeps its
            // default mask. Otherwise it draws that one layer: index 5 gives 1 << 5 = 32.
            if (const int layer = engine.GetLayers().NameToLayer(Layers::UI3D); layer >= 0)
                camera.CullingMask = 1u << uint32_t(layer);
            manager.m_uiCamera = cameraObject.GetHandle();
        });
    if (!templates.Has("PanelLayer"))
        templates.Register("PanelLayer", [](platform::GameObject& root) {
            auto& canvas = root.AddComponent<platform::ui::Canvas>();
            root.AddComponent<platform::ui::CanvasScaler>();
            // The layer points at the canvas on its own object, so the canvas has to be added
            // first.
            root.AddComponent<PanelLayer>().m_canvas = platform::Ref<platform::ui::Canvas>(&canvas);
        });
    StockPanelTemplates::Register(templates);
}

void UIInstaller::InstallBindings(platform::di::Container& c) {
    c.Bind<CoreUIConfig>().FromInstance(m_coreUIConfig);

    // Copied for the lambda, so the factory neither needs this installer to stay alive nor sees
    // later changes to the field.
    const std::string key = m_uiManagerPrefab;
    c.Bind<UIManager>()
        .FromMethod([key](platform::di::Container& container) {
            // An engine bound in the container goes first; the current one is only the fallback.
            platform::Engine* engine = container.TryResolve<platform::Engine>();
            if (!engine) engine = platform::Engine::Current();
            if (!engine || !engine->GetTemplates().Has(key))
                throw std::runtime_error("UIInstaller: template '" + key + "' is not registered");
            auto instance = InstantiateInjected(container, *engine, key, nullptr);
            UIManager* manager = instance ? instance->GetComponentInChildren<UIManager>(true) : nullptr;
            if (!manager) throw std::runtime_error("UIInstaller: template '" + key + "' has no UIManager");
            // The manager may sit below the root, so the topmost object is the one to keep across
            // scene loads.
            engine->DontDestroyOnLoad(instance->GetTransform().Root().GetGameObject());
            // The engine owns the object; the container only borrows it.
            return std::shared_ptr<UIManager>(std::shared_ptr<void>(), manager);
        })
        .AsSingle();
    // Takes the manager as its dependency, so making it at once also builds the manager. A missing
    // template therefore fails the install and not the first use of the UI.
    c.Bind<UIManagerLifetime>().AsSingle().NonLazy();
    c.Bind<UILoadingAwaiter>().AsSingle().NonLazy();

    c.BindFactory<LoadPanelCommand::Factory>();
    c.BindFactory<ShowPanelCommand::Factory>();
    c.BindFactory<HidePanelCommand::Factory>();
    c.BindFactory<UnloadPanelCommand::Factory>();
    c.BindFactory<ChangePanelCommand::Factory>();
    c.BindFactory<UpdatePanelCommand::Factory>();

    platform::di::DeclareSignal<ShowPanelSignal>(c).OptionalSubscriber();
    platform::di::DeclareSignal<HidePanelSignal>(c).OptionalSubscriber();
    platform::di::DeclareSignal<StartHidePanelSignal>(c).OptionalSubscriber();
    platform::di::DeclareSignal<TransactPanelAnimCompeted>(c).OptionalSubscriber();
}

}  // namespace core
