#pragma once
// The GL 3D pipeline for a SceneFrame: the sky gradient, opaque lit meshes (with fog),
// colouring pictures with their mask shader, ground ribbons, transparent meshes back to
// front, particle quads, and the vignette frames over it all. GPU copies of meshes and textures are kept between frames.

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/gl_resources.h"
#include "platform/sdl/scene_frame.h"

namespace platform::sdl {

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures) : m_textures(textures) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init();
    // Clears as the frame asks and draws it into the current frame buffer.
    void Render(const SceneFrame& frame, glm::ivec2 viewport);
    // Several cameras' frames in order, each over the picture of the ones before.
    void Render(const std::vector<SceneFrame>& frames, glm::ivec2 viewport);
    // Frees the GPU copies of meshes nobody holds any more.
    void Collect();

    size_t DrawCalls() const { return m_drawCalls; }
    size_t MeshUploads() const { return m_meshUploads; }

private:
    struct GpuMesh {
        std::weak_ptr<const MeshData> Source;
        GLuint Vao = 0, Vbo = 0, Ebo = 0;
        GLsizei Count = 0;
        bool Indexed = false;
        std::vector<std::pair<GLsizei, GLsizei>> SubMeshes;  // first index, count (indexed meshes)
        uint64_t Version = 0;
    };
    struct StreamVertex {
        glm::vec3 Position;
        glm::vec2 Uv;
        glm::vec4 Color;
    };
    GpuMesh* Upload(const std::shared_ptr<const MeshData>& mesh);
    void DrawElements(const GpuMesh& gpu, int subMesh);
    void DrawMesh(const MeshDraw& draw, const SceneFrame& frame);
    void DrawPicture(const MaskedPictureDraw& draw, const SceneFrame& frame);
    void DrawRibbons(const SceneFrame& frame);
    void DrawParticles(const SceneFrame& frame);
    void DrawVignette(const VignetteDraw& draw);
    void DrawStream(const std::vector<StreamVertex>& vertices, GLuint texture, const glm::mat4& viewProjection);

    TextureCache& m_textures;
    GlProgram m_lit, m_picture, m_stream, m_sky, m_vignette;
    GLuint m_skyVao = 0;
    GLuint m_streamVao = 0, m_streamVbo = 0;
    std::shared_ptr<const TextureData> m_dot;
    std::unordered_map<const MeshData*, GpuMesh> m_meshes;
    size_t m_drawCalls = 0;
    size_t m_meshUploads = 0;
};

}  // namespace platform::sdl
