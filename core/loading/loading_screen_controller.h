#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace core {

// The start-up loading screen: a bar that eases towards the current target.
class LoadingScreenController : public platform::Component {
public:
    // Scene wiring (set by the scene that builds the screen).
    platform::Ref<platform::ui::Slider> m_progressBar;
    bool m_usePercents = false;
    platform::Ref<platform::ui::Text> m_percent;
    float m_speed = 0.5f;
    platform::Ref<platform::ui::Image> m_gameIcon;
    std::string m_androidIcon;
    std::string m_iosIcon;
    platform::Handle<platform::GameObject> m_velbrookLogo;
    platform::Handle<platform::GameObject> m_gameNameText;

    void Initialize(bool showVelbrookLogo);
    // Each new target first lets the bar jump to where the last target was.
    void ChangeProgress(float percent);
    void DeInitialize();

    bool IsInitialized() const { return m_easing; }
    // Raised with each new target.
    platform::Signal<float> TargetChanged;
    float Displayed() const { return m_displayed; }
    float Target() const { return m_target; }

protected:
    void Update() override;

private:
    void Show();

    float m_displayed = 0.0f;
    float m_previousTarget = 0.0f;
    float m_target = 0.0f;
    bool m_easing = false;
};

}  // namespace core
