/*
 * Shows start-up progress as a bar and an optional percent text. Initialize resets the values and
 * starts the easing, ChangeProgress sets where the bar is heading, and Update moves it there until
 * DeInitialize.
 */
#include "core/loading/loading_screen_controller.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace core {

namespace {
void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void LoadingScreenController::Initialize(bool showVelbrookLogo) {
    if (auto* percent = m_percent.Get()) percent->GetGameObject().SetActive(m_usePercents);
    GetGameObject().SetActive(true);
    m_displayed = 0.0f;
    m_previousTarget = 0.0f;
    m_target = 0.0f;
    // Drawn at once, so the bar does not show a former run's value for a frame.
    Show();
    if (auto* icon = m_gameIcon.Get()) {
        icon->SetSpriteKey(m_androidIcon);
        icon->GetGameObject().SetActive(showVelbrookLogo);
    }
    SetActive(m_velbrookLogo, showVelbrookLogo);
    SetActive(m_gameNameText, showVelbrookLogo);
    m_easing = true;
}

void LoadingScreenController::ChangeProgress(float percent) {
    // After targets 0.25 and 0.55 the bar restarts from 0.25 and eases to 0.55, however far it had
    // come.
    m_displayed = m_previousTarget;
    m_previousTarget = percent;
    m_target = percent;
    TargetChanged.Raise(percent);
}

void LoadingScreenController::DeInitialize() {
    m_easing = false;
    GetGameObject().SetActive(false);
}

void LoadingScreenController::Update() {
    if (!m_easing) return;
    // A share of the remaining distance: 0.02 s at speed 0.5 covers 1 percent of it. The clamp
    // keeps a long frame from overshooting.
    const float step = std::clamp(GetTime().UnscaledDeltaTime() * m_speed, 0.0f, 1.0f);
    m_displayed += (m_target - m_displayed) * step;
    Show();
}

void LoadingScreenController::Show() {
    if (auto* bar = m_progressBar.Get()) bar->SetValue(m_displayed);
    if (auto* percent = m_percent.Get()) percent->SetText(std::to_string(static_cast<int>(m_displayed * 100.0f)) + "%");
}

}  // namespace core
