/*
 * Builds plain versions of four level panels and offers them for those that have a key in the
 * panel tables but no asset in the store. RegisterMissing adds a template and a catalogue entry
 * that points to it, and the matching Build function later fills the root object it is given. The
 * buttons then drive the level or the panel's callback through the panel's data, which is read at
 * the time of the click because it is not there yet while building.
 */
#include "app/level_panels_standin.h"

#include <string>

#include "core/ui/ui_manager.h"
#include "core/ui/ui_panels.h"
#include "game/level/quelmo_level_info.h"
#include "game/ui/level_panels.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/engine/template_registry.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app {

namespace {

using platform::GameObject;

// The RectTransform is added here because AddButton fetches it and dereferences it without a
// check.
GameObject& Child(GameObject& parent, const std::string& name) {
    GameObject& child = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    child.AddComponent<platform::ui::RectTransform>();
    return child;
}

// A button of 320 x 120 canvas units at a point of the panel (anchors in 0..1).
platform::ui::Button& AddButton(GameObject& panel, const std::string& name, glm::vec2 anchor) {
    GameObject& object = Child(panel, name);
    auto& rect = *object.GetComponent<platform::ui::RectTransform>();
    // Equal anchors pin the button to one point, so the size delta is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta({320.0f, 120.0f});
    object.AddComponent<platform::ui::Image>();
    Child(object, "Label").AddComponent<platform::ui::Text>(name);
    return object.AddComponent<platform::ui::Button>();
}

GameObject& PanelRoot(GameObject& root) {
    auto& rect = root.AddComponent<platform::ui::RectTransform>();
    // Anchors from corner to corner with a zero size delta make the root cover its parent.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return root;
}

// The HUD's play button; an instant start presses it as soon as the data arrives.
class StandInHud final : public platform::Component {
public:
    void Bind(game::HudPanel& panel, platform::ui::Button& play) {
        m_panel = panel;
        m_play = play;
        // The handler holds a plain this. That relies on the button being a child of the object
        // that carries this component, so that both go away together.
        play.OnClick += [this] { Play(); };
    }

protected:
    void Update() override {
        game::HudPanel* panel = m_panel.Get();
        if (!panel || !panel->Data()) return;
        // An instant start fires once for each data object, not on every frame. Holding m_seen as
        // a shared pointer keeps the old data alive, so new data cannot turn up at the same
        // address and be missed.
        if (panel->Data() != m_seen) {
            m_seen = panel->Data();
            if (m_seen->IsInstantStart) Play();
        }
    }

private:
    void Play() {
        game::HudPanel* panel = m_panel.Get();
        game::QuelmoLevelInfo* level = panel && panel->Data() ? panel->Data()->LevelInfo : nullptr;
        // Without a level the press does nothing and the button stays visible for another try.
        // With one, the button is hidden before the level starts moving.
        if (!level) return;
        if (auto* play = m_play.Get()) play->GetGameObject().SetActive(false);
        level->StartMoving();
    }

    platform::Ref<game::HudPanel> m_panel;
    platform::Ref<platform::ui::Button> m_play;
    std::shared_ptr<game::HudPanelData> m_seen;
};

void BuildHud(GameObject& root) {
    PanelRoot(root);
    auto& panel = root.AddComponent<game::HudPanel>();
    auto& play = AddButton(root, "PlayButton", {0.5f, 0.25f});
    root.AddComponent<StandInHud>().Bind(panel, play);
}

void BuildUpgrades(GameObject& root) {
    PanelRoot(root);
    auto& panel = root.AddComponent<game::UpgradeParamsPanel>();
    auto& close = AddButton(root, "CloseButton", {0.5f, 0.2f});
    // The lambda keeps a Ref instead of a pointer, so a click after the panel is gone finds null
    // and does nothing. Data and callback may be absent too.
    close.OnClick += [ref = platform::Ref<game::UpgradeParamsPanel>(panel)] {
        game::UpgradeParamsPanel* p = ref.Get();
        if (p && p->Data() && p->Data()->OnCloseCallback) p->Data()->OnCloseCallback();
    };
}

void BuildPencilCase(GameObject& root) {
    PanelRoot(root);
    auto& panel = root.AddComponent<game::PencilCasePanel>();
    const platform::Ref<game::PencilCasePanel> ref(panel);
    AddButton(root, "VideoButton", {0.5f, 0.35f}).OnClick += [ref] {
        game::PencilCasePanel* p = ref.Get();
        if (!p || !p->Data() || !p->Data()->LevelInfo) return;
        // The level is copied to a local before the panel is hidden, so the last call does not
        // depend on the panel still having its data.
        game::QuelmoLevelInfo* level = p->Data()->LevelInfo;
        // A level without a container or UI manager skips the hiding but is still told of the
        // player's choice, so it is not left waiting. The other button follows the same steps and
        // reports the refusal.
        if (auto* ui = level->Container() ? level->Container()->TryResolve<core::UIManager>() : nullptr)
            ui->HidePanel<game::PencilCasePanel>();
        level->OnPlayerGetAdditionalPencils();
    };
    AddButton(root, "NoThanksButton", {0.5f, 0.15f}).OnClick += [ref] {
        game::PencilCasePanel* p = ref.Get();
        if (!p || !p->Data() || !p->Data()->LevelInfo) return;
        game::QuelmoLevelInfo* level = p->Data()->LevelInfo;
        if (auto* ui = level->Container() ? level->Container()->TryResolve<core::UIManager>() : nullptr)
            ui->HidePanel<game::PencilCasePanel>();
        level->OnPlayerDismissAdditionalPencils();
    };
}

// Only the panel component is added, with no buttons, so this panel offers nothing to press.
void BuildSettings(GameObject& root) {
    PanelRoot(root);
    root.AddComponent<game::SettingsPanel>();
}

}  // namespace

int LevelPanelsStandIn::RegisterMissing(platform::TemplateRegistry& templates, platform::assets::AssetStore& assets) {
    struct Entry {
        const char* FullName;
        void (*Build)(GameObject&);
    };
    const Entry entries[] = {{game::HudPanel::FullName, &BuildHud},
                             {game::UpgradeParamsPanel::FullName, &BuildUpgrades},
                             {game::PencilCasePanel::FullName, &BuildPencilCase},
                             {game::SettingsPanel::FullName, &BuildSettings}};
    int added = 0;
    for (const Entry& entry : entries) {
        std::string key;
        for (const core::PanelTable* table : core::UIPanelsGuidProviders()) {
            // The first table that knows the name wins. Later ones are still visited, but a key
            // already found is not replaced.
            if (auto found = table->Find(entry.FullName); found && key.empty()) key = *found;
        }
        // A panel that no table lists cannot be given an entry, and one that already has an asset
        // keeps it.
        if (key.empty() || assets.Find(key)) continue;
        const std::string templateKey = std::string("StandIn") + entry.FullName;
        // The template is registered ahead of the entry that names it. An existing template of
        // that name is kept, and the catalogue entry is added all the same.
        if (!templates.Has(templateKey)) templates.Register(templateKey, entry.Build);
        // Key and names go into the JSON text unescaped, so they must not contain quotes or
        // backslashes.
        assets.LoadCatalogueText(platform::Str(R"({"entries": [{"key": ")", key, R"(", "name": ")", entry.FullName,
                                               R"(", "type": "Template", "template": ")", templateKey, R"("}]})"),
                                 "level panel stand-ins");
        ++added;
    }
    return added;
}

}  // namespace app
