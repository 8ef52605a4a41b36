// Localisation tables (resources/I2LanguagesParams.json): the table read as a language
// source, the languages matched and chosen, every term looked up with parameters and,
// as the panels do, used as a positional format ("Level {0}").
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "platform/l10n/language_source.h"
#include "platform/l10n/localization.h"
#include "platform/text/format.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace l10n = platform::l10n;
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    // Parsing alone comes first because its success is what turns a refusal by AddSource, given
    // the same text, into a failure.
    if (!l10n::LanguageSource::Parse(text, &error)) return 0;

    l10n::Localization localization;
    if (!localization.AddSource("I2LanguagesParams", text)) fuzz::Fail("a table that parses is refused as a source");
    localization.RefreshSources();
    for (const l10n::LanguageInfo& language : localization.Languages()) {
        (void)localization.IsLanguageSupported(language.Code);
        (void)localization.SetLanguage(language.Name, language.Code);
        (void)l10n::Localization::LanguageNameForCode(language.Code);
        (void)l10n::Localization::LocaleToCode(language.Code);
    }
    (void)localization.SetLanguage(l10n::Localization::kFallbackLanguage);

    // Read again as plain JSON to reach the raw terms. With exceptions off a failed parse gives a
    // discarded value, and find on anything but an object returns end(), so the next check covers
    // both.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    const auto terms = document.find("terms");
    if (terms == document.end() || !terms->is_object()) return 0;
    // The value for NAME contains NAME's own bracketed form, so a substitution that scanned its
    // own output again would keep meeting it.
    const l10n::TranslationParams params{{"0", "7"}, {"NAME", "{[NAME]}"}};
    for (const auto& [term, translations] : terms->items()) {
        (void)localization.GetTranslation(term, params);
        // For an array items() gives each element, and for a lone string that string once, so a
        // term need not hold an object to be tried.
        for (const auto& [language, translation] : translations.items()) {
            (void)language;
            // get_ref throws on a value that is not a string, so this check must stay ahead of it.
            if (!translation.is_string()) continue;
            // The pattern comes straight from the input: {0} refers to 12 and {2} to "x", while
            // {3} has no argument behind it.
            const std::string& pattern = translation.get_ref<const std::string&>();
            (void)platform::text::Format(pattern, 12, 3.5, "x");
        }
    }
    return 0;
}
