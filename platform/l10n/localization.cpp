/*
 * Keeps an ordered list of translation sources and one current language, and answers term lookups
 * from them. Requests to change language go through Resolve, which matches a name or code against
 * the languages the sources list, and then through SetCurrent, which raises LanguageChanged.
 * Source order matters throughout, since the first source with a match wins for both texts and
 * languages. Adding or removing a source leaves the current language as it is until RefreshSources
 * runs. The static helpers at the end turn the environment's locale into a code and name that suit
 * SetLanguage.
 */
#include "platform/l10n/localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/log/log.h"

namespace platform::l10n {

namespace {

// Keys are lower-case base codes without a region, because LanguageNameForCode compares them with
// the result of BaseCode. Two codes may share a name, as "nb" and "no" do. A language absent here
// makes the device language fall back to English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kLanguageNames{{
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"bn", "Bengali"},    {"ca", "Catalan"},     {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},     {"es", "Spanish"},
    {"et", "Estonian"},   {"fa", "Persian"},    {"fi", "Finnish"},    {"fil", "Filipino"},   {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},   {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},      {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},       {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},     {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},        {"tl", "Filipino"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

// Lower case with '_' as '-', so "pt_BR" and "PT-br" compare equal.
std::string NormalizeCode(std::string_view code) {
    std::string out(code);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string BaseCode(std::string_view code) {
    const std::string n = NormalizeCode(code);
    // Without a '-' find returns npos and substr keeps the whole code: "pt_BR" gives "pt", and
    // "pt" stays "pt".
    return n.substr(0, n.find('-'));
}

// The first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty; for the
// colon list in LANGUAGE its first entry.
std::string DeviceLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string_view v(value);
        // "de:en" gives "de". A list such as ":en" has an empty first entry, so the loop goes on
        // to LC_ALL.
        if (std::string_view(name) == "LANGUAGE") v = v.substr(0, v.find(':'));
        if (!v.empty()) return std::string(v);
    }
    return {};
}

}  // namespace

// Fallback walks m_sources, which works here because m_sources is declared before m_current and so
// is already constructed, and empty. The starting language is therefore "English" with code "en".
Localization::Localization() : m_current(Fallback()) {}

Localization& Localization::Global() {
    static Localization instance;
    return instance;
}

// --- sources ---

bool Localization::AddSource(std::string name, std::string_view json) {
    std::string error;
    std::optional<LanguageSource> source = LanguageSource::Parse(json, &error);
    if (!source) {
        Log::Error(Str("Localization: source '", name, "' not loaded: ", error));
        return false;
    }
    // Replacing in place keeps the source's position, and with it its priority in lookups. Only a
    // new name goes to the end.
    for (auto& [existing, table] : m_sources) {
        if (existing == name) {
            table = std::move(*source);
            return true;
        }
    }
    m_sources.emplace_back(std::move(name), std::move(*source));
    return true;
}

bool Localization::RemoveSource(std::string_view name) {
    auto it = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.first == name; });
    if (it == m_sources.end()) return false;
    m_sources.erase(it);
    return true;
}

bool Localization::HasSource(std::string_view name) const {
    return std::any_of(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.first == name; });
}

std::vector<std::string> Localization::Sources() const {
    std::vector<std::string> out;
    for (const auto& s : m_sources) out.push_back(s.first);
    return out;
}

void Localization::RefreshSources() {
    // A forced language is kept even though no source may list it. The signal is raised directly,
    // not through SetCurrent, because texts may have changed while the language stayed the same.
    if (!m_forced) {
        std::optional<LanguageInfo> still = Resolve(m_current.Name, m_current.Code);
        m_current = still ? *still : Fallback();
    }
    LanguageChanged.Raise();
}

// --- languages ---

std::vector<LanguageInfo> Localization::Languages() const {
    std::vector<LanguageInfo> out;
    for (const auto& [name, source] : m_sources) {
        for (const LanguageInfo& l : source.Languages()) {
            // Only the name decides what is a duplicate. If one source lists German as "de" and a
            // later one as "de-DE", only "de" is kept, and Resolve never sees the other code.
            if (std::none_of(out.begin(), out.end(), [&](const LanguageInfo& o) { return o.Name == l.Name; }))
                out.push_back(l);
        }
    }
    return out;
}

// Runs three separate passes, from strongest to weakest match, so an exact code late in the list
// beats a name or base match earlier on. Codes are normalized on both sides, while names must
// match exactly, case included.
std::optional<LanguageInfo> Localization::Resolve(std::string_view name, std::string_view code) const {
    const std::vector<LanguageInfo> languages = Languages();
    const std::string wanted = NormalizeCode(code);
    if (!wanted.empty()) {
        for (const LanguageInfo& l : languages)
            if (NormalizeCode(l.Code) == wanted) return l;
    }
    if (!name.empty()) {
        for (const LanguageInfo& l : languages)
            if (l.Name == name) return l;
    }
    // The base is compared with whole codes, so "de-AT" finds "de", but "pt-PT" does not find
    // "pt-BR".
    if (!wanted.empty()) {
        const std::string base = BaseCode(wanted);
        for (const LanguageInfo& l : languages)
            if (NormalizeCode(l.Code) == base) return l;
    }
    return std::nullopt;
}

