#pragma once
// What the post-level offers bring to a game: the epic-pencil offer and rate-us (their
// show validators, the rate-us installer and settings, the modules' and the panel's
// templates). meta::RegisterMetaLayer calls it; tests call it with their own engine.

namespace platform {
class TemplateRegistry;
}

namespace meta {

struct OffersTemplates {
    static constexpr const char* TemporaryRewardModule = "TemporaryRewardModule";
    static constexpr const char* TemporaryRewardPanel = "TemporaryRewardPanel";
    static constexpr const char* RateUsModule = "RateUsModule";
    // The catalogue key of the panel's template (the panel table's row).
    static constexpr const char* TemporaryRewardPanelKey = "6fe10f44d102949daa5dffdf9101f78e";
    // The buttons, by name.
    static constexpr const char* KeepButton = "KeepEpicButton";
    static constexpr const char* CloseButton = "CloseButton";
};

void RegisterOffers(platform::TemplateRegistry& templates);

}  // namespace meta
