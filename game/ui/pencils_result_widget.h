#pragma once
// The game's buttons on the result panel: next level and restart both close the result
// panel, so its widget queue goes on (the restart button does not replay the level; the
// flow after the result screens decides). Hiding also takes the coins panel away.
// Set up directly (SetupWidget), it shows the button for the outcome and, after a win,
// sends the squad off and credits the level's coins with a flight from its coins tag.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "core/ui/injectable_component.h"
#include "core/ui/ui_manager.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "platform/common/subscription.h"
#include "game/ui/i_result_widget.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace core {
class User;
}
namespace platform::di {
class SignalBus;
}

namespace game {

class PencilsResultWidget : public core::UiAnimatedWidget<>, public core::IInjectableComponent, public IResultWidget {
public:
    // Template data.
    platform::Ref<platform::ui::Button> m_nextLevelButton;
    platform::Ref<platform::ui::Button> m_restartButton;
    float m_delayBeforePencilsDisappear = 0.5f;
    platform::Handle<platform::GameObject> m_coinsTag;  // where the coins fly from
    glm::vec3 m_coinsPosition{0.0f};                    // x and y anchor the coins panel

    void Construct(platform::di::Container& container) override;
    // The base, then the coins panel when it is shown.
    void HideWidget(bool immediate = false) override;

    void OnNextLevelClick();
    void OnRestartClick();

    bool SetupWidget(std::shared_ptr<gamecore::ResultPanelData> data, std::function<void()> onHide) override;

protected:
    void Awake() override;

private:
    void HideResultPanel();
    void SendOffSquad();
    void StopSendOff();

    platform::Ref<core::UIManager> m_uiManager;
    core::User* m_user = nullptr;
    platform::di::SignalBus* m_signalBus = nullptr;
    std::shared_ptr<gamecore::ResultPanelData> m_data;
    std::function<void()> m_onHide;
    platform::tween::TweenPtr m_sendOff;
    platform::Subscription m_nextClick;
    platform::Subscription m_restartClick;
};

}  // namespace game
