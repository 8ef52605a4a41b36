/*
 * Stacks the tagged UI camera on the game camera when the component awakes, and undoes that in
 * Destroy. Both find the camera through UiCamera.
 */
#include "core/ui/utils/add_ui_camera_to_stack.h"

#include "platform/engine/engine.h"

namespace core::ui {

platform::Camera* AddUICameraToStack::UiCamera() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!m_uiCamera) {
        if (auto tagged = GetEngine().FindWithTag(UiCameraTag); auto* object = tagged.Get())
            m_uiCamera = object->GetComponent<platform::Camera>();
    }
    return m_uiCamera.Get();
}

void AddUICameraToStack::Awake() {
    platform::Camera* ui = UiCamera();
    platform::Camera* game = m_cameraWithStack.Get();
    if (!ui || !game) return;
    ui->RenderType = platform::CameraRenderType::Overlay;
    game->AddToStack(*ui);
}

void AddUICameraToStack::Destroy() {
    platform::Camera* ui = UiCamera();
    if (!ui) return;
    // The UI camera becomes a base camera again even when the game camera is already gone.
    if (platform::Camera* game = m_cameraWithStack.Get()) game->RemoveFromStack(*ui);
    ui->RenderType = platform::CameraRenderType::Base;
}

}  // namespace core::ui
