/*
 * Keeps the latest attribution answer, with one media source renamed, for MediaSource and
 * Dictionary to read.
 */
#include "services/ua/conversion_data.h"

#include <utility>

#include "platform/log/log.h"

namespace services {

void ConversionData::Init(std::map<std::string, std::string> dictionary) {
    m_conversionDataDictionary = std::move(dictionary);
    auto it = m_conversionDataDictionary.find(MediaSourceParam);
    if (it != m_conversionDataDictionary.end() && it->second == "restricted") {
        // Changed in the stored map itself, so Dictionary shows the new name too; other values
        // stay as they came.
        it->second = "facebook ads";
        platform::Log::Info("ConversionData: media source \"restricted\" is read as \"facebook ads\"");
    }
}

std::string ConversionData::MediaSource() const {
    const auto it = m_conversionDataDictionary.find(MediaSourceParam);
    return it == m_conversionDataDictionary.end() ? std::string() : it->second;
}

}  // namespace services
