#pragma once
// The shop's templates, built in code: the module (logic and UI role), the panel (a
// window over the lower half with the scrolled list and "CloseButton") and one entry.

#include <string>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace meta {

struct ShopTemplates {
    static constexpr const char* Module = "ShopModule";
    static constexpr const char* Panel = "ShopPanel";
    static constexpr const char* Entry = "ShopItemEntry";
    // The panel's catalogue key (the panel table's row).
    static constexpr const char* PanelKey = "f9f96188361c546bcb2aeb68379510af";

    static void BuildModule(platform::GameObject& root);
    static void BuildPanel(platform::GameObject& root);
    static void BuildEntry(platform::GameObject& root);
    static void Register(platform::TemplateRegistry& templates);
};

}  // namespace meta
