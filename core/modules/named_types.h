#pragma once
// Settings assets that content JSON names by class: show validators and module
// installers. Each class is registered once, in its layer's type registration, under
// the name the documents use in "$type":
//   NamedTypes<ScriptableModuleInstaller>::Register<GiftsInstaller>("GiftsInstaller");
// A class with a Visit member also reads its fields from the document.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/common/type_name.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace core {

template <class Base>
class NamedTypes {
public:
    using Maker = std::shared_ptr<Base> (*)(const nlohmann::json& document);

    static std::map<std::string, Maker>& All() {
        static std::map<std::string, Maker> makers;
        return makers;
    }

    template <class T>
    static void Register(const std::string& typeName) {
        All()[typeName] = &Make<T>;
    }
    // Registers when constructed (a test's own class, one line next to it).
    template <class T>
    struct Registration {
        explicit Registration(const std::string& typeName) { Register<T>(typeName); }
    };

    // A document is {"$type": name, ...fields} or just the name. None (logged) for an
    // unknown name or a document that cannot be read.
    static std::shared_ptr<Base> Create(const nlohmann::json& document) {
        std::string name;
        if (document.is_string()) name = document.get<std::string>();
        else if (document.is_object() && document.contains("$type") && document["$type"].is_string())
            name = document["$type"].get<std::string>();
        auto it = All().find(name);
        if (name.empty() || it == All().end()) {
            platform::Log::Error(platform::Str("Unknown ", platform::TypeName<Base>(), " '", name, "'"));
            return nullptr;
        }
        return it->second(document);
    }

private:
    template <class T>
    static std::shared_ptr<Base> Make(const nlohmann::json& document) {
        auto made = std::make_shared<T>();
        if constexpr (platform::json::Record<T>) {
            if (document.is_object()) {
                const auto result = platform::json::FromJson(document, *made);
                if (!result.Ok()) {
                    platform::Log::Error(platform::Str(platform::TypeName<T>(), " cannot be read: ", result.Message()));
                    return nullptr;
                }
            }
        }
        return made;
    }
};

}  // namespace core
