/*
 * Carries out the equip swap and binds what the gifts module needs into its container.
 */
#include "meta/gifts/gift_installer.h"

#include "meta/gifts/gift_data.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"

namespace meta {

void EquipItemCommand::Execute() {
    m_user.UnequipItem(m_oldId);
    // An unknown new id equips nothing, yet the old item stays unequipped and the signal still
    // fires.
    if (auto item = m_user.GetItem(m_newId); item && !m_user.IsEquippedItem(*item)) m_user.EquipItem(item, false);
    m_user.Save();
    m_signals.TryFire(EquipItemSignal{m_oldId, m_newId});
    OnCompleted(true);
}

namespace Gift {

void Installer::InstallBindings(platform::di::Container& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    // Declares the signal only when a bus exists and does not have it yet.
    if (container.TryResolve<platform::di::SignalBus>() && !container.Resolve<platform::di::SignalBus>().IsDeclared<EquipItemSignal>())
        platform::di::DeclareSignal<EquipItemSignal>(container).OptionalSubscriber();
    container.BindFactory<EquipItemCommand::Factory>();
    BindData<DataModel>();
}

}  // namespace Gift

}  // namespace meta
