/*
 * Reads catalogue documents into entries and looks them up by key, name or label. Add validates
 * each item completely before storing it, so a refused item leaves no trace and the rest still
 * load. File-backed entries go through ResolveInside, which keeps their paths below the content
 * folder; the asset store calls it again when it needs the file. Entries sit in a vector in load
 * order, with a map from key to index beside it.
 */
#include "platform/assets/catalogue.h"

#include <algorithm>
#include <filesystem>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace platform::assets {

namespace fs = std::filesystem;

namespace {

fs::path CanonicalFolder(const std::string& root) {
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (folder.filename().empty()) folder = folder.parent_path();  // "a/b/" keeps an empty last part
    return folder;
}

// Compares whole path parts, not characters: for folder /data/app, /data/app/x is within, while
// /data/app2/x differs at the second part and is not. Both paths must already be canonical.
bool IsWithin(const fs::path& folder, const fs::path& path) {
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return f == folder.end() && p != path.end();  // strictly below, not the folder itself
}

// Reads an optional string member; false when present with another kind.
bool OptionalString(const nlohmann::json& entry, const char* member, std::string& out) {
    auto it = entry.find(member);
    // A missing or null member counts as fine and leaves out unchanged, so callers check required
    // values themselves.
    if (it == entry.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::string ResolveInside(const std::string& root, std::string_view relative, std::string& why) {
    if (relative.empty()) {
        why = "empty path";
        return {};
    }
    if (relative.find('\0') != std::string_view::npos) {
        why = "path holds a NUL byte";
        return {};
    }
    const fs::path rel{std::string(relative)};
    // Joining an absolute path to the folder would replace the folder instead of extending it.
    if (rel.has_root_directory() || rel.has_root_name()) {
        why = "absolute path";
        return {};
    }
    // Checked part by part, so "a..b" is a valid name, while "x/../y" is refused even though it
    // would stay inside.
    for (const fs::path& part : rel)
        if (part == "..") {
            why = "path uses \"..\"";
            return {};
        }
    const fs::path folder = CanonicalFolder(root);
    std::error_code ec;
    // Resolves links in the part of the path that exists, so a link pointing elsewhere fails the
    // check below; a file not there yet still passes.
    const fs::path full = fs::weakly_canonical(folder / rel, ec);
    if (ec || !IsWithin(folder, full)) {
        why = "path leaves the content folder (through a link)";
        return {};
    }
    return full.string();
}

Catalogue::LoadResult Catalogue::Add(std::string_view text, const std::string& contentDirectory,
                                     std::string_view source) {
    LoadResult result;
    std::string why;
    // A failed parse becomes a discarded value, which lets the error below tell bad JSON from a
    // wrong shape.
    const nlohmann::json document = json::ParseText(text, &why).value_or(nlohmann::json::value_t::discarded);
    const nlohmann::json* list = nullptr;
    if (document.is_array()) {
        list = &document;
    } else if (document.is_object() && document.contains("entries") && document["entries"].is_array()) {
        list = &document["entries"];
    }
    if (!list) {
        Log::Error(Str("Catalogue ", source, ": ",
                       document.is_discarded() ? "not valid JSON: " + why : "neither an array nor an object with \"entries\""));
        return result;
    }
    result.DocumentOk = true;

    size_t index = 0;
    for (const nlohmann::json& item : *list) {
        // Refused items are counted too, so the logged number is the zero-based position in the
        // array.
        const size_t at = index++;
        auto refuse = [&](const std::string& why) {
            ++result.Refused;
            Log::Error(Str("Catalogue ", source, ": entry ", at, " refused: ", why));
        };
        if (!item.is_object()) {
            refuse("not an object");
            continue;
        }
        CatalogueEntry entry;
        std::string typeName;
        if (!OptionalString(item, "key", entry.Key) || entry.Key.empty()) {
            refuse("needs a \"key\" string");
            continue;
        }
        // "template" and "scene" fill the same field; if an item has both, "scene" is read last
        // and wins.
        if (!OptionalString(item, "name", entry.Name) || !OptionalString(item, "type", typeName) ||
            !OptionalString(item, "path", entry.Path) || !OptionalString(item, "template", entry.EngineKey) ||
            !OptionalString(item, "scene", entry.EngineKey)) {
            refuse(Str("\"", entry.Key, "\": name, type, path, template and scene must be strings"));
            continue;
        }
        const auto type = ParseAssetType(typeName);
        if (!type) {
            refuse(Str("\"", entry.Key, "\": unknown type \"", typeName, "\""));
            continue;
        }
        entry.Type = *type;
        if (auto labels = item.find("labels"); labels != item.end() && !labels->is_null()) {
            const bool allStrings = labels->is_array() && std::all_of(labels->begin(), labels->end(),
                                                                      [](const auto& l) { return l.is_string(); });
            if (!allStrings) {
                refuse(Str("\"", entry.Key, "\": \"labels\" must be an array of strings"));
                continue;
            }
            for (const auto& l : *labels) entry.Labels.push_back(l.get<std::string>());
        }
        // The map also holds entries from earlier Add calls, so the first entry loaded under a key
        // stays.
        if (m_byKey.count(entry.Key)) {
            refuse(Str("duplicate key \"", entry.Key, "\""));
            continue;
        }
        if (IsFileBacked(entry.Type)) {
            std::string why;
            entry.ResolvedPath = ResolveInside(contentDirectory, entry.Path, why);
            if (entry.ResolvedPath.empty()) {
                refuse(Str("\"", entry.Key, "\": ", why, " (", entry.Path, ")"));
                continue;
            }
        } else if (entry.EngineKey.empty()) {
            // A scene named "Arena" with no "scene" member gets the engine key "Arena".
            entry.EngineKey = entry.Name;
            if (entry.EngineKey.empty()) {
                refuse(Str("\"", entry.Key, "\": a ", typeName, " needs a name or a \"", 
                           entry.Type == AssetType::Template ? "template" : "scene", "\" member"));
                continue;
            }
        }
        // The size before the push is the new entry's index: with 3 entries stored, it gets 3.
        // Indices survive the vector's growth, but pointers handed out by the lookups do not.
        m_byKey.emplace(entry.Key, m_entries.size());
        m_entries.push_back(std::move(entry));
        ++result.Added;
    }
    return result;
}

void Catalogue::Clear() {
    m_entries.clear();
    m_byKey.clear();
}

const CatalogueEntry* Catalogue::FindByKey(std::string_view key) const {
    auto it = m_byKey.find(std::string(key));
    return it == m_byKey.end() ? nullptr : &m_entries[it->second];
}

const CatalogueEntry* Catalogue::FindByName(std::string_view name) const {
    // Names are optional, so an empty one would match the first unnamed entry. Names may also
    // repeat; the earliest loaded wins.
    if (name.empty()) return nullptr;
    for (const CatalogueEntry& e : m_entries)
        if (e.Name == name) return &e;
    return nullptr;
}

const CatalogueEntry* Catalogue::Find(std::string_view keyOrName) const {
    if (const CatalogueEntry* e = FindByKey(keyOrName)) return e;
    return FindByName(keyOrName);
}

std::vector<const CatalogueEntry*> Catalogue::WithLabel(std::string_view label) const {
    std::vector<const CatalogueEntry*> out;
    for (const CatalogueEntry& e : m_entries)
        if (e.HasLabel(label)) out.push_back(&e);
    return out;
}

}  // namespace platform::assets
