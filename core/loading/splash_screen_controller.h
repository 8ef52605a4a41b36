#pragma once

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"

namespace core {

// The maker's splash: an animator that leaves its "default" state on "show" and
// returns to it when the splash has played.
class SplashScreenController : public platform::Component {
public:
    float m_screenTime = 2.5f;
    platform::Ref<platform::anim::Animator> m_animator;

    void Initialize();
    void DeInitialize();
    bool IsShow() const { return m_isShow; }
    bool IsChecking() const { return m_checking; }

    // The splash's controller: "default" -> "show" on the trigger, back after one second
    // of clip (the animator's speed stretches it to the screen time).
    static std::shared_ptr<const platform::anim::AnimatorController> DefaultController();

protected:
    void Update() override;

private:
    bool m_isShow = false;
    bool m_checking = false;
};

}  // namespace core
