#pragma once
// The gifts' templates: the module (logic and UI roles), the gift panel carried by the
// game's QuelmoGiftsPanel, and the reward models shown in the gift ("Gifts/ui_Coins",
// "Gifts/ui_Pencil"), built from simple primitives.

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace meta {

struct GiftsTemplates {
    static constexpr const char* Module = "GiftsModule";
    static constexpr const char* Panel = "GiftsPanel";
    static constexpr const char* CoinsModel = "Gifts/ui_Coins";
    static constexpr const char* PencilModel = "Gifts/ui_Pencil";
    static constexpr const char* PanelKey = "3448d6e2511b841458b44b37a2e719bd";
    // The module's own panel (GiftsPanel), for a build that shows it instead of the game's.
    static constexpr const char* PackagePanel = "GiftsPackagePanel";
    static constexpr int PanelOrder = 3;

    static void Register(platform::TemplateRegistry& templates);
    static void BuildPackagePanel(platform::GameObject& root);
};

}  // namespace meta
