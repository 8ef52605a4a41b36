#include "game/coloring/coloring_config.h"

#include "platform/log/log.h"

namespace game::coloring {

const ColoringItem* ColoringConfig::GetColoringItemParams(int id) const {
    if (m_items.empty()) {
        platform::Log::Error(platform::Str("ColoringConfig has no pictures (asked for id ", id, ")"));
        return nullptr;
    }
    for (const ColoringItem& item : m_items)
        if (item.Id == id) return &item;
    return &m_items.back();
}

const PictureData* ColoringConfig::GetColoringItem(int id) const {
    const ColoringItem* item = GetColoringItemParams(id);
    return item ? &item->Picture : nullptr;
}

std::vector<std::string> LoadColoringConfig(const nlohmann::json& document, ColoringConfig& config) {
    std::vector<std::string> problems;
    const platform::json::Result result = platform::json::FromJson(document, config);
    if (!result.Ok()) problems.push_back("coloring_config: " + result.Message());
    if (config.Items().empty()) problems.push_back("coloring_config: no pictures");
    for (const ColoringItem& item : config.Items())
        for (std::string& problem : CheckPicture(item.Picture)) problems.push_back(std::move(problem));
    for (const std::string& problem : problems) platform::Log::Error(problem);
    return problems;
}

}  // namespace game::coloring
