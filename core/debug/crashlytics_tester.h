#pragma once

#include "platform/engine/game_object.h"

namespace core {

// Raises a test error in its first frame and then every 61st frame, for the crash
// reporter to pick up. The engine logs the error and the game goes on.
class CrashlyticsTester : public platform::Component {
protected:
    void Update() override;

private:
    int m_updatesBeforeException = 0;
};

}  // namespace core
