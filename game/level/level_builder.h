#pragma once
// Turns a level document into a level template: the root (QuelmoLevelInfo) with its start
// and finish points, the ground and borders along the track (straight, or following the
// document's curve), the loose pencils, obstacles, coins, key parts, epic pencils, the
// finish trigger, the colouring manager with its picture root, and a pencil case when
// the document asks for one. Everything carries a mesh and a material so it can be drawn.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/level/level_desc.h"

namespace platform {
class GameObject;
class TemplateRegistry;
namespace assets {
class AssetStore;
}
}  // namespace platform

namespace game {

struct LevelBuilderNames {
    static constexpr const char* StartPoint = "start_point";
    static constexpr const char* FinishPoint = "finish_point";
    static constexpr const char* Track = "track";
    static constexpr const char* Ground = "ground";
    static constexpr const char* Border = "border";
    static constexpr const char* Items = "items";
    static constexpr const char* Finish = "finish";
    static constexpr const char* Coloring = "coloring";
    static constexpr const char* PictureRoot = "picture_root";
    static constexpr const char* PencilCase = "pencil_case";
    // The catalogue label of level documents.
    static constexpr const char* LevelLabel = "levels";
};

// Where the track is at a distance from the start: the centre point, the forward and
// the right direction (horizontal, unit length).
struct TrackFrame {
    glm::vec3 Point{0.0f};
    glm::vec3 Forward{0.0f, 0.0f, 1.0f};
    glm::vec3 Right{1.0f, 0.0f, 0.0f};
    // [side, distance] -> world, at height y.
    glm::vec3 At(float side, float y = 0.0f) const { return Point + Right * side + glm::vec3(0.0f, y, 0.0f); }
};

// Builds the level under root (a fresh object). The pencil layers must be named.
void BuildLevel(platform::GameObject& root, const LevelDesc& desc);

// Registers one template per level document found in the catalogue (entries of type
// Config labelled "levels"), keyed by the document's id. A document that cannot be read
// or is refused is logged, naming its file and member, and left out; so is one whose id
// is already a template's name (call this after the templates built in code are
// registered). Returns the ids registered, in catalogue order.
std::vector<std::string> RegisterLevelTemplates(platform::TemplateRegistry& templates,
                                                const platform::assets::AssetStore& assets);

}  // namespace game
