#pragma once
// The window's render backend: turns each camera's RenderList into a SceneFrame for
// SceneRenderer. It keeps one GPU-side mesh description per Mesh (per renderer while
// blend-shape weights bend it, mixed on the CPU when the weights or the mesh change)
// and one texture description per Texture2D, refreshed when its Version() moves.
//
// What it reads from an item's shader values (block over material over globals):
//   "_Color"        colour, white when unset
//   "_MainTex"      texture, with "_MainTex_ST" tiling (xy) and offset (zw)
// Shader names: a shader registered in MaskedPictureShaders (by the layer that owns it)
// draws a picture with its slot mask, reading the property names registered with it; a
// name containing "Unlit" is drawn without light; particles whose shader name contains
// "Additive" add up; kVignetteShader is a screen frame. From the globals: the screen fog
// (kScreenFogKeyword) and, with "_UseCustomSpecDir" 1, a highlight towards "_SpecDir";
// from the scene's settings its distance fog. An item without a
// material gets kDefaultColor, lit. Trails become ribbons, particles camera quads.
//
// Frames: BeginFrame starts the next picture, Draw adds one layer per camera (the first
// clears, later ones draw over it), EndFrame makes the layers the ones the window draws.
// Attach connects a WindowRunner: it draws LastFrame() under its canvases, and
// ReadPixels draws that composed frame (scene and canvases) again into the back buffer
// and reads it, since what was presented cannot be read back. The next frame's drawing
// clears the back buffer anyway.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/masked_picture_shaders.h"
#include "platform/render/render_backend.h"
#include "platform/sdl/scene_frame.h"

namespace platform {
class Component;
}

namespace platform::sdl {

class WindowRunner;

class GlRenderBackend final : public IRenderBackend {
public:
    static constexpr glm::vec4 kDefaultColor{0.8f, 0.8f, 0.8f, 1.0f};
    // A screen frame over the camera's view ("_MainTex", "_Tint", "_Width", "_Transparency",
    // "_Ratio", "_Vertical", "_BlendSrc", "_BlendDst"), drawn after the rest of its frame.
    static constexpr std::string_view kVignetteShader = "Vignette";
    // With this global keyword on, the lit meshes take the screen fog of the globals
    // "_FogBottomColor", "_FogTopColor", "_FogStart" and "_FogLength".
    static constexpr std::string_view kScreenFogKeyword = "SCREENSPACE_FOG";
    // GPU copies of a renderer's bent mesh nobody drew for this many frames are let go.
    static constexpr int64_t kKeepUnusedFrames = 120;

    void BeginFrame(const FrameInfo& frame) override;
    void Draw(const RenderList& list) override;
    void EndFrame() override;
    // The last finished frame as the window composes it, bottom row first; null when
    // not attached to a window.
    TexturePtr ReadPixels() override;

    // The layers of the last finished frame, one per camera.
    const std::vector<SceneFrame>& LastFrame() const { return m_finished; }

    // Makes the runner draw this backend's frames and read its pictures back.
    void Attach(WindowRunner& runner);
    // Where ReadPixels gets the composed picture (top row first) and its size.
    std::function<std::vector<uint8_t>(int& width, int& height)> PixelReader;

    size_t CachedMeshes() const { return m_meshes.size(); }
    size_t CachedTextures() const { return m_textures.size(); }
    uint64_t MeshBuilds() const { return m_meshBuilds; }

private:
    struct MeshKey {
        const Mesh* Source;
        const Component* Owner;  // null: the shared, unbent mesh
        bool operator==(const MeshKey&) const = default;
    };
    struct MeshKeyHash {
        size_t operator()(const MeshKey& k) const {
            return std::hash<const void*>()(k.Source) * 31u ^ std::hash<const void*>()(k.Owner);
        }
    };
    struct MeshEntry {
        std::weak_ptr<Mesh> Source;
        uint64_t SourceVersion = 0;
        std::vector<float> Weights;
        std::shared_ptr<MeshData> Data;
        int64_t LastUsed = 0;
    };
    struct TextureKey {
        const Texture2D* Source;
        bool Nearest;
        bool operator==(const TextureKey&) const = default;
    };
    struct TextureKeyHash {
        size_t operator()(const TextureKey& k) const { return std::hash<const void*>()(k.Source) * 2u + k.Nearest; }
    };
    struct TextureEntry {
        std::weak_ptr<Texture2D> Source;
        uint64_t SourceVersion = 0;
        std::shared_ptr<TextureData> Data;
    };

    std::shared_ptr<const MeshData> MeshFor(const DrawItem& item);
    std::shared_ptr<const TextureData> TextureFor(const TexturePtr& texture, bool nearest = false);
    void AddMesh(const DrawItem& item, SceneFrame& frame);
    void AddPicture(const DrawItem& item, const MaskedPictureShader& shader, SceneFrame& frame);
    void AddVignette(const DrawItem& item, SceneFrame& frame);
    void AddTrail(const DrawItem& item, const RenderList& list, SceneFrame& frame);
    void AddParticles(const DrawItem& item, SceneFrame& frame);
    void Collect();

    FrameInfo m_frame;
    std::vector<SceneFrame> m_building;
    std::vector<SceneFrame> m_finished;
    std::unordered_map<MeshKey, MeshEntry, MeshKeyHash> m_meshes;
    std::unordered_map<TextureKey, TextureEntry, TextureKeyHash> m_textures;
    uint64_t m_meshBuilds = 0;
    int64_t m_frameNumber = 0;  // frames begun, for letting unused copies go
};

}  // namespace platform::sdl
