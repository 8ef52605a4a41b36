/*
 * Holds core's own panel rows and the process-wide list of tables that layers add to. Both live in
 * function-local statics, built on first call, so registration does not depend on the order in
 * which source files are initialised.
 */
#include "core/ui/ui_panels.h"

#include <algorithm>

namespace core {

const PanelTable& UIPanels::Panels() {
    static const PanelTable table{{
        {"Modules.Core.Modules.Scripts.UI.Panels.CoinsPanel", "15d617a8cbbb645e5bd1aa43a77f8057"},
        {"Zantor.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", "f596e10b517dd461e96f2d4e2f628701"},
        {"Zantor.Modules.Core.UI.MessageBoards.DialoguePopupPanel", "c59612a4b57a248d1949fb36d2cc7bc8"},
        {"Zantor.Modules.Core.UI.MessageBoards.NotificationPopupPanel", "9d201451a9181403ebca3eb043459198"},
        {"Meta.UI.MessageBoards.LoadingPanel", "6047015e28a30406eb835efa486bfb5d"},
        // The transition curtain is one of core's stock panels (core/ui/panels).
        {"Zantor.TransactScreen.UI.Panels.TransactPanel", "c49b849c140271949aa3f1bf38ee7b9f"},
    }};
    return table;
}

std::vector<const PanelTable*>& UIPanelsGuidProviders() {
    static std::vector<const PanelTable*> providers;
    return providers;
}

void AddPanelTable(const PanelTable& table) {
    auto& providers = UIPanelsGuidProviders();
    // Compares addresses, not rows, so two tables with equal contents are both listed. Only the
    // pointer is kept: the table must outlive the list.
    if (std::find(providers.begin(), providers.end(), &table) == providers.end()) providers.push_back(&table);
}

}  // namespace core
