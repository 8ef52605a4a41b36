/*
 * Keeps one list of registered classes with two indexes into it, by full name and by C++ type, so
 * saved "$type" text and live objects lead to the same entry. Add fills all three together, and
 * the lookups only read them. IsA and Upcast share one recursive walk over the listed bases, which
 * looks up each base's own entry to go further up.
 */
#include "platform/json/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/log/log.h"

namespace platform::json {

namespace {

// Deep enough for any real hierarchy; stops a mistaken registration from looping.
constexpr int kMaxBaseDepth = 32;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits "Name, Library, Version=..." at the commas outside brackets (generic names
// carry their arguments' qualified names in brackets).
std::vector<std::string_view> SplitQualified(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']') --depth;
        if (text[i] == ',' && depth == 0) {
            parts.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    parts.push_back(Trim(text.substr(start)));
    return parts;
}

}  // namespace

std::string CppTypeName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && name) ? name : type.name();
    // __cxa_demangle allocates the name with malloc, so it is freed here once copied; free accepts
    // null.
    std::free(name);
    return out;
}

TypeRegistry& TypeRegistry::Default() {
    // Built on first call, so static initialisers in other source files can register whatever
    // order they run in.
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Add(TypeEntry entry) {
    auto byName = m_byName.find(entry.FullName);
    auto byType = m_byType.find(entry.Type);
    // Both indexes are checked before anything is written, so a refused entry leaves the registry
    // unchanged.
    if (byName != m_byName.end() || byType != m_byType.end()) {
        const TypeEntry* existing = byName != m_byName.end() ? &m_entries[byName->second] : &m_entries[byType->second];
        // Bases and callbacks are not compared; on a repeat the first entry's stay in use.
        if (existing->Type == entry.Type && existing->FullName == entry.FullName && existing->Library == entry.Library)
            return true;  // the same registration twice (e.g. two registries' worth of setup)
        Log::Error(Str("json: cannot register ", CppTypeName(entry.Type), " as '", entry.QualifiedName(),
                       "': already used by ", CppTypeName(existing->Type), " as '", existing->QualifiedName(), "'"));
        return false;
    }
    // The size before push_back is the new entry's index. The move comes last because both keys
    // are read from `entry`.
    m_byName.emplace(entry.FullName, m_entries.size());
    m_byType.emplace(entry.Type, m_entries.size());
    m_entries.push_back(std::move(entry));
    return true;
}

const TypeEntry* TypeRegistry::Find(std::type_index type) const {
    auto it = m_byType.find(type);
    // Points into m_entries, so a later Add that grows the vector invalidates it.
    return it == m_byType.end() ? nullptr : &m_entries[it->second];
}

const TypeEntry* TypeRegistry::FindByName(std::string_view typeName) const {
    const std::vector<std::string_view> parts = SplitQualified(typeName);
    auto it = m_byName.find(parts[0]);
    if (it == m_byName.end()) return nullptr;
    const TypeEntry& entry = m_entries[it->second];
    if (parts.size() > 1 && parts[1] != entry.Library) return nullptr;
    return &entry;
}

namespace {

// Walks the listed bases (and the bases registered for those) looking for `type`,
// carrying the object pointer along when there is one.
void* Walk(const TypeRegistry& registry, const TypeEntry& entry, std::type_index type, void* object, bool& found,
           int depth) {
    if (entry.Type == type) {
        found = true;
        return object;
    }
    if (depth > kMaxBaseDepth) return nullptr;
    for (const TypeEntry::Base& base : entry.Bases) {
        // Each step may shift the address, and the next entry's Upcast expects a pointer to its
        // own class, so the casts must be chained in order.
        void* asBase = object ? base.Upcast(object) : nullptr;
        if (base.Type == type) {
            found = true;
            return asBase;
        }
        if (const TypeEntry* next = registry.Find(base.Type)) {
            void* result = Walk(registry, *next, type, asBase, found, depth + 1);
            // Tests `found`, not `result`: IsA walks with a null object, so a match also returns
            // null.
            if (found) return result;
        }
    }
    return nullptr;
}

}  // namespace

bool TypeRegistry::IsA(const TypeEntry& entry, std::type_index type) const {
    bool found = false;
    Walk(*this, entry, type, nullptr, found, 0);
    return found;
}

void* TypeRegistry::Upcast(const TypeEntry& entry, std::type_index type, void* object) const {
    bool found = false;
    void* result = Walk(*this, entry, type, object, found, 0);
    return found ? result : nullptr;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    if (const TypeEntry* entry = Find(type)) return entry->FullName;
    return CppTypeName(type);
}

}  // namespace platform::json
