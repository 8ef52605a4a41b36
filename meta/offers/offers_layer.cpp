/*
 * Builds the post-level offers in code and registers them. RegisterOffers adds the type names that
 * configs can refer to, then three template builders: the epic-pencil module, its panel and the
 * rate-us module. The panel's builder creates the whole object tree, wires the buttons to
 * TemporaryRewardPanel's handlers and leaves everything switched off. The module reaches that
 * panel through its catalogue key, not through a direct reference.
 */
#include "meta/offers/offers_layer.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/config_assets.h"
#include "core/modules/named_types_register.h"
#include "core/ui/utils/template_builder.h"
#include "core/ui/utils/ui_3d_object.h"
#include "meta/offers/rate_us.h"
#include "meta/offers/temporary_reward_module.h"
#include "meta/offers/temporary_reward_panel.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/template_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace meta {

namespace {

using core::ui::build::At;
using core::ui::build::ButtonWithLabel;
using core::ui::build::Call;
using core::ui::build::Child;
using core::ui::build::Label;
using core::ui::build::Layout;
using core::ui::build::Picture;
using core::ui::build::Stretch;

// Colours are red, green, blue and alpha from 0 to 1; the shade's alpha of 0.6 dims what lies
// behind the offer without hiding it.
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kCard{0.16f, 0.2f, 0.32f, 0.95f};
constexpr glm::vec4 kKeep{0.55f, 0.3f, 0.85f, 1.0f};
// Zero alpha gives the "No, thanks" button no visible background, so it reads as plain text beside
// the filled keep button.
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

// "show" and "hide" move the card between its two states from wherever it is.
std::shared_ptr<const platform::anim::AnimatorController> OfferGraph() {
    // Built on the first call and then shared by every panel built later. The controller is const,
    // so one animator cannot change the graph under another.
    static const auto graph = [] {
        platform::anim::AnimatorController controller;
        controller.Name = "TemporaryRewardPanel";
        controller.Parameters.push_back({"show", platform::anim::ParameterType::Trigger});
        controller.Parameters.push_back({"hide", platform::anim::ParameterType::Trigger});
        platform::anim::Layer layer;
        // The card starts hidden, so a new panel needs the "show" trigger before the card moves to
        // its visible state.
        layer.DefaultState = "hidden";
        for (const char* name : {"hidden", "shown"}) {
            platform::anim::State state;
            state.Name = name;
            state.ClipLength = 0.3f;
            layer.States.push_back(state);
        }
        // Each trigger leads to one state from any state, so "hide" works even if it arrives while
        // the card is still being shown. The target names must match the state names in the loop
        // above, and the trigger names the two parameters.
        for (const auto& [trigger, to] : {std::pair{"show", "shown"}, std::pair{"hide", "hidden"}}) {
            platform::anim::Transition transition;
            transition.From = std::string(platform::anim::kAnyState);
            transition.To = to;
            transition.Conditions.push_back({platform::anim::ConditionMode::Trigger, trigger});
            layer.Transitions.push_back(transition);
        }
        controller.Layers.push_back(std::move(layer));
        return std::make_shared<const platform::anim::AnimatorController>(std::move(controller));
    }();
    return graph;
}

// The panel component sits on the root, while everything visible hangs under "Root". Switching
// that child on or off therefore shows or hides the offer and leaves the panel component's own
// object active.
void BuildTemporaryRewardPanel(platform::GameObject& root) {
    root.AddComponent<platform::ui::Canvas>();
    Layout(root, Stretch());
    auto& panel = root.AddComponent<TemporaryRewardPanel>();
    platform::GameObject& content = Child(root, "Root", Stretch());
    content.AddComponent<platform::ui::Image>().SetColor(kShade);
    panel.m_root = content.GetHandle();
    platform::GameObject& card = Picture(content, "Card", At({0.5f, 0.55f}, {0.0f, 0.0f}, {900.0f, 1000.0f}), kCard);
    // The animator is on the card, so the title, the 3D view and the keep button belong to the
    // animated object. The shade and the close button are outside it and do not move with the
    // card.
    panel.m_giftRewardAnimator =
        platform::Ref<platform::anim::Animator>(&card.AddComponent<platform::anim::Animator>(OfferGraph()));
    // The anchor is the middle of the card's top edge, so the negative offsets count downwards:
    // the title at 110 and the subtitle at 220 below it.
    Label(card, "Title", "EPIC PENCIL!", At({0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f}), 72);
    Label(card, "Subtitle", "Keep it for good?", At({0.5f, 1.0f}, {0.0f, -220.0f}, {800.0f, 80.0f}), 48);

    platform::GameObject& viewRoot = Child(card, "View3D", At({0.5f, 0.5f}, {0.0f, 20.0f}, {500.0f, 500.0f}));
    // The panel gets this object twice, as a handle to the object and, below, as a reference to
    // its UI3DObject; both must point at the same view.
    panel.m_3dViewRoot = viewRoot.GetHandle();
    auto& view = viewRoot.AddComponent<core::UI3DObject>();
    view.m_BorderBounds = platform::Bounds(glm::vec3(0.0f), glm::vec3(400.0f));
    view.m_EulerAngles = glm::vec3(0.0f, 0.0f, -30.0f);
    panel.m_reward3DObjectNew = platform::Ref<core::UI3DObject>(&view);

    platform::GameObject& keep =
        ButtonWithLabel(card, OffersTemplates::KeepButton, "KEEP IT", At({0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, 170.0f}),
                        kKeep, Call(panel, &TemporaryRewardPanel::OnOpenBtnClicked), 56);
    panel.m_openButton = platform::Ref<platform::ui::Button>(keep.GetComponent<platform::ui::Button>());
    platform::GameObject& close =
        ButtonWithLabel(content, OffersTemplates::CloseButton, "No, thanks", At({0.5f, 0.12f}, {0.0f, 0.0f}, {420.0f, 110.0f}),
                        kClear, Call(panel, &TemporaryRewardPanel::OnCloseButtonClicked), 44);
    panel.m_closeButton = platform::Ref<platform::ui::Button>(close.GetComponent<platform::ui::Button>());
    // The buttons are switched off separately from their parent, so activating the content alone
    // does not reveal them; each has to be activated on its own. They are wired before this, while
    // the tree is being built.
    keep.SetActive(false);
    close.SetActive(false);
    content.SetActive(false);
}

void BuildTemporaryRewardModule(platform::GameObject& root) {
    root.AddComponent<TemporaryRewardModule>();
    auto& ui = root.GetEngine().CreateGameObject("Ui", &root.GetTransform()).AddComponent<TemporaryRewardModuleUi>();
    // This is the catalogue key from the panel table, not the template name "TemporaryRewardPanel"
    // that RegisterOffers uses. If the two keys drift apart, the module no longer refers to the
    // panel's row.
    ui.m_startPanelRef = core::PanelAssetReference(OffersTemplates::TemporaryRewardPanelKey);
}

// The UI role gets no panel reference here, because rate-us shows no panel of its own.
void BuildRateUsModule(platform::GameObject& root) {
    root.AddComponent<RateUsModule>();
    root.GetEngine().CreateGameObject("Ui", &root.GetTransform()).AddComponent<RateUsModuleUi>();
}

}  // namespace

