/*
 * Turns a prop item's JSON into a PropItemDesc or a single error text. ReadPropItem fills a local
 * description and moves it to out only at the very end, so a refusal leaves the caller's object
 * untouched. The member readers share the refused list, whose last entry is returned; the checks
 * made here word their own errors.
 */
#include "game/props/prop_desc.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/members.h"
#include "platform/log/log.h"

namespace game::props {

namespace {
// Both tables are indexed by the PropKind value, so they have to follow the enum's order:
// "rotating" at index 3 becomes PropKind::Rotating.
constexpr std::array<std::string_view, 6> kPropNames{"cactus", "falling", "cup", "rotating", "stapler", "moving"};
constexpr std::array<std::string_view, 6> kSounds{"prop_cactus", "prop_falling", "prop_cup", "prop_rotating", "prop_stapler", ""};
}  // namespace

std::string_view ToString(PropKind kind) { return kPropNames[static_cast<size_t>(kind)]; }
std::string_view DefaultSound(PropKind kind) { return kSounds[static_cast<size_t>(kind)]; }

std::optional<std::string> ReadPropItem(const nlohmann::json& j, PropItemDesc& out) {
    std::vector<std::string> refused;
    platform::json::Members m(j, refused);
    PropItemDesc prop;
    std::string name;
    if (!m.Require("prop") || !m.String("prop", name)) return refused.back();
    bool known = false;
    for (size_t k = 0; k < kPropNames.size(); ++k)
        if (kPropNames[k] == name) {
            prop.Kind = static_cast<PropKind>(k);
            known = true;
        }
    if (!known) return platform::Str("unknown \"prop\" \"", name, "\" (cactus, falling, cup, rotating, stapler or moving)");
    // The chain stops at the first refusal, so the last entry in refused is its message. A
    // soundDelay of -1 is accepted because it is the default for playing at once.
    if (!m.String("sound", prop.Sound) || !m.Float("soundDelay", prop.SoundDelay, -1.0f, PropLimits::MaxDelay) ||
        !m.Float("scale", prop.Scale, PropLimits::MinScale, PropLimits::MaxScale) ||
        !m.Float("triggerAhead", prop.TriggerAhead, 0.0f, PropLimits::MaxAhead) ||
        !m.Float("speed", prop.Speed, 0.0f, PropLimits::MaxSpeed) || !m.Int("stages", prop.Stages, 1, PropLimits::MaxStages) ||
        !m.Float("height", prop.Height, 0.0f, PropLimits::MaxHeight) ||
        !m.Float("duration", prop.Duration, PropLimits::MinDuration, PropLimits::MaxDuration))
        return refused.back();
    if (prop.Sound.size() > PropLimits::MaxSoundName) return platform::Str("\"sound\" may have at most ", PropLimits::MaxSoundName, " characters");
    if (const nlohmann::json* force = m.Find("force")) {
        // Force is set only when all three components pass. A given [0, 0, 0] still counts as a
        // force and differs from none given.
        glm::vec3 v(0.0f);
        bool ok = force->is_array() && force->size() == 3;
        for (size_t i = 0; ok && i < 3; ++i)
            ok = platform::json::ReadFloat((*force)[i], v[static_cast<int>(i)], -PropLimits::MaxForce, PropLimits::MaxForce);
        if (!ok) return platform::Str("\"force\" must be [x, y, z], each from ", -PropLimits::MaxForce, " to ", PropLimits::MaxForce);
        prop.Force = v;
    }
    out = std::move(prop);
    return std::nullopt;
}

}  // namespace game::props
