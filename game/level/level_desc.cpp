/*
 * Turns a JSON level document into a LevelDesc, or into error lines saying why not. Text is parsed
 * first, then the level-wide members are read, then the items, which are checked against the track
 * length already read. Two kinds of failure are kept apart: a refusal made through the level's
 * Members object loses the whole level, while a line pushed straight into the error list loses
 * only one item, start pencil or curve. Items stay in their compact repeated form until
 * ExpandedItems writes out the copies.
 */
#include "game/level/level_desc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/json/members.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace game {

namespace {

using platform::json::Members;

// Indexed by LevelItemKind in both directions: ReadItem casts the position of a match to the enum
// and ToString indexes with the enum. The order must therefore follow the enum exactly, and a new
// kind needs its name at the same position.
constexpr std::array<std::string_view, 7> kKindNames{"pencils", "obstacle", "coin", "key", "epic", "glass", "prop"};

// Writes out only when both numbers were accepted, so after a failure the caller's variable still
// holds its default. Each component has its own range because side and distance have different
// limits.
bool ReadVec2(const nlohmann::json& j, glm::vec2& out, glm::vec2 min, glm::vec2 max) {
    if (!j.is_array() || j.size() != 2) return false;
    glm::vec2 v(0.0f);
    if (!platform::json::ReadFloat(j[0], v.x, min.x, max.x) || !platform::json::ReadFloat(j[1], v.y, min.y, max.y))
        return false;
    out = v;
    return true;
}

bool ReadVec3(const nlohmann::json& j, glm::vec3& out, float min, float max) {
    if (!j.is_array() || j.size() != 3) return false;
    glm::vec3 v(0.0f);
    for (size_t i = 0; i < 3; ++i)
        if (!platform::json::ReadFloat(j[i], v[static_cast<int>(i)], min, max)) return false;
    out = v;
    return true;
}

// "Random" succeeds and yields None, so a caller that needs a definite colour has to test for None
// itself. The None and Count enumerators are refused when given by name, which leaves "Random" as
// the one spelling that gives None.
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

// A short, printable form of a refused value for a message (never a whole document).
std::string Shown(const nlohmann::json& j) {
    if (j.is_string() || j.is_number() || j.is_boolean() || j.is_null()) {
        std::string text = platform::json::Dump(j, -1);
        if (text.size() > 40) {
            text.resize(40);
            text += "...";
        }
        return text;
    }
    return j.is_array() ? "a list" : "an object";
}

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Reads one item, stopping at the first problem with one line in errors and an empty result. It
// needs level.TrackLength to be final, since that bounds the distance. Members that belong to one
// kind are read only for that kind.
std::optional<LevelItemDesc> ReadItem(const nlohmann::json& j, size_t index, const LevelDesc& level,
                                      std::vector<std::string>& errors) {
    const std::string prefix = platform::Str("item ", index, ": ");
    const auto fail = [&](std::string_view why) {
        errors.push_back(prefix + std::string(why));
        return std::nullopt;
    };
    if (!j.is_object()) return fail("not an object");
    std::vector<std::string> refused;  // what m refused, the last line naming the member
    // This Members object reports into the local list instead of the level's, so a bad member here
    // drops the item without making the level's own Ok() check fail.
    Members m(j, refused);
    LevelItemDesc item;
    std::string type;
    if (!m.String("type", type)) return fail(refused.back());
    bool known = false;
    for (size_t k = 0; k < kKindNames.size(); ++k)
        if (kKindNames[k] == type) {
            item.Kind = static_cast<LevelItemKind>(k);
            known = true;
        }
    if (!known) return fail(platform::Str("unknown type \"", type, "\""));
    const glm::vec2 atMin{-LevelLimits::MaxSide, 0.0f};
    const glm::vec2 atMax{LevelLimits::MaxSide, level.TrackLength};
    if (!m.Has("at") || !ReadVec2(*m.Find("at"), item.At, atMin, atMax))
        return fail(platform::Str("\"at\" must be [side, distance], side from ", -LevelLimits::MaxSide, " to ",
                                  LevelLimits::MaxSide, ", distance from 0 to the track length (", level.TrackLength, ")"));
    if (!m.Int("count", item.Count, 1, LevelLimits::MaxRepeat)) return fail(refused.back());
    if (m.Has("step") && !ReadVec2(*m.Find("step"), item.Step, glm::vec2(-LevelLimits::MaxStep), glm::vec2(LevelLimits::MaxStep)))
        return fail(platform::Str("\"step\" must be [side, distance], each from ", -LevelLimits::MaxStep, " to ",
                                  LevelLimits::MaxStep));
    // Copies lie on a straight line in [side, distance], so if the first and the last are in
    // range, those between are too. Example: at [0, 10], step [0, 2], count 5 gives a last copy at
    // [0, 18], which is refused on a track of length 15. With count 1 this is just the item's own
    // position.
    const glm::vec2 last = item.At + item.Step * static_cast<float>(item.Count - 1);
    if (last.x < atMin.x || last.x > atMax.x || last.y < atMin.y || last.y > atMax.y)
        return fail("its copies run off the track (\"at\" + \"step\" x (\"count\" - 1))");
    if (item.Kind == LevelItemKind::Pencils || item.Kind == LevelItemKind::Epic) {
        if (m.Has("color") && !ReadColor(*m.Find("color"), item.Color))
            return fail(platform::Str("unknown \"color\" ", Shown(*m.Find("color"))));
        // Catches both a missing colour, where the field keeps its default None, and an explicit
        // "Random". For ordinary pencils the same None is valid and means a random colour.
        if (item.Kind == LevelItemKind::Epic && item.Color == ColorType::None) return fail("an epic pencil needs a colour");
    }
    if (item.Kind == LevelItemKind::Obstacle) {
        if (m.Has("size") && !ReadVec3(*m.Find("size"), item.Size, LevelLimits::MinSize, LevelLimits::MaxSize))
            return fail(platform::Str("\"size\" must be three positive numbers, each from ", LevelLimits::MinSize, " to ",
                                      LevelLimits::MaxSize));
        if (!m.Bool("trigger", item.Trigger)) return fail(refused.back());
    }
    if (item.Kind == LevelItemKind::Coin && !m.Int("money", item.Money, 0, LevelLimits::MaxMoney)) return fail(refused.back());
    if (item.Kind == LevelItemKind::Glass) {
        if (!m.Has("color") || !ReadColor(*m.Find("color"), item.Color) || item.Color == ColorType::None)
            return fail("a glass pane needs a \"color\" (not Random)");
        // A pane has its own default width and height, because the default in LevelItemDesc is
        // meant for obstacles.
        glm::vec2 size{2.0f, 1.6f};
        if (m.Has("size") && !ReadVec2(*m.Find("size"), size, glm::vec2(LevelLimits::MinSize), glm::vec2(LevelLimits::MaxSize)))
            return fail(platform::Str("\"size\" of a glass pane must be [width, height], each from ", LevelLimits::MinSize,
                                      " to ", LevelLimits::MaxSize));
        // The thickness is fixed and cannot come from the document: a "size" of [3, 2] becomes (3,
        // 2, 0.06).
        item.Size = glm::vec3(size, 0.06f);
        if (!m.Bool("partSlice", item.PartSlice) || !m.Int("iterations", item.Iterations, 0, LevelLimits::MaxGlassIterations) ||
            !m.Float("noise", item.Noise, 0.0f, 1.0f) || !m.Float("force", item.Force, 0.0f, LevelLimits::MaxGlassForce))
            return fail(refused.back());
    }
    if (item.Kind == LevelItemKind::Prop)
        if (auto why = props::ReadPropItem(j, item.Prop)) return fail(*why);
    return item;
}

}  // namespace

