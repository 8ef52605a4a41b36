#pragma once
// Base of the config assets whose marked fields remote configuration overwrites.

#include <string>
#include <utility>
#include <vector>

#include "core/remote/remote_field.h"

namespace core {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // Lists the marked fields, base class first.
    virtual void RegisterRemoteFields(RemoteFields& fields) = 0;

    // "key - value \n" for every marked field, in order.
    std::string GetConfigJson();
    void SetJsonToConfig(const std::string& fieldName, const std::string& value);
};

struct RemoteConfigExtensions {
    // Every marked field with its suffix provider applied, in order.
    static RemoteFields MarkedFields(RemoteConfig& config);
    // Key to compact JSON of the current value; a key listed twice throws
    // std::invalid_argument.
    static std::vector<std::pair<std::string, std::string>> GetRemappedData(RemoteConfig& config);
    // Parses the value into every marked field whose key equals fieldName; invalid
    // texts leave the field unchanged. Returns how many fields took the value.
    static int SetJson(RemoteConfig& config, const std::string& fieldName, const std::string& value);
};

}  // namespace core
