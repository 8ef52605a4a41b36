#pragma once
// The install's conversion data from the attribution service (empty without an answer).

#include <map>
#include <string>

namespace services {

class ConversionData {
public:
    static constexpr const char* MediaSourceParam = "media_source";

    void Init(std::map<std::string, std::string> dictionary);
    // The "media_source" value, or empty.
    std::string MediaSource() const;
    const std::map<std::string, std::string>& Dictionary() const { return m_conversionDataDictionary; }

private:
    std::map<std::string, std::string> m_conversionDataDictionary;
};

}  // namespace services
