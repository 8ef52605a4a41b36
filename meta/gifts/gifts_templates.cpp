/*
 * Builds the gift objects in code: the module with its UI, two gift panels and two reward models.
 * Small helpers make animator controllers, meshes, particle bursts and buttons; the panel builders
 * join them and store references in the panel's fields, through which the panel later works. The
 * controllers' trigger names and the clip event are a contract with the panel code, which sets the
 * triggers and waits for the event. Buttons and the second gift start inactive, as the panels
 * decide what to show. Register puts the builders under their keys.
 */
#include "meta/gifts/gifts_templates.h"

#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/ui/utils/template_builder.h"
#include "core/ui/utils/ui_3d_object.h"
#include "core/utils/layers.h"
#include "meta/gifts/gift_animator_event_listener.h"
#include "meta/gifts/gifts_module.h"
#include "meta/gifts/gifts_panel.h"
#include "meta/gifts/quelmo_gifts_panel.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/template_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace meta {

namespace {

using platform::GameObject;
using platform::anim::AnimatorController;
using platform::anim::ConditionMode;
using platform::anim::Parameter;
using platform::anim::ParameterType;
using platform::anim::State;
using platform::anim::Transition;
using core::ui::build::At;
using core::ui::build::Call;
using core::ui::build::Child;
using core::ui::build::Label;
using core::ui::build::Layout;
using core::ui::build::Picture;
using core::ui::build::Stretch;

// Length of the opening clip. Its finish event comes at 95 % of it, 0.57, and the state is left at
// 0.6.
constexpr float kOpenSeconds = 0.6f;
constexpr glm::vec4 kShade{0.05f, 0.07f, 0.12f, 0.85f};
constexpr glm::vec4 kGreen{0.25f, 0.7f, 0.3f, 1.0f};
constexpr glm::vec4 kOrange{0.95f, 0.6f, 0.15f, 1.0f};
constexpr glm::vec4 kViolet{0.55f, 0.3f, 0.85f, 1.0f};
constexpr glm::vec4 kGrey{0.45f, 0.45f, 0.5f, 1.0f};

// Walks the whole subtree, because SetLayer is called on one object at a time. Children added
// afterwards are not reached, so call it once the object is complete.
void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (platform::Transform* child : object.GetTransform().Children()) SetLayerDeep(child->GetGameObject(), layer);
}

Parameter Param(const char* name, ParameterType type) {
    Parameter p;
    p.Name = name;
    p.Type = type;
    return p;
}
Parameter Trigger(const char* name) { return Param(name, ParameterType::Trigger); }
Parameter Bool(const char* name) { return Param(name, ParameterType::Bool); }
State Named(const char* name) {
    State state;
    state.Name = name;
    return state;
}
// Fires on one trigger. The self transition is allowed so that a trigger such as reset also
// restarts a state that is already current.
Transition On(std::string from, std::string to, const char* trigger) {
    Transition t;
    t.From = std::move(from);
    t.To = std::move(to);
    platform::anim::Condition condition;
    condition.Mode = ConditionMode::Trigger;
    condition.Parameter = trigger;
    t.Conditions.push_back(condition);
    t.CanTransitionToSelf = true;
    return t;
}

// The gift box: idle, opening (its end calls the listener), opened.
std::shared_ptr<const AnimatorController> GiftController() {
    // Built on the first call and shared afterwards; it is const to its users, so one box cannot
    // change another's graph.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Name = "Gift";
        c->Parameters = {Trigger("reset"), Trigger("forceIdle"), Trigger("open")};
        platform::anim::Layer layer;
        State idle = Named("Idle");
        State open = Named("Open");
        open.ClipLength = kOpenSeconds;
        platform::anim::ClipEvent finished;
        // Placed before the exit at the clip's end, so the event is reached while Open is still
        // the current state. Without the event GiftsPanel would keep m_opening set and neither
        // grant the gift nor let itself be closed.
        finished.Time = kOpenSeconds * 0.95f;
        finished.Method = GiftAnimatorEventListener::OpenFinishedMethod;
        open.Events.push_back(finished);
        State opened = Named("Opened");
        layer.States = {idle, open, opened};
        layer.DefaultState = "Idle";
        const std::string any(platform::anim::kAnyState);
        // Open is reachable from Idle alone. A box left in Opened needs forceIdle before the next
        // open trigger, which is what NextGiftCheck sends between gifts.
        layer.Transitions = {On(any, "Idle", "reset"), On(any, "Idle", "forceIdle"), On("Idle", "Open", "open")};
        // Has no condition, so the exit time alone ends the state: 1.0 is the full clip length.
        Transition done;
        done.From = "Open";
        done.To = "Opened";
        done.HasExitTime = true;
        done.ExitTime = 1.0f;
        layer.Transitions.push_back(done);
        c->Layers.push_back(layer);
        return c;
    }();
    return controller;
}

