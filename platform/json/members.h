#pragma once
// Checked reads of hand-written content documents (levels, the sound database, module
// configs), whose forms are not records: each member is read only when it has the kind
// it must have and lies in its range. Nothing here throws, whatever the document holds.
//
//   std::vector<std::string> errors;
//   json::Members level(document, errors);
//   level.Float("trackLength", desc.TrackLength, 1.0f, 1000.0f);
//   level.Bool("coloring", desc.Coloring);
//   if (!level.Ok()) ...   // errors: "\"coloring\" must be true or false, not the number 1"
//
// A member that is absent, or null, keeps the value it had and is no error (use Require
// for one that must be there). One of another kind, or out of its range, keeps it too and
// adds one line naming the member to the errors.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::json {

// One value, checked: true and `out` set when it is of that kind (and in range).
bool ReadBool(const nlohmann::json& value, bool& out);
bool ReadString(const nlohmann::json& value, std::string& out);
// A whole number (1 and 1.0 both are) from min to max.
bool ReadInt(const nlohmann::json& value, int& out, int min, int max);
// A finite number from min to max.
bool ReadFloat(const nlohmann::json& value, float& out, float min, float max);

class Members {
public:
    // `prefix` goes before each member's name in the errors ("item 3: "). The reader keeps
    // references: the object and the error list must outlive it.
    Members(const nlohmann::json& object, std::vector<std::string>& errors, std::string prefix = {});
    Members(const nlohmann::json&& object, std::vector<std::string>& errors, std::string prefix = {}) = delete;

    bool IsObject() const { return m_object.is_object(); }
    // The member, or null when it is absent or null.
    const nlohmann::json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // True when the member is absent (out unchanged) or was read; false, with an error,
    // when it is there but refused.
    bool Bool(std::string_view name, bool& out);
    bool String(std::string_view name, std::string& out);
    bool Int(std::string_view name, int& out, int min, int max);
    bool Float(std::string_view name, float& out, float min, float max);

    // An error when the member is absent; true when it is there (read it with the above).
    bool Require(std::string_view name);
    // Adds an error about a member this reader does not read itself.
    void Refuse(std::string_view name, std::string_view why);

    // No member was refused through this reader.
    bool Ok() const { return m_refused == 0; }

private:
    bool Fail(std::string_view name, std::string_view expected, const nlohmann::json* value);

    const nlohmann::json& m_object;
    std::vector<std::string>& m_errors;
    std::string m_prefix;
    size_t m_refused = 0;
};

}  // namespace platform::json
