#pragma once
// The UI fixture with the stock panel templates and their catalogue entries.

#include "core/ui/panels/stock_panel_templates.h"
#include "core/ui/panels/ui_loading_awaiter.h"
#include "tests/support/core/ui_test_support.h"

namespace uitest {

class StockFixture : public UIFixture {
protected:
    StockFixture();

    double Now();
    void Step(float dt, int count = 1);
    // Shows T and steps until it is registered; null when it never is.
    template <class T>
    T* ShowAndWait(core::UIPanelDataPtr data = nullptr, float dt = kFrame, int limit = 40) {
        m_manager->ShowPanel<T>(std::move(data));
        for (int i = 0; i < limit; ++i) {
            Step(dt);
            if (T* panel = m_manager->TryGetPanel<T>()) return panel;
        }
        return nullptr;
    }
    core::UILoadingAwaiter& Awaiter();
};

}  // namespace uitest