// Two bare states switched by triggers from any state, so show, hide and reset work whatever the
// current state is.
std::shared_ptr<const AnimatorController> RewardController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Name = "GiftReward";
        c->Parameters = {Trigger("reset"), Trigger("show"), Trigger("hide")};
        platform::anim::Layer layer;
        layer.States = {Named("Hidden"), Named("Shown")};
        layer.DefaultState = "Hidden";
        const std::string any(platform::anim::kAnyState);
        layer.Transitions = {On(any, "Shown", "show"), On(any, "Hidden", "hide"), On(any, "Hidden", "reset")};
        c->Layers.push_back(layer);
        return c;
    }();
    return controller;
}

// One state and no transitions: the parameters are declared for the panels to set, and setting
// them moves the animator nowhere.
std::shared_ptr<const AnimatorController> ButtonController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Name = "GiftButton";
        c->Parameters = {Trigger("reset"), Bool("active"), Bool("isUp")};
        platform::anim::Layer layer;
        layer.States = {Named("Idle")};
        c->Layers.push_back(layer);
        return c;
    }();
    return controller;
}

// Makes a new material at each call; a caller that wants to share one, like the coin stack, keeps
// the pointer.
std::shared_ptr<platform::Material> Colored(const char* name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

void AddMesh(GameObject& object, platform::MeshPtr mesh, std::shared_ptr<platform::Material> material) {
    object.AddComponent<platform::MeshFilter>(std::move(mesh));
    object.AddComponent<platform::MeshRenderer>(std::move(material));
}

GameObject& Part(GameObject& parent, const char* name, glm::vec3 position) {
    GameObject& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition(position);
    return object;
}

// Stays silent until Play is called: it neither starts on awake nor loops, and the zero rate
// leaves the burst as the one source of particles.
platform::ParticleSystem& Burst(GameObject& parent, const char* name, glm::vec4 color, int count) {
    GameObject& object = Part(parent, name, glm::vec3(0.0f));
    auto& fx = object.AddComponent<platform::ParticleSystem>();
    fx.Main().PlayOnAwake = false;
    fx.Main().Loop = false;
    fx.Main().Duration = 1.0f;
    fx.Main().StartLifetime = 0.6f;
    fx.Main().StartSpeed = 2.0f;
    fx.Main().StartSize = 0.15f;
    fx.Main().StartColor = color;
    // Leaves room for the larger burst used here, 48; a count above 64 would be cut off.
    fx.Main().MaxParticles = 64;
    fx.Emission().RateOverTime = 0.0f;
    fx.Emission().Bursts.push_back({0.0f, count, 1, 0.01f});
    return fx;
}

QuelmoGiftsPanel::AnimatedButton Button(GameObject& parent, const char* name, const char* text, glm::vec2 anchor,
                                        glm::vec2 size, glm::vec4 color) {
    GameObject& object = core::ui::build::ButtonWithLabel(parent, name, text, At(anchor, {0.0f, 0.0f}, size), color,
                                                          nullptr, 52);
    auto& animator = object.AddComponent<platform::anim::Animator>(ButtonController());
    // Left inactive so that a panel opens with no stray button; in GiftsPanel, ShowButtons
    // activates the one it needs.
    object.SetActive(false);
    return {platform::Ref<platform::ui::Button>(object.GetComponent<platform::ui::Button>()),
            platform::Ref<platform::anim::Animator>(&animator)};
}

// One gift: the scaled holder, the animated box (a 3D preview of a wrapped box) and the
// host the reward model goes into.
QuelmoGiftsPanel::GiftItem Gift(GameObject& parent, const char* name, glm::vec2 anchor) {
    QuelmoGiftsPanel::GiftItem gift;
    GameObject& holder = Child(parent, name, At(anchor, {0.0f, 0.0f}, {520.0f, 520.0f}));
    gift.transform = holder.GetHandle();
    GameObject& view = Child(holder, "View", Stretch());
    gift.viewRootTransform = view.GetHandle();
    gift.animator = platform::Ref<platform::anim::Animator>(&view.AddComponent<platform::anim::Animator>(GiftController()));
    // On the same object as the animator, whose Open clip names a method of this listener.
    gift.eventListener = platform::Ref<GiftAnimatorEventListener>(&view.AddComponent<GiftAnimatorEventListener>());

    GameObject& boxHost = Child(view, "Box", Stretch());
    auto& boxUi = boxHost.AddComponent<core::UI3DObject>();
    boxUi.m_BorderBounds = platform::Bounds(glm::vec3(0.0f), glm::vec3(360.0f));
    boxUi.m_EulerAngles = glm::vec3(-20.0f, 35.0f, 0.0f);  // the lid and two sides show
    GameObject& box = Part(boxHost, "GiftBox", glm::vec3(0.0f));
    AddMesh(box, platform::meshes::Box(glm::vec3(1.0f)), Colored("gift_box", {0.9f, 0.25f, 0.35f, 1.0f}));
    // Slightly larger than the box in x and y, 1.04 against 1.0, so its faces stand proud of the
    // box and do not coincide with them.
    GameObject& ribbon = Part(box, "Ribbon", glm::vec3(0.0f));
    AddMesh(ribbon, platform::meshes::Box({1.04f, 1.04f, 0.2f}), Colored("gift_ribbon", {1.0f, 0.85f, 0.25f, 1.0f}));
    // The lid is 0.2 high and centred at 0.55, so it spans 0.45 to 0.65 and overlaps the box top
    // at 0.5; no gap shows between them.
    GameObject& lid = Part(box, "Lid", glm::vec3(0.0f, 0.55f, 0.0f));
    AddMesh(lid, platform::meshes::Box({1.1f, 0.2f, 1.1f}), Colored("gift_lid", {0.8f, 0.2f, 0.3f, 1.0f}));
    // Done after the ribbon and the lid are attached, since the layer goes to the children present
    // now.
    SetLayerDeep(box, core::Layers::UI3D_INDEX());
    // Placed as the fitting would place it: while the template is built its renderers are
    // not awake yet, so the box has nothing to measure.
    box.GetTransform().SetLocalRotation(glm::quat(glm::radians(boxUi.m_EulerAngles)));
    box.GetTransform().SetLocalPosition(glm::vec3(0.0f, -20.0f, 0.0f));
    // The parts above are sized around a unit box, so 200 makes the box 200 wide and the lid 220,
    // inside the 360 of m_BorderBounds.
    box.GetTransform().SetLocalScale(glm::vec3(200.0f));

    GameObject& rewardHost = Child(view, "Reward", Stretch());
    auto& rewardUi = rewardHost.AddComponent<core::UI3DObject>();
    rewardUi.m_BorderBounds = platform::Bounds(glm::vec3(0.0f, 60.0f, 0.0f), glm::vec3(300.0f));
    gift.reward3DObject = platform::Ref<core::UI3DObject>(&rewardUi);
    gift.openGiftParticleSystem = platform::Ref<platform::ParticleSystem>(&Burst(view, "OpenFx", {1.0f, 0.9f, 0.4f, 1.0f}, 24));
    gift.openEpicGiftParticleSystem =
        platform::Ref<platform::ParticleSystem>(&Burst(view, "EpicFx", {0.7f, 0.4f, 1.0f, 1.0f}, 48));
    // Grows from nothing to 1.15 at 0.25, then settles to 1.0 at 0.4. BuildPackage replaces this
    // curve, because its panel multiplies the value.
    gift.scaleCurve = platform::anim::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.15f}, {0.4f, 1.0f}});
    return gift;
}

