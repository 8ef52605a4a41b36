/*
 * Builds a reward's log text from its dynamic class and its members as JSON.
 */
#include "core/modules/rewards/reward_config.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/common/type_name.h"
#include "platform/json/serializer.h"
#include "platform/json/type_registry.h"

namespace core {

std::string RewardConfig::ToString() const {
    std::string className = platform::DemangledName(typeid(*this));
    if (const auto colons = className.rfind("::"); colons != std::string::npos) className.erase(0, colons + 2);

    auto& registry = platform::json::TypeRegistry::Default();
    platform::json::Result result;
    platform::json::Writer writer(registry, result);
    nlohmann::json members = nlohmann::json::object();
    // The entry takes an untyped pointer, so the cast to const void* supplies the address of the
    // most derived object. Without an entry only RewardConfig's own Visit is reachable, which
    // writes m_name.
    if (const platform::json::TypeEntry* entry = registry.Find(typeid(*this)))
        entry->WriteMembers(dynamic_cast<const void*>(this), members, writer);
    else
        writer.WriteMembers(*this, members);
    return "[" + className + ": " + members.dump() + "]";
}

}  // namespace core
