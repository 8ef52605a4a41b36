#pragma once
// The epic-pencil offer after a level: "TemporaryRewardModule" shows when an epic pencil
// picked up in the level names an epic pencil config; its UI role shows the game's panel
// (temporary_reward_panel.h) and hides the module when that panel has hidden, which lets
// the result-screen queue go on. The level and the module share the picked-up ids through
// one data model (game/progress/temporary_reward.h).

#include <string>
#include <vector>

#include "core/modules/depended_ui.h"
#include "core/modules/module.h"
#include "core/modules/module_role.h"
#include "core/modules/module_show_validator.h"
#include "core/modules/module_ui_panel.h"
#include "game/configs/epic_pencils_config.h"
#include "platform/common/subscription.h"

namespace core {
class ModulesController;
}

namespace meta {

class TemporaryRewardModule final : public core::ModuleRole<TemporaryRewardModule, core::Module> {
public:
    static constexpr const char* Name = "TemporaryRewardModule";
};

namespace TemporaryReward {

// The pencil the offer is for: the first picked-up id that names an entry of the epic
// pencils config (an id without one is passed over, so the preview always has a skin);
// null when none does.
const game::EpicPencilsConfig::EpicPencilItem* OfferedEpic(const std::vector<std::string>& pickedUp,
                                                           const game::EpicPencilsConfig* config);

// Shows the offer exactly when there is a pencil to offer (OfferedEpic).
class Validator final : public core::ModuleShowValidator {
public:
    static constexpr const char* TypeName = "TemporaryRewardValidator";
    bool CanShow(const core::BaseModule::ArgsPtr& args) override;
    void Inject(platform::di::Container& container) override { m_container = &container; }

private:
    platform::di::Container* m_container = nullptr;
};

}  // namespace TemporaryReward

// The panel's data: the module that shows it.
class TemporaryRewardShowArgs final : public core::ModuleUiPanelData<TemporaryRewardModule> {
public:
    using ModuleUiPanelData::ModuleUiPanelData;
};

class TemporaryRewardModuleUi final
    : public core::ModuleRole<TemporaryRewardModuleUi, core::ModuleUi<TemporaryRewardModule>> {
public:
    static constexpr const char* Name = "TemporaryRewardModuleUi";

protected:
    void ResolveRole(platform::di::Container& container) override;
    void OnShow() override;
    void OnHide() override;
    core::UIPanelDataPtr CreatePanelData() override;

private:
    void OnPanelHide(core::UIPanel& panel);

    core::ModulesController* m_modules = nullptr;
    platform::Subscription m_panelHide;
};

}  // namespace meta
