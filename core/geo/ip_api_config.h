#pragma once
// The geo lookup's settings (content "$type" "IpApiConfig"). The address is empty by
// default: a desktop build asks no service, as if there were no network.

#include <string>

namespace core {

struct IpApiConfig {
    std::string GeoApiURL;
    double RequestTimeout = 3.0;  // seconds per try
    int RequestTryCount = 3;

    template <class V>
    void Visit(V& v) {
        v("geoApi_url", GeoApiURL);
        v("m_requestTimeout", RequestTimeout);
        v("m_requestTryCount", RequestTryCount);
    }
};

}  // namespace core
