#pragma once
// Draws the UI camera over the game camera: on creation the UI camera becomes an
// overlay in the game camera's stack.

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

namespace core::ui {

class AddUICameraToStack : public platform::Component {
public:
    static constexpr const char* UiCameraTag = "UiCamera";

    platform::Ref<platform::Camera> m_cameraWithStack;

    // The cached UI camera, else the camera on the first object tagged "UiCamera".
    platform::Camera* UiCamera();
    // Takes the UI camera out of the stack and makes it a base camera again.
    void Destroy();

protected:
    void Awake() override;

private:
    platform::Ref<platform::Camera> m_uiCamera;
};

}  // namespace core::ui
