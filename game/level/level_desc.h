#pragma once
// A level as authored data: the track, the start pencils and the items on the way.
// Positions on the track are [side, distance]: the sideways offset from the track's
// centre line and the distance along it from the start, so the same item list works
// on a straight track and on a curved one. content/README.md describes the format.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/configs/color_type.h"
#include "game/props/prop_desc.h"

namespace game {

enum class LevelItemKind { Pencils, Obstacle, Coin, Key, Epic, Glass, Prop };

// The ranges of what a level document may give (content/README.md lists them). They keep
// a typo from building a track of millions of pieces or an item a world away.
struct LevelLimits {
    static constexpr size_t MaxIdLength = 64;
    static constexpr float MinTrackLength = 1.0f, MaxTrackLength = 1000.0f;
    static constexpr float MinTrackWidth = 1.0f, MaxTrackWidth = 50.0f;
    static constexpr size_t MaxStartPencils = 50;
    static constexpr size_t MaxKnots = 64;
    static constexpr float MaxKnot = 1000.0f;          // each knot coordinate, either sign
    static constexpr size_t MaxItems = 500;
    static constexpr size_t MaxCopies = 1000;          // items after their counts
    static constexpr float MaxSide = 50.0f;            // an item's side offset, either sign
    static constexpr int MaxRepeat = 200;              // an item's count
    static constexpr float MaxStep = 50.0f;            // each step component, either sign
    static constexpr float MinSize = 0.01f, MaxSize = 50.0f;
    static constexpr int MaxMoney = 1000;
    // Glass panes: each round of re-cutting can quadruple the pieces.
    static constexpr int MaxGlassIterations = 2;
    static constexpr float MaxGlassForce = 1000.0f;
};

struct LevelItemDesc {
    LevelItemKind Kind = LevelItemKind::Pencils;
    glm::vec2 At{0.0f};            // [side, distance]
    // Pencils: None means a random available colour per pencil.
    ColorType Color = ColorType::None;
    int Count = 1;                 // repeated Count times...
    glm::vec2 Step{0.6f, 0.0f};    // ...each one Step further ([side, distance])
    glm::vec3 Size{1.0f};          // obstacles: width, height, depth
    bool Trigger = false;          // obstacles: a trigger (a blade) instead of a solid block
    int Money = 5;                 // coins
    // Glass panes: Size is width, height and thickness; Color the pane's (never None).
    bool PartSlice = false;        // cut into three vertical strips first
    int Iterations = 1;            // rounds of re-cutting
    float Noise = 0.2f;            // chance that a piece is not cut again
    float Force = 100.0f;          // the pieces' push
    props::PropItemDesc Prop;      // props: which one and its values
};

struct LevelDesc {
    std::string Id;
    float TrackLength = 100.0f;    // from the start point to the finish line
    float TrackWidth = 7.0f;       // between the borders
    std::vector<ColorType> StartPencils;
    // Curve knots as [side, forward] in level space; empty for a straight track.
    std::vector<glm::vec2> Curve;
    std::vector<LevelItemDesc> Items;
    bool Coloring = true;          // the finish leads to a picture to colour
    bool PencilCase = false;       // a pencil case waits beside the picture
    bool PencilGun = false;        // the picture is coloured with the pencil gun
    glm::vec3 SkyTop{0.45f, 0.70f, 0.95f};
    glm::vec3 SkyBottom{0.95f, 0.90f, 0.80f};

    // Every item expanded by its Count, in authoring order.
    std::vector<LevelItemDesc> ExpandedItems() const;
};

struct LevelDescResult {
    std::optional<LevelDesc> Level;        // none when the document cannot be a level
    std::vector<std::string> Errors;       // what was refused, one line each
};

// Reads a level document. Bad items (and start pencils that name no colour) are left out
// with an error line each. The level is refused as a whole, with the member named, when
// a level-wide member is missing (the id), of the wrong kind or outside its range, or
// when it has too many items. Never throws.
LevelDescResult ParseLevelDesc(const nlohmann::json& document);
LevelDescResult ParseLevelDescText(std::string_view text);

std::string_view ToString(LevelItemKind kind);

}  // namespace game
