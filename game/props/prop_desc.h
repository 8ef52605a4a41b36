#pragma once
// A prop as a level document gives it (an item of type "prop"): which prop, and the few
// values an author tunes. content/README.md describes the members and their ranges.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace game::props {

enum class PropKind { Cactus, Falling, Cup, Rotating, Stapler, Moving };

struct PropLimits {
    static constexpr float MaxScale = 5.0f, MinScale = 0.2f;
    static constexpr float MaxDelay = 10.0f;
    static constexpr float MaxSpeed = 2000.0f;
    static constexpr int MaxStages = 5;
    static constexpr float MaxHeight = 5.0f;
    static constexpr float MinDuration = 0.05f, MaxDuration = 10.0f;
    static constexpr float MaxAhead = 30.0f;
    static constexpr float MaxForce = 100.0f;  // each component, either sign
    static constexpr size_t MaxSoundName = 64;
};

struct PropItemDesc {
    PropKind Kind = PropKind::Cactus;
    std::string Sound;          // empty: the kind's own sound
    float SoundDelay = -1.0f;   // seconds; 0 or less plays at once
    float Scale = 1.0f;
    float TriggerAhead = 4.0f;  // how far before the prop the squad sets it off
    // Cactus: weight per second of each stage; rotating: degrees per second. 0: the kind's default.
    float Speed = 0.0f;
    int Stages = 3;             // cactus
    float Height = 1.0f;        // moving: the top of its bob
    float Duration = 1.0f;      // moving: one way of the bob
    // Falling and cup: the push, in the prop's own axes (x towards the track's right, z along it);
    // none given: a push towards the track's centre.
    std::optional<glm::vec3> Force;
};

std::string_view ToString(PropKind kind);
// The sound a prop of this kind plays unless its document names another.
std::string_view DefaultSound(PropKind kind);

// Reads the prop members of an item object into `out`; the error text when one is refused.
std::optional<std::string> ReadPropItem(const nlohmann::json& item, PropItemDesc& out);

}  // namespace game::props
