/*
 * Drives the gallery screen from the panel data: each update lays out buttons, arrows, tutorial
 * pointer and income button again. Two canvas groups, menu and edit, share the screen; one flag
 * tells which is in front, and routines fade them. Edit buttons are paired with gallery slots by
 * UiId and moved every tick to their slot's projected point. Presses go back out through the
 * data's callbacks, the scene or the income controller. Data arriving before the panel is shown
 * waits for a later tick.
 */
#include "meta/gallery/ui/meta_game_panel.h"

#include <algorithm>

#include "core/modules/user/user.h"
#include "core/ui/panels/coins_awaiter.h"
#include "core/ui/panels/coins_panel.h"
#include "core/ui/ui_manager.h"
#include "game/ui/level_panel_data.h"
#include "game/ui/settings_panel.h"
#include "gamecore/states/state_manager_proxy.h"
#include "meta/gallery/passive_income.h"
#include "meta/gallery/scene_controller.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/l10n/localization.h"
#include "platform/render/camera.h"
#include "platform/text/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace meta::gallery {

namespace {

void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

// Alpha and raycast blocking are set together, because a group that is merely transparent would
// still catch presses.
void SetGroup(const platform::Ref<platform::ui::CanvasGroup>& group, float alpha, bool blocks) {
    if (platform::ui::CanvasGroup* g = group.Get()) {
        g->SetAlpha(alpha);
        g->SetBlocksRaycasts(blocks);
    }
}

void SetAlpha(const platform::Ref<platform::ui::CanvasGroup>& group, float alpha) {
    if (platform::ui::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
}

}  // namespace

// Each of these may be missing from the container and stay null, so their uses below test them
// first.
void MetaGamePanel::Construct(platform::di::Container& container) {
    UiPanel::Construct(container);
    m_user = container.TryResolve<core::User>();
    m_stateComplete = container.TryResolve<gamecore::IStateComplete>();
    m_l10n = container.TryResolve<platform::l10n::Localization>();
}

void MetaGamePanel::Initialize(core::UIPanelDataPtr data) {
    UiPanel::Initialize(std::move(data));
    // On opening, the groups jump to their state without a fade.
    SetGroup(m_menuGroup, m_isMenuVisible ? 1.0f : 0.0f, m_isMenuVisible);
    SetGroup(m_editGroup, m_isMenuVisible ? 0.0f : 1.0f, !m_isMenuVisible);
    // Dropped before connecting, so that initialising again leaves one subscription per button.
    m_editSubscriptions.clear();
    // The handlers hold a weak reference in place of this, so an event raised after the panel is
    // gone does nothing.
    platform::Ref<MetaGamePanel> self(this);
    for (const auto& ref : m_editButtons)
        if (MetaGameEditItem* item = ref.Get())
            m_editSubscriptions.push_back(item->OnEditEvent.Connect([self](const std::string& uiId) {
                if (MetaGamePanel* panel = self.Get()) panel->OnEditItem(uiId);
            }));
    UpdateElements();
}

void MetaGamePanel::UpdatePanel(core::UIPanelDataPtr data) {
    UiPanel::UpdatePanel(std::move(data));
    if (State() != PanelState::Show) {
        // Laid out once the panel has shown (Tick).
        m_layoutPending = true;
        return;
    }
    // Only a change starts a fade; refreshing the data with the same visibility must not restart
    // it.
    if (Data() && m_isVisible != Data()->IsVisible) ChangePanelVisible(Data()->IsVisible);
    UpdateElements();
}

void MetaGamePanel::DeInitialize() {
    // The room panel going away is what ends the menu state; not when the gallery itself
    // is closing (the state has been left already).
    SceneController* scene = Data() ? Data()->Scene.Get() : nullptr;
    // With no data or no scene the state is still completed; only a scene that reports closing
    // prevents it.
    if (m_stateComplete && !(scene && scene->IsClosing())) m_stateComplete->OnStateComplete();
    StopFades();
    StopRoutine(m_incomeWait);
    m_incomeWait = {};
    m_editSubscriptions.clear();
    m_editTransforms.clear();
    UiPanel::DeInitialize();
}

void MetaGamePanel::Tick() {
    // However many updates came before the panel was shown, they lead to one layout, made from the
    // latest data.
    if (m_layoutPending && State() == PanelState::Show) {
        m_layoutPending = false;
        if (Data() && m_isVisible != Data()->IsVisible) ChangePanelVisible(Data()->IsVisible);
        UpdateElements();
    }
    // Repeated each tick so the buttons stay on their items when the camera or the items move. A
    // button or point that no longer exists is skipped.
    for (const auto& [item, anchor] : m_editTransforms)
        if (MetaGameEditItem* button = item.Get())
            if (platform::GameObject* point = anchor.Get()) PlaceAt(button->GetGameObject(), point->GetTransform().Position());
}

// Projects the world point to screen pixels, divides by the canvas scale, and subtracts the
// anchor's place in the parent. With 2 pixels per unit, a parent of 800 by 600 at the origin and a
// centre anchor, pixel (1200, 400) becomes (600, 200) and the position (200, -100). On false the
// object keeps its old place.
bool MetaGamePanel::PlaceAt(platform::GameObject& object, glm::vec3 world) const {
    SceneController* scene = Data() ? Data()->Scene.Get() : nullptr;
    platform::Camera* camera = scene ? scene->WorldCamera() : nullptr;
    auto* rect = object.GetComponent<platform::ui::RectTransform>();
    auto* canvas = object.GetComponentInParent<platform::ui::Canvas>();
    platform::ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!camera || !rect || !canvas || !parent) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // A point behind the camera would project to a misleading place on the screen.
    if (screen.z < 0.0f) return false;
    const glm::vec2 ppu = canvas->PixelsPerUnit();
    if (ppu.x <= 0.0f || ppu.y <= 0.0f) return false;
    const platform::Rect area = parent->GetWorldRect();
    const glm::vec2 anchor = rect->AnchorMin();
    const glm::vec2 anchorPoint = area.Min() + anchor * glm::vec2(area.Width, area.Height);
    rect->SetAnchoredPosition(glm::vec2(screen) / ppu - anchorPoint);
    return true;
}

