#pragma once
// The gallery's screen: the start button that leads to the next level, settings, arrows
// to the previous and next unlocked room, edit mode with one button over each item of
// the room, the pointer at the covered picture while a reveal waits, and the button that
// collects the passive income. Its de-initialisation completes the menu state.

#include <memory>
#include <vector>

#include "core/ui/ui_panel.h"
#include "game/progress/local_date_time.h"
#include "meta/gallery/ui/meta_game_edit_item.h"
#include "meta/gallery/ui/meta_game_panel_data.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace core {
class User;
}
namespace gamecore {
class IStateComplete;
}
namespace platform::l10n {
class Localization;
}

namespace meta::gallery {

struct MetaGamePanelDesc {
    float ViewTime = 0.5f;  // seconds of every fade
};

class MetaGamePanel final : public core::UiPanel<MetaGamePanelData> {
public:
    static constexpr const char* FullName = "MetaGamePanel";
    static constexpr const char* IncomeTerm = "passive_income";
    static constexpr const char* IncomeFormat = "+{0}$";

    explicit MetaGamePanel(MetaGamePanelDesc desc = {}) : m_desc(desc) {}
    const MetaGamePanelDesc& Desc() const { return m_desc; }

    // Set by the template.
    platform::Handle<platform::GameObject> m_startGameButton;
    platform::Handle<platform::GameObject> m_editButton;
    platform::Handle<platform::GameObject> m_nextRoom;
    platform::Handle<platform::GameObject> m_prevRoom;
    platform::Handle<platform::GameObject> m_tutorView;
    platform::Ref<platform::ui::CanvasGroup> m_menuGroup;
    platform::Ref<platform::ui::CanvasGroup> m_editGroup;
    platform::Handle<platform::GameObject> m_passiveIncomeButtonRoot;
    platform::Ref<platform::ui::Text> m_passiveIncomeText;
    std::vector<platform::Ref<MetaGameEditItem>> m_editButtons;

    void Construct(platform::di::Container& container) override;
    void Initialize(core::UIPanelDataPtr data) override;
    void UpdatePanel(core::UIPanelDataPtr data) override;
    void DeInitialize() override;
    void Tick() override;

    void OnStartGameButtonClick();
    void OnSettingsButtonClick();
    void OnNextRoomButtonClick();
    void OnPrevRoomButtonClick();
    void OnPassiveIncomeButtonClick();
    void OnShowEditMode();
    void OnHideEditMode();
    void OnEditItem(const std::string& uiId);

    bool IsMenuVisible() const { return m_isMenuVisible; }
    bool IsVisible() const { return m_isVisible; }
    bool IsIncomeWaitRunning() const;

private:
    void UpdateElements();
    void UpdatePassiveIncomeButton();
    void ChangePanelVisible(bool visible);
    void StopFades();
    // Screen point of a world position through the gallery's camera, as a point of the
    // panel's canvas; none when it cannot be seen.
    bool PlaceAt(platform::GameObject& object, glm::vec3 world) const;
    platform::Routine VisibilityFade(bool visible);
    platform::Routine EditFade();
    platform::Routine IncomeWait(game::LocalDateTime until);

    MetaGamePanelDesc m_desc;
    core::User* m_user = nullptr;
    gamecore::IStateComplete* m_stateComplete = nullptr;
    const platform::l10n::Localization* m_l10n = nullptr;
    std::vector<std::pair<platform::Ref<MetaGameEditItem>, platform::Handle<platform::GameObject>>> m_editTransforms;
    std::vector<platform::Subscription> m_editSubscriptions;
    bool m_isMenuVisible = true;
    bool m_isVisible = true;
    bool m_layoutPending = false;  // data came while the panel was not shown
    platform::RoutineHandle m_visibilityFade;
    platform::RoutineHandle m_editFade;
    platform::RoutineHandle m_incomeWait;
};

}  // namespace meta::gallery
