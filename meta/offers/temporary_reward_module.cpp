/*
 * Decides whether the epic-pencil offer may show and hides its module once the panel has gone. The
 * validator takes the picked-up ids from the shared data model and passes the offer when
 * OfferedEpic finds a match; the panel calls the same function on the same data to choose its
 * pencil. The UI role listens for hiding panels between OnShow and OnHide.
 */
#include "meta/offers/temporary_reward_module.h"

#include <memory>

#include "core/modules/modules_controller.h"
#include "core/ui/ui_manager.h"
#include "game/progress/temporary_reward.h"
#include "meta/offers/temporary_reward_panel.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace meta {

namespace TemporaryReward {

// The order of the ids decides, not that of the config: ids {a, b} against items b, a give the
// entry of a. The result points into config->Items, so it is valid only while that list stays
// unchanged.
const game::EpicPencilsConfig::EpicPencilItem* OfferedEpic(const std::vector<std::string>& pickedUp,
                                                           const game::EpicPencilsConfig* config) {
    if (!config) return nullptr;
    for (const std::string& id : pickedUp)
        for (const auto& item : config->Items)
            if (item.Config && item.Config->Id() == id) return &item;
    return nullptr;
}

bool Validator::CanShow(const core::BaseModule::ArgsPtr&) {
    auto* model = m_container ? m_container->TryResolve<game::TemporaryReward::DataModel>() : nullptr;
    if (!model) {
        platform::Log::Warning("TemporaryReward validator: no temporary-reward data; the offer does not show");
        return false;
    }
    const auto& picked = model->Data().TemporaryItems;
    // A level without a pick-up is the ordinary case and ends quietly; the warning below is for
    // ids that match no config.
    if (picked.empty()) return false;
    if (OfferedEpic(picked, m_container->TryResolve<game::EpicPencilsConfig>())) return true;
    platform::Log::Warning(platform::Str("TemporaryReward validator: no picked-up id names an epic pencil (first: ",
                                         picked.front(), "); the offer does not show"));
    return false;
}

}  // namespace TemporaryReward

void TemporaryRewardModuleUi::ResolveRole(platform::di::Container& container) {
    ModuleRole::ResolveRole(container);
    m_modules = container.TryResolve<core::ModulesController>();
}

void TemporaryRewardModuleUi::OnShow() {
    ModuleUi::OnShow();
    if (core::UIManager* ui = UiManager())
        m_panelHide = ui->EventPanelHide.Connect([this](core::UIPanel& panel) { OnPanelHide(panel); });
}

void TemporaryRewardModuleUi::OnHide() {
    m_panelHide.Reset();
    ModuleUi::OnHide();
}

core::UIPanelDataPtr TemporaryRewardModuleUi::CreatePanelData() {
    TemporaryRewardModule* module = Module();
    return module ? std::make_shared<TemporaryRewardShowArgs>(*module) : ModuleUi::CreatePanelData();
}

void TemporaryRewardModuleUi::OnPanelHide(core::UIPanel& panel) {
    core::UIManager* ui = UiManager();
    TemporaryRewardModule* module = Module();
    if (!ui || !module || !m_modules) return;
    const auto& guids = ui->PanelGuids();
    auto it = guids.find(TemporaryRewardPanel::FullName);
    if (it == guids.end() || panel.PanelId() != it->second) return;
    // Dropped before HideModule, so a later hide event does not enter this handler again.
    m_panelHide.Reset();
    if (module->IsShowed().Value()) m_modules->HideModule(*module);
}

}  // namespace meta
