/*
 * Reads the class name a content document gives and logs names nothing is registered under;
 * NamedTypes::Create relies on both, which lets the header do with forward-declared JSON.
 */
#include "core/modules/named_types.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace core::detail {

std::string NamedTypeOf(const nlohmann::json& document) {
    if (document.is_string()) return document.get<std::string>();
    if (document.is_object()) {
        auto it = document.find("$type");
        if (it != document.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

void LogUnknownNamedType(const std::string& base, const std::string& name) {
    platform::Log::Error(platform::Str("Unknown ", base, " '", name, "'"));
}

}  // namespace core::detail
