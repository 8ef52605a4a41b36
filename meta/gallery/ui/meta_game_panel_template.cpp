// The room panel's template: the menu group (start, settings, edit mode, room arrows), the
// edit group (one button per gallery slot, and the way back), the reveal pointer and the
// passive income button.

#include <functional>
#include <string>

#include "core/ui/utils/template_builder.h"
#include "meta/gallery/gallery_builder.h"
#include "meta/gallery/ui/meta_game_panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace meta::gallery {

namespace {

using core::ui::build::At;
using core::ui::build::Child;
using core::ui::build::Stretch;
using platform::GameObject;

constexpr glm::vec4 kGreen{0.25f, 0.7f, 0.3f, 1.0f};
constexpr glm::vec4 kGrey{0.45f, 0.47f, 0.52f, 1.0f};
constexpr glm::vec4 kBlue{0.25f, 0.5f, 0.85f, 1.0f};
constexpr glm::vec4 kGold{0.95f, 0.75f, 0.2f, 1.0f};

// The handler keeps a Ref instead of the raw panel pointer and resolves it at each click, so a
// click that comes after the panel is destroyed does nothing.
std::function<void()> Call(MetaGamePanel& panel, void (MetaGamePanel::*method)()) {
    return [ref = platform::Ref<MetaGamePanel>(&panel), method] {
        if (MetaGamePanel* p = ref.Get()) (p->*method)();
    };
}

GameObject& Button(GameObject& parent, std::string name, std::string text, const core::ui::build::Place& place,
                   glm::vec4 color, std::function<void()> onClick, int fontSize = 48) {
    return core::ui::build::ButtonWithLabel(parent, std::move(name), std::move(text), place, color, std::move(onClick),
                                            fontSize);
}

// The group's object fills the root and carries its own CanvasGroup, so whatever is parented to it
// can be faded or blocked together. Parent new buttons to the group's object, not to root, or they
// escape that control.
platform::ui::CanvasGroup& Group(GameObject& root, const char* name) {
    GameObject& group = Child(root, name, Stretch());
    return group.AddComponent<platform::ui::CanvasGroup>();
}

}  // namespace

// MetaGamePanel is added before any button because each handler made by Call needs a panel to
// refer to. The panel's members are then filled in as the children are made, and desc is read just
// for its slot ids.
void BuildMetaGamePanel(GameObject& root, const GalleryDesc& desc) {
    root.AddComponent<platform::ui::Canvas>();
    core::ui::build::Layout(root, Stretch());
    auto& panel = root.AddComponent<MetaGamePanel>();

    auto& menu = Group(root, "Menu");
    GameObject& menuObject = menu.GetGameObject();
    panel.m_menuGroup = platform::Ref<platform::ui::CanvasGroup>(menu);
    // Start, edit and the two arrows are stored as handles because the panel has to reach them
    // again later. The settings button has no member and lives by its click handler alone.
    panel.m_startGameButton = Button(menuObject, "StartGameButton", "PLAY", At({0.5f, 0.0f}, {0.0f, 190.0f}, {420.0f, 170.0f}),
                                     kGreen, Call(panel, &MetaGamePanel::OnStartGameButtonClick), 64)
                                  .GetHandle();
    Button(menuObject, "SettingsButton", "=", At({1.0f, 1.0f}, {-90.0f, -110.0f}, {120.0f, 120.0f}), kGrey,
           Call(panel, &MetaGamePanel::OnSettingsButtonClick), 56);
    panel.m_editButton = Button(menuObject, "EditModeButton", "EDIT", At({0.0f, 0.0f}, {120.0f, 190.0f}, {180.0f, 120.0f}),
                                kBlue, Call(panel, &MetaGamePanel::OnShowEditMode), 40)
                             .GetHandle();
    panel.m_prevRoom = Button(menuObject, "PrevRoomButton", "<", At({0.0f, 0.25f}, {80.0f, 0.0f}, {110.0f, 160.0f}), kGrey,
                              Call(panel, &MetaGamePanel::OnPrevRoomButtonClick), 64)
                           .GetHandle();
    panel.m_nextRoom = Button(menuObject, "NextRoomButton", ">", At({1.0f, 0.25f}, {-80.0f, 0.0f}, {110.0f, 160.0f}), kGrey,
                              Call(panel, &MetaGamePanel::OnNextRoomButtonClick), 64)
                           .GetHandle();

    auto& edit = Group(root, "Edit");
    GameObject& editObject = edit.GetGameObject();
    panel.m_editGroup = platform::Ref<platform::ui::CanvasGroup>(edit);
    Button(editObject, "EditDoneButton", "DONE", At({0.5f, 0.0f}, {0.0f, 190.0f}, {300.0f, 130.0f}), kGreen,
           Call(panel, &MetaGamePanel::OnHideEditMode), 48);
    // These buttons are created with the same anchor and zero offset, so they lie on top of one
    // another until each is moved to its slot.
    for (const std::string& id : desc.SlotIds()) {
        // No click handler is passed yet: it has to call the MetaGameEditItem, which can be added
        // once the button exists. The subscription follows below.
        GameObject& button = Button(editObject, "Edit_" + id, "+", At({0.0f, 0.0f}, {0.0f, 0.0f}, {90.0f, 90.0f}), kBlue,
                                    nullptr, 56);
        auto& item = button.AddComponent<MetaGameEditItem>();
        // The slot id links the button to its gallery slot, so it must be the same string that
        // desc uses.
        item.m_uiId = id;
        button.GetComponent<platform::ui::Button>()->OnClick += [ref = platform::Ref<MetaGameEditItem>(&item)] {
            if (MetaGameEditItem* i = ref.Get()) i->OnEditButtonClick();
        };
        // The list keeps the order of desc.SlotIds().
        panel.m_editButtons.emplace_back(item);
    }

    GameObject& pointer = core::ui::build::Picture(root, "TutorialPointer", At({0.0f, 0.0f}, {0.0f, 0.0f}, {110.0f, 110.0f}),
                                                   kGold);
    // The pointer is drawn over other controls, so it must not catch the click meant for what lies
    // beneath it.
    pointer.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    pointer.SetActive(false);
    panel.m_tutorView = pointer.GetHandle();

    // This button hangs under root rather than in the menu or edit group, so fading either group
    // leaves it alone. It starts with an empty label and hidden.
    GameObject& income = Button(root, "PassiveIncomeButton", "", At({0.0f, 1.0f}, {170.0f, -110.0f}, {260.0f, 110.0f}), kGold,
                                Call(panel, &MetaGamePanel::OnPassiveIncomeButtonClick), 44);
    panel.m_passiveIncomeButtonRoot = income.GetHandle();
    // The label is looked up once, while the button is still active, and kept so that the text can
    // be changed without another search.
    panel.m_passiveIncomeText = platform::Ref<platform::ui::Text>(income.GetComponentInChildren<platform::ui::Text>());
    income.SetActive(false);
}

}  // namespace meta::gallery
