#pragma once
// Shortcuts on rectangles, canvas groups and labels.

#include <memory>
#include <string>

#include "platform/common/disposable.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace core::ui {

struct RectTransformExt {
    // Changes the pivot without moving the rectangle.
    static void SetPivot(platform::ui::RectTransform* rect, glm::vec2 pivot) {
        if (!rect) return;
        const glm::vec2 size = rect->Size();
        const glm::vec2 old = rect->Pivot();
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(size.x * (old.x - pivot.x), size.y * (old.y - pivot.y)));
    }
    // Sets both anchors and keeps the rectangle where it was.
    static void SetAnchor(platform::ui::RectTransform* rect, glm::vec2 anchorMin, glm::vec2 anchorMax) {
        if (!rect) return;
        auto pivotPoint = [rect](const platform::Rect& r) { return r.Min() + glm::vec2(r.Width, r.Height) * rect->Pivot(); };
        const glm::vec2 before = pivotPoint(rect->GetWorldRect());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetAnchoredPosition(rect->AnchoredPosition() + (before - pivotPoint(rect->GetWorldRect())));
    }
};

struct CanvasGroupTween {
    static platform::tween::TweenPtr DoAlpha(platform::ui::CanvasGroup& group, float endValue, float duration) {
        return platform::tween::Fade(group, endValue, duration);
    }
};

// Each value of the stream becomes the label's text.
template <class Source>
platform::DisposablePtr SubscribeToText(Source& source, platform::ui::Text& label) {
    platform::Ref<platform::ui::Text> target(label);
    return source.Subscribe([target](const auto& value) {
        if (auto* text = target.Get()) text->SetText(platform::text::ToText(value));
    });
}

}  // namespace core::ui