void RegisterOffers(platform::TemplateRegistry& templates) {
    // The type registries are static and belong to no engine, so the static initialiser fills them
    // once per process. A second call, for instance with another engine's registry, skips this
    // block and adds only the templates below.
    static const bool registered = [] {
        core::ModuleShowValidatorTypes::Register<TemporaryReward::Validator>(TemporaryReward::Validator::TypeName);
        core::ModuleShowValidatorTypes::Register<RateUs::Validator>(RateUs::Validator::TypeName);
        core::ModuleInstallerTypes::Register<RateUs::Installer>(RateUs::Installer::TypeName);
        core::ConfigAssetTypes::Register<RateUsConfig>(RateUsConfig::TypeName);
        return true;
    }();
    (void)registered;
    // A key that is already taken keeps its template, so repeated calls are harmless and a caller
    // can put its own builder in place beforehand.
    const auto add = [&templates](const char* key, void (*build)(platform::GameObject&)) {
        if (!templates.Has(key)) templates.Register(key, build);
    };
    add(OffersTemplates::TemporaryRewardModule, &BuildTemporaryRewardModule);
    add(OffersTemplates::TemporaryRewardPanel, &BuildTemporaryRewardPanel);
    add(OffersTemplates::RateUsModule, &BuildRateUsModule);
}

}  // namespace meta
