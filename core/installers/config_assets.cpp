/*
 * Picks the binder registered under a document's "$type" and lets it read and bind the asset,
 * passing on its verdict.
 */
#include "core/installers/config_assets.h"

namespace core {

bool ConfigAssetTypes::Bind(const nlohmann::json& document, platform::di::Container& container) {
    if (!document.is_object() || !document.contains("$type") || !document["$type"].is_string()) {
        platform::Log::Error("A config asset needs an object with a \"$type\" name");
        return false;
    }
    const std::string type = document["$type"].get<std::string>();
    // Uses find, because operator[] would add an empty binder for an unknown name.
    auto it = All().find(type);
    if (it == All().end()) {
        platform::Log::Error(platform::Str("Unknown config asset type '", type, "'"));
        return false;
    }
    return it->second(document, container);
}

}  // namespace core
