#pragma once
// Registering a class with NamedTypes: instantiates its reader, so only the layer's type
// registration (a .cpp) and tests that register their own classes include this.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/modules/named_types.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace core {

template <class Base>
template <class T>
void NamedTypes<Base>::Register(const std::string& typeName) {
    All()[typeName] = &Make<T>;
}

template <class Base>
template <class T>
std::shared_ptr<Base> NamedTypes<Base>::Make(const nlohmann::json& document) {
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

}  // namespace core
