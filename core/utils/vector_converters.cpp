/*
 * Writes glm vectors as JSON objects and reads them back, with one template for each direction
 * shared by the three sizes. The public converters only fix the component count and the name shown
 * in error messages. Bad input is logged and never thrown: the affected components stay 0.
 */
#include "core/utils/vector_converters.h"

#include <cstdlib>

#include "platform/log/log.h"
#include "platform/text/format.h"

namespace core {

namespace {

// Position i here names component i of the vector, for writing and reading alike.
constexpr const char* Names[] = {"x", "y", "z", "w"};

// A float stored as the double its shortest text reads as, so 0.1f is written
// as 0.1 rather than 0.10000000149011612.
double Plain(float value) {
    // Such a component is therefore read back as 0, not as its old value.
    if (!std::isfinite(value)) return 0.0;  // JSON has no NaN or infinities
    return std::strtod(platform::text::ToText(value).c_str(), nullptr);
}

template <int N>
nlohmann::ordered_json WriteVector(const glm::vec<N, float>& v) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // ordered_json keeps insertion order, so this loop alone decides the order of members.
    for (int i = 0; i < N; ++i) json[Names[i]] = Plain(v[i]);
    return json;
}

// Json is a template parameter because json and ordered_json are separate types; each Read
// overload picks its own.
template <int N, class Json>
glm::vec<N, float> ReadVector(const Json& json, const char* type) {
    // Starting from zero is what gives absent or rejected members their value.
    glm::vec<N, float> v(0.0f);
    if (!json.is_object()) {
        platform::Log::Error(platform::Str(type, ": expected an object, got ", json.type_name()));
        return v;
    }
    for (int i = 0; i < N; ++i) {
        // find leaves the const object alone and reports a missing key, which operator[] on a
        // const object does not allow for. {"x":3,"z":5} read as three components gives (3, 0, 5).
        const auto it = json.find(Names[i]);
        if (it == json.end()) continue;
        // Integers and fractions both pass, so 1 and 1.0 read the same. A null or a string is
        // logged below, and the loop goes on with the next member.
        if (it->is_number()) {
            v[i] = it->template get<float>();
        } else {
            platform::Log::Error(platform::Str(type, ": member ", Names[i], " is not a number"));
        }
    }
    return v;
}

}  // namespace

nlohmann::ordered_json Vector2Converter::Write(const glm::vec2& v) { return WriteVector<2>(v); }
glm::vec2 Vector2Converter::Read(const nlohmann::json& json) { return ReadVector<2>(json, "Vector2Converter"); }
glm::vec2 Vector2Converter::Read(const nlohmann::ordered_json& json) { return ReadVector<2>(json, "Vector2Converter"); }

nlohmann::ordered_json Vector3Converter::Write(const glm::vec3& v) { return WriteVector<3>(v); }
glm::vec3 Vector3Converter::Read(const nlohmann::json& json) { return ReadVector<3>(json, "Vector3Converter"); }
glm::vec3 Vector3Converter::Read(const nlohmann::ordered_json& json) { return ReadVector<3>(json, "Vector3Converter"); }

nlohmann::ordered_json Vector4Converter::Write(const glm::vec4& v) { return WriteVector<4>(v); }
glm::vec4 Vector4Converter::Read(const nlohmann::json& json) { return ReadVector<4>(json, "Vector4Converter"); }
glm::vec4 Vector4Converter::Read(const nlohmann::ordered_json& json) { return ReadVector<4>(json, "Vector4Converter"); }

}  // namespace core
