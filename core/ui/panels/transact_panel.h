#pragma once
// The full-screen transition curtain. "Close" covers the screen, "Open" uncovers it;
// the end of each animation (a clip event of the curtain's animator) fires
// TransactPanelAnimCompeted, which the level flow waits for. DefaultController() is
// the stock graph: entry state "close", triggers "Open" / "Close", bool "IsInstant".

#include <functional>
#include <memory>
#include <string>

#include "core/ui/ui_panel.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/common/subscription.h"
#include "platform/signal/signal.h"

namespace core {

class UIManager;

class TransactPanel;

struct TransactData : UIPanelData {
    TransactData() = default;
    TransactData(bool isOpen, bool isInstant) : IsOpen(isOpen), IsInstant(isInstant) {}
    bool IsOpen = false;     // true: the opening animation (uncovers); false: the closing one
    bool IsInstant = false;
    // "[TransactData IsOpen=True]"
    std::string ToString() const;
};

class TransactPanel : public UiPanel<TransactData> {
public:
    using TransactData = core::TransactData;
    static constexpr const char* FullName = "Zantor.TransactScreen.UI.Panels.TransactPanel";
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* CloseTrigger = "Close";
    static constexpr const char* IsInstantBool = "IsInstant";
    static constexpr const char* OpenFinishedEvent = "OnAnimatorOpenAnimationFinished";
    static constexpr const char* CloseFinishedEvent = "OnAnimatorCloseAnimationFinished";

    // Template data: the curtain's animator (on this object or a child).
    platform::Ref<platform::anim::Animator> m_animator;

    // The closing animation has ended and the curtain covers the screen.
    bool IsShow() const { return m_isShow; }
    bool IsOpen() const { return Data() && Data()->IsOpen; }

    platform::Signal<TransactPanel&> EventOpenAnimationFinished;
    platform::Signal<TransactPanel&> EventCloseAnimationFinished;

    // Plays "Open" or "Close" as the data says and draws the curtain above the other
    // panels of its layer. The first show only stores the data: the animator starts
    // from its entry state.
    void UpdatePanel(UIPanelDataPtr data) override;

    // Opens the curtain (after the closing one has ended, when it is still closing) and
    // hides the panel once the opening has ended.
    void PlayOpenAnimAndHide();

    // Called by the animator's clip events.
    void OnAnimatorOpenAnimationFinished();
    void OnAnimatorCloseAnimationFinished();

    // Clip lengths of the stock graph.
    static constexpr float DefaultAnimationSec = 0.5f;
    static std::shared_ptr<const platform::anim::AnimatorController> DefaultController();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayAnimAndClose(TransactPanel& panel);
    void FireAnimCompleted();

    bool m_isShow = false;
    bool m_inAnimatorEvent = false;
    platform::Subscription m_playOnClose;
    platform::Subscription m_hideOnOpen;
    platform::Handle<platform::GameObject> m_eventObject;
    platform::SignalToken m_openEventToken = 0;
    platform::SignalToken m_closeEventToken = 0;
};

struct TransactPanelExtension {
    // Opens (isHideShadow) or closes the curtain: updates the shown one, or shows it
    // (instantly). onComplete runs delayComplete seconds later on the tween clock,
    // whatever the animation does.
    static void SetTransactPanelOpen(UIManager& uiManager, bool isHideShadow, bool isInstant,
                                     std::function<void()> onComplete = nullptr, float delayComplete = 1.0f);
};

}  // namespace core
