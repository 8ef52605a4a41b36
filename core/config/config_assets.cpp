/*
 * Picks the reader registered under a document's "$type" and hands the document over, so a type
 * must be registered before its documents are bound.
 */
#include "core/config/config_assets.h"

#include "platform/json/members.h"

namespace core {

bool ConfigAssetTypes::Bind(const nlohmann::json& document, platform::di::Container& container, std::string_view source) {
    std::string type;
    std::vector<std::string> errors;
    platform::json::Members members(document, errors);
    if (!members.IsObject() || !members.Require("$type") || !members.String("$type", type)) {
        platform::Log::Error(platform::Str("A config asset in '", source, "' needs an object with a \"$type\" name"));
        return false;
    }
    auto it = All().find(type);
    if (it == All().end()) {
        platform::Log::Error(platform::Str("Unknown config asset type '", type, "' in '", source, "'"));
        return false;
    }
    // False from here means that a member was refused, yet the asset is bound; the earlier returns
    // bind nothing.
    return it->second(document, container, source);
}

}  // namespace core