void MetaGamePanel::UpdateElements() {
    const MetaGamePanelData* data = Data().get();
    if (!data) return;
    const bool menu = !data->IsItemSelected && !data->IsTutorial;
    SetActive(m_startGameButton, menu);
    SetActive(m_editButton, menu);
    SetActive(m_prevRoom, data->CurrentRoom > 0 && !data->IsTutorial);
    // MaxRooms is compared as the last index that can be reached, not as a count: with 2, the
    // arrow shows in rooms 0 and 1 and hides in room 2.
    SetActive(m_nextRoom, data->CurrentRoom < data->MaxRooms && !data->IsTutorial);

    // Rebuilt on each layout, so that Tick never follows points of a room shown before.
    m_editTransforms.clear();
    for (const auto& ref : m_editButtons) {
        MetaGameEditItem* button = ref.Get();
        if (!button) continue;
        GalleryItem* item = nullptr;
        for (const auto& slot : data->GalleryItems)
            if (slot.Get() && slot.Get()->UiId() == button->UiId()) {
                item = slot.Get();
                break;
            }
        // A button whose id matches no slot in this room is hidden and gets no anchor.
        button->GetGameObject().SetActive(item != nullptr);
        if (!item) continue;
        if (platform::Transform* point = item->GetUiPoint())
            m_editTransforms.emplace_back(platform::Ref<MetaGameEditItem>(button), point->GetGameObject().GetHandle());
        // A first place at the item itself. The next Tick moves the button to the UI point if the
        // item has one; otherwise it stays here.
        PlaceAt(button->GetGameObject(), item->GetTransform().Position());
    }

    platform::GameObject* menuObject = m_menuGroup.Get() ? &m_menuGroup.Get()->GetGameObject() : nullptr;
    if (data->IsTutorial) {
        SetActive(m_tutorView, true);
        if (menuObject) menuObject->SetActive(false);
        if (platform::GameObject* pointer = m_tutorView.Get()) PlaceAt(*pointer, data->TutorialPosition);
    } else {
        SetActive(m_tutorView, false);
        if (menuObject) menuObject->SetActive(true);
    }
    UpdatePassiveIncomeButton();
}

