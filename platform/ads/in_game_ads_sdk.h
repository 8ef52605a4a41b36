#pragma once
// The in-game advertising SDK: ads drawn on placement objects inside the 3D scene, seen
// through a camera. It reports each placement it filled with the placement's parent, on
// the main thread.
//
// The desktop stand-in fills nothing; it only records whether it runs.

#include "platform/signal/signal.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace platform::ads {

class IInGameAdsSdk {
public:
    virtual ~IInGameAdsSdk() = default;
    virtual void SetCamera(Camera* camera) = 0;
    // The vendor's switch that must be off before the start.
    virtual void ClearStaticFlag() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    Signal<Transform* /*the loaded placement's parent*/> PlacementLoaded;
};

class DesktopInGameAdsSdk final : public IInGameAdsSdk {
public:
    void SetCamera(Camera*) override {}
    void ClearStaticFlag() override {}
    void Start() override { m_running = true; }
    void Stop() override { m_running = false; }
    bool IsRunning() const { return m_running; }

private:
    bool m_running = false;
};

}  // namespace platform::ads
