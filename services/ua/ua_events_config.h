#pragma once
// The user-acquisition events' settings ("$type" "UAEventsConfig" in the resource
// "ZantorAdsInstaller"). Only the switch is read by this game.

#include <string>

namespace services {

struct UAEventsConfig {
    bool enableUaEvents = true;
    std::string devApiURL;
    std::string prodApiURL;
    std::string androidPackageName;
    std::string iosBundleId;

    const std::string& Url() const { return prodApiURL; }
    // The desktop build answers as the other mobile platform would.
    const std::string& BundleId() const { return iosBundleId; }

    template <class V>
    void Visit(V& v) {
        v("enableUaEvents", enableUaEvents);
        v("devApiURL", devApiURL);
        v("prodApiURL", prodApiURL);
        v("androidPackageName", androidPackageName);
        v("iosBundleId", iosBundleId);
    }
};

}  // namespace services
