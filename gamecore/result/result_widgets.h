#pragma once
// The result panel's simple widgets, each shown with the session's record of its type
// (the buttons take none and always stay in their queue).

#include <string>
#include <vector>

#include "core/ui/injectable_component.h"
#include "core/ui/ui_manager.h"
#include "core/ui/widgets/button_widget.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "gamecore/result/result_widget_data.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/l10n/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gamecore {

// The win group after a won level, the lose group after a lost one.
class ResultTitleWidget : public core::UiAnimatedWidget<ResultTitleWidgetData> {
public:
    platform::Handle<platform::GameObject> m_winGroup;
    platform::Handle<platform::GameObject> m_loseGroup;
    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
};

// The level number through the text's localisation parameter "level_number": the term
// when the localisation has it, else the fallback with the same parameter.
class ResultLevelWidget : public core::UiAnimatedWidget<ResultLevelWidgetData> {
public:
    static constexpr const char* kLevelParameter = "level_number";

    platform::Ref<platform::ui::Text> m_levelText;
    std::string m_term = "result_level";
    std::string m_fallback = "LEVEL {[level_number]}";
    // The text's parameters (the holder); "level_number" is set at each show.
    platform::l10n::TranslationParams m_parameters;

    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
};

// The record's value in the format.
class TargetParameterWidget : public core::UiAnimatedWidget<TargetParameterWidgetData> {
public:
    platform::Ref<platform::ui::Text> m_text;
    std::string m_targetParameterValueFormat = "{0:0.00} CpS";
    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
};

// The crown for the first place; the ordinal text by position (empty past the list).
class LeaderboardPositionWidget : public core::UiAnimatedWidget<LeaderboardPositionData> {
public:
    platform::Handle<platform::GameObject> m_crown;
    platform::Ref<platform::ui::Text> m_text;
    std::vector<std::string> m_ordinalNumbers{"{0}st!", "{0}nd", "{0}rd", "{0}th"};
    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
};

// The record's model under the host, on the host's layer with all its children; hiding
// clears the host.
class Model3DWidget : public core::UiAnimatedWidget<ModelData> {
public:
    platform::Handle<platform::GameObject> m_modelHost;
    bool m_instantiate = true;  // a new copy of the model at each show

    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
    void HideWidget(bool immediate = false) override;
    platform::GameObject* Model() const { return m_model.Get(); }

private:
    void ClearHost();
    platform::Handle<platform::GameObject> m_model;
};

// Next: hides the result panel. A click reaches it once per show.
class ResultNextButtonWidget : public core::UiAnimatedWidget<>, public core::IInjectableComponent {
public:
    platform::Ref<core::ButtonWidget> m_nextButton;
    void Construct(platform::di::Container& container) override;
    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
    void HideWidget(bool immediate = false) override;
    void OnClick();

private:
    platform::Ref<core::UIManager> m_uiManager;
    platform::SignalToken m_token = 0;
};

// Restart: asks the level flow to replay the level. A click reaches it once per show.
class ResultRestartButtonWidget : public core::UiAnimatedWidget<>, public core::IInjectableComponent {
public:
    platform::Ref<core::ButtonWidget> m_restartButton;
    void Construct(platform::di::Container& container) override;
    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
    void HideWidget(bool immediate = false) override;
    void OnClick();

private:
    ILevelResult* m_levelResult = nullptr;
    platform::SignalToken m_token = 0;
};

}  // namespace gamecore
