#pragma once
// One show/hide animation of a panel: drives an animator graph with a fixed set of
// parameters. The graph is expected to have the bool "use_instance", the ints
// "horizontal_align" and "vertical_align", the bool "use_scale", the triggers
// "play_show" and "play_hide", and on its first layer the states "ui_panel_anim_show"
// and "ui_panel_anim_hide", reached when the show or hide animation has ended.

#include "platform/anim/animator.h"
#include "platform/engine/ref.h"

namespace core {

class UIPanelAnimator {
public:
    enum class MoveHorizontalAlign { Center = 0, Left = 1, Right = 2 };
    enum class MoveVerticalAlign { Center = 0, Top = 1, Bottom = 2 };

    struct Config {
        float Delay = 0.0f;  // seconds after the show or hide begins
        float Speed = 1.0f;  // animator speed; 0 or less plays at MinSpeed
        bool UseInstance = false;
        bool UseScale = false;
        MoveHorizontalAlign HorizontalAlign = MoveHorizontalAlign::Center;
        MoveVerticalAlign VerticalAlign = MoveVerticalAlign::Center;
    };

    static constexpr float MinSpeed = 0.01f;
    static constexpr const char* ShowStateName = "ui_panel_anim_show";
    static constexpr const char* HideStateName = "ui_panel_anim_hide";

    UIPanelAnimator() = default;
    UIPanelAnimator(platform::Ref<platform::anim::Animator> animator, Config show, Config hide)
        : m_animator(animator), m_showConfig(show), m_hideConfig(hide) {}
    virtual ~UIPanelAnimator() = default;

    platform::anim::Animator* Animator() const { return m_animator.Get(); }
    const Config& ShowConfig() const { return m_showConfig; }
    const Config& HideConfig() const { return m_hideConfig; }

    virtual void PlayShow(bool showInstant = false);
    virtual void PlayHide(bool hideInstant = false);
    // False without an animator.
    virtual bool IsShow() const;
    virtual bool IsHide() const;

    // Editor data.
    platform::Ref<platform::anim::Animator> m_animator;
    Config m_showConfig;
    Config m_hideConfig;

private:
    void Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger);
};

}  // namespace core
