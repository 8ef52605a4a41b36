#include "game/coloring/picture_template.h"

#include <map>
#include <utility>
#include <vector>

#include "game/coloring/coloring_part.h"
#include "game/coloring/mask_reading.h"
#include "game/gun/pencil_gun_coloring_controller.h"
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
constexpr float kRegionStep = 0.001f;    // each region a little nearer the camera than the last
constexpr float kAnchorDepth = -0.01f;   // anchors in front of the picture

// Texels are read straight from the pixel list: every caller stays inside the image,
// where the wrap modes change nothing (a picture's maps are read millions of times).
platform::Color32 Texel(const platform::Texture2D& texture, int x, int y) {
    const std::vector<platform::Color32>& pixels = texture.GetPixels32();
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(x);
    return at < pixels.size() ? pixels[at] : texture.GetPixel32(x, y);
}

bool InRegion(const platform::Texture2D& map, int x, int y, int value) {
    return static_cast<int>(Texel(map, x, y).r) == value;
}

// The map's texel under texel (x, y) of an image of another size.
glm::ivec2 MapTexel(const platform::Texture2D& map, int x, int y, int width, int height) {
    if (map.Width() == width && map.Height() == height) return {x, y};
    return {x * map.Width() / width, y * map.Height() / height};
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

}  // namespace

glm::vec2 RegionCentre(const platform::Texture2D& map, int value) {
    glm::dvec2 sum{0.0};
    long long count = 0;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
            if (InRegion(map, x, y, value)) {
                sum += glm::dvec2(x + 0.5, y + 0.5);
                ++count;
            }
    if (count == 0) return glm::vec2(0.5f);
    return {static_cast<float>(sum.x / static_cast<double>(count) / map.Width()),
            static_cast<float>(sum.y / static_cast<double>(count) / map.Height())};
}

PictureAssets::PictureAssets(Loader loader) : m_loader(std::move(loader)) {}

std::shared_ptr<PictureAssets> PictureAssets::FromStore(const platform::assets::AssetStore& store) {
    return std::make_shared<PictureAssets>(
        [&store](const std::string& key) { return platform::LoadTextureNow(store, key); });
}

platform::TexturePtr PictureAssets::Cached(const std::string& key, const std::function<platform::TexturePtr()>& make) {
    if (auto found = m_cache.find(key); found != m_cache.end()) return found->second;
    platform::TexturePtr texture = make();
    if (texture) m_cache[key] = texture;
    return texture;
}

platform::TexturePtr PictureAssets::Texture(const std::string& key) {
    if (key.empty()) return nullptr;
    return Cached(key, [&] { return m_loader ? m_loader(key) : nullptr; });
}

platform::TexturePtr PictureAssets::RegionImage(const ColoringPartData& part) {
    if (part.Region.empty()) return Texture(part.Main);
    const std::string key = platform::Str(part.Main, "|", part.Region, "|", part.RegionValue);
    return Cached(key, [&]() -> platform::TexturePtr {
        const platform::TexturePtr main = Texture(part.Main);
        const platform::TexturePtr map = Texture(part.Region);
        if (!main || !map) return main;
        auto image = std::make_shared<platform::Texture2D>(main->Width(), main->Height(), platform::Color32{0, 0, 0, 0});
        image->SetName(key);
        std::vector<platform::Color32> pixels(static_cast<size_t>(main->Width()) * static_cast<size_t>(main->Height()),
                                              platform::Color32{0, 0, 0, 0});
        for (int y = 0; y < main->Height(); ++y) {
            for (int x = 0; x < main->Width(); ++x) {
                const glm::ivec2 at = MapTexel(*map, x, y, main->Width(), main->Height());
                if (InRegion(*map, at.x, at.y, part.RegionValue))
                    pixels[static_cast<size_t>(y) * static_cast<size_t>(main->Width()) + static_cast<size_t>(x)] = Texel(*main, x, y);
            }
        }
        image->SetPixels32(pixels);
        image->SetWrapMode(platform::TextureWrapMode::Clamp);
        image->Apply();
        return image;
    });
}

const PictureAssets::RegionShape& PictureAssets::Region(const ColoringPartData& part, glm::vec2 size) {
    const std::string key = platform::Str(part.Region, "|", part.RegionValue, "|", size.x, "|", size.y);
    if (auto found = m_regions.find(key); found != m_regions.end()) return found->second;
    RegionShape shape;
    const platform::TexturePtr map = Texture(part.Region);
    if (map) {
        shape.Centre = RegionCentre(*map, part.RegionValue);
        if (auto mesh = RegionCollisionMesh(*map, part.RegionValue, size)) {
            // Around the region's object, which stands at the middle of its texels.
            const glm::vec3 offset{(shape.Centre.x - 0.5f) * size.x, (shape.Centre.y - 0.5f) * size.y, 0.0f};
            for (glm::vec3& vertex : mesh->Vertices) vertex -= offset;
            shape.Mesh = std::move(mesh);
        }
    }
    return m_regions.emplace(key, std::move(shape)).first->second;
}

