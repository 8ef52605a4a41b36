#pragma once
// The room panel's record, filled by the gallery at every show and update.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/ui_panel_data.h"
#include "meta/gallery/slots/gallery_item.h"
#include "platform/engine/ref.h"

namespace meta::gallery {

class PassiveIncomeController;
class SceneController;

class MetaGamePanelData : public core::UIPanelData {
public:
    bool IsItemSelected = true;  // a slot is selected: edit and start buttons hidden
    bool IsVisible = true;       // the panel is faded in
    int CurrentRoom = 0;
    int MaxRooms = 0;            // index of the last unlocked room
    bool IsTutorial = false;     // a reveal waits: pointer shown, menu hidden
    glm::vec3 TutorialPosition{0.0f};
    std::shared_ptr<PassiveIncomeController> PassiveIncome;  // the gallery's income clock
    platform::Ref<SceneController> Scene;
    std::vector<platform::Ref<GalleryItem>> GalleryItems;  // unlocked pictures, then decorations
    std::function<void(const std::string&)> OnSelectItem;
    std::function<void(int)> OnChangeRoom;
};

}  // namespace meta::gallery
