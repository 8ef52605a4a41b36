#pragma once
// Base of the config assets whose marked fields remote configuration overwrites.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/remote/remote_field.h"

namespace core {

class RemoteConfig {
public:
    RemoteConfig() { Live().push_back(this); }
    RemoteConfig(const RemoteConfig&) : RemoteConfig() {}
    RemoteConfig& operator=(const RemoteConfig&) { return *this; }
    virtual ~RemoteConfig() { std::erase(Live(), this); }

    // Every remote config alive now, in creation order: remote values are mapped onto
    // the ones loaded when the values arrive.
    static const std::vector<RemoteConfig*>& Loaded() { return Live(); }

    // Lists the marked fields, base class first.
    virtual void RegisterRemoteFields(RemoteFields& fields) = 0;

    // "key - value \n" for every marked field, in order.
    std::string GetConfigJson();
    void SetJsonToConfig(const std::string& fieldName, const std::string& value);

private:
    static std::vector<RemoteConfig*>& Live() {
        static std::vector<RemoteConfig*> configs;
        return configs;
    }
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
    // Maps every key of the values onto every loaded remote config; returns how many
    // fields took a value.
    static int MapOntoLoaded(const std::vector<std::pair<std::string, std::string>>& values);
};

}  // namespace core