void BuildPanel(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>();
    Layout(root, Stretch());
    root.AddComponent<platform::ui::Image>().SetColor(kShade);
    auto& panel = root.AddComponent<QuelmoGiftsPanel>();
    panel.m_layerOrder = GiftsTemplates::PanelOrder;
    Label(root, "Title", "GIFT!", At({0.5f, 0.78f}, {0.0f, 0.0f}, {800.0f, 140.0f}), 96);

    panel.m_firstGift = Gift(root, "FirstGift", {0.5f, 0.55f});
    panel.m_secondGift = Gift(root, "SecondGift", {0.5f, 0.55f});
    // Both gifts share one anchor, so the second is switched off to keep it from covering the
    // first.
    if (GameObject* second = panel.m_secondGift.transform.Get()) second->SetActive(false);

    GameObject& reward = Child(root, "RewardInfo", At({0.5f, 0.36f}, {0.0f, 0.0f}, {800.0f, 120.0f}));
    panel.m_giftRewardAnimator =
        platform::Ref<platform::anim::Animator>(&reward.AddComponent<platform::anim::Animator>(RewardController()));
    panel.m_coinsRewardCount = platform::Ref<platform::ui::Text>(&Label(reward, "CoinsAmount", "0", Stretch(), 80));

    // The buttons anchored at 0.22 cover one another, so the panel must have no more than one of
    // them active.
    panel.m_openButton = Button(root, "OpenButton", "OPEN", {0.5f, 0.22f}, {560.0f, 160.0f}, kOrange);
    panel.m_openAgainButton = Button(root, "OpenAgainButton", "ONE MORE", {0.5f, 0.22f}, {560.0f, 160.0f}, kOrange);
    panel.m_openForKeyButton = Button(root, "OpenForKeyButton", "OPEN WITH KEY", {0.5f, 0.22f}, {560.0f, 160.0f}, kGreen);
    panel.m_openFreeButton = Button(root, "OpenFreeButton", "OPEN", {0.5f, 0.22f}, {560.0f, 160.0f}, kGreen);
    // The label is taken from the button's first child. Calling front needs that child to exist,
    // so ButtonWithLabel must have put the label there.
    if (platform::ui::Button* free = panel.m_openFreeButton.button.Get())
        if (auto* label = free->GetGameObject().GetTransform().Children().front()->GetGameObject().GetComponent<platform::ui::Text>())
            panel.m_openFreeLabel = platform::Ref<platform::ui::Text>(label);
    panel.m_continueButton = Button(root, "ContinueButton", "CONTINUE", {0.5f, 0.22f}, {560.0f, 160.0f}, kGreen);
    panel.m_convertPencilButton = Button(root, "ConvertPencilButton", "MAKE IT EPIC", {0.5f, 0.22f}, {560.0f, 160.0f}, kViolet);
    panel.m_convertCoinsButton = Button(root, "ConvertCoinsButton", "CONVERT", {0.5f, 0.22f}, {560.0f, 160.0f}, kViolet);
    // The convert button's own label serves as the epic coin count, so writing the amount replaces
    // the word CONVERT.
    if (platform::ui::Button* convert = panel.m_convertCoinsButton.button.Get())
        if (auto* label = convert->GetGameObject().GetTransform().Children().front()->GetGameObject().GetComponent<platform::ui::Text>())
            panel.m_epicCoinsRewardCount = platform::Ref<platform::ui::Text>(label);
    panel.m_cancelConvertCoinsButton = Button(root, "TakeCoinsButton", "TAKE COINS", {0.5f, 0.1f}, {420.0f, 110.0f}, kGrey);
    panel.m_closeButton = Button(root, "CloseButton", "X", {0.88f, 0.93f}, {120.0f, 120.0f}, kGrey);
    panel.m_coinsFlyStart = reward.GetHandle();
}

