#pragma once
// Binds the install's counters ("AnalyticsData") and conversion data with their start-up
// step, the store's install referrer (the desktop stand-in unless one is bound), and the
// user-acquisition events with their step unless "UAEventsConfig" (a settings asset of the
// resource "ZantorAdsInstaller", bound before this runs) switches them off. Needs the
// storage's data commands, the engine and the analytics hub.

#include "platform/di/installer.h"

namespace services {

class UAEventsInstaller final : public platform::di::Installer {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace services
