/*
 * Answers questions about a colour by scanning the authored settings list from the front, so the
 * first entry of a type wins in every single-colour lookup. The trail, effect and material getters
 * share Find and report a missing type through LogMissing before falling back; IsColorAvailable
 * does its own scan with its own message.
 */
#include "game/configs/colors_config.h"

#include "platform/log/log.h"
#include "platform/text/format.h"

namespace game {

namespace {

void LogMissing(ColorType type) {
    platform::Log::Error(platform::text::Format("There are no settings for ColorType {0}!", std::string(ToString(type))));
}

}  // namespace

std::map<ColorType, ColorsConfig::ColorSettings> ColorsConfig::SettingsDict() const {
    std::map<ColorType, ColorSettings> dict;
    // emplace leaves an existing key alone, so of two Red entries the first stays, in agreement
    // with Find; assigning by key would keep the last.
    for (const auto& settings : m_settings) dict.emplace(settings.type, settings);
    return dict;
}

// The result points into m_settings, so it is valid only until that list changes. The same holds
// for the pointer GetPencilMaterials hands out.
const ColorsConfig::ColorSettings* ColorsConfig::Find(ColorType type) const {
    for (const auto& settings : m_settings)
        if (settings.type == type) return &settings;
    return nullptr;
}

ColorType ColorsConfig::GetRandomAvailableColor(platform::Random& random) const {
    std::vector<ColorType> available;
    for (const auto& settings : m_settings)
        if (settings.available) available.push_back(settings.type);
    // Must come before the draw: an empty list has no index to pick.
    if (available.empty()) {
        platform::Log::Error("there are no available colors!");
        return ColorType::None;
    }
    return available[static_cast<size_t>(random.Range(0, static_cast<int>(available.size())))];
}

bool ColorsConfig::IsColorAvailable(ColorType type) const {
    for (const auto& settings : m_settings)
        if (settings.type == type) return settings.available;
    platform::Log::Error(platform::Str("There are no settings for color ", ToString(type)));
    return false;
}

glm::vec4 ColorsConfig::GetTrailColor(ColorType type) const {
    if (const ColorSettings* settings = Find(type)) return settings->trailColor;
    LogMissing(type);
    return ConfigColor::Black();
}

glm::vec4 ColorsConfig::GetFxColor(ColorType type) const {
    if (const ColorSettings* settings = Find(type)) return settings->fxColor;
    LogMissing(type);
    return ConfigColor::Black();
}

const std::vector<PencilMaterial>* ColorsConfig::GetPencilMaterials(ColorType type) const {
    if (const ColorSettings* settings = Find(type)) return &settings->pencilMaterials;
    LogMissing(type);
    return nullptr;
}

}  // namespace game
