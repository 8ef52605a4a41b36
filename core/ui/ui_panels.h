#pragma once
// Panel tables: panel class full name -> panel id (the asset key of the panel's
// template, 32 lower-case hexadecimal digits). There is no reflection, so
//   - a panel class names itself:  static constexpr const char* FullName = "HudPanel";
//   - each layer writes out the rows of its own panels, one line per panel, in its
//     layer registration (core's in ui_panels.cpp, gamecore/gamecore_layer.cpp,
//     game/game_layer.cpp, meta/meta_layer.cpp) and lists its table with AddPanelTable.
// A new panel: give the class its FullName and add one row to its layer's table.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/common/type_name.h"
#include "platform/log/log.h"

namespace core {

// One table; rows keep their written order.
struct PanelTable {
    std::vector<std::pair<std::string, std::string>> Rows;
    const std::string* Find(const std::string& fullName) const {
        for (const auto& [name, id] : Rows)
            if (name == fullName) return &id;
        return nullptr;
    }
};

// The framework's own table: its stock panels. The UI manager always reads it after the
// listed providers.
struct UIPanels {
    static const PanelTable& Panels();
};

// The tables the UI manager merges, in order, before core's own (the first one wins a
// repeated name). Layers list theirs through AddPanelTable; tests and tools may append
// their own before the manager is created.
std::vector<const PanelTable*>& UIPanelsGuidProviders();

// Lists `table` once (a table already listed is not added again, so a layer may be
// registered by every game made in one process).
void AddPanelTable(const PanelTable& table);

// T's full name, the key of the tables; throws "Name null for type {0}" when T gives none.
template <class T>
std::string PanelFullName() {
    if constexpr (requires { T::FullName; }) {
        const char* name = T::FullName;
        if (name && *name) return name;
    }
    throw std::runtime_error(platform::Str("Name null for type ", platform::TypeName<T>()));
}

}  // namespace core