// The kind must be one of the declared enumerators, as the index is not checked.
std::string_view ToString(LevelItemKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

// Each position is computed from the first one rather than by adding steps up, the same formula
// ReadItem used for its range check. Example: at [1, 10], step [0, 2], count 3 gives distances 10,
// 12 and 14. Copies get Count 1, so expanding them again would not multiply them.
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

// Result.Level is set only at the very end, so every early return means a refused level. A level
// can also come back together with errors, when only parts were dropped, so callers should test
// Level and not whether Errors is empty.
LevelDescResult ParseLevelDesc(const nlohmann::json& j) {
    LevelDescResult result;
    auto& errors = result.Errors;
    if (!j.is_object()) {
        errors.push_back("a level is a JSON object");
        return result;
    }
    // Level-wide members refuse the level when they are of the wrong kind or outside their
    // range; a bad item, a bad start pencil or a malformed curve only loses that part.
    Members m(j, errors);
    LevelDesc level;
    if (!m.Require("id") || !m.String("id", level.Id)) return result;
    if (level.Id.empty() || level.Id.size() > LevelLimits::MaxIdLength ||
        !std::all_of(level.Id.begin(), level.Id.end(), IsIdCharacter)) {
        errors.push_back(platform::Str("\"id\" must be 1 to ", LevelLimits::MaxIdLength,
                                       " letters, digits, '_' or '-', not ", Shown(*m.Find("id"))));
        return result;
    }
    // The return values are ignored on purpose here: reading goes on so that several bad members
    // can be reported in one pass, and the Ok() check further down decides.
    m.Float("trackLength", level.TrackLength, LevelLimits::MinTrackLength, LevelLimits::MaxTrackLength);
    m.Float("trackWidth", level.TrackWidth, LevelLimits::MinTrackWidth, LevelLimits::MaxTrackWidth);
    m.Bool("coloring", level.Coloring);
    m.Bool("pencilCase", level.PencilCase);
    m.Bool("pencilGun", level.PencilGun);
    for (const auto& [name, sky] : {std::pair{"skyTop", &level.SkyTop}, std::pair{"skyBottom", &level.SkyBottom}})
        if (m.Has(name) && !ReadVec3(*m.Find(name), *sky, 0.0f, 1.0f)) m.Refuse(name, "must be [r, g, b], each from 0 to 1");

    if (const nlohmann::json* pencils = m.Find("startPencils")) {
        if (!pencils->is_array()) {
            m.Refuse("startPencils", "must be a list of colours");
        } else if (pencils->size() > LevelLimits::MaxStartPencils) {
            m.Refuse("startPencils", platform::Str("may hold at most ", LevelLimits::MaxStartPencils, " colours"));
        } else {
            for (const auto& c : *pencils) {
                ColorType type;
                // "Random" is not accepted here, as a start pencil needs a definite colour. Order
                // and duplicates are kept.
                if (ReadColor(c, type) && type != ColorType::None) level.StartPencils.push_back(type);
                else errors.push_back(platform::Str("start pencil ", Shown(c), " is not a colour"));
            }
        }
    }
    if (const nlohmann::json* curve = m.Find("curve")) {
        // An empty list or a single knot counts as malformed, not as too long, so the level
        // survives with a straight track.
        const bool listed = curve->is_array() && curve->size() >= 2;
        if (listed && curve->size() > LevelLimits::MaxKnots) {
            m.Refuse("curve", platform::Str("may have at most ", LevelLimits::MaxKnots, " knots"));
        } else {
            std::vector<glm::vec2> knots;
            bool shaped = listed;
            for (size_t i = 0; shaped && i < curve->size(); ++i) {
                glm::vec2 v(0.0f);
                // The infinite bounds make this a test of shape only. The range is tested
                // afterwards because the outcomes differ: a malformed knot loses the curve, while
                // a knot beyond MaxKnot refuses the level.
                shaped = ReadVec2((*curve)[i], v, glm::vec2(-INFINITY), glm::vec2(INFINITY));
                if (shaped) knots.push_back(v);
            }
            const auto outside = [](glm::vec2 k) { return std::abs(k.x) > LevelLimits::MaxKnot || std::abs(k.y) > LevelLimits::MaxKnot; };
            if (!shaped) errors.push_back("\"curve\" must be at least two [side, forward] knots; the track stays straight");
            else if (std::any_of(knots.begin(), knots.end(), outside))
                m.Refuse("curve", platform::Str("knots must lie from ", -LevelLimits::MaxKnot, " to ", LevelLimits::MaxKnot));
            else level.Curve = std::move(knots);
        }
    }
    // Items are checked against the track length, so they are not read once a level-wide member
    // was refused; otherwise they could add misleading errors.
    if (!m.Ok()) return result;

    if (const nlohmann::json* items = m.Find("items")) {
        if (!items->is_array()) {
            m.Refuse("items", "must be a list");
        } else if (items->size() > LevelLimits::MaxItems) {
            m.Refuse("items", platform::Str("may hold at most ", LevelLimits::MaxItems, " items"));
        } else {
            // Counts copies of accepted items only. The limit on list length is not enough by
            // itself: six items with count 200 make 1200 copies, over the limit of 1000.
            size_t copies = 0;
            for (size_t i = 0; i < items->size(); ++i)
                if (auto item = ReadItem((*items)[i], i, level, errors)) {
                    copies += size_t(item->Count);
                    level.Items.push_back(*item);
                }
            if (copies > LevelLimits::MaxCopies)
                m.Refuse("items", platform::Str("repeat to ", copies, " copies, more than ", LevelLimits::MaxCopies));
        }
    }
    // Repeated because the items block can refuse the level too, for a wrong type, too many items
    // or too many copies. Single bad items do not trip it.
    if (!m.Ok()) return result;
    result.Level = std::move(level);
    return result;
}

// Text that does not parse gives one error line with the parser's reason and no level; anything
// else follows the same path as an already parsed document.
LevelDescResult ParseLevelDescText(std::string_view text) {
    std::string why;
    const std::optional<nlohmann::json> document = platform::json::ParseText(text, &why);
    if (!document) {
        LevelDescResult result;
        result.Errors.push_back("the level is not valid JSON: " + why);
        return result;
    }
    return ParseLevelDesc(*document);
}

}  // namespace game
