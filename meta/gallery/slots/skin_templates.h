#pragma once
// The skins' templates, built from the engine's primitive meshes: a frame (four bars
// round a canvas that receives the picture, a cover with an "Unlock" animation and a
// shine, a point for the edit button) and a decoration or column (a few stacked shapes
// on a plinth). The looks are authored data (content/shop/skins.json).

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "meta/gallery/slots/picture_model.h"

namespace platform {
class GameObject;
class TemplateRegistry;
namespace anim {
class AnimatorController;
}  // namespace anim
}  // namespace platform

namespace meta {

enum class SkinShape { Frame, Vase, Plant, Statue, Column };

struct SkinLook {
    std::string Key;  // the template key the skin's config names as its Prefab
    SkinShape Shape = SkinShape::Frame;
    glm::vec4 Color{0.6f, 0.45f, 0.3f, 1.0f};
    glm::vec4 Accent{0.9f, 0.85f, 0.7f, 1.0f};
    float Size = 1.0f;     // frame bar thickness scale, or the decoration's height scale
    bool AnimatedCover = true;
};

// The cover's states: "closed" and "uncovering" (a 2.5 s clip) on the trigger "Unlock".
std::shared_ptr<const platform::anim::AnimatorController> CoverGraph();

// Frames fit every picture with these tilings and offsets (one per listed picture id).
void BuildFrame(platform::GameObject& root, const SkinLook& look, std::vector<PictureModelSettings> settings);
void BuildDecoration(platform::GameObject& root, const SkinLook& look);

// Registers each look's template under its key.
void RegisterSkinTemplates(platform::TemplateRegistry& templates, const std::vector<SkinLook>& looks,
                           const std::vector<PictureModelSettings>& frameSettings);

}  // namespace meta
