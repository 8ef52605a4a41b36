#pragma once
// The game's buttons on the result panel: next level and restart both close the result
// panel, so its widget queue goes on (the restart button does not replay the level; the
// flow after the result screens decides). Hiding also takes the coins panel away.

#include "core/ui/injectable_component.h"
#include "core/ui/ui_manager.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace game {

class PencilsResultWidget : public core::UiAnimatedWidget<>, public core::IInjectableComponent {
public:
    // Template data.
    platform::Ref<platform::ui::Button> m_nextLevelButton;
    platform::Ref<platform::ui::Button> m_restartButton;

    void Construct(platform::di::Container& container) override;
    // The base, then the coins panel when it is shown.
    void HideWidget(bool immediate = false) override;

    void OnNextLevelClick();
    void OnRestartClick();

protected:
    void Awake() override;

private:
    void HideResultPanel();

    platform::Ref<core::UIManager> m_uiManager;
    platform::Subscription m_nextClick;
    platform::Subscription m_restartClick;
};

}  // namespace game
