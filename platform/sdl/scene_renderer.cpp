/*
 * Draws SceneFrames with OpenGL and keeps the GPU copies of their meshes between frames. Init must
 * succeed first, with a GL context current. Render then sets the fixed state and paints in layers:
 * clear, sky, opaque meshes, ribbons, transparent meshes, pictures, particles, vignettes. Meshes
 * of every kind pass through Upload, which fills or refreshes a cached vertex array, and then
 * DrawElements; ribbons and particles are rebuilt on the CPU for each frame and sent through
 * DrawStream. The layers share GL's blend, depth and cull state, so their order and the resets
 * between them matter.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/log/log.h"

namespace platform::sdl {

// Turns a mask value from 0 to 1 into one of partCount evenly spaced slots, rounding to the
// nearest with ties going down. With 5 parts, 0.7 gives x = 2.8 and slot 3, while 0.625 gives x =
// 2.5 and slot 2. kPictureFragment repeats this arithmetic on the GPU, so the two must change
// together or the CPU and the screen will disagree about a region.
int MaskSlot(float value, int partCount) {
    // NaN is the one value not equal to itself. It goes to slot 0 here because clamp would let it
    // through and converting it to int is undefined.
    if (partCount <= 1 || !(value == value)) return 0;
    const float x = std::clamp(value, 0.0f, 1.0f) * float(partCount - 1);
    const float whole = std::trunc(x);
    const int slot = int(whole) + (2.0f * (x - whole) > 1.0f ? 1 : 0);
    return std::min(slot, partCount - 1);
}

namespace {

// Interleaved layout of an uploaded mesh. The members match attribute locations 0 to 3 as Upload
// declares them, and both the mesh and vignette shaders read from it, so a change here has to be
// followed in all of those places.
struct MeshVertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec2 Uv;
    glm::vec4 Color;
};

// Shared by the lit and picture programs. The inverse transpose keeps normals perpendicular to
// their surface when uModel scales unevenly. vRawUv stays untiled so that the picture's mask is
// read at the mesh's own coordinates whatever uTilingOffset does to vUv.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uTilingOffset;
out vec3 vNormal;
out vec2 vUv;
out vec2 vRawUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vUv = aUv * uTilingOffset.xy + uTilingOffset.zw;
    vRawUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * uView * uModel * vec4(aPosition, 1.0);
}
)";

// Light (diffuse, and a highlight towards the specular direction when asked), then fog:
// by distance from the camera and by height on screen.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec2 vRawUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uSpecular;
uniform vec3 uSpecularDirection;
uniform float uSpecularStrength;
uniform vec3 uCameraPosition;
uniform int uDistanceFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uScreenFog;
uniform vec4 uScreenFogBottom;
uniform vec4 uScreenFogTop;
uniform vec2 uScreenFogRange;
uniform vec2 uViewport;
out vec4 oColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -normalize(uLightDirection)), 0.0);
        base.rgb *= uAmbient + uLightColor * diffuse;
        if (uSpecular != 0) {
            vec3 h = normalize(normalize(uSpecularDirection) + normalize(uCameraPosition - vWorld));
            base.rgb += uLightColor * (uSpecularStrength * pow(max(dot(n, h), 0.0), 24.0));
        }
    }
    if (uDistanceFog != 0) {
        float span = max(uFogRange.y - uFogRange.x, 1e-4);
        float f = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / span, 0.0, 1.0);
        base.rgb = mix(base.rgb, uFogColor, f);
    }
    if (uScreenFog != 0) {
        float height = clamp(gl_FragCoord.y / max(uViewport.y, 1.0), 0.0, 1.0);
        float f = clamp((height - uScreenFogRange.x) / max(uScreenFogRange.y, 1e-4), 0.0, 1.0);
        vec4 fog = mix(uScreenFogBottom, uScreenFogTop, height);
        base.rgb = mix(base.rgb, fog.rgb, f * fog.a);
    }
    oColor = base;
}
)";

// Slots as MaskSlot reads them; locked slots show the line art or a pale grey.
const char* kPictureFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec2 vRawUv;
in vec4 vColor;
uniform sampler2D uMain;
uniform sampler2D uMask;
uniform sampler2D uLineArt;
uniform int uHasLineArt;
uniform vec4 uChannelMask;
uniform int uPartCount;
uniform float uUnlockParts[64];
uniform vec4 uColor;
out vec4 oColor;
void main() {
    vec4 main = texture(uMain, vUv);
    int slot = 0;
    if (uPartCount > 1) {
        float v = clamp(dot(texture(uMask, vRawUv).rgb, uChannelMask.rgb), 0.0, 1.0);
        float x = v * float(uPartCount - 1);
        float whole = floor(x);
        slot = int(whole) + ((2.0 * (x - whole) > 1.0) ? 1 : 0);
        slot = min(slot, uPartCount - 1);
    }
    bool unlocked = slot < 64 && uUnlockParts[slot] >= 0.0;
    if (unlocked) {
        oColor = main * uColor;
    } else if (uHasLineArt != 0) {
        oColor = texture(uLineArt, vUv);
    } else {
        float grey = dot(main.rgb, vec3(0.299, 0.587, 0.114));
        oColor = vec4(vec3(mix(0.92, grey, 0.25)), main.a);
    }
}
)";

// Positions arrive in world space, since DrawRibbons and DrawParticles have already placed every
// corner. That is why there is no model matrix.
const char* kStreamVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The texture is only tinted by the vertex colour; light and fog do not reach ribbons and
// particles.
const char* kStreamFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; }
)";

// Builds one triangle from gl_VertexID alone, with no vertex buffer. IDs 0, 1 and 2 give (-1,-1),
// (3,-1) and (-1,3), which covers the whole view after clipping. vHeight runs from 0 at the bottom
// of the view to 1 at the top.
const char* kSkyVertex = R"(#version 330 core
out float vHeight;
out vec2 vScreen;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vHeight = p.y * 0.5 + 0.5;
    vScreen = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// By direction, the pixel's ray is found from its near and far points.
const char* kSkyFragment = R"(#version 330 core
in float vHeight;
in vec2 vScreen;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform int uByDirection;
uniform mat4 uInverseViewProjection;
uniform float uTopElevation;
out vec4 oColor;
void main() {
    float t = vHeight;
    if (uByDirection != 0) {
        vec4 nearPoint = uInverseViewProjection * vec4(vScreen, -1.0, 1.0);
        vec4 farPoint = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
        vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
        t = ray.y / uTopElevation;
    }
    oColor = mix(uBottom, uTop, clamp(t, 0.0, 1.0));
}
)";

// The vignette's frame: outer vertices (uv 0) on the view's border, inner ones (uv 1)
// moved in by the width, the same number of pixels on every side.
const char* kVignetteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform float uWidth;
uniform float uRatio;
uniform int uVertical;
out float vEdge;
void main() {
    vec2 p = clamp(aPosition.xy, -1.0, 1.0);
    vec2 inset = uVertical != 0 ? vec2(uWidth, uWidth * uRatio) : vec2(uWidth / uRatio, uWidth);
    p -= sign(p) * inset * 2.0 * aUv.x;
    vEdge = aUv.x;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// vEdge is 0 on the view's border and 1 at the frame's inner side. A texture is read as a strip
// along that axis, at its middle row. Without one, the alpha falls off as a square: halfway in,
// 0.5 * 0.5 leaves a quarter of the tint's alpha.
const char* kVignetteFragment = R"(#version 330 core
in float vEdge;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform vec4 uTint;
uniform float uTransparency;
out vec4 oColor;
void main() {
    vec4 c = uTint;
    if (uHasTexture != 0) c *= texture(uTexture, vec2(vEdge, 0.5));
    else c.a *= (1.0 - vEdge) * (1.0 - vEdge);
    c.a *= uTransparency;
    oColor = c;
}
)";

// The engine's blend factor numbers to GL's.
GLenum BlendFactor(int factor, GLenum fallback) {
    // A number outside 0 to 10 takes the caller's fallback. DrawVignette passes the usual alpha
    // blending pair, so unknown factors still give a plain overlay.
    switch (factor) {
    case 0: return GL_ZERO;
    case 1: return GL_ONE;
    case 2: return GL_DST_COLOR;
    case 3: return GL_SRC_COLOR;
    case 4: return GL_ONE_MINUS_DST_COLOR;
    case 5: return GL_SRC_ALPHA;
    case 6: return GL_ONE_MINUS_SRC_COLOR;
    case 7: return GL_DST_ALPHA;
    case 8: return GL_ONE_MINUS_DST_ALPHA;
    case 9: return GL_SRC_ALPHA_SATURATE;
    case 10: return GL_ONE_MINUS_SRC_ALPHA;
    default: return fallback;
    }
}

// Makes the soft round sprite that DrawParticles uses for a batch without a texture. It is white,
// so the particle's colour alone decides the tint.
std::shared_ptr<const TextureData> MakeDot() {
    constexpr int kSize = 32;
    auto t = std::make_shared<TextureData>();
    t->Width = t->Height = kSize;
    t->Pixels.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half pixel measures from pixel centres, which makes the dot symmetric: the
            // columns run from -0.96875 to 0.96875.
            const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &t->Pixels[size_t(y * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Doubling before the cap keeps the inner half of the radius fully opaque and fades
            // only the outer half. At distance 0.25 the alpha is 255; at 0.75, a is 0.25 and the
            // alpha 128; the corners lie beyond 1 and stay clear.
            p[3] = uint8_t(std::lround(std::min(1.0f, a * 2.0f) * 255.0f));
        }
    t->Version = 1;
    return t;
}

// Intensity is folded into the colour, so it scales both the diffuse part and the highlight, which
// the shader multiplies by uLightColor. The ambient part is passed unscaled.
void ApplyLight(GlProgram& program, const DirectionalLight& light) {
    program.Set("uLightDirection", light.Direction);
    program.Set("uLightColor", light.Color * light.Intensity);
    program.Set("uAmbient", light.Ambient);
    program.Set("uSpecular", light.Specular ? 1 : 0);
    program.Set("uSpecularDirection", light.SpecularDirection);
    program.Set("uSpecularStrength", light.SpecularStrength);
}

// The two ranges are packed differently. Distance fog takes a start and an end, screen fog a start
// and a length, as fractions of the view's height. A screen start of 0.2 with length 0.4 begins a
// fifth of the way up, is half strength at 0.4 and full from 0.6.
void ApplyFog(GlProgram& program, const FogSettings& fog, glm::ivec2 viewport) {
    program.Set("uDistanceFog", fog.Distance ? 1 : 0);
    program.Set("uFogColor", fog.Color);
    program.Set("uFogRange", glm::vec2(fog.Start, fog.End));
    program.Set("uScreenFog", fog.Screen ? 1 : 0);
    program.Set("uScreenFogBottom", fog.ScreenBottom);
    program.Set("uScreenFogTop", fog.ScreenTop);
    program.Set("uScreenFogRange", glm::vec2(fog.ScreenStart, fog.ScreenLength));
    // The shader divides gl_FragCoord.y by this height, so it has to be the size given to
    // glViewport, or the screen fog bands would shift.
    program.Set("uViewport", glm::vec2(viewport));
}

}  // namespace

// Needs the GL context that made these objects to be current still. The checks on the stream and
// sky names cover a renderer whose Init never ran or failed.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, mesh] : m_meshes) {
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteBuffers(1, &mesh.Ebo);
        glDeleteVertexArrays(1, &mesh.Vao);
    }
    if (m_streamVbo) glDeleteBuffers(1, &m_streamVbo);
    if (m_streamVao) glDeleteVertexArrays(1, &m_streamVao);
    if (m_skyVao) glDeleteVertexArrays(1, &m_skyVao);
}

bool SceneRenderer::Init() {
    // Building stops at the first program that fails, before any vertex array or buffer is made. A
    // false return leaves m_dot unset too, so Render must not follow it.
    if (!m_lit.Build("lit", kMeshVertex, kLitFragment) || !m_picture.Build("picture", kMeshVertex, kPictureFragment) ||
        !m_stream.Build("stream", kStreamVertex, kStreamFragment) || !m_sky.Build("sky", kSkyVertex, kSkyFragment) ||
        !m_vignette.Build("vignette", kVignetteVertex, kVignetteFragment))
        return false;
    // Stays empty, because the sky shader makes its own vertices, but the core profile refuses to
    // draw without a bound vertex array.
    glGenVertexArrays(1, &m_skyVao);
    glGenVertexArrays(1, &m_streamVao);
    glGenBuffers(1, &m_streamVbo);
    glBindVertexArray(m_streamVao);
    // The buffer must be bound before the attribute pointers are set, as each pointer remembers
    // the buffer bound at that moment. DrawStream later refills the same buffer, so this layout is
    // declared only once.
    glBindBuffer(GL_ARRAY_BUFFER, m_streamVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), reinterpret_cast<void*>(offsetof(StreamVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), reinterpret_cast<void*>(offsetof(StreamVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(StreamVertex), reinterpret_cast<void*>(offsetof(StreamVertex, Color)));
    glBindVertexArray(0);
    m_dot = MakeDot();
    return true;
}

// Finds or creates the GPU copy of a mesh and refills it when the mesh's version has changed.
// Returns null when there is nothing to draw. The pointer leads into m_meshes: adding other meshes
// leaves it valid, but Collect may erase the entry, so callers use it at once and do not store it.
SceneRenderer::GpuMesh* SceneRenderer::Upload(const std::shared_ptr<const MeshData>& mesh) {
    if (!mesh || mesh->Positions.empty()) return nullptr;
    auto it = m_meshes.find(mesh.get());
    // The key is a bare address, which a new mesh can receive after an old one is freed. Comparing
    // the weak pointer with the mesh catches that; without it the new mesh could be drawn with the
    // old one's buffers.
    if (it != m_meshes.end() && it->second.Source.lock() != mesh) {
        glDeleteBuffers(1, &it->second.Vbo);
        glDeleteBuffers(1, &it->second.Ebo);
        glDeleteVertexArrays(1, &it->second.Vao);
        m_meshes.erase(it);
        it = m_meshes.end();
    }
    if (it == m_meshes.end()) {
        GpuMesh gpu;
        // Held weakly, so the cache does not keep a mesh alive and Collect can tell when its last
        // owner is gone.
        gpu.Source = mesh;
        glGenVertexArrays(1, &gpu.Vao);
        glGenBuffers(1, &gpu.Vbo);
        glGenBuffers(1, &gpu.Ebo);
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, Uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, Color)));
        // The element buffer binding is recorded in the vertex array, so it is made while gpu.Vao
        // is bound and the array is unbound right after. DrawElements then needs to bind the array
        // only.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ebo);
        glBindVertexArray(0);
        it = m_meshes.emplace(mesh.get(), gpu).first;
    }
    GpuMesh& gpu = it->second;
    // A new entry starts at version 0, so a mesh that is itself at version 0 would look up to
    // date. The zero count forces its first upload.
    if (gpu.Version != mesh->Version || gpu.Count == 0) {
        const size_t n = mesh->Positions.size();
        std::vector<MeshVertex> vertices(n);
        for (size_t i = 0; i < n; ++i) {
            vertices[i].Position = mesh->Positions[i];
            // Attribute lists may be shorter than the positions. The gaps get an upward normal, a
            // zero uv and white, which leaves the texture and draw colour unchanged.
            vertices[i].Normal = i < mesh->Normals.size() ? mesh->Normals[i] : glm::vec3(0, 1, 0);
            vertices[i].Uv = i < mesh->Uvs.size() ? mesh->Uvs[i] : glm::vec2(0.0f);
            vertices[i].Color = i < mesh->Colors.size() ? mesh->Colors[i] : glm::vec4(1.0f);
        }
        // Indices past the vertices would read outside the buffer on the GPU; each
        // sub-mesh keeps its own range of what is left.
        std::vector<uint32_t> indices;
        indices.reserve(mesh->Indices.size());
        gpu.SubMeshes.clear();
        // A mesh without sub-mesh starts counts as one sub-mesh over all its indices.
        const std::vector<uint32_t> starts = mesh->SubMeshStarts.empty() ? std::vector<uint32_t>{0u} : mesh->SubMeshStarts;
        for (size_t s = 0; s < starts.size(); ++s) {
            // Starts are clamped so that ranges neither run backwards nor pass the end. With 12
            // indices and starts 0, 6 and 20, the ranges are 0 to 6, 6 to 12 and an empty one at
            // 12.
            const size_t begin = std::min<size_t>(starts[s], mesh->Indices.size());
            const size_t end = s + 1 < starts.size() ? std::clamp<size_t>(starts[s + 1], begin, mesh->Indices.size())
                                                     : mesh->Indices.size();
            // Counted in the filtered list, not in the mesh's own. If the first of two sub-meshes
            // loses one of its two triangles, the second begins at 3 instead of 6.
            const GLsizei first = GLsizei(indices.size());
            for (size_t i = begin; i + 3 <= end; i += 3) {
                const uint32_t a = mesh->Indices[i], b = mesh->Indices[i + 1], c = mesh->Indices[i + 2];
                // One bad index drops the whole triangle, because removing a single index would
                // regroup all the triangles after it.
                if (a < n && b < n && c < n) indices.insert(indices.end(), {a, b, c});
            }
            // An entry is added even for an empty range, so sub-mesh numbers keep matching the
            // mesh's own.
            gpu.SubMeshes.emplace_back(first, GLsizei(indices.size()) - first);
        }
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(MeshVertex)), vertices.data(), GL_DYNAMIC_DRAW);
        // Decided by the mesh's own indices, not the filtered ones. A mesh whose indices were all
        // rejected therefore draws nothing, instead of being taken for a plain triangle list.
        gpu.Indexed = !mesh->Indices.empty();
        if (gpu.Indexed) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ebo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_DYNAMIC_DRAW);
            gpu.Count = GLsizei(indices.size());
        } else {
            // Without indices, each three vertices make a triangle and a remainder is ignored: 8
            // vertices give a count of 6.
            gpu.Count = GLsizei(n / 3 * 3);
        }
        glBindVertexArray(0);
        gpu.Version = mesh->Version;
        ++m_meshUploads;
    }
    return gpu.Count > 0 ? &gpu : nullptr;
}

// Draws one sub-mesh, or the whole mesh when subMesh is negative. An unindexed mesh has no ranges,
// so 0 also means all of it and higher numbers draw nothing. Program, textures and blending are
// the caller's to set.
void SceneRenderer::DrawElements(const GpuMesh& gpu, int subMesh) {
    GLsizei first = 0, count = gpu.Count;
    if (gpu.Indexed && subMesh >= 0) {
        // A sub-mesh the mesh does not have draws nothing.
        if (size_t(subMesh) >= gpu.SubMeshes.size()) return;
        std::tie(first, count) = gpu.SubMeshes[size_t(subMesh)];
    } else if (!gpu.Indexed && subMesh > 0) {
        return;
    }
    if (count <= 0) return;
    glBindVertexArray(gpu.Vao);
    // GL takes the start of an indexed draw as a byte offset into the element buffer: first index
    // 6 becomes 24.
    if (gpu.Indexed)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(size_t(first) * sizeof(uint32_t)));
    else glDrawArrays(GL_TRIANGLES, 0, count);
    glBindVertexArray(0);
    ++m_drawCalls;
}

// Relies on Render having set the light, fog and camera position in m_lit; only the values that
// differ between draws are set here.
void SceneRenderer::DrawMesh(const MeshDraw& draw, const SceneFrame& frame) {
    GpuMesh* gpu = Upload(draw.Mesh);
    if (!gpu) return;
    // Bound for each mesh because ribbons switch to the stream program between the opaque and the
    // transparent meshes.
    m_lit.Use();
    m_lit.Set("uModel", draw.Model);
    m_lit.Set("uView", frame.View);
    m_lit.Set("uProjection", frame.Projection);
    m_lit.Set("uTilingOffset", draw.TilingOffset);
    m_lit.Set("uColor", draw.Color);
    m_lit.Set("uLit", draw.Lit ? 1 : 0);
    m_lit.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_textures.Get(draw.Texture));
    if (draw.CullBackFaces) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces wind clockwise here. A model matrix with a negative determinant mirrors the
        // mesh and reverses its winding, so the front side is swapped; otherwise mirrored meshes
        // would show their insides.
        glFrontFace(glm::determinant(glm::mat3(draw.Model)) < 0.0f ? GL_CCW : GL_CW);
    }
    DrawElements(*gpu, draw.SubMesh);
    // Ribbons, pictures and particles do not set culling themselves and would lose faces if it
    // stayed on.
    glDisable(GL_CULL_FACE);
}

// Draws one picture, with the shader choosing for each pixel between the coloured texture and the
// locked look, by the pixel's mask slot.
void SceneRenderer::DrawPicture(const MaskedPictureDraw& draw, const SceneFrame& frame) {
    GpuMesh* gpu = Upload(draw.Mesh);
    if (!gpu) return;
    m_picture.Use();
    m_picture.Set("uModel", draw.Model);
    m_picture.Set("uView", frame.View);
    m_picture.Set("uProjection", frame.Projection);
    m_picture.Set("uTilingOffset", glm::vec4(1, 1, 0, 0));
    m_picture.Set("uColor", draw.Color);
    m_picture.Set("uChannelMask", draw.ChannelMask);
    // With a count of 1 the shader skips the mask, and every pixel belongs to slot 0.
    m_picture.Set("uPartCount", std::max(1, draw.PartCount));
    // Slots without an entry get -1, which the shader reads as locked, as it tests for zero or
    // more. A list of 0, -1 and 0.5 unlocks slots 0 and 2 only. The shader's array has 64 entries,
    // so that number and kMaxSlots belong together.
    float unlock[MaskedPictureDraw::kMaxSlots];
    for (int i = 0; i < MaskedPictureDraw::kMaxSlots; ++i)
        unlock[i] = size_t(i) < draw.UnlockParts.size() ? draw.UnlockParts[size_t(i)] : -1.0f;
    glUniform1fv(m_picture.Uniform("uUnlockParts[0]"), MaskedPictureDraw::kMaxSlots, unlock);
    m_picture.Set("uHasLineArt", draw.LineArt ? 1 : 0);
    m_picture.Set("uMain", 0);
    m_picture.Set("uMask", 1);
    m_picture.Set("uLineArt", 2);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_textures.Get(draw.MainTexture));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_textures.Get(draw.MaskTexture));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, m_textures.Get(draw.LineArt));
    glActiveTexture(GL_TEXTURE0);
    DrawElements(*gpu, draw.SubMesh);
}

// Sends world-space triangles through the one shared stream buffer, replacing its contents on each
// call. It leaves blending and depth as the caller set them, which is how particle batches get
// their own blend mode.
void SceneRenderer::DrawStream(const std::vector<StreamVertex>& vertices, GLuint texture, const glm::mat4& viewProjection) {
    if (vertices.empty()) return;
    m_stream.Use();
    m_stream.Set("uViewProjection", viewProjection);
    m_stream.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(m_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(StreamVertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    glBindVertexArray(0);
    ++m_drawCalls;
}

void SceneRenderer::DrawRibbons(const SceneFrame& frame) {
    const glm::mat4 vp = frame.Projection * frame.View;
    for (const RibbonDraw& ribbon : frame.Ribbons) {
        const size_t n = ribbon.Points.size();
        // A single point has no direction, and n - 1 is a divisor further down.
        if (n < 2) continue;
        const glm::vec3 up = glm::length(ribbon.Up) > 0.0f ? glm::normalize(ribbon.Up) : glm::vec3(0, 1, 0);
        std::vector<glm::vec3> left(n), right(n);
        glm::vec3 lastSide{1, 0, 0};
        for (size_t i = 0; i < n; ++i) {
            // The direction runs from the previous point to the next, which smooths the bends. The
            // two end points use themselves in place of the missing neighbour.
            const glm::vec3 along = ribbon.Points[std::min(i + 1, n - 1)] - ribbon.Points[i > 0 ? i - 1 : 0];
            // The side is perpendicular to both up and the path: with up along y and the path
            // along z it points along x. It also vanishes when the path runs straight along up,
            // and then the previous side serves.
            glm::vec3 side = glm::cross(up, along);
            // A point on top of its neighbours keeps the previous side.
            side = glm::length(side) > 1e-6f ? glm::normalize(side) : lastSide;
            lastSide = side;
            const glm::vec3 centre = ribbon.Points[i] + up * ribbon.Lift;
            const float width = i < ribbon.Widths.size() ? ribbon.Widths[i] : ribbon.Width;
            left[i] = centre - side * (width * 0.5f);
            right[i] = centre + side * (width * 0.5f);
        }
        std::vector<StreamVertex> vertices;
        vertices.reserve((n - 1) * 6);
        for (size_t i = 0; i + 1 < n; ++i) {
            const glm::vec4 c0 = i < ribbon.Colors.size() ? ribbon.Colors[i] : ribbon.Color;
            const glm::vec4 c1 = i + 1 < ribbon.Colors.size() ? ribbon.Colors[i + 1] : ribbon.Color;
            // The texture is spread by point number, not by length: with 5 points each segment
            // takes a quarter of it, however long it is.
            const float u0 = float(i) / float(n - 1), u1 = float(i + 1) / float(n - 1);
            const StreamVertex a{left[i], {u0, 0}, c0}, b{right[i], {u0, 1}, c0};
            const StreamVertex c{right[i + 1], {u1, 1}, c1}, d{left[i + 1], {u1, 0}, c1};
            vertices.insert(vertices.end(), {a, b, c, a, c, d});
        }
        DrawStream(vertices, m_textures.Get(ribbon.Texture), vp);
    }
}

void SceneRenderer::DrawParticles(const SceneFrame& frame) {
    const glm::mat4 vp = frame.Projection * frame.View;
    // The camera's right and up in world space are the view matrix's first two rows.
    const glm::vec3 right{frame.View[0][0], frame.View[1][0], frame.View[2][0]};
    // Quads built on these two axes face the camera from wherever it looks.
    const glm::vec3 up{frame.View[0][1], frame.View[1][1], frame.View[2][1]};
    for (const ParticleBatch& batch : frame.Particles) {
        if (batch.Particles.empty()) continue;
        std::vector<StreamVertex> vertices;
        vertices.reserve(batch.Particles.size() * 6);
        for (const Particle& p : batch.Particles) {
            // Half the size, since the corners are laid out on both sides of the centre.
            const float h = p.Size * 0.5f, c = std::cos(p.Rotation), s = std::sin(p.Rotation);
            // Turns the quad within the camera's plane. At a quarter turn r points along up and u
            // along minus right.
            const glm::vec3 r = (right * c + up * s) * h, u = (up * c - right * s) * h;
            const StreamVertex a{p.Position - r - u, {0, 0}, p.Color}, b{p.Position + r - u, {1, 0}, p.Color};
            const StreamVertex cc{p.Position + r + u, {1, 1}, p.Color}, d{p.Position - r + u, {0, 1}, p.Color};
            vertices.insert(vertices.end(), {a, b, cc, a, cc, d});
        }
        // Chosen anew for each batch, because the one before may have left the other mode set.
        if (batch.Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawStream(vertices, m_textures.Get(batch.Texture ? batch.Texture : m_dot), vp);
    }
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SceneRenderer::Render(const std::vector<SceneFrame>& frames, glm::ivec2 viewport) {
    size_t calls = 0;
    for (const SceneFrame& frame : frames) {
        Render(frame, viewport);
        // The single-frame Render restarts m_drawCalls at zero, so the sum is kept apart and
        // stored after the last frame. An empty list clears nothing and reports zero calls.
        calls += m_drawCalls;
    }
    m_drawCalls = calls;
}

void SceneRenderer::Render(const SceneFrame& frame, glm::ivec2 viewport) {
    m_drawCalls = 0;
    glViewport(0, 0, std::max(1, viewport.x), std::max(1, viewport.y));
    // glClear obeys the depth mask, so depth writes must be on or the old depth would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClearColor(frame.ClearColor.r, frame.ClearColor.g, frame.ClearColor.b, frame.ClearColor.a);
    // Clearing depth alone keeps the colours of earlier frames and lets this one draw over them.
    // With other values both are kept.
    if (frame.Clear == SceneClear::All) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    else if (frame.Clear == SceneClear::Depth) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    if (frame.Sky.Enabled) {
        // With the depth test off GL writes no depth either, so the sky covers the view and
        // everything drawn later still passes in front of it.
        glDisable(GL_DEPTH_TEST);
        m_sky.Use();
        m_sky.Set("uTop", frame.Sky.Top);
        m_sky.Set("uBottom", frame.Sky.Bottom);
        m_sky.Set("uByDirection", frame.Sky.ByDirection ? 1 : 0);
        m_sky.Set("uInverseViewProjection", glm::inverse(frame.Projection * frame.View));
        m_sky.Set("uTopElevation", SkyGradient::kTopElevation);
        glBindVertexArray(m_skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++m_drawCalls;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // What every lit mesh of the frame shares is set once.
    m_lit.Use();
    ApplyLight(m_lit, frame.Light);
    ApplyFog(m_lit, frame.Fog, viewport);
    // The fourth column of the inverse view matrix is the camera's place in the world. The shader
    // measures fog distance and the highlight's viewing direction from it.
    m_lit.Set("uCameraPosition", glm::vec3(glm::inverse(frame.View)[3]));
    // Pointers into frame.Meshes, good for this call only. Transparent meshes wait until the
    // opaque ones have filled the depth buffer.
    std::vector<const MeshDraw*> transparent;
    for (const MeshDraw& draw : frame.Meshes) {
        if (draw.Transparent) transparent.push_back(&draw);
        else DrawMesh(draw, frame);
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up. Half-clear colour over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1; using the source alpha there too would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here on, surfaces are still hidden by opaque ones but write no depth, so they cannot
    // cut holes in what is blended after them.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls ribbons slightly towards the viewer in depth, so one lying on the ground does not
    // flicker against it.
    glPolygonOffset(-1.0f, -1.0f);
    DrawRibbons(frame);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // In the frame's order: the render list already sorts them by queue, then back to front.
    for (const MeshDraw* draw : transparent) DrawMesh(*draw, frame);
    // A picture's regions are picture-sized quads, clear outside their region: they blend
    // over the line art and over each other.
    for (const MaskedPictureDraw& picture : frame.Pictures) DrawPicture(picture, frame);
    DrawParticles(frame);

    // Vignettes belong to the view, not the scene, and must not be hidden by near geometry.
    glDisable(GL_DEPTH_TEST);
    for (const VignetteDraw& vignette : frame.Vignettes) DrawVignette(vignette);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Draws a frame mesh directly in view coordinates, so no camera matrix is set. Render calls it
// last, with blending on and depth testing off.
void SceneRenderer::DrawVignette(const VignetteDraw& draw) {
    if (draw.Transparency <= 0.0f || draw.Tint.a <= 0.0f) return;
    GpuMesh* gpu = Upload(draw.Mesh);
    if (!gpu) return;
    m_vignette.Use();
    m_vignette.Set("uWidth", std::clamp(draw.Width, 0.0f, 1.0f));
    // The shader divides by the ratio, so zero or less becomes 1. With width 0.1, ratio 2 and a
    // view of 1600 by 800, the inset is 0.05 of the width and 0.1 of the height: 80 pixels on each
    // side.
    m_vignette.Set("uRatio", draw.Ratio > 0.0f ? draw.Ratio : 1.0f);
    m_vignette.Set("uVertical", draw.Vertical ? 1 : 0);
    m_vignette.Set("uTint", draw.Tint);
    m_vignette.Set("uTransparency", std::clamp(draw.Transparency, 0.0f, 1.0f));
    m_vignette.Set("uHasTexture", draw.Texture ? 1 : 0);
    m_vignette.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_textures.Get(draw.Texture));
    // Each vignette may bring its own factors. They are left set here, and Render restores the
    // normal ones after the last vignette.
    glBlendFunc(BlendFactor(draw.BlendSrc, GL_SRC_ALPHA), BlendFactor(draw.BlendDst, GL_ONE_MINUS_SRC_ALPHA));
    DrawElements(*gpu, -1);
}

// Walks the cache and deletes the GL objects of meshes whose last owner has let go. It needs the
// GL context current, and erase hands back the next entry so that the walk can go on.
void SceneRenderer::Collect() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.Source.expired()) {
            glDeleteBuffers(1, &it->second.Vbo);
            glDeleteBuffers(1, &it->second.Ebo);
            glDeleteVertexArrays(1, &it->second.Vao);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
