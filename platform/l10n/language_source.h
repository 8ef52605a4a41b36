#pragma once
// One table of translations, read from JSON text:
//
//   {"languages": [{"name": "English", "code": "en"}, {"name": "German", "code": "de"}],
//    "terms": {"Menu/Play": {"English": "Play", "German": "Spielen"}}}
//
// Translations are keyed by language name. A term may leave languages out; an empty
// string counts as missing too.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::l10n {

struct LanguageInfo {
    std::string Name;  // English name, e.g. "German"
    std::string Code;  // e.g. "de" or "pt-BR"; may be empty
    bool operator==(const LanguageInfo&) const = default;
};

class LanguageSource {
public:
    // Null on malformed JSON or a wrong shape, with the reason in *error.
    static std::optional<LanguageSource> Parse(std::string_view json, std::string* error = nullptr);

    const std::vector<LanguageInfo>& Languages() const { return m_languages; }
    bool HasTerm(std::string_view term) const { return m_terms.find(term) != m_terms.end(); }
    size_t TermCount() const { return m_terms.size(); }
    // The translation of the term for that language name; null when missing or empty.
    const std::string* Find(std::string_view term, std::string_view language) const;

private:
    std::vector<LanguageInfo> m_languages;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> m_terms;
};

}  // namespace platform::l10n
