#pragma once
// The parts of a coins widget, built in code: the profit row, the offer group (yes button
// with its title and multiplied amount), the no-thanks button and the group without an
// offer (long and short continue and replay buttons). The result panel's template adds
// the widget component it wants (MoneyProfitWidget or a variant) and calls BuildParts.

namespace platform {
class GameObject;
}

namespace gamecore {

class MoneyProfitWidget;

struct MoneyProfitWidgetTemplate {
    static constexpr const char* ContinueText = "CONTINUE";
    static constexpr const char* ReplayText = "REPLAY";
    static constexpr const char* NoThanksText = "NO, THANKS";

    static void BuildParts(platform::GameObject& root, MoneyProfitWidget& widget);
};

}  // namespace gamecore
