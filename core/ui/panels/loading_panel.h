#pragma once
// The panel that covers module loads. It shows nothing for m_delayBeforeShow seconds
// (a short load never flashes a spinner), then fades its background in and turns a
// spinner; from then on it may not close for m_minShowLoadingDuration seconds, which
// CanHide reports (UILoadingAwaiter waits on it). A new instance is made for every show.

#include "core/ui/ui_panel.h"
#include "platform/rx/reactive_property.h"
#include "platform/signal/signal.h"
#include "platform/ui/image.h"

namespace core {

class LoadingPanel : public UIPanel {
public:
    static constexpr const char* FullName = "Meta.UI.MessageBoards.LoadingPanel";
    static constexpr float SHOW_ANIM_DURATION_SEC = 0.2f;
    // After the fade has begun, the visual counts as shown (TriggerVisual(true)).
    static constexpr float VisualShownAfterSec = 0.1f;
    // One turn of the spinner, clockwise.
    static constexpr float SpinnerTurnSec = 2.0f;

    // Template data.
    platform::Ref<platform::ui::Image> m_bgImage;
    platform::Handle<platform::GameObject> m_loadingTransform;  // the spinner
    float m_delayBeforeShow = 0.5f;
    float m_minShowLoadingDuration = 0.5f;

    // False from the moment the visual appears until it has been up for the minimum time.
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanHide() const { return m_canHide; }
    // The spinner visual has appeared.
    bool ShowLoading() const { return m_showLoading; }
    // True when the visual has appeared; false when a panel whose visual appeared
    // starts hiding.
    platform::Signal<bool> TriggerVisual;

    double PanelStartTime() const { return m_panelStartTime; }
    double ShowLoadingStartTime() const { return m_showLoadingStartTime; }

    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;
    void Tick() override;

protected:
    void OnDestroy() override;

private:
    void ShowVisual();
    double Now() const;

    double m_panelStartTime = 0.0;
    double m_showLoadingStartTime = 0.0;
    float m_currRotation = 0.0f;  // kept for the template's sake; nothing reads it
    bool m_showLoading = false;
    platform::rx::ReactiveProperty<bool> m_canHide{true};
};

}  // namespace core
