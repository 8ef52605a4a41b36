#pragma once
// Panel tables: panel class full name -> panel id (the asset key of the panel's
// template, 32 lower-case hexadecimal digits). There is no reflection, so
//   - a panel class names itself:  static constexpr const char* FullName = "HudPanel";
//   - the game's table is written out, one line per panel, in ui_panels.cpp;
//   - the providers the UI manager reads are listed in UIPanelsGuidProviders().
// A new panel: give the class its FullName and add one row to ::UIPanels.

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

// The framework's default table, used when no provider is listed: the stock panels.
struct UIPanels {
    static const PanelTable& Panels();
};

// The tables the UI manager merges (first provider wins a repeated name). Tests and
// tools may append their own before the manager is created.
std::vector<const PanelTable*>& UIPanelsGuidProviders();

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

// The game's panel table (a provider of the UI manager).
struct UIPanels {
    static const core::PanelTable& Panels();
};
