#pragma once
// A level as authored data: the track, the start pencils and the items on the way.
// Positions on the track are [side, distance]: the sideways offset from the track's
// centre line and the distance along it from the start, so the same item list works
// on a straight track and on a curved one. content/README.md describes the format.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "game/configs/color_type.h"

namespace game {

enum class LevelItemKind { Pencils, Obstacle, Coin, Key, Epic };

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
    glm::vec3 SkyTop{0.45f, 0.70f, 0.95f};
    glm::vec3 SkyBottom{0.95f, 0.90f, 0.80f};

    // Every item expanded by its Count, in authoring order.
    std::vector<LevelItemDesc> ExpandedItems() const;
};

struct LevelDescResult {
    std::optional<LevelDesc> Level;        // none when the document cannot be a level
    std::vector<std::string> Errors;       // what was refused, one line each
};

// Reads a level document. Bad items are left out with an error line each; a document
// without an id or with a track of no length is refused as a whole.
LevelDescResult ParseLevelDesc(const nlohmann::json& document);
LevelDescResult ParseLevelDescText(std::string_view text);

std::string_view ToString(LevelItemKind kind);

}  // namespace game
