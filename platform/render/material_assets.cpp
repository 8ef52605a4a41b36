/*
 * Turns a JSON document into a Material. LoadMaterialNow finds the entry's file in the asset
 * store, reads and parses it, then hands the document to MaterialFromJson with a loader that
 * fetches textures from the same store. MaterialFromJson insists on an object with a shader name
 * and then applies each optional section in turn. Failures up to that point give null, while a bad
 * value later on is logged and skipped, so one typo does not cost the whole material.
 */
#include "platform/render/material_assets.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_store.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/render/texture_assets.h"

namespace platform {

namespace {

// [x, y] up to [x, y, z, w] numbers; missing members take `fill`.
std::optional<glm::vec4> ReadNumbers(const nlohmann::json& value, size_t least, glm::vec4 fill) {
    // More than four members are refused, as they would write past the end of the vec4.
    if (!value.is_array() || value.size() < least || value.size() > 4) return std::nullopt;
    // Starting from `fill` leaves the members the array lacks at their defaults: [1, 3] with a
    // fill of 0 gives (1, 3, 0, 0).
    glm::vec4 out = fill;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return std::nullopt;
        out[static_cast<int>(i)] = value[i].get<float>();
    }
    return out;
}

// Accepts an array of three or four numbers, or a hex string. Alpha is 1 when not given, in both
// forms.
std::optional<glm::vec4> ReadColor(const nlohmann::json& value) {
    if (!value.is_string()) return ReadNumbers(value, 3, glm::vec4(1.0f));
    const std::string text = value.get<std::string>();
    // 7 characters is "#RRGGBB", 9 is "#RRGGBBAA".
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Checked before converting because std::stoi throws on text that does not start with a
    // number, and would quietly accept a pair such as "1g" as 1.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    // Each pair of digits becomes one channel in 0..1: "#FF8000" gives 255/255 = 1, 128/255 =
    // about 0.502 and 0, and alpha keeps its 1.
    glm::vec4 out(1.0f);
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c)
        out[static_cast<int>(c)] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
    return out;
}

// Calls `read(name, value)` for each member of the object under `member`; a member that
// is not an object is logged.
template <class Read>
void EachValue(const nlohmann::json& document, const char* member, const std::string& name, Read read) {
    const auto it = document.find(member);
    // Sections are optional, so a missing one is not an error.
    if (it == document.end()) return;
    if (!it->is_object()) {
        Log::Error(Str("Material '", name, "': \"", member, "\" must be an object of values by name"));
        return;
    }
    for (const auto& [property, value] : it->items())
        if (!read(property, value))
            Log::Error(Str("Material '", name, "': ", member, " value \"", property, "\" cannot be read: ", value.dump()));
}

}  // namespace

// The shader check comes before the Material is made, so nothing half-built is returned. Values
// are set through the material's own setters, which means its version is already above 0 once
// anything has been applied.
MaterialPtr MaterialFromJson(const nlohmann::json& document, const std::string& name,
                             const MaterialTextureLoader& textures) {
    if (!document.is_object()) {
        Log::Error(Str("Material '", name, "': the document must be a JSON object"));
        return nullptr;
    }
    const auto shader = document.find("shader");
    if (shader == document.end() || !shader->is_string() || shader->get<std::string>().empty()) {
        Log::Error(Str("Material '", name, "' names no \"shader\""));
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader->get<std::string>(), name);
    if (const auto queue = document.find("renderQueue"); queue != document.end()) {
        // A number written with a fraction, such as 3000.0, is parsed as floating point and
        // refused here; the queue then stays at its default.
        if (queue->is_number_integer()) material->SetRenderQueue(queue->get<int>());
        else Log::Error(Str("Material '", name, "': \"renderQueue\" must be a whole number"));
    }
    if (const auto keywords = document.find("keywords"); keywords != document.end()) {
        if (!keywords->is_array()) Log::Error(Str("Material '", name, "': \"keywords\" must be a list of names"));
        else
            for (const auto& keyword : *keywords) {
                if (keyword.is_string()) material->EnableKeyword(keyword.get<std::string>());
                else Log::Error(Str("Material '", name, "': keyword ", keyword.dump(), " is not a name"));
            }
    }
    EachValue(document, "floats", name, [&](const std::string& property, const nlohmann::json& value) {
        if (!value.is_number()) return false;
        material->SetFloat(property, value.get<float>());
        return true;
    });
    EachValue(document, "colors", name, [&](const std::string& property, const nlohmann::json& value) {
        const auto color = ReadColor(value);
        if (color) material->SetColor(property, *color);
        return color.has_value();
    });
    EachValue(document, "vectors", name, [&](const std::string& property, const nlohmann::json& value) {
        // Two numbers are enough, and the rest become 0.
        const auto vector = ReadNumbers(value, 2, glm::vec4(0.0f));
        if (vector) material->SetVector(property, *vector);
        return vector.has_value();
    });
    EachValue(document, "textures", name, [&](const std::string& property, const nlohmann::json& value) {
        if (!value.is_string()) return false;
        // A texture that cannot be found is logged by the loader; the material goes without it.
        if (TexturePtr texture = textures ? textures(value.get<std::string>()) : nullptr)
            material->SetTexture(property, std::move(texture));
        // True even without a texture: the value was a readable name, and false would make
        // EachValue log it as unreadable.
        return true;
    });
    return material;
}

MaterialPtr LoadMaterialNow(const assets::AssetStore& store, std::string_view keyOrName) {
    const assets::CatalogueEntry* entry = nullptr;
    // An empty path means the lookup failed. Past that check the code relies on `entry` having
    // been filled in, since its key names the material below.
    const std::string path =
        assets::FindAssetFile(store, keyOrName, assets::AssetType::Config, "a material (Config)", "LoadMaterialNow", &entry);
    if (path.empty()) return nullptr;
    std::string why;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("LoadMaterialNow: cannot read ", path));
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::optional<nlohmann::json> parsed = json::ParseText(text.str(), &why);
    if (!parsed) {
        Log::Error(Str("LoadMaterialNow: ", path, " is not valid JSON (", why, ")"));
        return nullptr;
    }
    const nlohmann::json& document = *parsed;
    // Named by the entry's key, even when the caller looked it up by name. The lambda may hold
    // `store` by reference because MaterialFromJson uses it only during the call.
    return MaterialFromJson(document, entry->Key,
                            [&store](const std::string& key) { return LoadTextureNow(store, key); });
}

}  // namespace platform
