/*
 * Translates the engine's render lists into plain scene layers for the window to draw. Between
 * BeginFrame and EndFrame each Draw appends one layer to m_building, fills in its camera, light
 * and fog, and sorts the items into meshes, pictures, vignettes, ribbons and particles. EndFrame
 * moves the layers to m_finished, which an attached window reads by reference. Geometry and pixels
 * come from two caches keyed by source address and checked by weak pointer and version, so
 * unchanged data is shared between frames. No GL call is made directly here.
 */
#include "platform/sdl/gl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/sdl/window_runner.h"

namespace platform::sdl {

namespace {

// With all weights at zero the mesh keeps its rest shape and can use the shared copy.
bool HasWeights(const std::vector<float>& weights) {
    return std::any_of(weights.begin(), weights.end(), [](float w) { return w != 0.0f; });
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

glm::vec4 ColorOf(const DrawItem& item) {
    if (!item.Material) return GlRenderBackend::kDefaultColor;
    return item.Properties.FindColor(Material::kMainColor).value_or(glm::vec4(1.0f));
}

void FillCamera(const RenderList& list, bool first, SceneFrame& frame) {
    const CameraView& camera = list.Camera;
    frame.View = camera.View;
    frame.Projection = camera.Projection;
    frame.ClearColor = camera.BackgroundColor;
    frame.ClearColor.a = 1.0f;
    frame.Sky.Enabled = false;
    const RenderSettings& env = list.Environment;
    // Overlay cameras ignore ClearFlags: they keep the colours of the layers below but start with
    // fresh depth, so that those layers cannot hide them.
    if (camera.RenderType == CameraRenderType::Overlay) {
        frame.Clear = first ? SceneClear::All : SceneClear::Depth;
    } else {
        switch (camera.ClearFlags) {
        case CameraClearFlags::Skybox: {
            frame.Clear = SceneClear::All;
            frame.Sky.Enabled = true;
            glm::vec4 top = env.SkyTopColor, bottom = env.SkyHorizonColor;
            // A sky material overrides the scene's colours, with its own top or bottom colour
            // first and its main colour next. If it sets only _TopColor and the main colour, the
            // top takes the former and the bottom the latter.
            if (const MaterialPtr& sky = env.Skybox) {
                const auto& values = sky->Properties();
                const auto tint = values.FindColor(Material::kMainColor);
                top = values.FindColor("_TopColor").value_or(tint.value_or(top));
                bottom = values.FindColor("_BottomColor").value_or(tint.value_or(bottom));
            }
            frame.Sky.Top = top;
            frame.Sky.Bottom = bottom;
            break;
        }
        case CameraClearFlags::SolidColor: frame.Clear = SceneClear::All; break;
        // Over nothing (the first camera), keeping the colours would show last frame's.
        case CameraClearFlags::Depth: frame.Clear = first ? SceneClear::All : SceneClear::Depth; break;
        case CameraClearFlags::Nothing: frame.Clear = first ? SceneClear::All : SceneClear::Nothing; break;
        }
    }
    // Stays 0 when the list has no directional light; otherwise the first directional one counts
    // and the rest are ignored.
    frame.Light.Intensity = 0.0f;
    for (const LightItem& light : list.Lights) {
        if (light.Type != LightType::Directional) continue;
        frame.Light.Direction = light.Direction;
        frame.Light.Color = glm::vec3(light.Color);
        frame.Light.Intensity = light.Intensity;
        break;
    }
    frame.Light.Ambient = glm::vec3(env.AmbientColor);
    // A perspective projection has -1 there; an orthographic one 0.
    frame.Sky.ByDirection = camera.Projection[2][3] != 0.0f;

    frame.Fog = {};
    frame.Fog.Distance = env.Fog;
    frame.Fog.Color = glm::vec3(env.FogColor);
    frame.Fog.Start = env.FogStart;
    frame.Fog.End = env.FogEnd;
    // Without globals the screen fog and the highlight keep their defaults. The fog values are
    // filled in even when the keyword is off; Screen alone records whether it is on.
    if (const PropertySheet* globals = list.Globals) {
        const auto has = [&list](std::string_view keyword) {
            return list.GlobalKeywords && list.GlobalKeywords->count(keyword) > 0;
        };
        frame.Fog.Screen = has(GlRenderBackend::kScreenFogKeyword);
        frame.Fog.ScreenBottom = globals->FindColor("_FogBottomColor").value_or(glm::vec4(0.0f));
        frame.Fog.ScreenTop = globals->FindColor("_FogTopColor").value_or(glm::vec4(0.0f));
        frame.Fog.ScreenStart = globals->FindFloat("_FogStart").value_or(0.0f);
        frame.Fog.ScreenLength = globals->FindFloat("_FogLength").value_or(1.0f);
        // The flag must be exactly 1, and a direction of almost no length is passed over, since
        // normalising it would divide by about zero.
        if (globals->FindFloat("_UseCustomSpecDir").value_or(0.0f) == 1.0f)
            if (const auto direction = globals->FindVector("_SpecDir"); direction && glm::length(glm::vec3(*direction)) > 1e-6f) {
                frame.Light.Specular = true;
                frame.Light.SpecularDirection = glm::normalize(glm::vec3(*direction));
            }
    }
}

}  // namespace

// Layers of a frame that was never ended are dropped here. m_finished is left alone, so the window
// can go on drawing the previous frame.
void GlRenderBackend::BeginFrame(const FrameInfo& frame) {
    m_frame = frame;
    ++m_frameNumber;
    m_building.clear();
}

void GlRenderBackend::Draw(const RenderList& list) {
    // The reference holds for the whole call because nothing below adds another layer. The new
    // layer is already counted, so a size of 1 means the first camera.
    SceneFrame& frame = m_building.emplace_back();
    FillCamera(list, m_building.size() == 1, frame);
    // Opaque items are added first, so within each list of the layer the transparent ones follow
    // them.
    for (const auto* items : {&list.Opaque, &list.Transparent}) {
        for (const DrawItem& item : *items) {
            switch (item.Kind) {
            case DrawKind::Mesh:
                // The material's shader name picks the path, registered picture shaders before the
                // vignette; an item without a material ends in AddMesh.
                if (const MaskedPictureShader* picture =
                        item.Material ? MaskedPictureShaders::Find(item.Material->ShaderName()) : nullptr)
                    AddPicture(item, *picture, frame);
                else if (item.Material && item.Material->ShaderName() == kVignetteShader)
                    AddVignette(item, frame);
                else
                    AddMesh(item, frame);
                break;
            case DrawKind::Trail: AddTrail(item, list, frame); break;
            case DrawKind::Particles: AddParticles(item, frame); break;
            }
        }
    }
}

void GlRenderBackend::EndFrame() {
    m_finished = std::move(m_building);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    m_building.clear();
    Collect();
}

TexturePtr GlRenderBackend::ReadPixels() {
    if (!PixelReader) return nullptr;
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = PixelReader(width, height);
    // A window that is not ready gives no bytes and leaves the size at 0. A size that disagrees
    // with the byte count is refused too, because the copy below indexes by it.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return nullptr;
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(size_t(width) * size_t(height));
    // The reader gives the top row first; textures keep the bottom one first.
    for (int y = 0; y < height; ++y) {
        // With a height of 3, y = 0 reads row 2 and y = 2 reads row 0.
        const uint8_t* row = &rgba[size_t(height - 1 - y) * size_t(width) * 4];
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + size_t(x) * 4;
            pixels[size_t(y) * size_t(width) + size_t(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Each callback captures a reference, this backend in the runner's and the runner in PixelReader,
// so neither object may be gone when the other calls it.
void GlRenderBackend::Attach(WindowRunner& runner) {
    runner.SceneLayers = [this]() -> const std::vector<SceneFrame>& { return m_finished; };
    PixelReader = [&runner](int& width, int& height) -> std::vector<uint8_t> {
        if (!runner.IsReady()) return {};
        runner.Render();
        const glm::ivec2 size = runner.PixelSize();
        width = size.x;
        height = size.y;
        return runner.ReadPixels();
    };
}

std::shared_ptr<const MeshData> GlRenderBackend::MeshFor(const DrawItem& item) {
    const MeshPtr& mesh = item.Mesh;
    if (!mesh) return nullptr;
    // Bent meshes are per renderer: two pencils sharing a mesh wear differently.
    const bool bent = mesh->BlendShapeCount() > 0 && HasWeights(item.BlendWeights);
    const MeshKey key{mesh.get(), bent ? item.Source.Get() : nullptr};
    MeshEntry& entry = m_meshes[key];
    entry.LastUsed = m_frameNumber;
    // The key is a raw address, which a new mesh may get after the old one has died; the weak
    // pointer tells them apart.
    const bool sameSource = !entry.Source.expired() && entry.Source.lock() == mesh;
    const std::vector<float> weights = bent ? item.BlendWeights : std::vector<float>{};
    if (entry.Data && sameSource && entry.SourceVersion == mesh->Version() && entry.Weights == weights)
        return entry.Data;

    // A new source gets a new MeshData, so a layer still holding the old one keeps its shape. The
    // same source is refilled in place, and the raised Version tells holders that the contents
    // changed.
    if (!entry.Data || !sameSource) entry.Data = std::make_shared<MeshData>();
    MeshData& data = *entry.Data;
    data.Positions = bent ? mesh->BlendedVertices(weights) : mesh->Vertices();
    data.Normals = bent ? mesh->BlendedNormals(weights) : mesh->Normals();
    data.Uvs = mesh->UVs(0);
    data.Colors = mesh->Colors();
    data.Indices.clear();
    data.SubMeshStarts.clear();
    // Submeshes share one index list: with 6 and 9 indices the starts are 0 and 6, and the last
    // submesh runs to the end of the list at 15.
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        data.SubMeshStarts.push_back(uint32_t(data.Indices.size()));
        const auto& triangles = mesh->Triangles(s);
        data.Indices.insert(data.Indices.end(), triangles.begin(), triangles.end());
    }
    ++data.Version;
    entry.Source = mesh;
    entry.SourceVersion = mesh->Version();
    entry.Weights = weights;
    ++m_meshBuilds;
    return entry.Data;
}

std::shared_ptr<const TextureData> GlRenderBackend::TextureFor(const TexturePtr& texture, bool nearest) {
    if (!texture) return nullptr;
    // The sampling choice is part of the key, so one texture can serve as a smooth picture and as
    // an unfiltered mask at the same time.
    TextureEntry& entry = m_textures[TextureKey{texture.get(), nearest}];
    const bool sameSource = !entry.Source.expired() && entry.Source.lock() == texture;
    if (entry.Data && sameSource && entry.SourceVersion == texture->Version()) return entry.Data;
    if (!entry.Data || !sameSource) entry.Data = std::make_shared<TextureData>();
    TextureData& data = *entry.Data;
    data.Width = texture->Width();
    data.Height = texture->Height();
    const uint8_t* bytes = texture->Data();
    // Four bytes per texel, copied so that a finished layer does not depend on the texture staying
    // alive.
    data.Pixels.assign(bytes, bytes + size_t(data.Width) * size_t(data.Height) * 4);
    data.Repeat = texture->WrapU == TextureWrapMode::Repeat;
    data.Linear = !nearest && texture->Filter != FilterMode::Point;
    ++data.Version;
    entry.Source = texture;
    entry.SourceVersion = texture->Version();
    return entry.Data;
}

void GlRenderBackend::AddMesh(const DrawItem& item, SceneFrame& frame) {
    auto mesh = MeshFor(item);
    if (!mesh) return;
    MeshDraw draw;
    draw.Mesh = std::move(mesh);
    draw.SubMesh = item.SubMesh;
    draw.Model = item.World;
    draw.Color = ColorOf(item);
    draw.Transparent = item.Transparent;
    draw.CullBackFaces = true;
    // Without a material the texture, tiling and lighting keep the defaults of MeshDraw.
    if (item.Material) {
        draw.Texture = TextureFor(item.Properties.FindTexture(Material::kMainTexture));
        draw.TilingOffset = item.Properties.FindVector("_MainTex_ST").value_or(glm::vec4(1, 1, 0, 0));
        draw.Lit = !Contains(item.Material->ShaderName(), "Unlit");
    }
    frame.Meshes.push_back(std::move(draw));
}

void GlRenderBackend::AddPicture(const DrawItem& item, const MaskedPictureShader& shader, SceneFrame& frame) {
    auto mesh = MeshFor(item);
    if (!mesh) return;
    const PropertyLayers& values = item.Properties;
    MaskedPictureDraw draw;
    draw.Mesh = std::move(mesh);
    draw.SubMesh = item.SubMesh;
    draw.Model = item.World;
    draw.Color = ColorOf(item);
    draw.MainTexture = TextureFor(values.FindTexture(shader.MainTexture));
    // Slot masks are read texel by texel: blending two slots' values would name a third.
    draw.MaskTexture = TextureFor(values.FindTexture(shader.MaskTexture), true);
    // A shader may register no line art; its empty property name then gives a null texture instead
    // of a lookup.
    draw.LineArt = TextureFor(shader.LineArtTexture.empty() ? TexturePtr{} : values.FindTexture(shader.LineArtTexture));
    const glm::vec4 selector = values.FindVector(shader.ChannelMask).value_or(glm::vec4(1, 0, 0, 0));
    // The selector's fourth value is dropped, so only the first three channels can be chosen: (0,
    // 1, 0, 1) becomes (0, 1, 0, 0).
    draw.ChannelMask = glm::vec4(glm::vec3(selector), 0.0f);
    const float parts = values.FindFloat(shader.PartCount).value_or(1.0f);
    // The count sets the mask's levels, so it is kept as given; slots past the shader's
    // table stay locked.
    draw.PartCount = std::isfinite(parts) ? int(std::clamp(parts, 1.0f, 65536.0f)) : 1;
    if (const std::vector<float>* unlock = values.FindFloatArray(shader.UnlockParts)) draw.UnlockParts = *unlock;
    frame.Pictures.push_back(std::move(draw));
}

// The item's World matrix is not passed on, so moving the object does not move the screen frame.
void GlRenderBackend::AddVignette(const DrawItem& item, SceneFrame& frame) {
    auto mesh = MeshFor(item);
    if (!mesh) return;
    const PropertyLayers& values = item.Properties;
    VignetteDraw draw;
    draw.Mesh = std::move(mesh);
    draw.Texture = TextureFor(values.FindTexture(Material::kMainTexture));
    // An unset tint keeps the default that VignetteDraw carries.
    draw.Tint = values.FindColor("_Tint").value_or(draw.Tint);
    draw.Width = values.FindFloat("_Width").value_or(0.0f);
    draw.Transparency = values.FindFloat("_Transparency").value_or(1.0f);
    draw.Ratio = values.FindFloat("_Ratio").value_or(1.0f);
    draw.Vertical = values.FindFloat("_Vertical").value_or(1.0f) != 0.0f;
    draw.BlendSrc = int(values.FindFloat("_BlendSrc").value_or(5.0f));
    draw.BlendDst = int(values.FindFloat("_BlendDst").value_or(10.0f));
    frame.Vignettes.push_back(std::move(draw));
}

void GlRenderBackend::AddTrail(const DrawItem& item, const RenderList& list, SceneFrame& frame) {
    // A ribbon needs at least two points to span a segment.
    if (item.TrailPoints.size() < 2) return;
    RibbonDraw ribbon;
    const glm::vec4 tint = item.Material ? ColorOf(item) : glm::vec4(1.0f);
    for (const TrailSample& s : item.TrailPoints) {
        // Points, Widths and Colors run parallel, with one entry in each per sample.
        ribbon.Points.push_back(s.Position);
        ribbon.Widths.push_back(s.Width);
        ribbon.Colors.push_back(s.Color * tint);
    }
    // The ribbon takes the item's normal or else faces back along the camera's view. A vector of
    // almost no length could not be normalised below, so world up replaces it.
    glm::vec3 up = item.Alignment == TrailAlignment::TransformZ ? item.Normal : -list.Camera.Forward;
    if (glm::length(up) < 1e-6f) up = glm::vec3(0, 1, 0);
    // The ribbon is lifted along its face normal to stay above the ground it lies on;
    // a normal pointing away from the camera would push it under the ground.
    const glm::vec3 toCamera = list.Camera.Position - item.WorldBounds.Center;
    // Only the sign counts, so up need not have unit length yet: (0, 2, 0) with the camera 3 below
    // the centre gives -6 and becomes (0, -2, 0).
    if (glm::dot(up, toCamera) < 0.0f) up = -up;
    ribbon.Up = glm::normalize(up);
    if (item.Material) ribbon.Texture = TextureFor(item.Properties.FindTexture(Material::kMainTexture));
    frame.Ribbons.push_back(std::move(ribbon));
}

void GlRenderBackend::AddParticles(const DrawItem& item, SceneFrame& frame) {
    if (!item.Particles || item.Particles->empty()) return;
    ParticleBatch batch;
    const glm::vec4 tint = item.Material ? ColorOf(item) : glm::vec4(1.0f);
    // A particle has a single size, so uneven scaling is averaged by volume: scales of 1, 2 and 4
    // have determinant 8 and give 2. Taking the absolute value keeps a mirrored transform from
    // making sizes negative.
    const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(item.World))));
    batch.Particles.reserve(item.Particles->size());
    for (const platform::Particle& p : *item.Particles) {
        sdl::Particle out;
        // The w of 1 applies the matrix's translation as well, taking the point from the item's
        // space to the world.
        out.Position = glm::vec3(item.World * glm::vec4(p.Position, 1.0f));
        out.Size = p.Size * scale;
        out.Color = p.Color * tint;
        batch.Particles.push_back(out);
    }
    if (item.Material) {
        batch.Texture = TextureFor(item.Properties.FindTexture(Material::kMainTexture));
        // Blending is chosen once for the whole batch.
        batch.Additive = Contains(item.Material->ShaderName(), "Additive");
    }
    frame.Particles.push_back(std::move(batch));
}

// Runs at the end of a frame, after its lookups have stamped LastUsed. A bent copy is keyed by its
// renderer and could outlive it while the mesh stays alive, so age counts too: an entry last drawn
// in frame 10 survives frame 130 and goes in frame 131. Finished layers share ownership of the
// data, so dropping an entry does not take it from them.
void GlRenderBackend::Collect() {
    std::erase_if(m_meshes, [this](const auto& pair) {
        const MeshEntry& e = pair.second;
        return e.Source.expired() || m_frameNumber - e.LastUsed > kKeepUnusedFrames;
    });
    // Textures have no copies per renderer, so an entry stays as long as its source lives, drawn
    // or not.
    std::erase_if(m_textures, [](const auto& pair) { return pair.second.Source.expired(); });
}

}  // namespace platform::sdl
