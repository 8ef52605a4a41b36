/*
 * Either passes the consent step at once or holds start-up until the controller signals
 * acceptance.
 */
#include "services/consent/gdpr_waiter.h"

#include "platform/log/log.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_root.h"

namespace services {

void GdprWaiter::Execute() {
    if (!m_root.CheckGdpr() || !m_root.Controller()) {
        Complete(true);
        return;
    }
    // Kept in a member so that the connection outlasts this call.
    m_accepted = m_root.Controller()->PrivacyPolicyAccepted.Connect([this] {
        platform::Log::Info("Consent: the privacy policy was accepted");
        Complete(true);
    });
}

}  // namespace services