void BuildPackage(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>();
    Layout(root, Stretch());
    root.AddComponent<platform::ui::Image>().SetColor(kShade);
    auto& panel = root.AddComponent<GiftsPanel>();
    panel.m_layerOrder = GiftsTemplates::PanelOrder;
    Label(root, "Title", "GIFTS!", At({0.5f, 0.78f}, {0.0f, 0.0f}, {800.0f, 140.0f}), 96);
    for (auto [gift, name] : {std::pair{&panel.m_firstGift, "FirstGift"}, std::pair{&panel.m_secondGift, "SecondGift"}}) {
        // Gift returns the other panel's type. Assigning the shared base part alone leaves
        // scaleCurveRatio at its default 4, and the curve below is Gift's divided by it: 1.15
        // becomes 0.29 when rounded, and 1.0 becomes 0.25.
        static_cast<GiftPanelItem&>(*gift) = Gift(root, name, {0.5f, 0.55f});
        // Its entrance curve is scaled by the ratio (4).
        gift->scaleCurve = platform::anim::AnimationCurve({{0.0f, 0.0f}, {0.25f, 0.29f}, {0.4f, 0.25f}});
    }
    if (GameObject* second = panel.m_secondGift.transform.Get()) second->SetActive(false);
    GameObject& reward = Child(root, "RewardInfo", At({0.5f, 0.36f}, {0.0f, 0.0f}, {800.0f, 120.0f}));
    panel.m_rewardAnimator =
        platform::Ref<platform::anim::Animator>(&reward.AddComponent<platform::anim::Animator>(RewardController()));
    panel.m_openButton = Button(root, "OpenButton", "OPEN", {0.5f, 0.22f}, {560.0f, 160.0f}, kOrange);
    panel.m_openAgainButton = Button(root, "OpenAgainButton", "ONE MORE", {0.5f, 0.22f}, {560.0f, 160.0f}, kOrange);
    panel.m_openFreeButton = Button(root, "OpenFreeButton", "OPEN", {0.5f, 0.22f}, {560.0f, 160.0f}, kGreen);
    if (platform::ui::Button* free = panel.m_openFreeButton.button.Get())
        panel.m_openFreeLabel = platform::Ref<platform::ui::Text>(free->GetGameObject().GetComponentInChildren<platform::ui::Text>(true));
    panel.m_closeButton = Button(root, "CloseButton", "X", {0.88f, 0.93f}, {120.0f, 120.0f}, kGrey);
    panel.m_coinsFlyStart = reward.GetHandle();
}

