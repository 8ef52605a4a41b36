#pragma once
// Settings assets made from content JSON: each class is registered once, in its
// layer's type registration (core/core_layer.cpp, gamecore/gamecore_layer.cpp, ...),
// with the name its documents use in "$type" and the interfaces it is bound under:
//   ConfigAssetTypes::Register<LoadingLogoConfig>("LoadingLogoConfig");
// Only that .cpp instantiates the asset's reader. An asset with `void Link(Container&)`
// is linked to what the container already binds (services, other assets it names by id)
// before it is bound itself.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace core {

class ConfigAssetTypes {
public:
    // Reads the asset from its document and binds it under its class and interfaces, as
    // the object. A member that cannot be read keeps its default, the rest is used: the
    // game goes on without that one setting. False (with an error naming `source`, the
    // file, and each refused member) when something was refused.
    using Binder = std::function<bool(const nlohmann::json& document, platform::di::Container& container,
                                      std::string_view source)>;

    static std::map<std::string, Binder>& All() {
        static std::map<std::string, Binder> binders;
        return binders;
    }

    template <class T, class... Interfaces>
    static void Register(const std::string& typeName) {
        All()[typeName] = [typeName](const nlohmann::json& document, platform::di::Container& container,
                                     std::string_view source) {
            auto asset = std::make_shared<T>();
            const auto result = platform::json::FromJson(document, *asset);
            if (!result.Ok())
                platform::Log::Error(platform::Str("Config asset ", typeName, " in '", source, "': ", result.Message(),
                                                   " (left at the defaults)"));
            if constexpr (requires(T& t, platform::di::Container& c) { t.Link(c); }) asset->Link(container);
            container.Bind<T, Interfaces...>().FromInstance(asset);
            return result.Ok();
        };
    }

    // Registers when constructed (a test's own asset, one line next to it).
    template <class T, class... Interfaces>
    struct Registration {
        explicit Registration(const std::string& typeName) { Register<T, Interfaces...>(typeName); }
    };

    // Binds one asset document ({"$type": name, ...}) read from `source` (named in
    // errors); unknown types are logged and bind nothing.
    static bool Bind(const nlohmann::json& document, platform::di::Container& container, std::string_view source = "content");
};

}  // namespace core
