#pragma once
// The list of addressable assets, read from catalogue JSON (format in README.md).
// Keys and names are only ever looked up here; file paths come from the entries and
// are checked to stay inside the content folder when the catalogue is read.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/catalogue_entry.h"

namespace platform::assets {

class Catalogue {
public:
    struct LoadResult {
        bool DocumentOk = false;  // false: the text was not a catalogue at all
        size_t Added = 0;
        size_t Refused = 0;  // entries left out (each logged)
        bool Ok() const { return DocumentOk && Refused == 0; }
    };

    // Adds the entries of `text` to those already there. Bad entries (missing fields,
    // unknown type, duplicate key, a path leaving `contentDirectory`) are refused with
    // an error; the rest are added. `source` names the text in log lines.
    LoadResult Add(std::string_view text, const std::string& contentDirectory, std::string_view source);
    void Clear();

    const CatalogueEntry* FindByKey(std::string_view key) const;
    // The first entry with that name, in catalogue order.
    const CatalogueEntry* FindByName(std::string_view name) const;
    // Key first, then name.
    const CatalogueEntry* Find(std::string_view keyOrName) const;
    std::vector<const CatalogueEntry*> WithLabel(std::string_view label) const;

    size_t Count() const { return m_entries.size(); }
    const std::vector<CatalogueEntry>& Entries() const { return m_entries; }

private:
    std::vector<CatalogueEntry> m_entries;
    std::unordered_map<std::string, size_t> m_byKey;
};

// `relative` resolved under `root` (links followed), or empty with `why` filled when
// it is absolute, uses "..", or ends up outside `root`.
std::string ResolveInside(const std::string& root, std::string_view relative, std::string& why);

}  // namespace platform::assets
