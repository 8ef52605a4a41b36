#pragma once
// What the GL scene pipeline draws in one frame, as plain data: the render list's
// adapter fills a SceneFrame from the scene model, tests fill it by hand. Meshes and
// textures are shared descriptions with a version; a new version re-uploads them.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/gl_resources.h"

namespace platform::sdl {

struct MeshData {
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;  // optional: (0, 1, 0) when missing
    std::vector<glm::vec2> Uvs;      // optional: (0, 0)
    std::vector<glm::vec4> Colors;   // optional: white
    std::vector<uint32_t> Indices;   // triangles; empty: the positions in threes
    // Where each sub-mesh's triangles start in Indices; sub-mesh k runs to the next
    // start. Empty: one sub-mesh of every index.
    std::vector<uint32_t> SubMeshStarts;
    uint64_t Version = 1;            // bump after changing the arrays (a worn pencil's blend shape)
};

struct MeshDraw {
    std::shared_ptr<const MeshData> Mesh;
    int SubMesh = -1;  // -1: every triangle
    glm::mat4 Model{1.0f};
    glm::vec4 Color{1.0f};
    std::shared_ptr<const TextureData> Texture;  // null: the colour alone
    glm::vec4 TilingOffset{1.0f, 1.0f, 0.0f, 0.0f};  // uv * xy + zw
    bool Transparent = false;  // alpha-blended, drawn back to front after the opaque ones
    bool Lit = true;
    // Leave out faces turned away: front faces wind clockwise on screen (a closed glass
    // box then blends once, not twice). A mirroring Model turns the winding round.
    bool CullBackFaces = false;
};

// A trail on the ground: a strip through the points, Width wide, lying flat (its
// sides along the ground, Up the ground's normal).
struct RibbonDraw {
    std::vector<glm::vec3> Points;
    std::vector<glm::vec4> Colors;  // optional, one per point (fading tails); else Color
    std::vector<float> Widths;      // optional, one per point (tapering tails); else Width
    glm::vec4 Color{1.0f};
    float Width = 0.2f;
    glm::vec3 Up{0.0f, 1.0f, 0.0f};
    float Lift = 0.005f;  // above the ground so it does not flicker against it
    std::shared_ptr<const TextureData> Texture;
};

struct Particle {
    glm::vec3 Position{0.0f};
    float Size = 0.1f;
    glm::vec4 Color{1.0f};
    float Rotation = 0.0f;  // radians, about the view axis
};

// Camera-facing quads of one system.
struct ParticleBatch {
    std::vector<Particle> Particles;
    std::shared_ptr<const TextureData> Texture;  // null: soft round dots
    bool Additive = false;
};

struct SkyGradient {
    bool Enabled = true;
    glm::vec4 Top{0.45f, 0.70f, 0.95f, 1.0f};
    glm::vec4 Bottom{0.90f, 0.95f, 1.0f, 1.0f};
    // By the view's direction (a perspective camera): Bottom at the horizon and below,
    // Top from kTopElevation up. Off: from the bottom of the screen to its top.
    bool ByDirection = false;
    static constexpr float kTopElevation = 0.25f;  // sine of the elevation (about 14 degrees)
};

// Fog over the lit meshes, mixed in after the light. Distance fog goes linearly from
// Start to End along the view (the scene's fog); screen fog by the pixel's height on
// screen (0 bottom, 1 top) from ScreenStart over ScreenLength, its colour going from
// ScreenBottom to ScreenTop up the screen, its strength their alpha.
struct FogSettings {
    bool Distance = false;
    glm::vec3 Color{0.5f};
    float Start = 0.0f;
    float End = 300.0f;
    bool Screen = false;
    glm::vec4 ScreenBottom{0.0f};
    glm::vec4 ScreenTop{0.0f};
    float ScreenStart = 0.0f;
    float ScreenLength = 1.0f;
};

// A screen frame over the whole view: its outer edge on the view's border, its inner
// edge Width (of the view's shorter side) further in, faded from Tint at the border to
// clear inside, or shaded by Texture along that way (u 0 border, 1 inner edge).
struct VignetteDraw {
    std::shared_ptr<const MeshData> Mesh;  // the 8-vertex frame: outer and inner vertex pairs
    std::shared_ptr<const TextureData> Texture;
    glm::vec4 Tint{0.0f, 0.0f, 0.0f, 1.0f};
    float Width = 0.0f;
    float Transparency = 1.0f;
    float Ratio = 1.0f;  // the view's width over its height
    bool Vertical = true;
    int BlendSrc = 5;   // blend factors by the engine's numbers: 5 source alpha
    int BlendDst = 10;  // 10 one minus source alpha
};

struct DirectionalLight {
    glm::vec3 Direction{-0.3f, -1.0f, -0.4f};  // the way the light travels
    glm::vec3 Color{1.0f};
    float Intensity = 1.0f;
    glm::vec3 Ambient{0.45f};
    // A highlight towards SpecularDirection (pointing to the light) when set.
    bool Specular = false;
    glm::vec3 SpecularDirection{0.0f, 1.0f, 0.0f};
    float SpecularStrength = 0.3f;
};

// A colouring picture region: the main texture where the slot is unlocked, the line
// art (or, without one, a pale grey of the main texture) where it is locked. The slot
// of a texel comes from MaskSlot over the mask channel the selector picks.
struct MaskedPictureDraw {
    static constexpr int kMaxSlots = 64;

    std::shared_ptr<const MeshData> Mesh;
    int SubMesh = -1;
    glm::mat4 Model{1.0f};
    std::shared_ptr<const TextureData> MainTexture;
    std::shared_ptr<const TextureData> MaskTexture;  // sampled nearest
    std::shared_ptr<const TextureData> LineArt;      // optional
    glm::vec4 ChannelMask{1.0f, 0.0f, 0.0f, 0.0f};   // selector: (1,0,0) red, ...
    int PartCount = 1;
    std::vector<float> UnlockParts;  // per slot: -1 locked, else unlocked
    glm::vec4 Color{1.0f};
};

// What a frame does to the picture before drawing: a camera over another one's image
// keeps the colours (Depth) or everything (Nothing).
enum class SceneClear { All, Depth, Nothing };

struct SceneFrame {
    SceneClear Clear = SceneClear::All;
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    glm::vec4 ClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    SkyGradient Sky;
    DirectionalLight Light;
    FogSettings Fog;
    std::vector<MeshDraw> Meshes;
    std::vector<MaskedPictureDraw> Pictures;
    std::vector<RibbonDraw> Ribbons;
    std::vector<ParticleBatch> Particles;
    std::vector<VignetteDraw> Vignettes;  // over everything else of the frame
};

// The colouring slot of a mask value v in [0, 1] for n slots: the nearest of the n
// levels k / (n - 1), an exact half rounding down; 0 for n <= 1. The shader does the same.
int MaskSlot(float value, int partCount);

}  // namespace platform::sdl
