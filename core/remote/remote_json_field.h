#pragma once
// RemoteFields::Json<T>: a record field read from remote JSON text. Kept apart from
// remote_field.h because it needs the JSON reader and writer; include it where a config
// registers a record field.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/remote/remote_field.h"
#include "platform/json/serializer.h"

namespace core {

// A record read from JSON text (not empty or blank); it must read without error.
template <class T>
void RemoteFields::Json(std::string name, T& field, bool applySuffix) {
    Add(RemoteFieldKind::Json, std::move(name), applySuffix,
        [&field](const std::string& text) {
            if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
            T read{};
            if (!platform::json::FromText(text, read).Ok()) return false;
            field = std::move(read);
            return true;
        },
        [&field] { return platform::json::ToJson(field); });
}

}  // namespace core
