#pragma once
// No motor: remembers what it was asked, for tests and headless runs.

#include <vector>

#include "platform/haptics/i_haptics.h"

namespace platform::haptics {

class NullHaptics final : public IHaptics {
public:
    void SetEnabled(bool enabled) override {
        m_enabled = enabled;
        ++SetEnabledCalls;
    }
    bool IsEnabled() const override { return m_enabled; }
    // Recorded only while enabled, as a real motor would stay silent.
    void Play(HapticType type) override {
        if (m_enabled) Played.push_back(type);
    }

    std::vector<HapticType> Played;
    int SetEnabledCalls = 0;

private:
    bool m_enabled = true;
};

}  // namespace platform::haptics
