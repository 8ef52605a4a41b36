/*
 * Builds the object trees of the HUD, upgrades, pencil-case and settings panels and registers the
 * builders as templates. Each builder lays out the root, adds the panel component, then creates
 * the children and gives the panel handles or refs to the parts it must reach later. Presses and
 * switch changes are bound here to methods of the panel or of an upgrade card. Parts that belong
 * to certain states start inactive.
 */
#include "game/ui/level_panel_templates.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/configs/upgrade_params_config.h"
#include "game/ui/coloring_completed_fx.h"
#include "game/ui/level_panels.h"
#include "game/ui/ui_switch.h"
#include "game/ui/upgrade_param_button.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "core/ui/utils/template_builder.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {

using platform::GameObject;
using platform::ui::RectTransform;

using core::ui::build::At;
using core::ui::build::Child;
using core::ui::build::Label;
using core::ui::build::Layout;
using core::ui::build::Picture;
using core::ui::build::Place;
using core::ui::build::Call;
using core::ui::build::CallWith;
using core::ui::build::Stretch;

// The shared button with this file's label size.
GameObject& LabelledButton(GameObject& parent, std::string name, std::string text, const Place& place,
                            glm::vec4 color, std::function<void()> onClick, int fontSize = 44) {
    return core::ui::build::ButtonWithLabel(parent, std::move(name), std::move(text), place, color,
                                            std::move(onClick), fontSize);
}

