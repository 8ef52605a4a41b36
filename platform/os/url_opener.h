#pragma once
// Opening a web address in the system's browser. Only http and https addresses are
// opened, by starting the desktop's opener program directly with the address as its one
// argument (never through a shell); a build without a display opens nothing.

#include <string>

namespace platform::os {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False (logged) when the address is refused or nothing could be started.
    virtual bool Open(const std::string& url) = 0;
};

// xdg-open on the desktop, when a display is set.
class DesktopUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
    static bool IsWebAddress(const std::string& url);
};

// Whether this device asks the player for permission to track across apps (phones of
// the other mobile platform only); the desktop never does.
class ITrackingPermission {
public:
    virtual ~ITrackingPermission() = default;
    virtual bool IsSupported() const = 0;
};

class DesktopTrackingPermission final : public ITrackingPermission {
public:
    bool IsSupported() const override { return false; }
};

}  // namespace platform::os
