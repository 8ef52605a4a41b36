/*
 * Builds the result, lose, restart and menu panels from code and registers a builder for each
 * under its key. Every panel starts with PanelRoot, which gives it a canvas and a background, and
 * then gets its component, its children and the references between them. BuildDefeat serves both
 * the lose and the restart panel. BuildResult and Button open the same building blocks to other
 * templates.
 */
#include "gamecore/result/result_panel_templates.h"

#include <functional>
#include <string>
#include <utility>

#include "core/ui/widgets/button_widget.h"
#include "gamecore/result/lose_panel.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/result/result_widgets.h"
#include "gamecore/ui/menu_panel.h"
#include "core/ui/utils/template_builder.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gamecore {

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
using core::ui::build::Stretch;

// The shared button with this file's label size.
GameObject& LabelledButton(GameObject& parent, std::string name, std::string text, const Place& place,
                            glm::vec4 color, std::function<void()> onClick, int fontSize = 52) {
    return core::ui::build::ButtonWithLabel(parent, std::move(name), std::move(text), place, color,
                                            std::move(onClick), fontSize);
}

// The panel's own canvas, so the root fills the layer it is moved into.
void PanelRoot(GameObject& root, glm::vec4 shade) {
    // The canvas is added first, then the root is stretched and given its background image in the
    // colour passed as `shade`.
    root.AddComponent<platform::ui::Canvas>();
    Layout(root, Stretch());
    root.AddComponent<platform::ui::Image>().SetColor(shade);
}