// Ends in one of three ways: hidden when no income runs, shown with the amount when there is some,
// or hidden with a routine waiting for the next step. That routine calls this method again, which
// keeps the cycle going.
void MetaGamePanel::UpdatePassiveIncomeButton() {
    const MetaGamePanelData* data = Data().get();
    PassiveIncomeController* income = data ? data->PassiveIncome.get() : nullptr;
    if (!income || !income->IsRunning()) {
        SetActive(m_passiveIncomeButtonRoot, false);
        return;
    }
    const int value = income->GetCurrentIncomeValue();
    if (value > 0) {
        SetActive(m_passiveIncomeButtonRoot, true);
        // The built-in format serves when there is no localization or no such term: 25 gives
        // "+25$".
        std::string format = IncomeFormat;
        if (m_l10n)
            if (auto term = m_l10n->GetTranslation(IncomeTerm)) format = *term;
        if (platform::ui::Text* text = m_passiveIncomeText.Get()) text->SetText(platform::text::Format(format, value));
        return;
    }
    SetActive(m_passiveIncomeButtonRoot, false);
    // An earlier wait is stopped first, so repeated layouts never leave two running.
    StopRoutine(m_incomeWait);
    game::LocalDateTime until = income->GetNextUpdateIncomeTime();
    if (until == game::LocalDateTime::MinValue()) {
        m_incomeWait = {};
        return;  // the step length is unusable: nothing to wait for
    }
    until.Ticks += game::LocalDateTime::TicksPerSecond;  // a second past the boundary
    m_incomeWait = StartRoutine(IncomeWait(until));
}

platform::Routine MetaGamePanel::IncomeWait(game::LocalDateTime until) {
    // On the wall clock the income is measured with, not on game time.
    co_await platform::WaitUntil([this, until] {
        const MetaGamePanelData* data = Data().get();
        // Lost data ends the wait as well; the update that follows then just hides the button.
        return !data || !data->PassiveIncome || data->PassiveIncome->Now() >= until;
    });
    // Must be cleared before the update, which stops whatever routine this handle names and would
    // otherwise stop the one it is called from.
    m_incomeWait = {};
    UpdatePassiveIncomeButton();
}

bool MetaGamePanel::IsIncomeWaitRunning() const { return m_incomeWait && GetEngine().IsRoutineRunning(m_incomeWait); }

void MetaGamePanel::OnStartGameButtonClick() {
    SceneController* scene = Data() ? Data()->Scene.Get() : nullptr;
    if (!scene || !scene->IsCanPlay()) return;
    // The scene is told before the panel hides, because this panel's de-initialisation asks the
    // scene whether it is closing.
    scene->OnGameStarting();
    if (core::UIManager* ui = GetUIManager()) ui->HidePanel<core::CoinsPanel>();
    InvokeHidePanel();
}

void MetaGamePanel::OnSettingsButtonClick() {
    if (core::UIManager* ui = GetUIManager()) ui->ShowPanel<game::SettingsPanel>(std::make_shared<game::SettingsPanelData>());
}

void MetaGamePanel::OnNextRoomButtonClick() {
    // No range test here: UpdateElements hides the arrows at the first and last room.
    if (Data() && Data()->OnChangeRoom) Data()->OnChangeRoom(Data()->CurrentRoom + 1);
}

void MetaGamePanel::OnPrevRoomButtonClick() {
    if (Data() && Data()->OnChangeRoom) Data()->OnChangeRoom(Data()->CurrentRoom - 1);
}

void MetaGamePanel::OnEditItem(const std::string& uiId) {
    if (Data() && Data()->OnSelectItem) Data()->OnSelectItem(uiId);
}

