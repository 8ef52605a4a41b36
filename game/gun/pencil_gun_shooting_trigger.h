#pragma once
// While the first pointer is held, asks for one shot per shooting interval. Enabling it
// after a reset fires on the first frame of the press.

#include <limits>

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace game::gun {

struct PencilGunShootingTriggerDesc {
    float ShootingFrequency = 0.0f;  // seconds between shots while held
};

class PencilGunShootingTrigger final : public platform::Component {
public:
    explicit PencilGunShootingTrigger(PencilGunShootingTriggerDesc desc = {}) : m_desc(desc) {}
    const PencilGunShootingTriggerDesc& Desc() const { return m_desc; }

    // The next held frame fires whatever the interval.
    void ResetTime() { m_lastShootTime = -std::numeric_limits<double>::infinity(); }
    double LastShootTime() const { return m_lastShootTime; }

    platform::Signal<> EventTimeToShoot;

protected:
    void Update() override;

private:
    PencilGunShootingTriggerDesc m_desc;
    double m_lastShootTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game::gun
