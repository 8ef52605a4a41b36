#include "game/level/track_looks.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "game/effects/shared_effects.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace game {

namespace {

// A small fixed grain, the same on every run.
float Grain(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Two squares of each shade, a little grain over them.
platform::TexturePtr GroundTexture() {
    static const platform::TexturePtr texture = [] {
        constexpr int kSize = 32;
        auto t = std::make_shared<platform::Texture2D>(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool light = ((x / (kSize / 2)) + (y / (kSize / 2))) % 2 == 0;
                const glm::vec4 base = light ? TrackLooks::GroundColor : TrackLooks::GroundShade;
                const float grain = 1.0f + (Grain(x, y) - 0.5f) * 0.04f;
                t->SetPixel(x, y, glm::vec4(glm::vec3(base) * grain, 1.0f));
            }
        t->Filter = platform::FilterMode::Point;
        t->SetWrapMode(platform::TextureWrapMode::Repeat);
        t->Apply();
        return t;
    }();
    return texture;
}

// Soft patches of a lighter and a darker tone of the side colour.
platform::TexturePtr SideTexture() {
    static const platform::TexturePtr texture = [] {
        constexpr int kSize = 64, kCell = 8;
        auto t = std::make_shared<platform::Texture2D>(kSize, kSize);
        auto corner = [](int cx, int cy) { return Grain((cx % (kSize / kCell)) + 101, (cy % (kSize / kCell)) + 7); };
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int cx = x / kCell, cy = y / kCell;
                const float fx = float(x % kCell) / kCell, fy = float(y % kCell) / kCell;
                const float top = glm::mix(corner(cx, cy + 1), corner(cx + 1, cy + 1), fx);
                const float bottom = glm::mix(corner(cx, cy), corner(cx + 1, cy), fx);
                const float patch = glm::mix(bottom, top, fy);
                const float shade = 0.86f + patch * 0.24f + (Grain(x, y) - 0.5f) * 0.04f;
                t->SetPixel(x, y, glm::vec4(glm::vec3(TrackLooks::SideColor) * shade, 1.0f));
            }
        t->SetWrapMode(platform::TextureWrapMode::Repeat);
        t->Apply();
        return t;
    }();
    return texture;
}

}  // namespace

std::shared_ptr<platform::Material> TrackLooks::Ground(float width, float pieceLength, float segmentLength) {
    auto material = std::make_shared<platform::Material>("Standard", "ground");
    material->SetTexture("_MainTex", GroundTexture());
    // One texture repeat is two squares. Along the track each piece starts a whole
    // number of periods after the one before, so overlapping pieces show the same squares.
    const float period = 2.0f * SquareLength;
    const float along = pieceLength / period;
    const float phase = std::fmod((pieceLength - segmentLength) * 0.5f / period, 1.0f);
    material->SetVector("_MainTex_ST", glm::vec4(along, width / period, -phase, 0.0f));
    return material;
}

std::shared_ptr<platform::Material> TrackLooks::Side(float pieceLength, float segmentLength) {
    auto material = std::make_shared<platform::Material>("Standard", "side_ground");
    material->SetTexture("_MainTex", SideTexture());
    // One patch repeat every 5 units, which divides the pieces' spacing as the squares do.
    constexpr float kPeriod = 5.0f;
    const float phase = std::fmod((pieceLength - segmentLength) * 0.5f / kPeriod, 1.0f);
    material->SetVector("_MainTex_ST", glm::vec4(pieceLength / kPeriod, SideWidth / kPeriod, -phase, 0.0f));
    return material;
}

platform::MeshPtr TrackLooks::GroundMesh(glm::vec3 size) {
    constexpr float kBelow = 0.05f;  // under the track's top, so the track hides its edge
    platform::meshes::MeshBuilder b(2);
    const glm::vec3 h = size * 0.5f;
    b.BoxFaces(size, 0);
    const glm::vec3 along(0.0f, 0.0f, size.z), up(0.0f, 1.0f, 0.0f);
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec3 corner(sign * h.x, h.y - kBelow, -h.z);
        b.Rect(corner, along, glm::vec3(sign * SideWidth, 0.0f, 0.0f), up, 1);
    }
    return b.Finish("Ground");
}

void AddLevelLightSettings(platform::GameObject& sun, const LevelDesc& desc, const platform::MaterialPtr& sky) {
    effects::LightSettingsDesc light;
    light.useCustomSpecDir = true;
    light.screenSpaceFog = true;
    // Clear at the bottom of the fog, the horizon's colour at its top: the far track
    // melts into the sky.
    light.fogBottomColor = glm::vec4(desc.SkyBottom, 0.6f);
    light.fogTopColor = glm::vec4(desc.SkyBottom, 1.0f);
    light.fogStart = TrackLooks::FogStart;
    light.fogLength = TrackLooks::FogLength;
    light.skybox = sky;
    sun.AddComponent<effects::LightSettings>(std::move(light));
}

}  // namespace game
