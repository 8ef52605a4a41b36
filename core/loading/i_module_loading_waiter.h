#pragma once

namespace core {

// A module that holds the end of start-up while it returns true.
class IModuleLoadingWaiter {
public:
    virtual ~IModuleLoadingWaiter() = default;
    virtual bool NeedWaitLoadingScreen() = 0;
};

}  // namespace core
