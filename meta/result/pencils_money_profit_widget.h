#pragma once
// The game's coins widget on the result panel. Unlike the framework's it offers the
// multiplier whenever the level has one, with or without coins (a credit of none just
// closes the panels), and after a lost level offers only a replay; coins of a won level
// without an offer are taken through its continue button.

#include "gamecore/result/money_profit_widget.h"

namespace meta {

class PencilsMoneyProfitWidget : public gamecore::MoneyProfitWidget {
public:
    static constexpr const char* FullName = "Zantor.ResultScreen.UI.Widgets.PencilsMoneyProfitWidget";

    void ShowWidget(core::UIPanelDataPtr widgetData, bool immediate = false) override;
    void SetupNoMultiplierState() override;
    void SetupLoseState() override;
};

}  // namespace meta
