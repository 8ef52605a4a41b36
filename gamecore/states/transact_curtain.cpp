/*
 * Waits for a closing curtain through one signal-bus subscription, held in m_covered: Close sets
 * it, and Cancel or the end of the animation drops it.
 */
#include "gamecore/states/transact_curtain.h"

#include <memory>

#include "core/ui/panels/transact_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_signals.h"

namespace gamecore {

bool TransactCurtain::IsShown() const {
    auto* panel = m_ui ? m_ui->TryGetPanel<core::TransactPanel>() : nullptr;
    return panel && panel->IsShow();
}

void TransactCurtain::Close(std::function<void()> covered) {
    Cancel();
    // With nothing to show the curtain or to report its end the wait would never finish, so the
    // callback runs before Close returns.
    if (!m_ui || !m_signals || !m_signals->IsDeclared<core::TransactPanelAnimCompeted>()) {
        if (covered) covered();
        return;
    }
    m_covered = m_signals->Connect<core::TransactPanelAnimCompeted>(
        [this, covered = std::move(covered)](const core::TransactPanelAnimCompeted&) {
            Cancel();
            if (covered) covered();
        });
    // Shown after the handler is connected, so an end reported at once is not missed.
    m_ui->ShowPanel<core::TransactPanel>(std::make_shared<core::TransactData>(false, false));
}

void TransactCurtain::Open() {
    if (auto* panel = m_ui ? m_ui->TryGetPanel<core::TransactPanel>() : nullptr) panel->PlayOpenAnimAndHide();
}

void TransactCurtain::Cancel() {
    m_covered.Reset();
}

}  // namespace gamecore