glm::vec2 PictureWorldSize(const PictureData& picture, const PictureTemplateDesc& desc) {
    const float aspect = picture.Width > 0 && picture.Height > 0
                             ? static_cast<float>(picture.Height) / static_cast<float>(picture.Width)
                             : 1.0f;
    return {desc.Width, desc.Width * aspect};
}

std::shared_ptr<platform::physics::CollisionMesh> RegionCollisionMesh(const platform::Texture2D& map, int value,
                                                                     glm::vec2 size) {
    const int width = map.Width();
    const int height = map.Height();
    auto mesh = std::make_shared<platform::physics::CollisionMesh>();
    const auto addRect = [&](int x0, int x1, int y0, int y1) {
        // Texel edges to uv and to the quad's local space (uv (0, 0) at the -x, -y corner).
        const glm::vec2 uv0{static_cast<float>(x0) / static_cast<float>(width), static_cast<float>(y0) / static_cast<float>(height)};
        const glm::vec2 uv1{static_cast<float>(x1) / static_cast<float>(width), static_cast<float>(y1) / static_cast<float>(height)};
        const auto vertex = [&](glm::vec2 uv) {
            mesh->Vertices.push_back({(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, 0.0f});
            mesh->Uvs.push_back(uv);
        };
        const auto base = static_cast<uint32_t>(mesh->Vertices.size());
        vertex(uv0);
        vertex({uv1.x, uv0.y});
        vertex(uv1);
        vertex({uv0.x, uv1.y});
        mesh->Indices.insert(mesh->Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    // Runs of the row, each extended upwards while the next row has the same run.
    std::map<std::pair<int, int>, int> open;  // (x0, x1) -> first row
    for (int y = 0; y <= height; ++y) {
        std::map<std::pair<int, int>, int> next;
        if (y < height) {
            for (int x = 0; x < width;) {
                if (!InRegion(map, x, y, value)) {
                    ++x;
                    continue;
                }
                const int x0 = x;
                while (x < width && InRegion(map, x, y, value)) ++x;
                const auto run = std::make_pair(x0, x);
                const auto found = open.find(run);
                next[run] = found != open.end() ? found->second : y;
                if (found != open.end()) open.erase(found);
            }
        }
        for (const auto& [run, firstRow] : open) addRect(run.first, run.second, firstRow, y);
        open = std::move(next);
    }
    if (mesh->Indices.empty()) return nullptr;
    return mesh;
}

void BuildPicture(platform::GameObject& root, const PictureData& picture, PictureAssets& assets,
                  const PictureTemplateDesc& desc) {
    platform::Engine& engine = root.GetEngine();
    const glm::vec2 size = PictureWorldSize(picture, desc);
    IColoringController* controller = nullptr;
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
        const glm::vec3 offset{(centre.x - 0.5f) * size.x, (centre.y - 0.5f) * size.y, 0.0f};
        auto& region = engine.CreateGameObject(platform::Str("region_", i), &root.GetTransform());
        region.GetTransform().SetLocalPosition(offset + glm::vec3(0.0f, 0.0f, -kRegionStep * static_cast<float>(i + 1)));
        region.AddComponent<platform::MeshFilter>(ShiftedQuad(size, offset));
        region.AddComponent<platform::MeshRenderer>(MakeMaterial(desc.RegionShader, platform::Str(picture.Name, " region ", i)));

        std::shared_ptr<const platform::physics::CollisionMesh> mesh = shape.Mesh;
        if (!mesh) {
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
            const glm::vec2 uv = UvOfTexel(point.X, point.Y, std::max(picture.Width, 1), std::max(picture.Height, 1));
            anchor.GetTransform().SetLocalPosition(glm::vec3((uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, kAnchorDepth) - offset);
            anchors.push_back(&anchor.GetTransform());
        }

        platform::TexturePtr mask = assets.Texture(data.Mask);
        if (mask) {
            mask->Filter = platform::FilterMode::Point;
            mask->SetWrapMode(platform::TextureWrapMode::Clamp);
        }
        auto& part = region.AddComponent<ColoringPart>();
        part.SetData(data.Color, assets.RegionImage(data), std::move(mask), data.MaskParts, std::move(anchors));
        parts.push_back(&part);
    }
    controller->SetParts(picture.ChannelMask, parts);
}

std::string PictureTemplateKey(const ColoringItem& item) { return platform::Str("ColoringPicture/", item.Id); }

std::string RegisterPictureTemplate(platform::TemplateRegistry& templates, const ColoringItem& item,
                                    std::shared_ptr<PictureAssets> assets, const PictureTemplateDesc& desc) {
    std::string key = PictureTemplateKey(item);
    templates.Register(key, [picture = item.Picture, assets = std::move(assets), desc](platform::GameObject& root) {
        BuildPicture(root, picture, *assets, desc);
    });
    return key;
}

}  // namespace game::coloring
