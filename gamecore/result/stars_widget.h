#pragma once
// Stars on a curve: the first ActiveStarsCount of AllStarsCount light up, one after
// another when animated.

#include <optional>
#include <string>
#include <vector>

#include "core/ui/utils/ui_curve_layout_group.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "gamecore/result/result_widget_data.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace gamecore {

// Two object lists: active turns the first on and the second off, inactive the reverse.
class ViewElement : public platform::Component {
public:
    std::vector<platform::Handle<platform::GameObject>> m_activeObjects;
    std::vector<platform::Handle<platform::GameObject>> m_inactiveObjects;

    // The first object of the first list (false without one).
    bool IsActive() const;
    virtual void SetIsActive(bool isActive);

    bool CloneInto(platform::GameObject& target) const override;

protected:
    void Awake() override;
    // The copy finds its objects again by their paths below it (engine clones keep the
    // source's references).
    void CopyViewTo(ViewElement& copy) const;
    std::optional<std::string> PathBelow(const platform::GameObject* object) const;
    platform::GameObject* FindBelow(const std::string& path) const;

private:
    std::vector<std::string> m_activePaths;
    std::vector<std::string> m_inactivePaths;
};

// A star with its own animator ("show", "showForce", "hideForce"); the animator keeps
// its state while the object is off.
class UIStarElement : public ViewElement {
public:
    static constexpr const char* kShow = "show";
    static constexpr const char* kShowForce = "showForce";
    static constexpr const char* kHideForce = "hideForce";

    platform::Ref<platform::anim::Animator> m_animator;

    // After the delay (at once when it is 0 or less), replacing a pending show.
    void Show(float delay);
    void ShowForce();
    void HideForce();
    bool HasPendingShow() const { return static_cast<bool>(m_pending); }

    bool CloneInto(platform::GameObject& target) const override;

protected:
    void Awake() override;

private:
    std::optional<std::string> m_animatorPath;
    void ShowNow();
    platform::Routine ShowAfter(float delay);
    void SetTrigger(const char* trigger);
    platform::RoutineHandle m_pending;
};

class StarsWidget : public core::UiAnimatedWidget<StarsWidgetData> {
public:
    // Child 0 of the group is the hidden star template, cloned as needed.
    platform::Ref<core::ui::UICurveLayoutGroup> m_curveLayoutGroup;
    float m_animationStarsDelay = 0.5f;
    float m_animationStarDelay = 0.2f;

    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
    // The stars shown, in order (the group's children after the template).
    std::vector<UIStarElement*> Stars() const;
};

}  // namespace gamecore