// A switch: the background is its button, the knob on the right shows while it is on.
UiSwitch& Switch(GameObject& parent, std::string name, std::string caption, const Place& place) {
    // The row's name is made from a copy of the name, before the name itself is moved into the
    // switch object below. "AudioToggle" therefore sits inside "AudioToggleRow".
    GameObject& row = Child(parent, name + "Row", place);
    Label(row, "Caption", std::move(caption), {{0.0f, 0.0f}, {0.6f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, 48);
    GameObject& object = Picture(row, std::move(name), At({0.8f, 0.5f}, {0.0f, 0.0f}, {200.0f, 90.0f}),
                                 {0.55f, 0.55f, 0.6f, 1.0f});
    auto& toggle = object.AddComponent<UiSwitch>();
    object.AddComponent<platform::ui::Button>().OnClick += Call(toggle, &UiSwitch::Toggle);
    GameObject& knob = Picture(object, "OnMark", Stretch(), {0.3f, 0.8f, 0.35f, 1.0f});
    // The mark stretches over the whole background, so its image must not take raycasts: the press
    // is meant for the background, which carries the button.
    knob.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    Label(knob, "Label", "ON", Stretch(), 40);
    toggle.m_onMark = knob.GetHandle();
    return toggle;
}

// The panel's own (nested) canvas: the layer it is moved into has a canvas but no
// rectangle, so the root fills the layer's canvas through this one.
RectTransform& PanelRoot(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>();
    return Layout(root, Stretch());
}

constexpr glm::vec4 kButtonGreen{0.25f, 0.7f, 0.3f, 1.0f};
constexpr glm::vec4 kButtonOrange{0.95f, 0.6f, 0.15f, 1.0f};
constexpr glm::vec4 kButtonGrey{0.45f, 0.45f, 0.5f, 1.0f};
// Alpha 0.6 darkens what lies behind a panel but leaves it visible.
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kCard{0.16f, 0.2f, 0.32f, 0.95f};  // dark, so the white labels read on it

// The graph is built on the first call and then shared, read-only, by the animator of each HUD
// built. It rests in "idle"; the three clip states last 1 second each, and no transitions are set
// here, so a clip has to be asked for by its state name.
std::shared_ptr<const platform::anim::AnimatorController> CompletedFxGraph() {
    static const auto graph = [] {
        platform::anim::AnimatorController controller;
        controller.Name = "ColoringCompletedFx";
        platform::anim::Layer layer;
        layer.DefaultState = "idle";
        platform::anim::State idle;
        idle.Name = "idle";
        layer.States.push_back(idle);
        for (const char* clip : {"completed_pop", "completed_swing", "completed_spin"}) {
            platform::anim::State state;
            state.Name = clip;
            state.ClipLength = 1.0f;
            layer.States.push_back(state);
        }
        controller.Layers.push_back(std::move(layer));
        return std::make_shared<const platform::anim::AnimatorController>(std::move(controller));
    }();
    return graph;
}

// A quick overshoot for the key slot's pop-in.
platform::anim::AnimationCurve PopInCurve() {
    // The curve climbs from 0 to 1.12 at 70% of its time, then settles at exactly 1, so a slot
    // ends at its normal size. Over kPartPopInTime (0.3 s) the peak falls at 0.21 s. This replaces
    // the linear default of m_partScaleCurve.
    return platform::anim::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.5f}, {0.7f, 1.12f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

void BuildHud(GameObject& root) {
    PanelRoot(root);
    // The component is added before the buttons because their click callbacks bind to it.
    auto& panel = root.AddComponent<HudPanel>();
    panel.m_layerOrder = LevelPanelTemplates::HudOrder;
    panel.m_partScaleCurve = PopInCurve();

    GameObject& play = LabelledButton(root, "PlayButton", "TAP TO PLAY", At({0.5f, 0.2f}, {0.0f, 0.0f}, {640.0f, 200.0f}),
                                       kButtonGreen, Call(panel, &HudPanel::OnPlayButtonClick), 64);
    panel.m_playButtonRoot = play.GetHandle();
    LabelledButton(root, "SettingsButton", "II", At({1.0f, 1.0f}, {-90.0f, -110.0f}, {120.0f, 120.0f}), kButtonGrey,
                    Call(panel, &HudPanel::OnSettingsButtonClick), 56);

    GameObject& hint = Child(root, "TapToPlay", At({0.5f, 0.3f}, {0.0f, 0.0f}, {800.0f, 140.0f}));
    // Both finales show it: taps colour one picture, the cannon another (drag to aim, hold).
    Label(hint, "Label", "COLOUR THE PICTURE!", Stretch(), 64);
    hint.SetActive(false);
    panel.m_tapToPlayRoot = hint.GetHandle();

    // Anchored to the top-left corner, hence the positive x and negative y offsets, which move the
    // group into the screen.
    GameObject& keys = Child(root, "KeySlots", At({0.0f, 1.0f}, {230.0f, -110.0f}, {360.0f, 120.0f}));
    GameObject& background = Picture(keys, "KeyCollectedBackground", Stretch(), {1.0f, 0.85f, 0.2f, 1.0f});
    background.SetActive(false);
    panel.m_keyCollectedBackground = background.GetHandle();
    // Each slot is centred in an equal share of the row. With 3 slots the anchors are 1/6, 1/2 and
    // 5/6, or 60, 180 and 300 in the 360-wide row, which leaves 20 between slots 100 wide. The
    // 0.5f also keeps the division in floating point.
    for (int i = 0; i < LevelPanelTemplates::KeySlotCount; ++i) {
        GameObject& slot = Picture(keys, "KeySlot" + std::to_string(i),
                                   At({(i + 0.5f) / LevelPanelTemplates::KeySlotCount, 0.5f}, {0.0f, 0.0f},
                                      {100.0f, 100.0f}),
                                   {0.9f, 0.7f, 0.1f, 1.0f}, "key_part");
        slot.SetActive(false);
        // Slots are stored left to right, and LandingSlotIndex gives a position in this list, so
        // the order here decides which slot a landing part fills.
        panel.m_keyViewParts.push_back(slot.GetHandle());
    }
    // An object without a picture: only its position counts, as the target of the flying part.
    // With three slots it lies at the centre of the middle one.
    panel.m_keyTag = Child(keys, "KeyTag", At({0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f})).GetHandle();

    GameObject& fxObject = Child(root, "ColoringCompletedFx", At({0.5f, 0.65f}, {0.0f, 0.0f}, {600.0f, 240.0f}));
    auto& fx = fxObject.AddComponent<ColoringCompletedFx>();
    fx.m_animation = platform::Ref<platform::anim::Animator>(
        &fxObject.AddComponent<platform::anim::Animator>(CompletedFxGraph()));
    Label(fxObject, "Title", "PICTURE COMPLETE!", At({0.5f, 0.75f}, {0.0f, 0.0f}, {600.0f, 100.0f}), 56);
    GameObject& reward = Child(fxObject, "Reward", At({0.5f, 0.25f}, {0.0f, 0.0f}, {400.0f, 110.0f}));
    // The reward number is drawn by two texts, a shadow shifted by 4 and the count itself. Both go
    // into m_counts because they must show the same number.
    fx.m_counts.emplace_back(&Label(reward, "Shadow", "0", At({0.5f, 0.5f}, {4.0f, -4.0f}, {400.0f, 110.0f}), 72));
    fx.m_counts.emplace_back(&Label(reward, "Count", "0", Stretch(), 72));
    fxObject.SetActive(false);
    panel.m_completedFx = platform::Ref<ColoringCompletedFx>(&fx);
}

// One upgrade card. Name becomes the object's name, by which its buttons are found from outside,
// while Title is just the text the player reads: "UpgradeStrength" is shown as "STRENGTH".
struct UpgradeRow {
    UpgradeParamType Type;
    const char* Name;
    const char* Title;
};

void BuildUpgradeParams(GameObject& root) {
    PanelRoot(root);
    auto& panel = root.AddComponent<UpgradeParamsPanel>();
    panel.m_layerOrder = LevelPanelTemplates::UpgradeParamsOrder;
    panel.m_coinsAnchoredPosition = {0.0f, -120.0f};

    LabelledButton(root, "SettingsButton", "II", At({1.0f, 1.0f}, {-90.0f, -110.0f}, {120.0f, 120.0f}), kButtonGrey,
                    Call(panel, &UpgradeParamsPanel::OnSettingsButtonClick), 56);
    LabelledButton(root, "CloseButton", "PLAY", At({0.5f, 0.4f}, {0.0f, 0.0f}, {640.0f, 200.0f}), kButtonGreen,
                    Call(panel, &UpgradeParamsPanel::OnCloseButtonClick), 64);

    GameObject& row = Child(root, "Upgrades", At({0.5f, 0.0f}, {0.0f, 260.0f}, {1020.0f, 420.0f}));
    const UpgradeRow rows[] = {{UpgradeParamType::StartCount, "UpgradeCount", "PENCILS"},
                               {UpgradeParamType::GrindingTime, "UpgradeStrength", "STRENGTH"},
                               {UpgradeParamType::ColoringChance, "UpgradePaint", "PAINT"}};
    // Card centres are spread by the number of rows, but the card width is fixed. Three cards in a
    // 1020-wide row stand 340 apart, leaving gaps of 20; a fourth would bring them to 255 apart,
    // and cards 320 wide would overlap.
    for (size_t i = 0; i < std::size(rows); ++i) {
        GameObject& card = Picture(row, rows[i].Name, At({(i + 0.5f) / std::size(rows), 0.5f}, {0.0f, 0.0f}, {320.0f, 420.0f}),
                                   kCard);
        auto& button = card.AddComponent<UpgradeParamButton>();
        button.m_type = rows[i].Type;
        Label(card, "Title", rows[i].Title, At({0.5f, 1.0f}, {0.0f, -50.0f}, {300.0f, 80.0f}), 44);
        button.m_levelLabel = platform::Ref<platform::ui::Text>(
            &Label(card, "LevelLabel", "Level 1", At({0.5f, 1.0f}, {0.0f, -130.0f}, {300.0f, 70.0f}), 40));

        // The coins button, the video button and the MAX label share this one place, so no more
        // than one of them should be active at a time. They start inactive, and the card's
        // UpgradeParamButton holds a handle to each.
        const Place buyPlace = At({0.5f, 0.0f}, {0.0f, 90.0f}, {280.0f, 130.0f});
        GameObject& coins = LabelledButton(card, "BuyForCoins", "", buyPlace, kButtonOrange,
                                            Call(button, &UpgradeParamButton::OnBuyForCoinsClick), 48);
        // Takes the price text from the button's first child, so it relies on the shared button
        // builder putting its label there. The label is built empty, ready for the price.
        button.m_currencyLabel = platform::Ref<platform::ui::Text>(coins.GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::ui::Text>());
        button.m_buyForCurrencyRoot = coins.GetHandle();
        GameObject& video = LabelledButton(card, "BuyForAds", "FREE", buyPlace, kButtonGreen,
                                            Call(button, &UpgradeParamButton::OnBuyForAdsClick), 48);
        Picture(video, "VideoIcon", At({0.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f}), {1.0f, 1.0f, 1.0f, 1.0f}, "video_icon")
            .GetComponent<platform::ui::Image>()
            ->SetRaycastTarget(false);
        button.m_buyForAdsRoot = video.GetHandle();
        GameObject& max = Child(card, "MaxLevel", buyPlace);
        Label(max, "Label", "MAX", Stretch(), 56);
        button.m_maxLevelRoot = max.GetHandle();
        coins.SetActive(false);
        video.SetActive(false);
        max.SetActive(false);
        panel.m_buttons.emplace_back(&button);
    }
}

void BuildPencilCase(GameObject& root) {
    PanelRoot(root);
    root.AddComponent<platform::ui::Image>().SetColor(kShade);
    auto& panel = root.AddComponent<PencilCasePanel>();
    panel.m_layerOrder = LevelPanelTemplates::PencilCaseOrder;
    GameObject& card = Picture(root, "Card", At({0.5f, 0.55f}, {0.0f, 0.0f}, {900.0f, 900.0f}), kCard);
    Label(card, "Title", "MORE PENCILS!", At({0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f}), 72);
    Picture(card, "PencilCase", At({0.5f, 0.55f}, {0.0f, 0.0f}, {420.0f, 300.0f}), {1.0f, 1.0f, 1.0f, 1.0f}, "pencil_case");
    LabelledButton(card, "VideoButton", "GET PENCILS", At({0.5f, 0.0f}, {0.0f, 140.0f}, {640.0f, 170.0f}), kButtonGreen,
                    Call(panel, &PencilCasePanel::OnVideoButtonClick), 56);
    // The zero alpha hides the button's background, so the offer can be declined by what looks
    // like plain text. It hangs on the root, outside the card.
    GameObject& noThanks = LabelledButton(root, "NoThanksButton", "No, thanks", At({0.5f, 0.15f}, {0.0f, 0.0f}, {420.0f, 110.0f}),
                                           {0.0f, 0.0f, 0.0f, 0.0f}, Call(panel, &PencilCasePanel::OnNoThanksButtonClick), 44);
    // PencilCasePanel::Initialize scales this object up from zero, so the handle names the whole
    // button and the label grows with it.
    panel.m_noThanksTransform = noThanks.GetHandle();
}

void BuildSettings(GameObject& root) {
    PanelRoot(root);
    root.AddComponent<platform::ui::Image>().SetColor(kShade);
    auto& panel = root.AddComponent<SettingsPanel>();
    panel.m_layerOrder = LevelPanelTemplates::SettingsOrder;
    GameObject& card = Picture(root, "Card", At({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 800.0f}), kCard);
    Label(card, "Title", "SETTINGS", At({0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 120.0f}), 72);
    UiSwitch& audio = Switch(card, "AudioToggle", "Sound", At({0.5f, 0.65f}, {0.0f, 0.0f}, {800.0f, 120.0f}));
    // The switch toggles itself on a click; the panel listens to the resulting change of value and
    // not to the press.
    audio.OnValueChanged += CallWith(panel, &SettingsPanel::OnAudioToggleChanged);
    panel.m_audioToggle = platform::Ref<UiSwitch>(&audio);
    UiSwitch& vibro = Switch(card, "VibroToggle", "Vibration", At({0.5f, 0.45f}, {0.0f, 0.0f}, {800.0f, 120.0f}));
    vibro.OnValueChanged += CallWith(panel, &SettingsPanel::OnVibroToggleChanged);
    panel.m_vibroToggle = platform::Ref<UiSwitch>(&vibro);
    LabelledButton(card, "CloseButton", "CLOSE", At({0.5f, 0.0f}, {0.0f, 120.0f}, {480.0f, 150.0f}), kButtonGreen,
                    Call(panel, &SettingsPanel::OnCloseButtonClick), 56);
    // Stretched over the whole root, this block would cover the settings card as well, so it stays
    // inactive until something turns it on.
    GameObject& gdpr = Child(root, "GdprSettings", Stretch());
    gdpr.AddComponent<platform::ui::Image>().SetColor(kCard);
    Label(gdpr, "Label", "Privacy settings", At({0.5f, 0.8f}, {0.0f, 0.0f}, {800.0f, 120.0f}), 56);
    gdpr.SetActive(false);
    panel.m_gdprSettings = gdpr.GetHandle();
}

}  // namespace

// Registering stores the builders under their keys and builds no panel here. A key that is already
// present keeps its template, so a replacement has to be registered before this call; calling this
// twice changes nothing.
void RegisterLevelPanelTemplates(platform::TemplateRegistry& templates) {
    const auto add = [&templates](const char* key, void (*build)(GameObject&)) {
        if (!templates.Has(key)) templates.Register(key, build);
    };
    add(LevelPanelTemplates::Hud, &BuildHud);
    add(LevelPanelTemplates::UpgradeParams, &BuildUpgradeParams);
    add(LevelPanelTemplates::PencilCase, &BuildPencilCase);
    add(LevelPanelTemplates::Settings, &BuildSettings);
}

}  // namespace game