void MetaGamePanel::OnPassiveIncomeButtonClick() {
    PassiveIncomeController* income = Data() ? Data()->PassiveIncome.get() : nullptr;
    if (!income) return;
    // Read anew at the press, so the amount paid is the current one and not the one last written
    // on the button.
    const int value = income->GetCurrentIncomeValue();
    if (value > 0) {
        if (platform::di::SignalBus* bus = GetSignalBus())
            bus->Fire(core::CoinsAwaiter(value, m_passiveIncomeButtonRoot, nullptr));
        if (m_user) {
            m_user->SetCoinsCount(m_user->CoinsCount() + value);
            m_user->Save();
        }
        // Comes after the payment, which uses the value read above. The update below then hides
        // the button and starts the next wait, or shows what is still due.
        income->IncomeCollected();
    }
    UpdatePassiveIncomeButton();
}

// Both fades write the alpha of the same groups, so each start of a fade calls this first and only
// one runs.
void MetaGamePanel::StopFades() {
    StopRoutine(m_visibilityFade);
    StopRoutine(m_editFade);
    m_visibilityFade = {};
    m_editFade = {};
}

void MetaGamePanel::ChangePanelVisible(bool visible) {
    // Set at once and not at the end of the fade, so updates arriving meanwhile see no change.
    m_isVisible = visible;
    StopFades();
    m_visibilityFade = StartRoutine(VisibilityFade(visible));
}

// Fades only the group in front and keeps the other transparent. Presses are switched at the
// start, so a panel being hidden stops reacting before it has faded out.
platform::Routine MetaGamePanel::VisibilityFade(bool visible) {
    const bool menu = m_isMenuVisible;
    SetGroup(m_editGroup, visible && !menu ? 1.0f : 0.0f, visible && !menu);
    SetGroup(m_menuGroup, visible && menu ? 1.0f : 0.0f, visible && menu);
    const platform::Ref<platform::ui::CanvasGroup> front = menu ? m_menuGroup : m_editGroup;
    const float from = visible ? 0.0f : 1.0f;
    const float to = visible ? 1.0f : 0.0f;
    float elapsed = 0.0f;
    // The first pass sets the starting alpha before any frame is waited for. Hiding with ViewTime
    // 0.5, at 0.125 s t is 0.25 and alpha 0.75. A ViewTime of 0 skips the loop and jumps to the
    // end value.
    while (elapsed < m_desc.ViewTime) {
        const float t = m_desc.ViewTime > 0.0f ? std::clamp(elapsed / m_desc.ViewTime, 0.0f, 1.0f) : 1.0f;
        SetAlpha(front, from + (to - from) * t);
        co_await platform::NextFrame{};
        elapsed += GetEngine().GetTime().DeltaTime();
    }
    SetAlpha(front, to);
    m_visibilityFade = {};
}

void MetaGamePanel::OnShowEditMode() {
    // Set before the routine starts, since EditFade reads the flag to choose its direction.
    m_isMenuVisible = false;
    StopFades();
    m_editFade = StartRoutine(EditFade());
}

void MetaGamePanel::OnHideEditMode() {
    m_isMenuVisible = true;
    StopFades();
    m_editFade = StartRoutine(EditFade());
}

// Cross-fades the two groups with alphas that add up to 1: at a quarter of the way into edit mode
// the menu is at 0.75 and the edit group at 0.25. The incoming group takes presses from the start.
platform::Routine MetaGamePanel::EditFade() {
    const bool menu = m_isMenuVisible;
    if (auto* g = m_editGroup.Get()) g->SetBlocksRaycasts(!menu);
    if (auto* g = m_menuGroup.Get()) g->SetBlocksRaycasts(menu);
    const float menuFrom = menu ? 0.0f : 1.0f;
    const float menuTo = menu ? 1.0f : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < m_desc.ViewTime) {
        const float t = m_desc.ViewTime > 0.0f ? std::clamp(elapsed / m_desc.ViewTime, 0.0f, 1.0f) : 1.0f;
        const float menuAlpha = menuFrom + (menuTo - menuFrom) * t;
        SetAlpha(m_menuGroup, menuAlpha);
        SetAlpha(m_editGroup, 1.0f - menuAlpha);
        co_await platform::NextFrame{};
        elapsed += GetEngine().GetTime().DeltaTime();
    }
    // The loop ends without having drawn t = 1, so the exact end values are set here.
    SetAlpha(m_menuGroup, menuTo);
    SetAlpha(m_editGroup, 1.0f - menuTo);
    m_editFade = {};
}

}  // namespace meta::gallery
