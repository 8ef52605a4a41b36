// The stock panels fixture's set-up and helpers, compiled once for every test program.

#include "tests/support/core/stock_test_support.h"

#include "core/installers/ui_installer.h"

namespace uitest {

StockFixture::StockFixture() {
    // The UIFixture constructor has already run, so the stock templates join the test templates in
    // the same engine registry.
    core::UIInstaller::RegisterDefaultTemplates(m_engine.GetTemplates());
    // This adds to the store that the base constructor loaded with the test panels. A rejected
    // text fails the test, but construction goes on.
    EXPECT_TRUE(m_store.LoadCatalogueText(R"([
      {"key": "f596e10b517dd461e96f2d4e2f628701", "name": "ConfirmPopupPanel", "type": "Template"},
      {"key": "c59612a4b57a248d1949fb36d2cc7bc8", "name": "DialoguePopupPanel", "type": "Template"},
      {"key": "9d201451a9181403ebca3eb043459198", "name": "NotificationPopupPanel", "type": "Template"},
      {"key": "6047015e28a30406eb835efa486bfb5d", "name": "LoadingPanel", "type": "Template"},
      {"key": "c49b849c140271949aa3f1bf38ee7b9f", "name": "TransactPanel", "type": "Template"},
      {"key": "15d617a8cbbb645e5bd1aa43a77f8057", "name": "CoinsPanel", "type": "Template"}
    ])"));
}

double StockFixture::Now() { return m_engine.GetTime().ScaledTime(); }

// A count of zero or less steps nothing.
void StockFixture::Step(float dt, int count) {
    for (int i = 0; i < count; ++i) m_engine.Step(dt);
}

// Needs Build to have run first, since m_container is null until then.
core::UILoadingAwaiter& StockFixture::Awaiter() { return m_container->Resolve<core::UILoadingAwaiter>(); }

}  // namespace uitest
