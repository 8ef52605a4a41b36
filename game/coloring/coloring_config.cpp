/*
 * Looks pictures up by id, falling back to the last one, and fills a config from JSON.
 * LoadColoringConfig gathers its messages as it goes, drops the pictures that CheckPicture objects
 * to, then logs and returns the messages together.
 */
#include "game/coloring/coloring_config.h"

#include <nlohmann/json.hpp>

#include "platform/json/serializer.h"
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

std::vector<std::string> LoadColoringConfig(const nlohmann::json& document, ColoringConfig& config,
                                            std::string_view source) {
    std::vector<std::string> problems;
    const platform::json::Result result = platform::json::FromJson(document, config);
    if (!result.Ok()) problems.push_back(platform::Str(source, ": ", result.Message()));
    if (config.Items().empty()) problems.push_back(platform::Str(source, ": no pictures"));
    // Counted before the erase, so a list emptied by the checks is told apart from one that was
    // empty from the start: two bad pictures give read = 2 and "no picture is usable", an empty
    // list only "no pictures".
    const size_t read = config.Items().size();
    std::erase_if(config.Items(), [&](const ColoringItem& item) {
        std::vector<std::string> found = CheckPicture(item.Picture);
        for (std::string& problem : found) problems.push_back(platform::Str(source, ": ", problem));
        if (!found.empty()) problems.push_back(platform::Str(source, ": picture ", item.Id, " is left out"));
        return !found.empty();
    });
    if (read > 0 && config.Items().empty()) problems.push_back(platform::Str(source, ": no picture is usable"));
    for (const std::string& problem : problems) platform::Log::Error(problem);
    return problems;
}

}  // namespace game::coloring
