/*
 * Turns a JSON text into one table of translations and answers lookups in it. Parse checks the
 * shape as it goes and fills a local source, so the first bad entry discards everything read so
 * far and the caller gets either a full table or none. Find then reads the nested map, from term
 * to language name to text.
 */
#include "platform/l10n/language_source.h"

#include <nlohmann/json.hpp>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace platform::l10n {

std::optional<LanguageSource> LanguageSource::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<LanguageSource> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    const std::optional<nlohmann::json> document = json::ParseText(text, &why);
    if (!document) return fail("not valid JSON: " + why);
    const nlohmann::json& j = *document;
    if (!j.is_object()) return fail("expected an object");

    LanguageSource source;
    auto languages = j.find("languages");
    if (languages == j.end() || !languages->is_array()) return fail("\"languages\" must be an array");
    for (size_t i = 0; i < languages->size(); ++i) {
        const auto& l = (*languages)[i];
        auto name = l.is_object() ? l.find("name") : l.end();
        // The conditions run left to right, so name is dereferenced only once it is known to point
        // at an entry.
        if (!l.is_object() || name == l.end() || !name->is_string() || name->get<std::string>().empty())
            return fail(Str("languages[", i, "] needs a \"name\""));
        LanguageInfo info{name->get<std::string>(), {}};
        if (auto code = l.find("code"); code != l.end()) {
            if (!code->is_string()) return fail(Str("languages[", i, "].code must be a string"));
            info.Code = code->get<std::string>();
        }
        source.m_languages.push_back(std::move(info));
    }

    auto terms = j.find("terms");
    // A document without terms is valid and yields a source that only lists languages.
    if (terms == j.end()) return source;
    if (!terms->is_object()) return fail("\"terms\" must be an object");
    for (const auto& [term, translations] : terms->items()) {
        if (!translations.is_object()) return fail(Str("term \"", term, "\" must be an object"));
        // The row is created before its entries are read, so a term given as {} still counts for
        // HasTerm and TermCount, though Find returns null for it.
        auto& row = source.m_terms[term];
        for (const auto& [language, value] : translations.items()) {
            if (!value.is_string()) return fail(Str("term \"", term, "\", language \"", language, "\": expected a string"));
            row[language] = value.get<std::string>();
        }
    }
    return source;
}

const std::string* LanguageSource::Find(std::string_view term, std::string_view language) const {
    auto row = m_terms.find(term);
    if (row == m_terms.end()) return nullptr;
    auto it = row->second.find(language);
    // The pointer refers to the string inside m_terms, so it is valid only as long as this table
    // keeps that entry.
    return it == row->second.end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace platform::l10n
