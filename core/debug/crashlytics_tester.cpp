/*
 * Throws from Update whenever a countdown falls below zero; restarting at 60 gives sixty quiet
 * frames.
 */
#include "core/debug/crashlytics_tester.h"

#include <stdexcept>

namespace core {

void CrashlyticsTester::Update() {
    if (--m_updatesBeforeException < 0) {
        // Reset first, because the throw leaves the function.
        m_updatesBeforeException = 60;
        throw std::runtime_error("test exception please ignore");
    }
}

}  // namespace core
