#pragma once
// The gifts module's installer ("m_installer": "GiftInstaller"), the equip signal and the
// command that swaps one equipped item for another.

#include <memory>
#include <string>

#include "core/contracts/abstract_command.h"
#include "core/modules/scriptable_module_installer.h"
#include "core/modules/user/user.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace meta {

struct EquipItemSignal {
    std::string OldItemId;
    std::string NewItemId;
};

// Unequips the old id, equips the new one beside the other equipped items of its class
// (once: an equipped id is not pushed again), saves the user and fires EquipItemSignal.
class EquipItemCommand final : public core::AbstractCommand {
public:
    using Inject = platform::di::Inject<core::User, platform::di::SignalBus>;
    using Factory = platform::di::Factory<EquipItemCommand, std::string, std::string>;

    EquipItemCommand(std::string oldEquippedItemId, std::string newEquippedItemId, core::User& user,
                     platform::di::SignalBus& signals)
        : m_oldId(std::move(oldEquippedItemId)), m_newId(std::move(newEquippedItemId)), m_user(user), m_signals(signals) {}
    void Execute() override;

private:
    std::string m_oldId;
    std::string m_newId;
    core::User& m_user;
    platform::di::SignalBus& m_signals;
};

namespace Gift {

// Binds the gift data model into the container it installs into (the project's), so the
// module and the game's panel share one record; declares the equip signal and binds the
// command's factory.
class Installer final : public core::ScriptableModuleInstaller {
public:
    static constexpr const char* TypeName = "GiftInstaller";
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Gift

}  // namespace meta
