#pragma once
// The record of the level being played: cleared when a level starts, filled by the
// gameplay and at the level's end, read by the result screens and post-level panels.

#include <memory>
#include <vector>

#include "core/modules/base_module.h"
#include "core/ui/ui_panel_data.h"

namespace gamecore {

class SessionArgs : public core::BaseModule::AbstractArgs {
public:
    bool IsWin = false;
    int RestartsCount = 0;  // free restarts left when the level was lost

    const std::vector<core::UIPanelDataPtr>& WidgetArgs() const { return m_widgetArgs; }

    // The first record that is a T (or derives from it); null when there is none.
    template <class T>
    std::shared_ptr<T> GetWidgetArgs() const {
        for (const auto& record : m_widgetArgs)
            if (auto typed = std::dynamic_pointer_cast<T>(record)) return typed;
        return nullptr;
    }
    // The stored T, else a new one appended.
    template <class T>
    std::shared_ptr<T> GetOrCreateWidgetArgs() {
        if (auto found = GetWidgetArgs<T>()) return found;
        auto created = std::make_shared<T>();
        m_widgetArgs.push_back(created);
        return created;
    }
    void AddWidgetArgs(core::UIPanelDataPtr record) {
        if (record) m_widgetArgs.push_back(std::move(record));
    }

    void Clear() {
        IsWin = false;
        RestartsCount = 0;
        m_widgetArgs.clear();
    }

private:
    std::vector<core::UIPanelDataPtr> m_widgetArgs;
};

// Fired on the signal bus at each level's end with the session record, so the result
// screen's filler can complete it (optional subscribers).
struct SessionArgsSignal {
    std::shared_ptr<SessionArgs> Args;
};

// The coins earned in the level; the gameplay sums SoftMoneyProfit, the result-screen
// filler sets Multiplier and IsWin at the level's end.
class MoneyProfitData : public core::UIPanelData {
public:
    int Multiplier = 1;
    bool IsWin = false;
    double SoftMoneyProfit = 0.0;
    // Set by the coins widget that credits these coins, so no other widget credits them again.
    bool Credited = false;
    virtual bool HasMultiplier() const { return Multiplier > 1; }
};

}  // namespace gamecore