void BuildModule(GameObject& root) {
    root.AddComponent<GiftsModule>();
    // The UI sits on a child object, so the module and its UI form one tree.
    auto& ui = root.GetEngine().CreateGameObject("Ui", &root.GetTransform()).AddComponent<GiftsModuleUi>();
    ui.m_startPanelRef = core::PanelAssetReference(GiftsTemplates::PanelKey);
}

// A short stack of gold coins.
void BuildCoinsModel(GameObject& root) {
    // One material for the four coins, so a change of its colour reaches the whole stack.
    const auto gold = Colored("gift_coins", {1.0f, 0.82f, 0.2f, 1.0f});
    for (int i = 0; i < 4; ++i) {
        // Each coin is 0.2 thick and sits 0.22 above the last, which leaves a gap of 0.02; i % 2
        // shifts the second and fourth sideways by 0.04.
        GameObject& coin = Part(root, "Coin", glm::vec3(0.04f * (i % 2), 0.22f * static_cast<float>(i), 0.0f));
        AddMesh(coin, platform::meshes::Cylinder(0.5f, 0.2f, 24), gold);
    }
}

// A pencil standing up: the body takes the skin's colour, the tip stays wood.
void BuildPencilModel(GameObject& root) {
    GameObject& body = Part(root, "Body", glm::vec3(0.0f, 0.0f, 0.0f));
    AddMesh(body, platform::meshes::Cylinder(0.18f, 1.6f, 6), Colored("gift_pencil", {1.0f, 1.0f, 1.0f, 1.0f}));
    // The body reaches up to 0.8, and the tip, a sphere of radius 0.17 at 0.95, starts at 0.78, so
    // the two overlap slightly.
    GameObject& tip = Part(root, "Tip", glm::vec3(0.0f, 0.95f, 0.0f));
    AddMesh(tip, platform::meshes::Sphere(0.17f, 12, 8), Colored("gift_pencil_tip", {0.96f, 0.85f, 0.65f, 1.0f}));
}

}  // namespace

void GiftsTemplates::Register(platform::TemplateRegistry& templates) {
    const auto add = [&templates](const char* key, void (*build)(GameObject&)) {
        // A key that is already taken keeps its builder, so calling Register again changes nothing
        // and a template registered earlier under the same key wins.
        if (!templates.Has(key)) templates.Register(key, build);
    };
    add(Module, &BuildModule);
    add(Panel, &BuildPanel);
    add(CoinsModel, &BuildCoinsModel);
    add(PencilModel, &BuildPencilModel);
    add(PackagePanel, &BuildPackage);
}

void GiftsTemplates::BuildPackagePanel(platform::GameObject& root) { BuildPackage(root); }

}  // namespace meta
