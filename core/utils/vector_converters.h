#pragma once
// JSON form of glm vectors: {"x":1,"y":2[,"z":3[,"w":4]]}, members in that order.
// Reading takes members by name, counts absent ones as 0 and turns anything that is
// not an object into the zero vector with a logged error. Nothing is registered with
// the JSON library globally; callers pick the converter they need.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace core {

class Vector2Converter {
public:
    static nlohmann::ordered_json Write(const glm::vec2& v);
    static glm::vec2 Read(const nlohmann::json& json);
    static glm::vec2 Read(const nlohmann::ordered_json& json);
};

class Vector3Converter {
public:
    static nlohmann::ordered_json Write(const glm::vec3& v);
    static glm::vec3 Read(const nlohmann::json& json);
    static glm::vec3 Read(const nlohmann::ordered_json& json);
};

class Vector4Converter {
public:
    static nlohmann::ordered_json Write(const glm::vec4& v);
    static glm::vec4 Read(const nlohmann::json& json);
    static glm::vec4 Read(const nlohmann::ordered_json& json);
};

}  // namespace core
