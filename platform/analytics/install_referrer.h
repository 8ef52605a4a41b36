#pragma once
// The store's install-referrer answer, as one text. A failure is marked inside the text
// with "Exception:". The desktop stand-in has no store and answers with such a text.

#include <functional>
#include <string>

namespace platform::analytics {

class IInstallReferrer {
public:
    virtual ~IInstallReferrer() = default;
    // `onAnswer` runs once, on the main thread (at once or from a later frame).
    virtual void GetAttributionDetails(std::function<void(const std::string&)> onAnswer) = 0;
};

class DesktopInstallReferrer final : public IInstallReferrer {
public:
    void GetAttributionDetails(std::function<void(const std::string&)> onAnswer) override {
        if (onAnswer) onAnswer("Exception: no store install referrer on this platform");
    }
};

}  // namespace platform::analytics
