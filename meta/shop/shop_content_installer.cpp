/*
 * Reads the shop config and the skins and hands them to the container, the rewards manager and the
 * engine. InstallBindings runs the two parts one after the other, and a config that fails is
 * logged without stopping the skins. InstallSkins registers the templates before it reads the
 * rewards, so it can return false with the templates already in the engine.
 */
#include "meta/shop/shop_content_installer.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/config/config_assets.h"
#include "core/modules/rewards/rewards_resources.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "meta/gallery/slots/skin_looks.h"
#include "meta/shop/shop_config.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/json/members.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace meta {

namespace {

void BindShopConfig(platform::di::Container& container) {
    auto* store = container.TryResolve<platform::assets::AssetStore>();
    const platform::assets::CatalogueEntry* entry = store ? store->Find(ShopConfig::AssetName) : nullptr;
    if (!entry) {
        platform::Log::Error(platform::Str("The shop config '", ShopConfig::AssetName, "' is not in the catalogue"));
        return;
    }
    std::ifstream in(entry->ResolvedPath);
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    const std::optional<nlohmann::json> document = platform::json::ParseText(text.str(), &problem);
    // A file that did not open leaves the stream failed and the text empty; both that and text
    // that does not parse end here, with nothing bound.
    if (!in || !document) {
        platform::Log::Error(platform::Str("The shop config '", entry->Path, "' cannot be read: ", problem));
        return;
    }
    core::ConfigAssetTypes::Bind(*document, container, entry->Path);
}

}  // namespace

bool ShopContentInstaller::InstallSkins(std::string_view text, platform::di::Container& container, platform::Engine& engine) {
    std::string problem;
    const std::optional<nlohmann::json> document = platform::json::ParseText(text, &problem);
    if (!document || !document->is_object()) {
        platform::Log::Error(platform::Str("The shop's skins '", ResourceName, "' are not a JSON object ", problem));
        return false;
    }
    // Copies just the members that describe looks, so ReadSkinLooks does not meet the rewards; a
    // member the document lacks is left out.
    nlohmann::json looksPart = nlohmann::json::object();
    for (const char* member : {"m_looks", "m_frameSettings"})
        if (document->contains(member)) looksPart[member] = (*document)[member];
    // Looks that cannot be read skip the templates but not the rewards below.
    if (const std::optional<SkinLooks> looks = ReadSkinLooks(looksPart, ResourceName))
        RegisterSkinTemplates(engine.GetTemplates(), looks->Looks, looks->FrameSettings);

    auto rewards = std::make_shared<core::RewardsResources>();
    const auto it = document->find("m_rewards");
    // A document without "m_rewards" gets a default result, which the test on the iterator below
    // still turns into a failure.
    const auto result = it != document->end() ? platform::json::FromJson(*it, *rewards) : platform::json::Result{};
    if (it == document->end() || !result.Ok()) {
        platform::Log::Error(platform::Str("The shop's skins in '", ResourceName, "' cannot be read: ", result.Message()));
        return false;
    }
    // The manager has to be bound before this runs, since the rewards are not kept for later.
    auto* manager = container.TryResolve<core::RewardsResourcesManager>();
    if (!manager) {
        platform::Log::Error("The shop's skins have no rewards manager to join");
        return false;
    }
    manager->AddRewardsResources(RewardsPath, std::move(rewards));
    return true;
}

void ShopContentInstaller::InstallBindings(platform::di::Container& container) {
    BindShopConfig(container);
    auto* resources = container.TryResolve<platform::resources::Resources>();
    // Without the resource service or the resource itself the text stays empty, which ends in the
    // error below.
    const std::optional<std::string> text =
        resources && resources->Exists(ResourceName) ? resources->Load(ResourceName) : std::nullopt;
    if (!text) {
        platform::Log::Error(platform::Str("The shop's skins resource '", ResourceName, "' is missing"));
        return;
    }
    InstallSkins(*text, container, GetEngine());
}

}  // namespace meta
