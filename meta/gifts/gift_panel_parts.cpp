#include "meta/gifts/gift_panel_parts.h"

#include <utility>

#include "platform/tween/tweens.h"

namespace meta {

void GiftPanelRoutine::Start(float delay, std::function<void()> step) {
    Stop();
    tween = platform::tween::DelayedCall(delay, std::move(step));
}

void GiftPanelRoutine::Stop() {
    if (tween) tween->Kill();
    tween.reset();
}

bool GiftPanelRoutine::Running() const { return tween && tween->IsActive(); }

}  // namespace meta