LanguageInfo Localization::Fallback() const {
    // Prefers a source's own entry, so the code may be something other than "en", for instance
    // "en-US". The constants serve when no source lists English.
    for (const auto& [sourceName, source] : m_sources)
        for (const LanguageInfo& l : source.Languages())
            if (l.Name == kFallbackLanguage) return l;
    return {std::string(kFallbackLanguage), std::string(kFallbackCode)};
}

bool Localization::IsLanguageSupported(std::string_view nameOrCode) const {
    return !nameOrCode.empty() && Resolve(nameOrCode, nameOrCode).has_value();
}

void Localization::SetCurrent(LanguageInfo language) {
    // Both name and code are compared, so a change of code alone also raises the signal. The new
    // value is stored before raising, so listeners read the new language.
    if (language == m_current) return;
    m_current = std::move(language);
    LanguageChanged.Raise();
}

bool Localization::SetLanguage(std::string_view name, std::string_view code, bool force) {
    // A real match wins even when force is set, and it clears m_forced, so later refreshes check
    // the language again.
    if (std::optional<LanguageInfo> found = Resolve(name, code)) {
        m_forced = false;
        SetCurrent(std::move(*found));
        return true;
    }
    if (force && !name.empty()) {
        // The flag is set before SetCurrent, so it is already right when LanguageChanged goes out.
        m_forced = true;
        SetCurrent({std::string(name), std::string(code)});
        return true;
    }
    Log::Warning(Str("Localization: language '", name, "' (", code, ") not supported; using ", kFallbackLanguage));
    m_forced = false;
    SetCurrent(Fallback());
    return false;
}

// --- lookup ---

const std::string* Localization::Find(std::string_view term, std::string_view language) const {
    // An empty translation comes back from a source as null, so a later source can still supply
    // the text.
    for (const auto& [name, source] : m_sources)
        if (const std::string* text = source.Find(term, language)) return text;
    return nullptr;
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) const {
    // All sources are tried in the current language before any is tried in English, so a German
    // text in the last source beats an English one in the first. Only the name is used as key; the
    // code plays no part.
    if (const std::string* text = Find(term, m_current.Name)) return *text;
    if (const std::string* text = Find(term, kFallbackLanguage)) return *text;
    return std::nullopt;
}

std::optional<std::string> Localization::GetTranslation(std::string_view term, const TranslationParams& params) const {
    std::optional<std::string> text = GetTranslation(term);
    if (text) *text = ApplyParameters(*text, params);
    return text;
}

// With A set to "Bo", "Hi {[A]}!" has open = 3 and close = 6. "Hi " is copied, the key is the 6 -
// 3 - 2 = 1 character at 5, the value is appended, and pos becomes 8, leaving "!" for the final
// append: "Hi Bo!".
std::string Localization::ApplyParameters(std::string_view text, const TranslationParams& params) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find("{[", pos);
        if (open == std::string_view::npos) break;
        const size_t close = text.find("]}", open + 2);
        // An opening mark without a closing one ends the scan, and the rest of the text is copied
        // unchanged.
        if (close == std::string_view::npos) break;
        out.append(text, pos, open - pos);
        auto it = params.find(text.substr(open + 2, close - open - 2));
        if (it != params.end()) {
            out += it->second;
            pos = close + 2;
        } else {
            // Keep "{[" and rescan after it, so "{[a{[b]}" still finds "{[b]}".
            out.append("{[");
            pos = open + 2;
        }
    }
    out.append(text.substr(std::min(pos, text.size())));
    return out;
}

// --- device language ---

std::optional<std::string> Localization::LocaleToCode(std::string_view locale) {
    // Cutting the suffix first lets "C.UTF-8" be recognized as "C" by the next check.
    locale = locale.substr(0, locale.find_first_of(".@"));  // drop ".UTF-8", "@euro"
    if (locale.empty() || locale == "C" || locale == "POSIX") return std::nullopt;
    const size_t separator = locale.find_first_of("_-");
    std::string code = NormalizeCode(locale.substr(0, separator));
    // A trailing separator adds no region, so "de_" gives "de". Everything after the first
    // separator is upper-cased, so "zh_Hant_TW" becomes "zh-HANT-TW"; Resolve ignores case, so it
    // still matches.
    if (separator != std::string_view::npos && separator + 1 < locale.size()) {
        std::string region(locale.substr(separator + 1));
        for (char& c : region) c = c == '_' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        code += "-" + region;
    }
    return code;
}

std::optional<std::string> Localization::LanguageNameForCode(std::string_view code) {
    const std::string base = BaseCode(code);
    for (const auto& [c, name] : kLanguageNames)
        if (c == base) return std::string(name);
    return std::nullopt;
}

std::string Localization::DeviceLanguageCode() {
    std::optional<std::string> code = LocaleToCode(DeviceLocale());
    // The table only decides whether the code is known; the code itself is returned with its
    // region, for example "de-DE".
    return code && LanguageNameForCode(*code) ? *code : std::string(kFallbackCode);
}

std::string Localization::DeviceLanguage() {
    // Built on DeviceLanguageCode so that name and code describe the same language when both are
    // passed to SetLanguage.
    return LanguageNameForCode(DeviceLanguageCode()).value_or(std::string(kFallbackLanguage));
}

}  // namespace platform::l10n
