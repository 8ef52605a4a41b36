/*
 * Keeps groups of debug options and looks them up by category and name to run, read or change
 * them. Add stores a group under a token and Remove takes the whole group out by it. Invoke,
 * SetValue and GetValue all go through Find and then call the function the option carries. Each
 * engine has its own set, reached through Of or Instance.
 */
#include "platform/debug/debug_options.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace platform::debug {

DebugOptions::Token DebugOptions::Add(std::vector<DebugOption> options) {
    const Token id = m_next++;
    m_groups.push_back(Group{id, std::move(options)});
    return id;
}

// An unknown or already removed token matches no group and changes nothing.
void DebugOptions::Remove(Token token) {
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return g.Id == token; }),
                   m_groups.end());
}

// The token counter is not reset, so a token from before the clear cannot match a group added
// later.
void DebugOptions::Clear() { m_groups.clear(); }

std::vector<std::string> DebugOptions::Categories() const {
    std::vector<std::string> categories;
    for (const auto& g : m_groups)
        for (const auto& o : g.Options)
            if (std::find(categories.begin(), categories.end(), o.Category) == categories.end())
                categories.push_back(o.Category);
    return categories;
}

// Categories come in the order they were first added, even when several groups share one. The
// pointers refer to options held by the groups, so those of a removed group must not be used
// again.
std::vector<const DebugOption*> DebugOptions::All() const {
    std::vector<const DebugOption*> all;
    for (const auto& category : Categories()) {
        std::vector<const DebugOption*> inCategory;
        for (const auto& g : m_groups)
            for (const auto& o : g.Options)
                if (o.Category == category) inCategory.push_back(&o);
        // Stable, so equal SortOrder values keep the order of adding: x (5), y (0), z (5) becomes
        // y, x, z.
        std::stable_sort(inCategory.begin(), inCategory.end(),
                         [](const DebugOption* a, const DebugOption* b) { return a->SortOrder < b->SortOrder; });
        all.insert(all.end(), inCategory.begin(), inCategory.end());
    }
    return all;
}

// With the same category and name in two groups, the one added earlier wins; the other is found
// once that group is removed.
const DebugOption* DebugOptions::Find(const std::string& category, const std::string& name) const {
    for (const auto& g : m_groups)
        for (const auto& o : g.Options)
            if (o.Category == category && o.Name == name) return &o;
    return nullptr;
}

bool DebugOptions::Invoke(const std::string& category, const std::string& name) const {
    const DebugOption* option = Find(category, name);
    if (!option || option->Kind != OptionKind::Action || !option->Invoke) return false;
    option->Invoke();
    return true;
}

// True means that a setter was called, not that it accepted the value: a Toggle ignores anything
// but a bool.
bool DebugOptions::SetValue(const std::string& category, const std::string& name, const OptionValue& value) const {
    const DebugOption* option = Find(category, name);
    if (!option || !option->Set) return false;
    option->Set(value);
    return true;
}

// Empty for an unknown option and for one without a getter, such as those made by Action.
std::optional<OptionValue> DebugOptions::GetValue(const std::string& category, const std::string& name) const {
    const DebugOption* option = Find(category, name);
    if (!option || !option->Get) return std::nullopt;
    return option->Get();
}

DebugOption DebugOptions::Action(std::string category, std::string name, std::function<void()> invoke, int sortOrder) {
    DebugOption o;
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = OptionKind::Action;
    o.Invoke = std::move(invoke);
    o.SortOrder = sortOrder;
    return o;
}

DebugOption DebugOptions::Toggle(std::string category, std::string name, std::function<bool()> get,
                                 std::function<void(bool)> set, int sortOrder) {
    DebugOption o;
    o.Category = std::move(category);
    o.Name = std::move(name);
    o.Kind = OptionKind::Bool;
    // `get` is wrapped without a check, so the caller must supply one; `set` may be empty, which
    // leaves the option without a setter and makes SetValue return false.
    o.Get = [get = std::move(get)] { return OptionValue(get()); };
    if (set)
        o.Set = [set = std::move(set)](const OptionValue& v) {
            if (const bool* b = std::get_if<bool>(&v)) set(*b);
        };
    o.SortOrder = sortOrder;
    return o;
}

namespace {
// The engine's extension that holds its panel.
struct EnginePanel {
    explicit EnginePanel(Engine&) {}
    DebugOptions Options;
};
}  // namespace

DebugOptions& DebugOptions::Of(Engine& engine) { return engine.GetExtension<EnginePanel>().Options; }

DebugOptions& DebugOptions::Instance() {
    if (Engine* engine = Engine::Current()) return Of(*engine);
    // Created on first use and kept apart from the engines' sets: options added here do not show
    // up in an engine that becomes current later.
    static DebugOptions outsideEngines;
    return outsideEngines;
}

}  // namespace platform::debug
