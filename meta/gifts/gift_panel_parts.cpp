/*
 * Shared steps of the gift panels: delayed calls, button animator resets, the entrance scale and
 * placing the reward model.
 */
#include "meta/gifts/gift_panel_parts.h"

#include <utility>

#include "core/ui/utils/ui_3d_object.h"
#include "core/utils/layers.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_handle.h"
#include "platform/engine/engine.h"
#include "platform/engine/template_registry.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace meta {

void GiftPanelRoutine::Start(float delay, std::function<void()> step) {
    // Kills the waiting call first, so its step cannot fire beside the new one.
    Stop();
    tween = platform::tween::DelayedCall(delay, std::move(step));
}

void GiftPanelRoutine::Stop() {
    if (tween) tween->Kill();
    tween.reset();
}

bool GiftPanelRoutine::Running() const { return tween && tween->IsActive(); }

namespace {

void SetLayerDeep(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (platform::Transform* child : object.GetTransform().Children()) SetLayerDeep(child->GetGameObject(), layer);
}

}  // namespace

bool IsShown(const GiftPanelButton& button) {
    const platform::ui::Button* b = button.button.Get();
    return b && b->GetGameObject().ActiveSelf();
}

void DeactivateAnimators(std::initializer_list<GiftPanelButton*> buttons, bool reset) {
    for (GiftPanelButton* button : buttons)
        if (IsShown(*button))
            if (auto* animator = button->animator.Get()) {
                // Buttons that are not shown are passed over and keep their animator state.
                animator->SetBool("active", false);
                if (reset) animator->SetTrigger("reset");
            }
}

// The caller keeps `time` between frames and sets it to 0 to start; a negative value means idle.
// With 2 keys and steps of 0.5 the scale is set at 0, 0.5, 1 and 1.5, and the call at 2 only ends
// the run.
void StepEntranceScale(const GiftPanelItem& gift, float& time, float ratio, float deltaTime) {
    if (time < 0.0f) return;
    const auto& curve = gift.scaleCurve;
    // The curve's key count is read as its length in seconds.
    if (time >= static_cast<float>(curve.Keys().size())) {
        time = -1.0f;
        return;
    }
    if (platform::GameObject* object = gift.transform.Get())
        object->GetTransform().SetLocalScale(glm::vec3(curve.Evaluate(time) * ratio));
    time += deltaTime;
}

platform::GameObject* PlaceRewardModel(const platform::Ref<core::UI3DObject>& host, platform::assets::AssetHandle& handle) {
    core::UI3DObject* target = host.Get();
    // These checks come before ClearModel, so a failed load leaves the previous model in place; a
    // failed Instantiate after it leaves the host empty.
    if (!target || !handle.Succeeded() || !handle.Get()) return nullptr;
    target->ClearModel();
    auto model = target->GetEngine().GetTemplates().Instantiate(handle->EngineKey, &target->GetTransform());
    platform::GameObject* object = model.Get();
    if (!object) return nullptr;
    // The layer is set on the whole hierarchy, since SetLayerDeep has to visit each child itself.
    SetLayerDeep(*object, core::Layers::UI3D_INDEX());
    target->Setup(object, false);
    return object;
}

}  // namespace meta
