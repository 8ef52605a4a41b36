/*
 * Builds a picture's object tree from its description: line art, then per region a quad, a
 * collider, slot anchors and a ColoringPart, all handed to the controller on the root.
 * PictureAssets supplies the textures, region images and region shapes and caches them by key, so
 * repeated builds share the work. A region's texels come from its baked layout when there is one,
 * otherwise from a scan of its map, and both the image and the collider are made from them.
 * RegisterPictureTemplate wraps the build in a template that can run later.
 */
#include "game/coloring/picture_template.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "game/coloring/coloring_part.h"
#include "game/coloring/mask_reading.h"
#include "game/gun/pencil_gun_coloring_controller.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_assets.h"

namespace game::coloring {

namespace {

constexpr float kLinesDepth = 0.01f;     // the line art sits just behind the regions
// A smaller z is nearer the camera: region 0 lies at -0.001 and region 2 at -0.003, so overlapping
// quads never share a depth.
constexpr float kRegionStep = 0.001f;    // each region a little nearer the camera than the last
constexpr float kAnchorDepth = -0.01f;   // anchors in front of the picture

// Texels are read straight from the pixel list: every caller stays inside the image,
// where the wrap modes change nothing (a picture's maps are read millions of times).
platform::Color32 Texel(const platform::Texture2D& texture, int x, int y) {
    const std::vector<platform::Color32>& pixels = texture.GetPixels32();
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x);
    // When the pixel list is shorter than the image, the texture's own accessor answers instead of
    // a read past the end.
    return at < pixels.size() ? pixels[at] : texture.GetPixel32(x, y);
}

platform::MaterialPtr MakeMaterial(const std::string& shader, const std::string& name) {
    auto material = std::make_shared<platform::Material>(shader, name);
    material->SetTransparent(true);
    return material;
}

// A picture-sized quad whose centre lies at -offset from its object.
platform::MeshPtr ShiftedQuad(glm::vec2 size, glm::vec3 offset) {
    platform::MeshPtr mesh = platform::meshes::Quad(size.x, size.y);
    std::vector<glm::vec3> vertices = mesh->Vertices();
    for (glm::vec3& vertex : vertices) vertex -= offset;
    mesh->SetVertices(std::move(vertices));
    return mesh;
}

// The text of a text asset, read at once; none (logged) when the key names none.
std::optional<std::string> ReadTextNow(const platform::assets::AssetStore& store, const std::string& key) {
    const std::string path =
        platform::assets::FindAssetFile(store, key, platform::assets::AssetType::Text, "text", "PictureAssets");
    if (path.empty()) return std::nullopt;
    // A picture's layouts are some kilobytes; anything far larger is not one.
    constexpr std::uintmax_t kMaxBytes = 4u << 20;
    // With an error code, file_size reports failure through it and does not throw, so a missing
    // file and an oversized one leave by the same path.
    std::error_code error;
    if (const std::uintmax_t bytes = std::filesystem::file_size(path, error); error || bytes > kMaxBytes) {
        platform::Log::Error(platform::Str("PictureAssets: '", path, "' cannot be read or is over ", kMaxBytes, " bytes"));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::Log::Error(platform::Str("PictureAssets: cannot read '", path, "'"));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The rectangles of the map's texels holding `value`.
std::vector<RegionRect> MapRects(const platform::Texture2D& map, int value) {
    // Copies the map's red channel into a row-major byte array, the form ComputeRegionRects takes.
    // A map without area gives no rectangles.
    const int width = map.Width(), height = map.Height();
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> values(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Texel(map, x, y).r;
    return ComputeRegionRects(values, width, height, value);
}

}  // namespace

// Scans the whole map on each call and caches nothing. PictureAssets::Region keeps its result and
// can use a baked layout, so it suits repeated use better.
glm::vec2 RegionCentre(const platform::Texture2D& map, int value) {
    return RegionRectsCentre(MapRects(map, value), map.Width(), map.Height());
}

PictureAssets::PictureAssets(Loader loader, TextLoader texts) : m_loader(std::move(loader)), m_texts(std::move(texts)) {}

// Both loaders hold the store by reference and run when a key is first asked for, so the store
// must outlive the returned object.
std::shared_ptr<PictureAssets> PictureAssets::FromStore(const platform::assets::AssetStore& store) {
    return std::make_shared<PictureAssets>([&store](const std::string& key) { return platform::LoadTextureNow(store, key); },
                                           [&store](const std::string& key) { return ReadTextNow(store, key); });
}

platform::TexturePtr PictureAssets::Cached(const std::string& key, const std::function<platform::TexturePtr()>& make) {
    if (auto found = m_cache.find(key); found != m_cache.end()) return found->second;
    // make may itself call Cached, as RegionImage does for its main image, so nothing found in the
    // map is held across this call and the result is stored by key afterwards.
    platform::TexturePtr texture = make();
    // A failed load is not stored, so the next request for the key tries again.
    if (texture) m_cache[key] = texture;
    return texture;
}

platform::TexturePtr PictureAssets::Texture(const std::string& key) {
    if (key.empty()) return nullptr;
    return Cached(key, [&] { return m_loader ? m_loader(key) : nullptr; });
}

// Reads and parses a layout text once per key. A text that cannot be read leaves an empty table in
// the cache, so it is not read again and its regions fall back to their maps.
const std::unordered_map<int, RegionLayout>& PictureAssets::Layouts(const std::string& key) {
    if (auto found = m_layouts.find(key); found != m_layouts.end()) return found->second;
    std::unordered_map<int, RegionLayout> byValue;
    if (const std::optional<std::string> text = m_texts ? m_texts(key) : std::nullopt) {
        std::vector<std::string> problems;
        // emplace keeps the first entry, so if two layouts carry the same value the earlier one is
        // used.
        for (RegionLayout& layout : ReadRegionLayouts(*text, &problems)) byValue.emplace(layout.Value, std::move(layout));
        for (const std::string& problem : problems)
            platform::Log::Warning(platform::Str("Region layouts '", key, "' ", problem, ": that region is scanned from its map"));
    }
    return m_layouts.emplace(key, std::move(byValue)).first->second;
}

// Finds a region's texels in order of cost: the cache, the baked layout, then a scan of the map.
// Returns null when there is neither a layout nor a map. That outcome is cached as well, so unlike
// a failed texture in Cached it is not tried again.
const RegionLayout* PictureAssets::Texels(const ColoringPartData& part) {
    const std::string key = platform::Str(part.Region, "|", part.RegionValue, "|", part.Layout);
    if (auto found = m_texels.find(key); found != m_texels.end()) return found->second ? &*found->second : nullptr;
    std::optional<RegionLayout> texels;
    if (!part.Layout.empty()) {
        const auto& layouts = Layouts(part.Layout);
        if (auto it = layouts.find(part.RegionValue); it != layouts.end()) texels = it->second;
    }
    // Logged for the first unbaked region alone: the flag belongs to this object, not to the
    // region, so a picture of older data does not fill the log.
    if (!texels && !m_toldUnbaked) {
        m_toldUnbaked = true;
        platform::Log::Info(platform::Str("Picture region '", part.Region, "' value ", part.RegionValue,
                                          " has no baked layout: regions without one are scanned from their maps"));
    }
    if (!texels) {
        if (const platform::TexturePtr map = Texture(part.Region))
            texels = RegionLayout{part.RegionValue, map->Width(), map->Height(), MapRects(*map, part.RegionValue)};
    }
    const auto& kept = m_texels.emplace(key, std::move(texels)).first->second;
    return kept ? &*kept : nullptr;
}

// Returns the main image with everything outside the region transparent. Without a map name, or
// when no texels can be found, it is the whole main image, and without a main image it is null.
// The result is cached under image, map and value, so regions that share a main image still get
// their own copies.
platform::TexturePtr PictureAssets::RegionImage(const ColoringPartData& part) {
    if (part.Region.empty()) return Texture(part.Main);
    const std::string key = platform::Str(part.Main, "|", part.Region, "|", part.RegionValue);
    return Cached(key, [&]() -> platform::TexturePtr {
        const platform::TexturePtr main = Texture(part.Main);
        const RegionLayout* texels = main ? Texels(part) : nullptr;
        if (!main || !texels) return main;
        const int width = main->Width(), height = main->Height();
        auto image = std::make_shared<platform::Texture2D>(width, height, platform::Color32{0, 0, 0, 0});
        image->SetName(key);
        // The image starts transparent; only the region's texels are written (the regions
        // of a picture share its texels out, so a whole picture writes each texel once).
        const std::vector<platform::Color32>& source = main->GetPixels32();
        // The direct copy indexes the source without a bounds check, so it needs a layout of the
        // same size and a complete pixel list. Anything else takes the slower path below.
        if (texels->Width == width && texels->Height == height &&
            source.size() == static_cast<size_t>(width) * static_cast<size_t>(height)) {
            for (const RegionRect& rect : texels->Rects)
                for (int y = rect.Y0; y < rect.Y1; ++y) {
                    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
                    for (int x = rect.X0; x < rect.X1; ++x) image->SetPixel32(x, y, source[row + static_cast<size_t>(x)]);
                }
        } else {
            // A map of another size: each texel takes the map's texel under it.
            std::vector<std::uint8_t> in(static_cast<size_t>(texels->Width) * static_cast<size_t>(texels->Height), 0);
            // Marks the region's texels in a byte grid of the map's size, so the loop below tests
            // a texel with one lookup and does not search the rectangles.
            for (const RegionRect& rect : texels->Rects)
                for (int y = rect.Y0; y < rect.Y1; ++y)
                    std::fill_n(in.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * static_cast<size_t>(texels->Width) +
                                                                         static_cast<size_t>(rect.X0)),
                                rect.X1 - rect.X0, std::uint8_t{1});
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Integer division rounds down: for an image 512 wide over a map 256 wide, x =
                    // 511 gives 255. As x stays below width, mx stays below the map's width, and
                    // the same holds for my.
                    const int mx = x * texels->Width / width, my = y * texels->Height / height;
                    if (in[static_cast<size_t>(my) * static_cast<size_t>(texels->Width) + static_cast<size_t>(mx)])
                        image->SetPixel32(x, y, Texel(*main, x, y));
                }
        }
        // Clamping keeps filtering at one edge from blending in texels of the opposite edge.
        image->SetWrapMode(platform::TextureWrapMode::Clamp);
        image->Apply();
        return image;
    });
}

// Gives the region's centre in texture coordinates and its collision mesh, cached per map, value
// and world size. The size is in the key because the vertices are already scaled by it. Mesh stays
// null when there are no texels or no rectangles, and BuildPicture then uses a full quad.
const PictureAssets::RegionShape& PictureAssets::Region(const ColoringPartData& part, glm::vec2 size) {
    const std::string key = platform::Str(part.Region, "|", part.RegionValue, "|", size.x, "|", size.y);
    if (auto found = m_regions.find(key); found != m_regions.end()) return found->second;
    RegionShape shape;
    if (const RegionLayout* texels = Texels(part)) {
        shape.Centre = RegionRectsCentre(texels->Rects, texels->Width, texels->Height);
        if (auto mesh = RegionRectsMesh(texels->Rects, texels->Width, texels->Height, size)) {
            // Around the region's object, which stands at the middle of its texels.
            const glm::vec3 offset{(shape.Centre.x - 0.5f) * size.x, (shape.Centre.y - 0.5f) * size.y, 0.0f};
            // Must match the offset BuildPicture gives the region's object, so that the two cancel
            // out. With size 4 and centre 0.75 the offset is 1: a vertex at 1.5 is stored as 0.5,
            // and the object at 1 brings it back to 1.5.
            for (glm::vec3& vertex : mesh->Vertices) vertex -= offset;
            shape.Mesh = std::move(mesh);
        }
    }
    return m_regions.emplace(key, std::move(shape)).first->second;
}

// The template fixes the width and the picture's proportions give the height: 200x100 texels at
// width 4 become 4 by 2. A size that is not positive gives a square.
glm::vec2 PictureWorldSize(const PictureData& picture, const PictureTemplateDesc& desc) {
    const float aspect = picture.Width > 0 && picture.Height > 0
                             ? static_cast<float>(picture.Height) / static_cast<float>(picture.Width)
                             : 1.0f;
    return {desc.Width, desc.Width * aspect};
}

// Makes one flat quad per rectangle, centred on the picture's middle. X1 and Y1 are exclusive, so
// neighbouring rectangles meet exactly on a texel edge. On a 4x4 map of size 2, columns 1 to 3
// (exclusive) run from u = 0.25 to 0.75, which is x = -0.5 to 0.5. Null means there is nothing to
// build.
std::shared_ptr<platform::physics::CollisionMesh> RegionRectsMesh(const std::vector<RegionRect>& rects, int width,
                                                                 int height, glm::vec2 size) {
    if (rects.empty() || width <= 0 || height <= 0) return nullptr;
    auto mesh = std::make_shared<platform::physics::CollisionMesh>();
    mesh->Vertices.reserve(rects.size() * 4);
    mesh->Uvs.reserve(rects.size() * 4);
    mesh->Indices.reserve(rects.size() * 6);
    for (const RegionRect& rect : rects) {
        // Texel edges to uv and to the quad's local space (uv (0, 0) at the -x, -y corner).
        const glm::vec2 uv0{static_cast<float>(rect.X0) / static_cast<float>(width), static_cast<float>(rect.Y0) / static_cast<float>(height)};
        const glm::vec2 uv1{static_cast<float>(rect.X1) / static_cast<float>(width), static_cast<float>(rect.Y1) / static_cast<float>(height)};
        const auto vertex = [&](glm::vec2 uv) {
            mesh->Vertices.push_back({(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, 0.0f});
            mesh->Uvs.push_back(uv);
        };
        // Taken before the four corners are added, so it is the index of the first: the third
        // rectangle starts at 8 and uses 8, 9, 10 and 8, 10, 11.
        const auto base = static_cast<uint32_t>(mesh->Vertices.size());
        vertex(uv0);
        vertex({uv1.x, uv0.y});
        vertex(uv1);
        vertex({uv0.x, uv1.y});
        // The corners go round the rectangle, so the two triangles share the diagonal from first
        // to third and have the same winding.
        mesh->Indices.insert(mesh->Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// Scans the map on each call and leaves the vertices around the picture's centre, whereas the mesh
// from PictureAssets::Region is shifted to the region's own centre.
std::shared_ptr<platform::physics::CollisionMesh> RegionCollisionMesh(const platform::Texture2D& map, int value,
                                                                     glm::vec2 size) {
    return RegionRectsMesh(MapRects(map, value), map.Width(), map.Height(), size);
}

void BuildPicture(platform::GameObject& root, const PictureData& picture, PictureAssets& assets,
                  const PictureTemplateDesc& desc) {
    platform::Engine& engine = root.GetEngine();
    const glm::vec2 size = PictureWorldSize(picture, desc);
    IColoringController* controller = nullptr;
    // A second pointer of the concrete type, since SetPaintBack below is called on the gun
    // controller alone; it stays null for the other kind.
    gun::PencilGunColoringController* gunController = nullptr;
    if (desc.PencilGun) controller = gunController = &root.AddComponent<gun::PencilGunColoringController>();
    else controller = &root.AddComponent<ColoringController>(desc.Controller);

    auto& lines = engine.CreateGameObject("lines", &root.GetTransform());
    lines.GetTransform().SetLocalPosition({0.0f, 0.0f, kLinesDepth});
    lines.AddComponent<platform::MeshFilter>(platform::meshes::Quad(size.x, size.y));
    auto linesMaterial = MakeMaterial(desc.LinesShader, picture.Name + " lines");
    linesMaterial->SetMainTexture(assets.Texture(picture.Lines));
    auto& linesRenderer = lines.AddComponent<platform::MeshRenderer>(linesMaterial);
    if (gunController) gunController->SetPaintBack(&linesRenderer);
    lines.AddComponent<platform::physics::MeshCollider>().SetMesh(platform::physics::CollisionMesh::Quad(size));

    std::vector<ColoringPart*> parts;
    for (size_t i = 0; i < picture.Parts.size(); ++i) {
        const ColoringPartData& data = picture.Parts[i];
        const PictureAssets::RegionShape& shape = assets.Region(data, size);
        // The region's object stands at the middle of its texels (the throws measure
        // distances to it); its quad and collider still cover the picture.
        const glm::vec2 centre = shape.Centre;
        // Texture coordinates turned into a distance from the picture's centre. Whatever belongs
        // to the region has this subtracted again, which leaves it in its place in the picture.
        const glm::vec3 offset{(centre.x - 0.5f) * size.x, (centre.y - 0.5f) * size.y, 0.0f};
        auto& region = engine.CreateGameObject(platform::Str("region_", i), &root.GetTransform());
        region.GetTransform().SetLocalPosition(offset + glm::vec3(0.0f, 0.0f, -kRegionStep * static_cast<float>(i + 1)));
        region.AddComponent<platform::MeshFilter>(ShiftedQuad(size, offset));
        region.AddComponent<platform::MeshRenderer>(MakeMaterial(desc.RegionShader, platform::Str(picture.Name, " region ", i)));

        std::shared_ptr<const platform::physics::CollisionMesh> mesh = shape.Mesh;
        if (!mesh) {
            // This quad is new, so its vertices can be moved in place. The mesh in shape belongs
            // to the cache and is held as const, already shifted.
            auto quad = platform::physics::CollisionMesh::Quad(size);
            for (glm::vec3& vertex : quad->Vertices) vertex -= offset;
            mesh = std::move(quad);
        }
        region.AddComponent<platform::physics::MeshCollider>().SetMesh(std::move(mesh));

        std::vector<platform::Transform*> anchors;
        for (size_t k = 0; k < data.PointsPositions.size(); ++k) {
            const PicturePoint& point = data.PointsPositions[k];
            auto& anchor = engine.CreateGameObject(point.Name.empty() ? platform::Str("part_", k) : point.Name,
                                                   &region.GetTransform());
            // Anchors count rows from the top, and UvOfTexel flips them: texel (25, 25) of a
            // 100x100 picture is uv (0.255, 0.745), or (-0.98, 0.98) at size 4. The lower bound of
            // 1 avoids its (0, 0) answer for an empty size.
            const glm::vec2 uv = UvOfTexel(point.X, point.Y, std::max(picture.Width, 1), std::max(picture.Height, 1));
            anchor.GetTransform().SetLocalPosition(glm::vec3((uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, kAnchorDepth) - offset);
            anchors.push_back(&anchor.GetTransform());
        }

        platform::TexturePtr mask = assets.Texture(data.Mask);
        if (mask) {
            // Mask levels are slot numbers and must not be blended. With 5 slots, a filtered
            // sample halfway between slot 0 (level 0) and slot 4 (level 1) would be 0.5 and read
            // as slot 2.
            mask->Filter = platform::FilterMode::Point;
            mask->SetWrapMode(platform::TextureWrapMode::Clamp);
        }
        auto& part = region.AddComponent<ColoringPart>();
        // The anchors were added in data order without gaps, so an anchor's index is its slot.
        // SetData turns a negative slot count into 0.
        part.SetData(data.Color, assets.RegionImage(data), std::move(mask), data.MaskParts, std::move(anchors));
        parts.push_back(&part);
    }
    // The parts keep the order of picture.Parts, which is what InitializeInternal relies on to
    // match saved entries to regions.
    controller->SetParts(picture.ChannelMask, parts);
}

std::string PictureTemplateKey(const ColoringItem& item) { return platform::Str("ColoringPicture/", item.Id); }

std::string RegisterPictureTemplate(platform::TemplateRegistry& templates, const ColoringItem& item,
                                    std::shared_ptr<PictureAssets> assets, const PictureTemplateDesc& desc) {
    std::string key = PictureTemplateKey(item);
    // The lambda owns copies of the picture and the description and shares ownership of the
    // assets, so it can run after the arguments are gone, and repeated builds reuse the same
    // caches. assets must not be null, as it is dereferenced without a check.
    templates.Register(key, [picture = item.Picture, assets = std::move(assets), desc](platform::GameObject& root) {
        BuildPicture(root, picture, *assets, desc);
    });
    return key;
}

}  // namespace game::coloring
