#include "game/level/level_desc.h"

#include <array>
#include <cmath>

#include "platform/log/log.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 5> kKindNames{"pencils", "obstacle", "coin", "key", "epic"};
constexpr int kMaxRepeat = 200;  // a typo in "count" must not flood the scene

bool ReadVec2(const nlohmann::json& j, glm::vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool ReadVec3(const nlohmann::json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[static_cast<int>(i)] = j[i].get<float>();
        if (!std::isfinite(out[static_cast<int>(i)])) return false;
    }
    return true;
}

bool ReadColor(const nlohmann::json& j, ColorType& out) {
    if (!j.is_string()) return false;
    const auto name = j.get<std::string>();
    if (name == "Random") {
        out = ColorType::None;
        return true;
    }
    const auto type = ColorTypeFromString(name);
    if (!type || *type == ColorType::None || *type == ColorType::Count) return false;
    out = *type;
    return true;
}

bool ReadRgb(const nlohmann::json& j, glm::vec3& out) {
    glm::vec3 v;
    if (!ReadVec3(j, v)) return false;
    out = glm::clamp(v, glm::vec3(0.0f), glm::vec3(1.0f));
    return true;
}

std::optional<LevelItemDesc> ReadItem(const nlohmann::json& j, size_t index, std::vector<std::string>& errors) {
    const auto fail = [&](std::string_view why) {
        errors.push_back(platform::Str("item ", index, ": ", why));
        return std::nullopt;
    };
    if (!j.is_object()) return fail("not an object");
    LevelItemDesc item;
    const auto type = j.value("type", std::string());
    bool known = false;
    for (size_t k = 0; k < kKindNames.size(); ++k)
        if (kKindNames[k] == type) {
            item.Kind = static_cast<LevelItemKind>(k);
            known = true;
        }
    if (!known) return fail(platform::Str("unknown type \"", type, "\""));
    if (!j.contains("at") || !ReadVec2(j["at"], item.At)) return fail("\"at\" must be [side, distance]");
    if (j.contains("count")) {
        if (!j["count"].is_number_integer() || j["count"].get<int>() < 1 || j["count"].get<int>() > kMaxRepeat)
            return fail(platform::Str("\"count\" must be an integer from 1 to ", kMaxRepeat));
        item.Count = j["count"].get<int>();
    }
    if (j.contains("step") && !ReadVec2(j["step"], item.Step)) return fail("\"step\" must be [side, distance]");
    if (item.Kind == LevelItemKind::Pencils || item.Kind == LevelItemKind::Epic) {
        if (j.contains("color") && !ReadColor(j["color"], item.Color)) return fail("unknown \"color\"");
        if (item.Kind == LevelItemKind::Epic && item.Color == ColorType::None) return fail("an epic pencil needs a colour");
    }
    if (item.Kind == LevelItemKind::Obstacle) {
        if (j.contains("size") && (!ReadVec3(j["size"], item.Size) || item.Size.x <= 0 || item.Size.y <= 0 || item.Size.z <= 0))
            return fail("\"size\" must be three positive numbers");
        item.Trigger = j.value("trigger", false);
    }
    if (item.Kind == LevelItemKind::Coin) {
        if (j.contains("money") && (!j["money"].is_number_integer() || j["money"].get<int>() < 0))
            return fail("\"money\" must be a whole number of at least 0");
        item.Money = j.value("money", item.Money);
    }
    return item;
}

}  // namespace

std::string_view ToString(LevelItemKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

std::vector<LevelItemDesc> LevelDesc::ExpandedItems() const {
    std::vector<LevelItemDesc> out;
    for (const auto& item : Items)
        for (int i = 0; i < item.Count; ++i) {
            auto copy = item;
            copy.Count = 1;
            copy.At = item.At + item.Step * static_cast<float>(i);
            out.push_back(copy);
        }
    return out;
}

LevelDescResult ParseLevelDesc(const nlohmann::json& j) {
    LevelDescResult result;
    auto& errors = result.Errors;
    if (!j.is_object()) {
        errors.push_back("a level is a JSON object");
        return result;
    }
    LevelDesc level;
    level.Id = j.value("id", std::string());
    if (level.Id.empty()) {
        errors.push_back("the level has no \"id\"");
        return result;
    }
    const auto number = [&](const char* key, float& out, float min) {
        if (!j.contains(key)) return true;
        if (!j[key].is_number() || !std::isfinite(j[key].get<float>()) || j[key].get<float>() < min) {
            errors.push_back(platform::Str("\"", key, "\" must be a number of at least ", min));
            return false;
        }
        out = j[key].get<float>();
        return true;
    };
    if (!number("trackLength", level.TrackLength, 1.0f)) return result;
    number("trackWidth", level.TrackWidth, 1.0f);
    if (j.contains("startPencils")) {
        if (!j["startPencils"].is_array()) {
            errors.push_back("\"startPencils\" must be a list of colours");
        } else {
            for (const auto& c : j["startPencils"]) {
                ColorType type;
                if (ReadColor(c, type) && type != ColorType::None) level.StartPencils.push_back(type);
                else errors.push_back(platform::Str("start pencil ", c.dump(), " is not a colour"));
            }
        }
    }
    if (j.contains("curve")) {
        bool ok = j["curve"].is_array() && j["curve"].size() >= 2;
        std::vector<glm::vec2> knots;
        if (ok)
            for (const auto& k : j["curve"]) {
                glm::vec2 v;
                if (!ReadVec2(k, v)) ok = false;
                else knots.push_back(v);
            }
        if (ok) level.Curve = std::move(knots);
        else errors.push_back("\"curve\" must be at least two [side, forward] knots; the track stays straight");
    }
    if (j.contains("items")) {
        if (!j["items"].is_array()) errors.push_back("\"items\" must be a list");
        else
            for (size_t i = 0; i < j["items"].size(); ++i)
                if (auto item = ReadItem(j["items"][i], i, errors)) level.Items.push_back(*item);
    }
    level.Coloring = j.value("coloring", level.Coloring);
    level.PencilCase = j.value("pencilCase", level.PencilCase);
    if (j.contains("skyTop") && !ReadRgb(j["skyTop"], level.SkyTop)) errors.push_back("\"skyTop\" must be [r, g, b]");
    if (j.contains("skyBottom") && !ReadRgb(j["skyBottom"], level.SkyBottom)) errors.push_back("\"skyBottom\" must be [r, g, b]");
    result.Level = std::move(level);
    return result;
}

LevelDescResult ParseLevelDescText(std::string_view text) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        LevelDescResult result;
        result.Errors.push_back("the level is not valid JSON");
        return result;
    }
    return ParseLevelDesc(document);
}

}  // namespace game
