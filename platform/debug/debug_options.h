#pragma once
// The in-game debug options: code registers named options under categories here;
// the window's debug panel draws them, and tests and the bot call them by name.
// Each engine has its panel (the project container serves it as DebugOptions).
// Headless: nothing here draws.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/common/subscription.h"
namespace platform {
class Engine;
}

namespace platform::debug {

enum class OptionKind { Action, Bool, Int, Float, Text };

using OptionValue = std::variant<std::monostate, bool, int, float, std::string>;

struct DebugOption {
    std::string Name;
    std::string Category;
    OptionKind Kind = OptionKind::Action;
    std::function<void()> Invoke;                 // Action
    std::function<OptionValue()> Get;             // value kinds
    std::function<void(const OptionValue&)> Set;  // value kinds; empty = read-only
    int SortOrder = 0;
};

// What one object contributes: its options, removed together.
class IDebugOptionsSource {
public:
    virtual ~IDebugOptionsSource() = default;
    virtual std::vector<DebugOption> GetDebugOptions() = 0;
};

class DebugOptions {
public:
    using Token = uint64_t;

    DebugOptions() : m_anchor(*this) {}
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    Token Add(std::vector<DebugOption> options);
    // Adds what the source lists now.
    Token Add(IDebugOptionsSource& source) { return Add(source.GetDebugOptions()); }
    void Remove(Token token);
    // Adds the options for as long as the returned handle lives (it does nothing once
    // this registry is gone).
    Subscription Connect(std::vector<DebugOption> options) {
        return m_anchor.Make<&EndGroup>(Add(std::move(options)));
    }
    Subscription Connect(IDebugOptionsSource& source) { return Connect(source.GetDebugOptions()); }
    void Clear();

    // Every option, in category order of first registration, then by SortOrder.
    std::vector<const DebugOption*> All() const;
    std::vector<std::string> Categories() const;
    const DebugOption* Find(const std::string& category, const std::string& name) const;

    // Runs an action option; false when there is none by that name.
    bool Invoke(const std::string& category, const std::string& name) const;
    bool SetValue(const std::string& category, const std::string& name, const OptionValue& value) const;
    std::optional<OptionValue> GetValue(const std::string& category, const std::string& name) const;

    // Convenience builders.
    static DebugOption Action(std::string category, std::string name, std::function<void()> invoke, int sortOrder = 0);
    static DebugOption Toggle(std::string category, std::string name, std::function<bool()> get,
                              std::function<void(bool)> set, int sortOrder = 0);

    // The engine's panel, made on first use and gone with the engine (after its objects).
    static DebugOptions& Of(Engine& engine);
    // The current engine's panel, the one the game registers with and the window draws;
    // without an engine one that belongs to none.
    static DebugOptions& Instance();

private:
    struct Group {
        Token Id;
        std::vector<DebugOption> Options;
    };
    static void EndGroup(DebugOptions& options, uint64_t token) { options.Remove(token); }

    std::vector<Group> m_groups;
    Token m_next = 1;
    SubscriptionAnchor<DebugOptions> m_anchor;
};

}  // namespace platform::debug
