/*
 * Plays the splash through an animator and reports whether it is on screen. Initialize fires the
 * trigger, Update derives IsShow from the animator's state, and CoreLoader waits for that flag to
 * rise and fall before calling DeInitialize.
 */
#include "core/loading/splash_screen_controller.h"

namespace core {

void SplashScreenController::Initialize() {
    GetGameObject().SetActive(true);
    if (auto* animator = m_animator.Get()) {
        // The clip lasts one second, so a screen time of 2.5 gives speed 0.4 and stretches it to
        // 2.5 seconds. A time of zero or less plays at normal speed.
        animator->SetSpeed(m_screenTime > 0.0f ? 1.0f / m_screenTime : 1.0f);
        animator->SetTrigger("show");
    }
    m_checking = true;
}

void SplashScreenController::DeInitialize() {
    m_checking = false;
    // Cleared here because Update no longer touches the flag once checking is off.
    m_isShow = false;
    GetGameObject().SetActive(false);
}

void SplashScreenController::Update() {
    if (!m_checking) return;
    auto* animator = m_animator.Get();
    // Without an animator this stays false, and CoreLoader's time limit ends the wait.
    m_isShow = animator && animator->GetCurrentStateName(0) != "default";
}

std::shared_ptr<const platform::anim::AnimatorController> SplashScreenController::DefaultController() {
    using namespace platform::anim;
    auto controller = std::make_shared<AnimatorController>();
    controller->Name = "Splash";
    Parameter show;
    show.Name = "show";
    show.Type = ParameterType::Trigger;
    controller->Parameters.push_back(show);
    Layer layer;
    layer.DefaultState = "default";
    State idle;
    idle.Name = "default";
    State shown;
    shown.Name = "show";
    shown.ClipLength = 1.0f;
    layer.States = {idle, shown};
    Transition in;
    in.From = "default";
    in.To = "show";
    Condition trigger;
    trigger.Mode = ConditionMode::Trigger;
    trigger.Parameter = "show";
    in.Conditions.push_back(trigger);
    Transition out;
    out.From = "show";
    out.To = "default";
    // Leaves "show" when the clip has played through once, which is what lets IsShow fall.
    out.HasExitTime = true;
    out.ExitTime = 1.0f;
    layer.Transitions = {in, out};
    controller->Layers.push_back(layer);
    return controller;
}

}  // namespace core
