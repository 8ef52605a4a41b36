#pragma once
// Settings of the framework's UI.

namespace core {

struct CoreUIConfig {
    static constexpr const char* FileName = "CoreUIConfig";
    // Default lifetime of a notification popup.
    float NotificationLifeTimeSeconds = 2.0f;
};

}  // namespace core