constexpr glm::vec4 kShade{0.05f, 0.07f, 0.12f, 0.8f};
constexpr glm::vec4 kGreen{0.25f, 0.7f, 0.3f, 1.0f};
constexpr glm::vec4 kOrange{0.95f, 0.6f, 0.15f, 1.0f};
constexpr glm::vec4 kGrey{0.45f, 0.45f, 0.5f, 1.0f};
constexpr glm::vec4 kWinGold{1.0f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kLoseRed{0.85f, 0.3f, 0.3f, 1.0f};

ResultPanel& BuildResultPanel(GameObject& root, bool nextButton) {
    PanelRoot(root, kShade);
    auto& panel = root.AddComponent<ResultPanel>();
    panel.m_layerOrder = ResultPanelTemplates::ResultOrder;
    // The queues are filled by index below, so all three must exist first. Without a next button
    // the last one stays empty, and ResultPanel skips empty queues.
    panel.m_resultWidgetQueues.resize(3);

    GameObject& titleObject = Child(root, "ResultTitle", At({0.5f, 0.78f}, {0.0f, 0.0f}, {800.0f, 160.0f}));
    auto& title = titleObject.AddComponent<ResultTitleWidget>();
    // The win and lose groups fill the same rectangle, so showing both would print one caption
    // over the other. The title widget gets a handle to each to switch them.
    GameObject& win = Child(titleObject, "Win", Stretch());
    Label(win, "Label", "LEVEL COMPLETE!", Stretch(), 80).SetColor(kWinGold);
    GameObject& lose = Child(titleObject, "Lose", Stretch());
    Label(lose, "Label", "LEVEL FAILED", Stretch(), 80).SetColor(kLoseRed);
    title.m_winGroup = win.GetHandle();
    title.m_loseGroup = lose.GetHandle();
    panel.m_resultWidgetQueues[ResultPanelTemplates::TitleQueue].emplace_back(&title);

    GameObject& levelObject = Child(root, "ResultLevel", At({0.5f, 0.68f}, {0.0f, 0.0f}, {600.0f, 100.0f}));
    auto& level = levelObject.AddComponent<ResultLevelWidget>();
    // The label starts empty; the number is the widget's to fill in.
    level.m_levelText = platform::Ref<platform::ui::Text>(&Label(levelObject, "Label", "", Stretch(), 56));
    panel.m_resultWidgetQueues[ResultPanelTemplates::LevelQueue].emplace_back(&level);

    // A panel that brings its own buttons stops here, with the title and level queues already
    // filled.
    if (!nextButton) return panel;
    GameObject& nextObject = Child(root, "Next", At({0.5f, 0.2f}, {0.0f, 0.0f}, {560.0f, 180.0f}));
    auto& next = nextObject.AddComponent<ResultNextButtonWidget>();
    // No click callback is given here: the button is wrapped in a ButtonWidget, and the next
    // widget works through that.
    GameObject& button = LabelledButton(nextObject, "NextButton", "NEXT", Stretch(), kGreen, nullptr, 64);
    auto& buttonWidget = button.AddComponent<core::ButtonWidget>();
    buttonWidget.m_button = platform::Ref<platform::ui::Button>(button.GetComponent<platform::ui::Button>());
    next.m_nextButton = platform::Ref<core::ButtonWidget>(&buttonWidget);
    panel.m_resultWidgetQueues[ResultPanelTemplates::NextQueue].emplace_back(&next);
    return panel;
}

// The lose and restart panels share their layout; the buttons' names and labels differ.
template <class T>
void BuildDefeat(GameObject& root, const char* title, const char* buttonName, const char* buttonText) {
    // T has to convert to LosePanel, because the button callbacks below are LosePanel methods;
    // RestartPanel meets this too.
    PanelRoot(root, kShade);
    auto& panel = root.AddComponent<T>();
    panel.m_layerOrder = ResultPanelTemplates::ResultOrder;
    Label(root, "Title", title, At({0.5f, 0.78f}, {0.0f, 0.0f}, {800.0f, 160.0f}), 80).SetColor(kLoseRed);

    GameObject& timerObject = Child(root, "Timer", At({0.5f, 0.55f}, {0.0f, 0.0f}, {240.0f, 240.0f}));
    auto& timer = timerObject.AddComponent<TimerWidget>();
    Picture(timerObject, "Back", Stretch(), kGrey);
    GameObject& fill = Picture(timerObject, "Fill", Stretch(), kOrange);
    auto* fillImage = fill.GetComponent<platform::ui::Image>();
    // The filled type lets the image show only a part of itself, which the timer needs to display
    // progress.
    fillImage->SetType(platform::ui::ImageType::Filled);
    // The fill is only a display, so it is kept from catching presses.
    fillImage->SetRaycastTarget(false);
    timer.m_progressImage = platform::Ref<platform::ui::Image>(fillImage);
    timer.m_timeText = platform::Ref<platform::ui::Text>(&Label(timerObject, "Seconds", "", Stretch(), 96));
    panel.m_timerWidget = platform::Ref<TimerWidget>(&timer);

    const std::string name = buttonName;
    // The normal and the small button share a centre and a callback. The small one (420 x 130)
    // lies wholly inside the normal one (640 x 180), so only one of them should be visible at a
    // time; the panel gets handles to both for that choice.
    GameObject& normal = LabelledButton(root, name, buttonText, At({0.5f, 0.32f}, {0.0f, 0.0f}, {640.0f, 180.0f}),
                                         kGreen, Call<LosePanel>(panel, &LosePanel::OnRestartLevel), 60);
    // The small button's name is derived, so "RestartButton" gives "RestartButtonSmall". Whatever
    // looks the buttons up by name depends on this suffix.
    GameObject& small = LabelledButton(root, name + "Small", buttonText,
                                        At({0.5f, 0.32f}, {0.0f, 0.0f}, {420.0f, 130.0f}), kGreen,
                                        Call<LosePanel>(panel, &LosePanel::OnRestartLevel), 44);
    panel.m_reviveButtonDefault = normal.GetHandle();
    panel.m_reviveButtonSmall = small.GetHandle();
    // Declining goes through OnReturnToMenu, while both buttons above go through OnRestartLevel.
    LabelledButton(root, "SkipButton", "NO, THANKS", At({0.5f, 0.16f}, {0.0f, 0.0f}, {420.0f, 110.0f}), kGrey,
                    Call<LosePanel>(panel, &LosePanel::OnReturnToMenu), 44);
}

void BuildMenu(GameObject& root) {
    // The background has zero alpha, so what lies behind the menu stays visible, unlike behind the
    // other panels with their 0.8 shade.
    PanelRoot(root, {0.0f, 0.0f, 0.0f, 0.0f});
    auto& panel = root.AddComponent<MenuPanel>();
    panel.m_layerOrder = ResultPanelTemplates::MenuOrder;
    LabelledButton(root, "StartButton", "PLAY", At({0.5f, 0.2f}, {0.0f, 0.0f}, {640.0f, 200.0f}), kGreen,
                    Call(panel, &MenuPanel::OnStartGame), 64);
}

void RegisterIfMissing(platform::TemplateRegistry& templates, const char* key, platform::TemplateRegistry::Builder builder) {
    // Asking first means that a second Register call replaces nothing. A build's own template has
    // to be registered before this point to take the place of the default.
    if (!templates.Has(key)) templates.Register(key, std::move(builder));
}

}  // namespace

void ResultPanelTemplates::Register(platform::TemplateRegistry& templates) {
    // The default panel includes the next button. A build with its own buttons calls BuildResult
    // with false from its own builder and adds its widgets to the panel it gets back.
    RegisterIfMissing(templates, Result, [](GameObject& root) { BuildResultPanel(root, true); });
    RegisterIfMissing(templates, Lose, [](GameObject& root) {
        BuildDefeat<LosePanel>(root, "OUT OF PENCILS!", "ReviveButton", "REVIVE");
    });
    RegisterIfMissing(templates, Restart, [](GameObject& root) {
        BuildDefeat<RestartPanel>(root, "OUT OF PENCILS!", "RestartButton", "TRY AGAIN");
    });
    RegisterIfMissing(templates, Menu, BuildMenu);
}

ResultPanel& ResultPanelTemplates::BuildResult(GameObject& root, bool nextButton) {
    return BuildResultPanel(root, nextButton);
}

GameObject& ResultPanelTemplates::Button(GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                                         glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    // The null callback leaves the button without an action, so the caller has to attach one to
    // the returned object. The label uses the default font size of 52.
    return LabelledButton(parent, std::move(name), std::move(text), At(anchor, position, size), colour, nullptr);
}

}  // namespace gamecore
