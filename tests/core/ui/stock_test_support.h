/*
 * Adds the stock panels to the UI fixture: their templates go to the engine and their catalogue
 * entries to the store, so that panels can be shown by type. Derived fixtures call Build
 * themselves before they use the manager or the awaiter.
 */
#pragma once
// The UI fixture with the stock panel templates and their catalogue entries.

#include "core/ui/panels/stock_panel_templates.h"
#include "core/ui/panels/ui_loading_awaiter.h"
#include "tests/core/ui/ui_test_support.h"

namespace uitest {

class StockFixture : public UIFixture {
protected:
    StockFixture() {
        core::UIInstaller::RegisterDefaultTemplates(m_engine.GetTemplates());
        // Each name must match a registered template, since the key only leads to the name. EXPECT
        // is used because ASSERT cannot return from a constructor.
        EXPECT_TRUE(m_store.LoadCatalogueText(R"([
          {"key": "f596e10b517dd461e96f2d4e2f628701", "name": "ConfirmPopupPanel", "type": "Template"},
          {"key": "c59612a4b57a248d1949fb36d2cc7bc8", "name": "DialoguePopupPanel", "type": "Template"},
          {"key": "9d201451a9181403ebca3eb043459198", "name": "NotificationPopupPanel", "type": "Template"},
          {"key": "6047015e28a30406eb835efa486bfb5d", "name": "LoadingPanel", "type": "Template"},
          {"key": "c49b849c140271949aa3f1bf38ee7b9f", "name": "TransactPanel", "type": "Template"}
        ])"));
    }

    double Now() { return m_engine.GetTime().ScaledTime(); }
    void Step(float dt, int count = 1) {
        for (int i = 0; i < count; ++i) m_engine.Step(dt);
    }
    // Shows T and steps until it is registered; null when it never is.
    template <class T>
    T* ShowAndWait(core::UIPanelDataPtr data = nullptr, float dt = kFrame, int limit = 40) {
        m_manager->ShowPanel<T>(std::move(data));
        for (int i = 0; i < limit; ++i) {
            // Steps before looking, because a show does not finish in the call that asks for it.
            Step(dt);
            if (T* panel = m_manager->TryGetPanel<T>()) return panel;
        }
        return nullptr;
    }
    core::UILoadingAwaiter& Awaiter() { return m_container->Resolve<core::UILoadingAwaiter>(); }
};

}  // namespace uitest
