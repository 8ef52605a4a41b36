#pragma once
// Config fields that remote configuration may overwrite. Without reflection, a config
// lists its marked fields once, base class first:
//
//   void RegisterRemoteFields(RemoteFields& f) override {
//       AbstractAdConfig::RegisterRemoteFields(f);
//       f.Float("ad_cooldown_value", m_value, /*applySuffix=*/true);
//   }
//
// Each field knows its key, how to read a remote text into its kind (invalid texts
// change nothing) and its current value as JSON. A record field (Json<T>) is defined in
// remote_json_field.h, which brings the JSON reader and writer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace core {

// A config whose suffixed fields' keys depend on the asset.
class IAttributeSuffix {
public:
    virtual ~IAttributeSuffix() = default;
    virtual std::string RemoteFieldSuffix() const = 0;
};

enum class RemoteFieldKind { Bool, Int, Float, Enum, String, IntList, Json };

// The remote text rules of each kind.
struct RemoteFieldParsers {
    static std::optional<bool> ParseBool(const std::string& text);
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);
    // Strings are taken as they come (surrounding quotes dropped); RemoteFields::String
    // refuses text that is not valid UTF-8 before it gets here.
    static std::optional<std::string> ParseString(const std::string& text);
    static std::optional<std::vector<int>> ParseIntList(const std::string& text);
};

// One marked field: its attribute (name, suffix flag, kind) and its binding to the
// config's member.
class RemoteField {
public:
    RemoteField(RemoteFieldKind kind, std::string name, bool applySuffix,
                std::function<bool(const std::string&)> trySet, std::function<nlohmann::json()> current)
        : m_kind(kind),
          m_name(std::move(name)),
          m_applySuffix(applySuffix),
          m_trySet(std::move(trySet)),
          m_current(std::move(current)) {}

    RemoteFieldKind Kind() const { return m_kind; }
    bool ApplySuffix() const { return m_applySuffix; }
    // The key: the name, with "_" + the provider's suffix when the suffix flag is set
    // and a provider was given.
    std::string Name() const;
    void SetNameSuffix(const IAttributeSuffix* provider) { m_suffix = provider; }

    // Reads the text into the field; false (field unchanged) when it is not valid.
    bool TrySet(const std::string& value) const { return m_trySet(value); }
    nlohmann::json CurrentValue() const;

private:
    RemoteFieldKind m_kind;
    std::string m_name;
    bool m_applySuffix;
    const IAttributeSuffix* m_suffix = nullptr;
    std::function<bool(const std::string&)> m_trySet;
    std::function<nlohmann::json()> m_current;
};

// The marked fields of one config, in registration order.
class RemoteFields {
public:
    void Bool(std::string name, bool& field, bool applySuffix = false);
    void Int(std::string name, int& field, bool applySuffix = false);
    void Float(std::string name, float& field, bool applySuffix = false);
    void String(std::string name, std::string& field, bool applySuffix = false);
    void IntList(std::string name, std::vector<int>& field, bool applySuffix = false);

    // Valid texts are exactly a member's name (letter case included); numbers are not.
    template <class E>
    void Enum(std::string name, E& field, std::vector<std::pair<std::string, E>> members, bool applySuffix = false) {
        auto names = std::make_shared<std::vector<std::pair<std::string, E>>>(std::move(members));
        AddEnum(std::move(name), applySuffix,
            [&field, names](const std::string& text) {
                for (const auto& [memberName, value] : *names)
                    if (memberName == text) {
                        field = value;
                        return true;
                    }
                return false;
            },
            [&field] { return static_cast<long long>(field); });
    }

    // A record read from JSON text (not empty or blank); it must read without error.
    template <class T>
    void Json(std::string name, T& field, bool applySuffix = false);

    const std::vector<RemoteField>& All() const { return m_fields; }
    std::vector<RemoteField>& All() { return m_fields; }

private:
    void Add(RemoteFieldKind kind, std::string name, bool applySuffix, std::function<bool(const std::string&)> trySet,
             std::function<nlohmann::json()> current) {
        m_fields.emplace_back(kind, std::move(name), applySuffix, std::move(trySet), std::move(current));
    }
    // An enum's current value is its integer.
    void AddEnum(std::string name, bool applySuffix, std::function<bool(const std::string&)> trySet,
                 std::function<long long()> current);
    std::vector<RemoteField> m_fields;
};

}  // namespace core
