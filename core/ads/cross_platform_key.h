#pragma once
// Keys and unit ids that differ between the two mobile platforms, for the network configs.

#include <string>
#include <utility>
#include <vector>

namespace core {

struct CrossPlatformKey {
    std::string m_androidKey;
    std::string m_iosKey;

    // The Android key on Android builds, the other one everywhere else.
    const std::string& GetKey() const { return GetKey(IsAndroid()); }
    const std::string& GetKey(bool android) const { return android ? m_androidKey : m_iosKey; }

    template <class V>
    void Visit(V& v) {
        v("m_androidKey", m_androidKey);
        v("m_iosKey", m_iosKey);
    }

    static constexpr bool IsAndroid() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }
};

// Build-time data for the other mobile platform; nothing reads it at run time.
struct SkAdNetworkIdentifiers {
    std::vector<std::string> Identifiers;
};

}  // namespace core
