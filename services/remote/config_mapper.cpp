/*
 * Feeds each marked field its key's text from the manager and, where that fails to parse, the last
 * text stored for that key.
 */
#include "services/remote/config_mapper.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/remote/remote_config.h"
#include "services/remote/firebase_manager.h"

namespace services {

int ConfigMapper::SetRemappedData(core::RemoteConfig& config, FirebaseManager& manager) {
    // Before the SDK is ready no field is touched and no issue is raised.
    if (!manager.IsReady.Value()) return 0;
    int taken = 0;
    core::RemoteFields fields = core::RemoteConfigExtensions::MarkedFields(config);
    for (const core::RemoteField& field : fields.All()) {
        const std::string key = field.Name();
        const std::string received = manager.GetConfig(key);
        if (field.TrySet(received)) {
            manager.SetDefaultValue(key, received);
            ++taken;
            continue;
        }
        // An empty string comes back for a key that has never parsed in this run.
        const std::string lastGood = manager.GetDefaultConfig(key);
        if (!field.TrySet(lastGood)) continue;
        const std::string applied = field.CurrentValue().dump();
        manager.SetDefaultValue(key, applied);
        manager.HandleRemoteConfigIssue(key, received, applied);
    }
    return taken;
}

}  // namespace services
