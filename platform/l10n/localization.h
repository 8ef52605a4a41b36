#pragma once
// Translated text for the game: named language sources, the current language and
// term lookup. One instance per game is enough (Localization::Global()); tests make
// their own.
//
//   auto& l10n = Localization::Global();
//   l10n.AddSource("ui", json);
//   l10n.SetLanguage(Localization::DeviceLanguage(), Localization::DeviceLanguageCode());
//   label.SetText(l10n.GetTranslation("Menu/Play").value_or("Play"));
//
// Lookup: the term in the current language, searching sources in the order they were
// added; then the same in the fallback language "English"; else none (the term is not
// handed back as text, so callers choose what a missing text looks like).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/l10n/language_source.h"
#include "platform/signal/signal.h"

namespace platform::l10n {

using TranslationParams = std::map<std::string, std::string, std::less<>>;

class Localization {
public:
    static constexpr std::string_view kFallbackLanguage = "English";
    static constexpr std::string_view kFallbackCode = "en";

    Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static Localization& Global();

    // Sources. Adding under an existing name replaces that source; malformed JSON is
    // logged, returns false and keeps whatever was there. Lookups see changes at once;
    // call RefreshSources afterwards to re-check the current language and tell listeners.
    bool AddSource(std::string name, std::string_view json);
    bool RemoveSource(std::string_view name);
    bool HasSource(std::string_view name) const;
    std::vector<std::string> Sources() const;  // in the order added
    // Re-resolves the current language against the sources (falling back when it is no
    // longer supported, unless it was forced) and raises LanguageChanged.
    void RefreshSources();

    // Every language of every source, first occurrence of each name, in source order.
    std::vector<LanguageInfo> Languages() const;
    // By name ("German") or code ("de", also "de-AT" when only "de" exists).
    bool IsLanguageSupported(std::string_view nameOrCode) const;

    // Picks the supported language that matches: the code exactly (case and '-'/'_'
    // ignored), else the name, else the code's base language ("en-US" finds "en").
    // Without a match the fallback language is used and false returned, unless force:
    // then name and code are taken as given (lookups fall back per term).
    // Raises LanguageChanged when the current language changes.
    bool SetLanguage(std::string_view name, std::string_view code = {}, bool force = false);
    const std::string& CurrentLanguage() const { return m_current.Name; }
    const std::string& CurrentLanguageCode() const { return m_current.Code; }

    std::optional<std::string> GetTranslation(std::string_view term) const;
    // With every "{[NAME]}" whose NAME is in params replaced by its value.
    std::optional<std::string> GetTranslation(std::string_view term, const TranslationParams& params) const;
    // Single pass: values are not searched for further parameters; unknown ones stay.
    static std::string ApplyParameters(std::string_view text, const TranslationParams& params);

    // The device language from LANGUAGE, LC_ALL, LC_MESSAGES, LANG (first one set):
    // "de_DE.UTF-8" gives "German" and "de-DE". "C", "POSIX", nothing set or an
    // unknown code give the fallback language.
    static std::string DeviceLanguage();
    static std::string DeviceLanguageCode();
    // "de_DE.UTF-8@euro" -> "de-DE", "pt" -> "pt"; none for "C", "POSIX" and "".
    static std::optional<std::string> LocaleToCode(std::string_view locale);
    // English name for a language code, by its base ("pt-BR" -> "Portuguese").
    static std::optional<std::string> LanguageNameForCode(std::string_view code);

    Signal<> LanguageChanged;

private:
    std::optional<LanguageInfo> Resolve(std::string_view name, std::string_view code) const;
    LanguageInfo Fallback() const;
    const std::string* Find(std::string_view term, std::string_view language) const;
    void SetCurrent(LanguageInfo language);

    std::vector<std::pair<std::string, LanguageSource>> m_sources;
    LanguageInfo m_current;
    bool m_forced = false;
};

}  // namespace platform::l10n
