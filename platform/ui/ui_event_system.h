#pragma once
// Gives pointers to the UI. Put one on an object; each Update it reads the engine's
// Input (left mouse button at the pointer position, and every touch), finds the top
// Graphic under each press and release, and sends down/up/click to the Button on that
// Graphic's object or its nearest ancestor. The game asks IsPointerOverUI before it
// lets a press reach the scene.
//
// Top-most: canvases by effective sort order, highest first (equal orders: the one
// enabled later); inside a canvas the element drawn last wins, i.e. later siblings
// and deeper children over earlier ones. Only enabled raycast-target Graphics with a
// RectTransform on active objects count, and none below a CanvasGroup that does not
// block raycasts. Positions are screen pixels.

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform::ui {

class Button;
class Graphic;

class UIEventSystem : public Component {
public:
    // Every hit Graphic, top-most first.
    static std::vector<Graphic*> RaycastAll(glm::vec2 screenPosition);
    static Graphic* Raycast(glm::vec2 screenPosition);
    static bool IsPointerOverUI(glm::vec2 screenPosition) { return Raycast(screenPosition) != nullptr; }

    // The button a pointer press pressed and has not released yet (mouse: pointer -1).
    Button* PressedButton(int pointerId) const;

    // The enabled system, if any (the last one enabled).
    static UIEventSystem* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(int pointerId, glm::vec2 position);
    void Release(int pointerId, glm::vec2 position);

    std::map<int, Ref<Button>> m_pressed;
};

}  // namespace platform::ui
