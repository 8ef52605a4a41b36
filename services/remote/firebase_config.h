#pragma once
// The remote configuration's settings (resource "FirebaseInstaller": "m_firebaseConfig").

#include <string>

namespace services {

struct FirebaseConfig {
    bool IsRemoteConfigEnable = true;
    float WaitRemotesTimeout = 10.0f;  // seconds the start-up waits for remote values
    std::string GroupIdKey = "group_id";

    template <class V>
    void Visit(V& v) {
        v("m_isRemoteConfigEnable", IsRemoteConfigEnable);
        v("m_waitRemotesTimeout", WaitRemotesTimeout);
        v("GroupIdKey", GroupIdKey);
    }
};

}  // namespace services
