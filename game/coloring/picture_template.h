#pragma once
// A picture's objects, built from its PictureData: a root with the tap (or gun) controller, the
// line art behind everything (its collider catches taps beside the regions), and one
// region object per region with a quad drawn by the picture material, the region's
// slot anchors "part_" + k as children, and a collider over exactly the region's
// texels, so a tap reports the region under it and its texture coordinate.
//
// The picture lies in the x/y plane facing -z, centred on the root, Width wide.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_controller.h"
#include "game/coloring/region_layout.h"
#include "platform/render/texture2d.h"

namespace platform {
class GameObject;
class TemplateRegistry;
namespace assets {
class AssetStore;
}
namespace physics {
struct CollisionMesh;
}
}  // namespace platform

namespace game::coloring {

// The textures of the pictures by catalogue key, their region images and region shapes,
// each made once and kept for as long as this lives (the game binds one for the run, so
// a picture played again is not rebuilt from its images).
class PictureAssets {
public:
    using Loader = std::function<platform::TexturePtr(const std::string& key)>;
    // The text of a text asset; none (the loader logged why) when the key has none.
    using TextLoader = std::function<std::optional<std::string>(const std::string& key)>;

    explicit PictureAssets(Loader loader, TextLoader texts = {});
    // Reads the store's image entries (platform::LoadTextureNow) and its region layouts
    // (text entries) at once; the store must outlive the result.
    static std::shared_ptr<PictureAssets> FromStore(const platform::assets::AssetStore& store);

    // Null (the loader logged why) when the key has no image.
    platform::TexturePtr Texture(const std::string& key);
    // The region's coloured image: its Main image where the region map holds its
    // value, transparent elsewhere (the whole Main image when it names no map).
    platform::TexturePtr RegionImage(const ColoringPartData& part);

    // Where a region stands and what catches its taps on a picture quad of `size`:
    // the middle of its texels and its collision mesh around that point (null mesh:
    // the region names no map or no texel holds its value).
    struct RegionShape {
        glm::vec2 Centre{0.5f};
        std::shared_ptr<const platform::physics::CollisionMesh> Mesh;
    };
    const RegionShape& Region(const ColoringPartData& part, glm::vec2 size);

private:
    // Where a region's texels lie: its baked layout, else scanned from its map (told once
    // per cache); null when it has neither.
    const RegionLayout* Texels(const ColoringPartData& part);
    // The layouts of a text asset by region value, read once.
    const std::unordered_map<int, RegionLayout>& Layouts(const std::string& key);
    platform::TexturePtr Cached(const std::string& key, const std::function<platform::TexturePtr()>& make);

    Loader m_loader;
    TextLoader m_texts;
    std::unordered_map<std::string, platform::TexturePtr> m_cache;
    std::unordered_map<std::string, RegionShape> m_regions;
    std::unordered_map<std::string, std::optional<RegionLayout>> m_texels;
    std::unordered_map<std::string, std::unordered_map<int, RegionLayout>> m_layouts;
    bool m_toldUnbaked = false;
};

struct PictureTemplateDesc {
    float Width = 3.0f;  // world units; the height follows the picture's proportions
    std::string RegionShader = "Picture";  // the window backend draws this shader with the slot mask
    std::string LinesShader = "Unlit/Transparent";
    ColoringControllerDesc Controller;
    // The gun finale's controller on the root instead of the tap one; the line art is
    // its back plane.
    bool PencilGun = false;
};

// The quad size of a picture of that description.
glm::vec2 PictureWorldSize(const PictureData& picture, const PictureTemplateDesc& desc);

// Triangles over the texels of `map` whose first channel holds `value` (rows of runs
// merged into rectangles), mapped onto a quad of `size` centred on the origin, with
// texture coordinates; null when no texel holds it.
std::shared_ptr<platform::physics::CollisionMesh> RegionCollisionMesh(const platform::Texture2D& map, int value,
                                                                     glm::vec2 size);

// The texture coordinate of the middle of the texels of `map` holding `value`; the
// picture's middle when none does.
glm::vec2 RegionCentre(const platform::Texture2D& map, int value);

// The same triangles over rectangles of texels of a map of width x height.
std::shared_ptr<platform::physics::CollisionMesh> RegionRectsMesh(const std::vector<RegionRect>& rects, int width,
                                                                 int height, glm::vec2 size);

// Builds the picture on `root` (the template's builder).
void BuildPicture(platform::GameObject& root, const PictureData& picture, PictureAssets& assets,
                  const PictureTemplateDesc& desc);

// The template key of a picture item.
std::string PictureTemplateKey(const ColoringItem& item);
// Registers (or replaces) the item's picture template; returns its key.
std::string RegisterPictureTemplate(platform::TemplateRegistry& templates, const ColoringItem& item,
                                    std::shared_ptr<PictureAssets> assets, const PictureTemplateDesc& desc);

}  // namespace game::coloring
