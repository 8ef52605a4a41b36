#pragma once
// Settings assets made from content JSON: each class registers once, next to the
// class, with the name its documents use in "$type" and the interfaces it is bound
// under.
//   inline const ConfigAssetTypes::Registration<LoadingLogoConfig> kLoadingLogoConfigAsset{"LoadingLogoConfig"};

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace core {

class ConfigAssetTypes {
public:
    // Reads the asset from its document and binds it under its class and interfaces,
    // as the object. False (and an error logged) when the document cannot be read.
    using Binder = std::function<bool(const nlohmann::json& document, platform::di::Container& container)>;

    static std::map<std::string, Binder>& All() {
        static std::map<std::string, Binder> binders;
        return binders;
    }

    template <class T, class... Interfaces>
    struct Registration {
        explicit Registration(const std::string& typeName) {
            All()[typeName] = [typeName](const nlohmann::json& document, platform::di::Container& container) {
                auto asset = std::make_shared<T>();
                const auto result = platform::json::FromJson(document, *asset);
                if (!result.Ok()) {
                    platform::Log::Error(platform::Str("Config asset ", typeName, " cannot be read: ", result.Message()));
                    return false;
                }
                container.Bind<T, Interfaces...>().FromInstance(asset);
                return true;
            };
        }
    };

    // Binds one asset document ({"$type": name, ...}); unknown types are logged.
    static bool Bind(const nlohmann::json& document, platform::di::Container& container);
};

}  // namespace core
