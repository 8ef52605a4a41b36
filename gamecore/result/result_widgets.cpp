/*
 * Fills the result panel's widgets from their records and wires its two buttons. Each ShowWidget
 * first hands the record to the base class, because Data() is read back from there afterwards, and
 * then updates whichever scene objects are still reachable. The button widgets add a click
 * listener on show and drop it on hide or at the first click, with the token marking whether one
 * is held.
 */
#include "gamecore/result/result_widgets.h"

#include <functional>

#include "gamecore/result/result_panel.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/text/format.h"

namespace gamecore {

namespace {

// Goes through the whole subtree, since setting the layer on one object is not relied on to reach
// its children.
void SetLayerWithChildren(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    auto& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) SetLayerWithChildren(transform.GetChild(i)->GetGameObject(), layer);
}

}  // namespace

void ResultTitleWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    // A missing record counts as a loss, so exactly one of the two groups is chosen in every case.
    const bool win = Data() && Data()->IsWin;
    if (auto* group = m_winGroup.Get()) group->SetActive(win);
    if (auto* group = m_loseGroup.Get()) group->SetActive(!win);
}

void ResultLevelWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    // Set before the lookup because the translation and the fallback both read these parameters.
    // For level 7 the default fallback gives "LEVEL 7".
    m_parameters[kLevelParameter] = std::to_string(Data() ? Data()->LevelNumber : 0);
    auto* text = m_levelText.Get();
    if (!text) return;
    auto translated = platform::l10n::Localization::Global().GetTranslation(m_term, m_parameters);
    text->SetText(translated ? *translated : platform::l10n::Localization::ApplyParameters(m_fallback, m_parameters));
}

void TargetParameterWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    // With the default format a value of 12.5 is written as "12.50 CpS"; a missing record shows as
    // zero.
    if (auto* text = m_text.Get())
        text->SetText(platform::text::Format(m_targetParameterValueFormat, Data() ? Data()->TargetParameterValue : 0.0f));
}

void LeaderboardPositionWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    const int position = Data() ? Data()->Position : 0;
    if (auto* crown = m_crown.Get()) crown->SetActive(position == 1);
    auto* text = m_text.Get();
    if (!text) return;
    // The lower bound is tested first, so the cast never sees a negative number. With the four
    // default entries, position 2 takes index 1 and reads "2nd", while 0 (no record) and 5 both
    // give an empty text.
    const bool listed = position >= 1 && static_cast<size_t>(position) <= m_ordinalNumbers.size();
    text->SetText(listed ? platform::text::Format(m_ordinalNumbers[static_cast<size_t>(position - 1)], position) : "");
}

void Model3DWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    platform::GameObject* host = m_modelHost.Get();
    if (!host || !Data() || Data()->Model3d.empty()) return;
    // Without the switch the copy made first is shown again.
    if (m_instantiate) ClearHost();
    platform::GameObject* model = m_model.Get();
    // When the template yields no object the handle is not set, so the next show tries again.
    if (!model) model = GetEngine().GetTemplates().Instantiate(Data()->Model3d, &host->GetTransform()).Get();
    if (!model) return;
    m_model = model->GetHandle();
    model->SetActive(true);
    // Applied at every show, so a reused copy also follows a host whose layer has changed since.
    SetLayerWithChildren(*model, host->Layer());
}

void Model3DWidget::ClearHost() {
    platform::GameObject* model = m_model.Get();
    if (!model) return;
    // The handle is kept here on purpose: ShowWidget finds the hidden copy through it and switches
    // it on again instead of creating another.
    if (!m_instantiate) {
        model->SetActive(false);
        return;
    }
    GetEngine().Destroy(*model);
    m_model.Reset();
}

void Model3DWidget::HideWidget(bool immediate) {
    // The model goes before the base class starts hiding the widget.
    ClearHost();
    UiAnimatedWidget::HideWidget(immediate);
}

void ResultNextButtonWidget::Construct(platform::di::Container& container) {
    m_uiManager = container.TryResolve<core::UIManager>();
}

void ResultNextButtonWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    if (auto* button = m_nextButton.Get()) {
        // Showing twice without a hide between would otherwise leave two listeners, and one click
        // would run OnClick twice.
        button->RemoveListener(m_token);
        // The listener holds a reference that can go empty rather than a bare pointer, so a click
        // arriving after the widget is destroyed does nothing.
        m_token = button->AddListener([self = platform::Ref<ResultNextButtonWidget>(this)] {
            if (auto* widget = self.Get()) widget->OnClick();
        });
        button->ShowWidget(nullptr, immediate);
    }
}

void ResultNextButtonWidget::HideWidget(bool immediate) {
    if (auto* button = m_nextButton.Get()) {
        // The token is zeroed as it is used, so a later show or hide does not try to remove the
        // same listener again.
        button->RemoveListener(std::exchange(m_token, 0));
        button->HideWidget(immediate);
    }
    UiAnimatedWidget::HideWidget(immediate);
}

void ResultNextButtonWidget::OnClick() {
    // Dropped before the panel is asked to hide, so further clicks while it is going away are
    // ignored until the next show.
    if (auto* button = m_nextButton.Get()) button->RemoveListener(std::exchange(m_token, 0));
    if (auto* ui = m_uiManager.Get(); ui && ui->IsShow<ResultPanel>()) ui->HidePanel<ResultPanel>();
}

void ResultRestartButtonWidget::Construct(platform::di::Container& container) {
    m_levelResult = container.TryResolve<ILevelResult>();
}

void ResultRestartButtonWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    if (auto* button = m_restartButton.Get()) {
        button->RemoveListener(m_token);
        m_token = button->AddListener([self = platform::Ref<ResultRestartButtonWidget>(this)] {
            if (auto* widget = self.Get()) widget->OnClick();
        });
        button->ShowWidget(nullptr, immediate);
    }
}

void ResultRestartButtonWidget::HideWidget(bool immediate) {
    if (auto* button = m_restartButton.Get()) {
        button->RemoveListener(std::exchange(m_token, 0));
        button->HideWidget(immediate);
    }
    UiAnimatedWidget::HideWidget(immediate);
}

void ResultRestartButtonWidget::OnClick() {
    if (auto* button = m_restartButton.Get()) button->RemoveListener(std::exchange(m_token, 0));
    // Kept as the last step, so nothing in this widget is touched after the level flow has taken
    // over. If the container had no level result, the click only uses up the listener.
    if (m_levelResult) m_levelResult->OnLevelRestart();
}

}  // namespace gamecore
