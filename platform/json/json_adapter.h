#pragma once
// The JSON form of a type that is not a record (glm vectors, ids, ...): specialise
// JsonAdapter next to the type, with only nlohmann/json_fwd.hpp, and define its
// functions in a .cpp:
//   template <> struct JsonAdapter<Id> {
//       static nlohmann::json Write(const Id& v);
//       static bool Read(const nlohmann::json& in, Id& v, std::string& error);  // in is never null
//   };
// The reader and writer (serializer.h) use it wherever the specialisation is visible.

namespace platform::json {

template <class T>
struct JsonAdapter {};

}  // namespace platform::json
